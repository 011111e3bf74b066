// The player record's start state, and a reset bringing a played game back to it.
#include <gtest/gtest.h>

#include "core/camera_shake.h"
#include "core/lighting.h"
#include "core/settings.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "render/draw.h"
#include "shell/camera.h"
#include "tests/support/fixtures.h"
#include "ui/interface_state.h"
#include "ui/main_menu.h"
#include "world/day_clock.h"
#include "world/effect_shapes.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/quest_progress.h"
#include "world/shops.h"
#include "world/smithing.h"
#include "world/world_gen.h"

using PlayerRecord = GameTest;

// The fixture's reset alone must leave the player in this state. The position is the cell centre,
// so cell (8, 9) sits at (8.5, 0, 9.5).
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

// A full world is generated and populated, then skills, boosts, the day clock, the weakness flag
// and the player's cell are all changed before one resetGameState.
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
    // A reset map has no objects and no blocked cells, so one object cell and one corner are
    // enough to check that.
    EXPECT_EQ(objT[cellIdx(7, 7)], OBJ_NONE);
    EXPECT_FALSE(blocked[cellIdx(0, 0)]);
    EXPECT_EQ(skXp[SKILL_MINING], 0);
    EXPECT_EQ(boost[SKILL_ATTACK], 0);
    EXPECT_TRUE(xpDrops.empty());
    // The day clock goes back to 200, not to zero.
    EXPECT_EQ(dayTick, 200);
    EXPECT_FALSE(wasWeak);
    EXPECT_EQ(P.tileX, 8);
}

TEST_F(PlayerRecord, TheResetReachesEveryOwnersState) {
    // What each module's own reset puts back, changed as a game would change it.
    godMode = true;
    sunWard = 40;
    say("Hello", {0, 0, 0, 255});
    dlg.open = true;
    quests.qMort = 3;
    quests.questPoints = 7;
    quests.keyBank = true;
    quests.tutFed = true;
    quests.tutGoblins = 2;
    qPopup.timer = 6.0f;
    tutorial.tut = 4;
    burst({1, 1, 1}, {255, 0, 0, 255}, 3);
    addFx(FX_ICE_SPIKES, {0, 0, 0}, {1, 0, 1}, 0.9f, {255, 255, 255, 255});
    // startRecording turns drawing capture on; the reset must turn it off and empty the captured
    // primitives.
    startRecording();
    light = DAY_LIGHT;
    setCameraShake(0.5f);
    tallBodies = false;
    windows.smith = true;
    spawn(NPC_CHICKEN, 3, 3);
    // openBank opens the bank window; the reset must close it, and the shop as well.
    openBank();
    camState.camYaw = 2.0f;
    camState.camDist = 20.0f;
    mainMenu.adminAllowed = true;
    mainMenu.shot = true;
    ui.sideTab = TAB_GEAR;
    ui.questScroll = ui.musicScroll = ui.chatBack = ui.chatScrolledAt = ui.adminScroll = 2;
    ui.adminOpen = true;
    resetGameState();
    EXPECT_FALSE(godMode);
    EXPECT_EQ(sunWard, 0);
    EXPECT_TRUE(chat.empty());
    EXPECT_FALSE(dlg.open);
    EXPECT_EQ(quests.qMort, 0);
    EXPECT_EQ(quests.questPoints, 0);
    EXPECT_FALSE(quests.keyBank);
    EXPECT_FALSE(quests.tutFed);
    EXPECT_EQ(quests.tutGoblins, 0);
    EXPECT_EQ(qPopup.timer, 0.0f);
    // The tutorial resets to finished rather than to its first step.
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(specFx.empty());
    EXPECT_FALSE(drawRec.on);
    EXPECT_TRUE(drawRec.prims.empty());
    // Light returns to 0.42, not to DAY_LIGHT.
    EXPECT_FLOAT_EQ(light, 0.42f);
    EXPECT_EQ(shakeT, 0.0f);
    EXPECT_TRUE(tallBodies);
    EXPECT_FALSE(windows.smith);
    EXPECT_TRUE(npcs.empty());
    EXPECT_FALSE(windows.bank || windows.shop);
    EXPECT_FLOAT_EQ(camState.camYaw, 0.8f);
    EXPECT_FLOAT_EQ(camState.camDist, 13.0f);
    EXPECT_FALSE(mainMenu.adminAllowed || mainMenu.shot);
    EXPECT_EQ(ui.sideTab, TAB_SKILLS);
    // The five scroll counters were each set to 2, so a sum of zero means every one went back to
    // zero.
    EXPECT_EQ(ui.questScroll + ui.musicScroll + ui.chatBack + ui.chatScrolledAt + ui.adminScroll, 0);
    EXPECT_FALSE(ui.adminOpen);
}
