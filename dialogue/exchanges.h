// exchanges.h -- what a conversation takes from the bag and gives in return, checked before
// anything changes hands.
//
// A giver never takes quest items that are no longer there and never hands over a reward that
// the bag cannot hold: the conversation that would do so asks the player to make room instead,
// and an end action checks again when it runs, since the bag can change while the lines show.
#pragma once

#include <string>
#include <vector>

#include "dialogue/dialog.h"

// One thing taken or given: a weapon, armour or misc item by exact name (n entries), or an
// amount n of coins or blood essence (no name).
struct Goods {
    int kind;
    std::string name;
    int n = 1;
};

struct Exchange {
    std::vector<Goods> takes;     // bag entries of misc items and armour
    std::vector<Goods> gives;     // in the order they are given
    bool completesQuest = false;  // questComplete's coins come with it
};

// How many of the goods the bag holds: entries of a misc item, 1 or 0 for armour.
int heldCount(const Goods& g);

// The bag holds all n of the goods.
bool holdsGoods(const Goods& g);

// Everything the exchange takes is in the bag.
bool exchangeReady(const Exchange& ex);

// "a Wisp essence, a Wraith shard and an Obsidian bar": the goods by name, each with its
// article, for the lines that list what a quest asks.
std::string goodsList(const Goods* goods, int n);

// Free bag entries still missing for the gifts once the taken entries have gone; 0 when it fits.
int exchangeShortfall(const Exchange& ex);

// Removes what the exchange takes, and gives what it gives (not questComplete's coins).
void takeGoods(const Exchange& ex);
void giveGoods(const Exchange& ex);
// Gives one of an exchange's gifts, for an end action that gives something else between them.
void giveOne(const Goods& g);

// True when the gifts fit the bag; otherwise the person asks the player to make room (one line)
// and the caller hands nothing over.
bool roomFor(int npc, const Exchange& ex);

// The end action of a step or hand-in: when everything taken is still in the bag and the gifts
// fit, takes it and runs body (the stage, the gifts, experience, the completion). Otherwise
// nothing changes hands: the person's conversation for the state as it now is opens instead
// (their status line, or the request to make room).
DAction exchangeAction(int npc, Exchange ex, DAction body);
