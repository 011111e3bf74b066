// player_orders.h -- the player's orders: what choosing an option in the world tells the player
// to do. An order sets the player's intent (target, action state, action cell, path) and
// restarts the feeding count; the game tick then walks there and acts on arrival. The orders
// at a cell say at once what the player sets out to do, and examining answers at once. The
// side panel's choices of how he fights change neither his intent nor the feeding count.
#pragma once

// Walks to cell (x, z), or beside it when it is blocked, dropping the target.
void orderWalk(int x, int z);

// Orders on a character, by its index in npcs: the path is left to the tick, which walks into
// range and acts.
void orderAttack(int npc);
void orderFeed(int npc);
void orderTalk(int npc);
void orderBank(int npc);  // with the banker
void orderTrade(int npc);

// Orders at the object on cell (x, z), with no target character: the walk ends beside it.
void orderRest(int x, int z);  // in the coffin
void orderBankBooth(int x, int z);
// Taps the bush or geyser; obj becomes the action's object code.
void orderHarvest(int x, int z, int obj);
// Uses object obj (search, enter, climb, smelt, smith, pray, drink); for the blood fountain the
// walk ends next to any of its cells.
void orderUseObject(int x, int z, int obj);
void orderChop(int x, int z);
void orderFish(int x, int z);  // the line said names the spot's way of fishing
void orderMine(int x, int z);

// Examining: the examine text said at once; only the feeding count changes. A character index
// that names no character says nothing; an ore rock tells its metal and levels.
void examineCharacter(int npc);
void examineCell(int x, int z);

// The side panel's choices: the attack style (0 accurate, 1 aggressive, 2 defensive) and the
// spell cast at whatever he attacks (an index into spells; -1 casts none).
void orderAttackStyle(int style);
void orderAutocast(int spell);
