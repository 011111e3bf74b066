// exchanges.cpp -- checking, taking and giving the goods of a step or hand-in.
#include "dialogue/exchanges.h"

#include <utility>

#include "content/possessions.h"
#include "dialogue/conversations.h"
#include "dialogue/quests.h"
#include "dialogue/talk_shapes.h"
#include "raylib.h"

// Every kind but armour is counted by name through countMisc. Armour counts as 0 or 1 whatever n
// asks, so armour goods with n above 1 are never held.
int heldCount(const Goods& g) { return g.kind == ITEM_ARMOUR ? (int)hasArmourNamed(g.name) : countMisc(g.name); }

bool holdsGoods(const Goods& g) { return heldCount(g) >= g.n; }

// An exchange with no takes is always ready; the first missing goods stops the check.
bool exchangeReady(const Exchange& ex) {
    for (const Goods& g : ex.takes)
        if (!holdsGoods(g)) return false;
    return true;
}

// The separators go "", ", " … " and ": three names give "a Wisp essence, a Wraith shard and a
// Venom sac", one gives just "a Wisp essence", and n of 0 gives an empty string. Only a name
// starting with a capital A, E, I, O or U gets "an".
std::string goodsList(const Goods* goods, int n) {
    std::string list;
    for (int i = 0; i < n; i++) {
        const std::string& name = goods[i].name;
        list += i == 0 ? "" : i == n - 1 ? " and " : ", ";
        list += std::string(name.find_first_of("AEIOU") == 0 ? "an " : "a ") + name;
    }
    return list;
}

// The gifts as bag items: names the content does not define give nothing and need no room.
static std::vector<Item> giftItems(const Exchange& ex) {
    // Stacking kinds go in as one entry of count n with id 0; others are looked up by kind and
    // name.
    std::vector<Item> gift;
    for (const Goods& g : ex.gives) {
        if (stacks(g.kind)) {
            gift.push_back({g.kind, 0, g.n});
            continue;
        }
        int id = itemNamed(g.kind, g.name);
        if (id >= 0) gift.push_back({g.kind, id, 0});
    }
    // Adding QUEST_COINS here makes the room check cover the coins questComplete pays later,
    // though giveGoods never gives them.
    if (ex.completesQuest) gift.push_back({ITEM_COINS, 0, QUEST_COINS});
    return gift;
}

// Each unit taken counts as one freed bag entry, so taking 2 of a misc item frees 2.
static int entriesTaken(const Exchange& ex) {
    int freed = 0;
    for (const Goods& g : ex.takes) freed += g.n;
    return freed;
}

int exchangeShortfall(const Exchange& ex) { return giftShortfall(giftItems(ex), entriesTaken(ex)); }

void takeGoods(const Exchange& ex) {
    for (const Goods& g : ex.takes) {
        if (g.kind == ITEM_ARMOUR) takeArmourNamed(g.name);
        else takeMisc(g.name, g.n);
    }
}

void giveOne(const Goods& g) {
    switch (g.kind) {
        case ITEM_WEAPON: giveWeapon(g.name); break;
        case ITEM_ARMOUR: giveArmourNamed(g.name); break;
        case ITEM_COINS: giveCoins(g.n); break;
        case ITEM_ESSENCE: giveEssence(g.n); break;
        default: giveMiscNamed(g.name); break;
    }
}

void giveGoods(const Exchange& ex) {
    for (const Goods& g : ex.gives) giveOne(g);
}

// Two checks are made: a stack gift that would overflow reports its stack in full, and the entries
// short are counted after the taken ones are freed. With both, the line reads "Bank some <stack>,
// free 2 spaces in your bag and come back."; with only one entry short, "Free 1 space in your bag
// and come back."
bool roomFor(int npc, const Exchange& ex) {
    std::vector<Item> gift = giftItems(ex);
    Item full;
    bool overfull = giftOverfills(gift, &full);
    int missing = giftEntriesShort(gift, entriesTaken(ex));
    if (!overfull && missing <= 0) return true;
    // A full stack takes nothing more however much room the bag has: banking some of it helps.
    std::string todo = overfull ? "Bank some " + stackName(full.kind, full.id) : "";
    if (missing > 0)
        todo += TextFormat("%s %d space%s in your bag", overfull ? ", free" : "Free", missing, missing == 1 ? "" : "s");
    oneLine(npc, "You've no room for what I have for you. " + todo + " and come back.");
    return false;
}

// The exchange is captured by value, so the checks run on it as it was built, against the bag as
// it is when the action fires.
DAction exchangeAction(int npc, Exchange ex, DAction body) {
    return [npc, ex = std::move(ex), body = std::move(body)] {
        if (!exchangeReady(ex)) {
            // The taken goods are gone, so the person's conversation for the current state opens
            // instead of a hand-in.
            startTalk(npc);
            return;
        }
        if (!roomFor(npc, ex)) return;
        // The goods are taken before body runs, so gifts land in the entries the room check
        // already counted as freed.
        takeGoods(ex);
        if (body) body();
    };
}
