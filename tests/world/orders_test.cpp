// The player's orders without the interface: each sets its own part of the player's intent and
// leaves the rest as it was, and the tick carries a walk out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "tests/support/fixtures.h"
#include "world/map.h"
#include "world/player.h"
#include "world/player_orders.h"
#include "world/tick.h"

namespace {

using PlayerOrders = GameTest;

// The fields an order may change, as one comparable value.
struct Intent {
    int target, action, actionX, actionZ, actionObj, skillTicks, feedTicks;
    bool pathKept;  // the path is the one set before the order
    bool operator==(const Intent&) const = default;
};

const std::vector<Cell> OLD_PATH = {{3, 3}, {4, 4}};

Intent intentNow() {
    return {P.target, P.action, P.actionX, P.actionZ, P.actionObj, P.skillTicks, P.feedTicks, P.path == OLD_PATH};
}

TEST_F(PlayerOrders, EachOrderSetsItsOwnPartOfTheIntent) {
    const int X = 14, Z = 9;  // the object's cell, blocked as objects are
    objT[cellIdx(X, Z)] = OBJ_TREE;
    blocked[cellIdx(X, Z)] = true;
    // Before each order: target 5, feeding, action cell (1, 2), object 7, skill count 8, feed count 9.
    const Intent before = {5, ACTION_FEED, 1, 2, 7, 8, 9, true};
    struct Case {
        const char* name;
        std::function<void()> order;
        Intent after;
    } cases[] = {
        {"attack", [] { orderAttack(3); }, {3, ACTION_ATTACK, 1, 2, 7, 8, 0, true}},
        {"feed", [] { orderFeed(3); }, {3, ACTION_FEED, 1, 2, 7, 8, 0, true}},
        {"talk", [] { orderTalk(3); }, {3, ACTION_TALK, 1, 2, 7, 8, 0, true}},
        {"bank", [] { orderBank(3); }, {3, ACTION_BANKER, 1, 2, 7, 8, 0, true}},
        {"trade", [] { orderTrade(3); }, {3, ACTION_TRADE, 1, 2, 7, 8, 0, true}},
        {"walk", [] { orderWalk(12, 12); }, {-1, ACTION_IDLE, 1, 2, 7, 8, 0, false}},
        {"rest", [=] { orderRest(X, Z); }, {-1, ACTION_COFFIN, X, Z, 7, 8, 0, false}},
        {"bank booth", [=] { orderBankBooth(X, Z); }, {-1, ACTION_BOOTH, X, Z, 7, 8, 0, false}},
        {"harvest", [=] { orderHarvest(X, Z, -1); }, {-1, ACTION_HARVEST, X, Z, -1, 0, 0, false}},
        {"use", [=] { orderUseObject(X, Z, OBJ_CRATE); }, {-1, ACTION_OBJECT, X, Z, OBJ_CRATE, 0, 0, false}},
        {"chop", [=] { orderChop(X, Z); }, {-1, ACTION_CHOP, X, Z, 7, 0, 0, false}},
        {"fish", [=] { orderFish(X, Z); }, {-1, ACTION_FISH, X, Z, 7, 0, 0, false}},
        {"mine", [=] { orderMine(X, Z); }, {-1, ACTION_MINE, X, Z, 7, 0, 0, false}},
        {"examine a character", [] { examineCharacter(-1); }, {5, ACTION_FEED, 1, 2, 7, 8, 0, true}},
        {"examine a cell", [=] { examineCell(X, Z); }, {5, ACTION_FEED, 1, 2, 7, 8, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P = PlayerState{};
        P.target = before.target;
        P.action = before.action;
        P.actionX = before.actionX;
        P.actionZ = before.actionZ;
        P.actionObj = before.actionObj;
        P.skillTicks = before.skillTicks;
        P.feedTicks = before.feedTicks;
        P.path = OLD_PATH;
        c.order();
        EXPECT_EQ(intentNow(), c.after);
        if (!c.after.pathKept && c.after.action != ACTION_IDLE) {  // the walk ends beside the object
            ASSERT_FALSE(P.path.empty());
            EXPECT_EQ(std::max(std::abs(P.path.back().x - X), std::abs(P.path.back().z - Z)), 1);
        }
    }
}

// The world carries an order out on its own: a walk ordered without any interface arrives.
TEST_F(PlayerOrders, TheTickWalksAnOrderedWalk) {
    orderWalk(12, 9);
    for (int i = 0; i < 10 && !P.path.empty(); i++) gameTick();
    EXPECT_EQ(P.tileX, 12);
    EXPECT_EQ(P.tileZ, 9);
}

}  // namespace
