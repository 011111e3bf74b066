// The player record's start state, and a reset bringing a played game back to it.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/world_gen.h"

using PlayerRecord = GameTest;

// The fixture's fresh state: the player on tile (8, 9), his position at that tile's centre (8.5,
// 9.5) and at height 0, and every choice field (target, action cell, autocast, the item or metal
// of each craft) at -1, meaning none.
TEST_F(PlayerRecord, AFreshStartStandsIdleInTheCastle) {
    EXPECT_EQ(P.tileX, 8);
    EXPECT_EQ(P.tileZ, 9);
    EXPECT_FLOAT_EQ(P.pos.x, 8.5f);
    EXPECT_FLOAT_EQ(P.pos.y, 0.0f);
    EXPECT_FLOAT_EQ(P.pos.z, 9.5f);
    EXPECT_EQ(P.hp, 10);
    EXPECT_EQ(P.blood, 60);
    EXPECT_FLOAT_EQ(P.runEnergy, 100.0f);
    EXPECT_EQ(P.specEnergy, 100);
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
    EXPECT_EQ(P.actionX, -1);
    EXPECT_EQ(P.actionZ, -1);
    EXPECT_EQ(P.autocast, -1);
    EXPECT_TRUE(P.path.empty());
    EXPECT_EQ(P.logItem, -1);
    EXPECT_EQ(P.cookItem, -1);
    EXPECT_EQ(P.smithMetal, -1);
    EXPECT_EQ(P.offerItem, -1);
    EXPECT_FALSE(godMode);
    EXPECT_EQ(sunWard, 0);
    // Hitpoints level 10 goes with the 10 hitpoints.
    EXPECT_EQ(lvl(SKILL_HITPOINTS), 10);
}

// Each step before the reset dirties a different part: the generated map and its spawns,
// experience, a boost, the day clock, a flag and the tile. The checks read each back afterwards,
// the day clock at 200 rather than 0.
TEST_F(PlayerRecord, TheResetUndoesAPlayedWorld) {
    genMap();
    spawnAll();
    giveXp(SKILL_MINING, 500);
    boost[SKILL_ATTACK] = 4;
    dayTick = 17;
    wasWeak = true;
    P.tileX = 100;
    resetGameState();
    EXPECT_TRUE(npcs.empty());
    EXPECT_EQ(objT[cellIdx(7, 7)], OBJ_NONE);
    EXPECT_FALSE(blocked[cellIdx(0, 0)]);
    EXPECT_EQ(skXp[SKILL_MINING], 0);
    EXPECT_EQ(boost[SKILL_ATTACK], 0);
    EXPECT_TRUE(xpDrops.empty());
    EXPECT_EQ(dayTick, 200);
    EXPECT_FALSE(wasWeak);
    EXPECT_EQ(P.tileX, 8);
}
