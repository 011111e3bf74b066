// player_orders.cpp -- the player's orders and the examine answers.
#include "world/player_orders.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/metals.h"
#include "core/chat.h"
#include "core/palette.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/path_goals.h"
#include "world/pathfind.h"
#include "world/player.h"
#include "world/world_objects.h"

// Every order restarts the feeding count: feeding goes on only while nothing else is ordered.
static void newOrder() { P.feedTicks = 0; }

// The goal is a predicate over cells, and the path found replaces any walk already under way.
static void pathTo(const PathGoal& goal) { P.path = findPath(P.tileX, P.tileZ, goal); }

static void pathBeside(int tx, int tz) {
    pathTo([tx, tz](int x, int z) { return adjacentGoal(x, z, tx, tz); });
}

// An order on a character: the action and the target.
static void onCharacter(int action, int npc) {
    // No path is set and actionX/actionZ keep their old values; the tick walks into range of the
    // target.
    newOrder();
    P.action = action;
    P.target = npc;
}

// An action at cell (x, z), with no target character.
static void useAt(int action, int x, int z) {
    newOrder();
    // Clearing the target keeps the tick from acting on a character left over from an earlier
    // order.
    P.target = -1;
    P.action = action;
    P.actionX = x;
    P.actionZ = z;
}

// The start of every object action: as useAt, with a fresh skill count.
static void startObjectAction(int action, int x, int z) {
    useAt(action, x, z);
    // The skill count restarts, so a new job does not carry on from the progress of the last one.
    P.skillTicks = 0;
}

void orderWalk(int x, int z) {
    newOrder();
    P.target = -1;
    // With the action idle, arriving at the end of the path does nothing further.
    P.action = ACTION_IDLE;
    pathTo([x, z](int cx, int cz) { return walkGoal(cx, cz, x, z); });
}

void orderAttack(int npc) { onCharacter(ACTION_ATTACK, npc); }
void orderFeed(int npc) { onCharacter(ACTION_FEED, npc); }
void orderTalk(int npc) { onCharacter(ACTION_TALK, npc); }
void orderBank(int npc) { onCharacter(ACTION_BANKER, npc); }
void orderTrade(int npc) { onCharacter(ACTION_TRADE, npc); }

void orderRest(int x, int z) {
    useAt(ACTION_COFFIN, x, z);
    pathBeside(x, z);
}

void orderBankBooth(int x, int z) {
    useAt(ACTION_BOOTH, x, z);
    pathBeside(x, z);
}

void orderHarvest(int x, int z, int obj) {
    startObjectAction(ACTION_HARVEST, x, z);
    P.actionObj = obj;
    pathBeside(x, z);
    // The message names the object actually on the cell, not obj. Off the map it falls back to
    // object code 0.
    say(std::string("You reach for the ") + objName(onMap(x, z) ? objT[cellIdx(x, z)] : 0) + "...", BLOOD_RED);
}

void orderUseObject(int x, int z, int obj) {
    startObjectAction(ACTION_OBJECT, x, z);
    P.actionObj = obj;
    // For the fountain the goal is any cell beside any of its cells, the same test atActionCell
    // uses to count arrival.
    if (obj == OBJ_FOUNTAIN) pathTo([x, z](int cx, int cz) { return besideFountain(cx, cz, x, z); });
    else pathBeside(x, z);
}

void orderChop(int x, int z) {
    startObjectAction(ACTION_CHOP, x, z);
    pathBeside(x, z);
    say("You swing your axe at the tree.", WOODCUTTING_TEXT);
}

static const char* fishingLine(int x, int z) {
    // An off-map cell, and any kind that is neither shrimp nor lobster, gets the line-casting
    // wording.
    int kind = onMap(x, z) ? spotKind[cellIdx(x, z)] : SPOT_TROUT;
    if (kind == SPOT_SHRIMP) return "You get ready to net some shrimp.";
    if (kind == SPOT_LOBSTER) return "You get ready to lower your lobster pot.";
    return "You get ready to cast your line.";
}

void orderFish(int x, int z) {
    startObjectAction(ACTION_FISH, x, z);
    pathBeside(x, z);
    say(fishingLine(x, z), FISHING_TEXT);
}

void orderMine(int x, int z) {
    startObjectAction(ACTION_MINE, x, z);
    pathBeside(x, z);
    say("You swing your pickaxe at the rock.", MINING_TEXT);
}

// Neither setter calls newOrder, so the feeding count and the current intent stay as they are.
void orderAttackStyle(int style) { P.attackStyle = style; }
void orderAutocast(int spell) { P.autocast = spell; }

void examineCharacter(int npc) {
    // The feeding count restarts even when the index names no character.
    newOrder();
    if (npc >= 0 && npc < (int)npcs.size()) say(npcExamine(npcs[npc]), BLACK_TEXT);
}

void examineCell(int x, int z) {
    newOrder();
    if (!onMap(x, z)) return;
    int i = cellIdx(x, z);
    if (objT[i] == OBJ_ORE_ROCK) {
        // oreKind is clamped, so a stray value still reads a row inside METALS.
        const MetalDef& m = METALS[std::clamp(oreKind[i], 0, METAL_COUNT - 1)];
        char line[160];
        // snprintf cuts the line to fit 160 bytes, including the terminator.
        snprintf(line, sizeof line, "A rock veined with %s ore. (Mining %d, smelts at Smithing %d)", m.name,
                 m.mineLevel, m.smithLevel);
        say(line, BLACK_TEXT);
    } else {
        say(objExamine(objT[i]), BLACK_TEXT);
    }
}
