// The set-up steps the scene tables share, the "--shot" outfit and camera, and what every scene
// mode prepares, on small hand-made tables and an open map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lighting.h"
#include "devmodes/capture_runner.h"
#include "dialogue/tutorial.h"
#include "shell/camera.h"
#include "tests/world/rules_fixtures.h"
#include "world/day_clock.h"
#include "world/player.h"
#include "world/spells.h"

namespace {

class CaptureStepsTest : public RulesTest {
protected:
    void TearDown() override {
        resetCapture();
        RulesTest::TearDown();
    }
};

TEST_F(CaptureStepsTest, PlacePlayerStopsEverythingButKeepsTheFacing) {
    P.path = {{3, 3}, {4, 4}};
    P.target = 2;
    P.action = ACTION_ATTACK;
    P.yaw = 1.25f;
    placePlayer(30, 40);
    EXPECT_EQ(P.tileX, 30);
    EXPECT_EQ(P.tileZ, 40);
    EXPECT_FLOAT_EQ(P.pos.x, 30.5f);
    EXPECT_FLOAT_EQ(P.pos.z, 40.5f);
    EXPECT_TRUE(P.path.empty());
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
    EXPECT_FLOAT_EQ(P.yaw, 1.25f);
    EXPECT_TRUE(chat.empty());
}

TEST_F(CaptureStepsTest, EquipArmourNamedWearsEveryDefinitionOfTheName) {
    int oldCape = addArmour("Old cape", SLOT_CAPE);
    int a = addArmour("Twin cape", SLOT_CAPE);
    int b = addArmour("Twin cape", SLOT_CAPE);
    wornItem[SLOT_CAPE] = {ITEM_ARMOUR, oldCape, 0};
    fillBag(BAG_SIZE - 1);  // room for one of the capes taken off: the other goes to the bank
    equipArmourNamed("Twin cape");
    EXPECT_EQ(wornItem[SLOT_CAPE], (Item{ITEM_ARMOUR, b, 0}));  // the later one stays on
    ASSERT_EQ(inv.size(), (size_t)BAG_SIZE);
    EXPECT_EQ(inv.back(), (Item{ITEM_ARMOUR, oldCape, 0}));
    EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ARMOUR, a, 0, 1}}));
    equipArmourNamed("No such cape");
    EXPECT_EQ(inv.size(), (size_t)BAG_SIZE);
    EXPECT_TRUE(chat.empty());
}

TEST_F(CaptureStepsTest, WieldNamedIsQuietAndNeedsRoom) {
    int dagger = addWeapon("Dagger");
    int bow = addWeapon("Bow");
    eqItem = {ITEM_WEAPON, dagger, 0};
    wieldNamed("Bow");
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, bow, 0}));
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0], (Item{ITEM_WEAPON, dagger, 0}));
    EXPECT_TRUE(chat.empty());  // no loot message
    EXPECT_FALSE(quietLoot);

    wieldNamed("Nothing");  // no weapon of that name
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, bow, 0}));

    fillBag(BAG_SIZE);  // a full bag: the weapon is refused and nothing is put on
    wieldNamed("Dagger");
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, bow, 0}));
    EXPECT_EQ(inv.size(), (size_t)BAG_SIZE);
}

TEST_F(CaptureStepsTest, EmptyBagAndStripGear) {
    int helm = addArmour("Helm", SLOT_HEAD);
    int sword = addWeapon("Sword");
    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, helm, 0};
    eqItem = {ITEM_WEAPON, sword, 0};
    fillBag(10);
    giveCoins(30);
    emptyBag();
    EXPECT_TRUE(inv.empty());
    EXPECT_EQ(wornItem[SLOT_HEAD].kind, ITEM_ARMOUR);  // the bag only
    fillBag(3);
    stripGear();
    EXPECT_TRUE(inv.empty());
    EXPECT_EQ(eqItem.kind, ITEM_NONE);
    for (const Item& w : wornItem) EXPECT_EQ(w, (Item{ITEM_NONE, 0, 0}));
}

TEST_F(CaptureStepsTest, StageFoeRevivesMovesAndAttacks) {
    putPlayer(20, 20);
    int g = addNpc(NPC_GOBLIN, 40, 25);
    NPC& n = npcs[g];
    n.alive = false;
    n.faintT = 5;
    n.hp = 0;
    putObject(25, 20, OBJ_TREE);  // the farthest cell is taken: the next one will do
    EXPECT_EQ(stageFoe(NPC_GOBLIN, 5), g);
    EXPECT_TRUE(n.alive);
    EXPECT_EQ(n.faintT, 0);
    EXPECT_EQ(n.hp, n.maxHp);
    EXPECT_EQ(n.tileX, 24);
    EXPECT_EQ(n.tileZ, 20);
    EXPECT_EQ(n.homeX, 40);  // the home stays
    EXPECT_FLOAT_EQ(n.pos.x, 24.5f);
    EXPECT_FLOAT_EQ(n.pos.y, 0.0f);
    EXPECT_EQ(P.target, g);
    EXPECT_EQ(P.action, ACTION_ATTACK);
    EXPECT_EQ(P.attackCd, 0);

    // All cells blocked: it keeps its own cell and is drawn there.
    for (int x = 21; x <= 22; x++) putObject(x, 20, OBJ_TREE);
    n.pos = {0, 0, 0};
    stageFoe(NPC_GOBLIN, 2);
    EXPECT_EQ(n.tileX, 24);
    EXPECT_FLOAT_EQ(n.pos.x, 24.5f);

    P.target = -1;
    EXPECT_EQ(stageFoe(NPC_WARG, 3), -1);  // none of the type: nothing happens
    EXPECT_EQ(P.target, -1);
}

TEST_F(CaptureStepsTest, AutocastNamed) {
    autocastNamed("Inferno Rite");
    EXPECT_STREQ(spells[P.autocast].name, "Inferno Rite");
    autocastNamed("No such spell");
    EXPECT_EQ(P.autocast, 0);
}

TEST_F(CaptureStepsTest, ShotWearsThePrefixedRobesCapesAndWeapon) {
    int hat1 = addArmour("Blood hat", SLOT_HEAD);
    int hat2 = addArmour("Blood hood", SLOT_HEAD);
    int cape = addArmour("Blood cape", SLOT_CAPE);
    addArmour("Blood helm", SLOT_HEAD);              // neither robe nor cape
    int lower = addArmour("blood robe", SLOT_BODY);  // the test is case-sensitive
    int codex = addArmour("Sanguine Codex", SLOT_SHIELD);
    for (int a : {hat1, hat2, lower}) armours[a].robe = true;
    addWeapon("Iron sword");
    int staff = addWeapon("Blood staff");
    addWeapon("Blood wand");
    fillBag(5);
    dayTick = 300;
    prepareShot("Blood");
    EXPECT_EQ(wornItem[SLOT_HEAD], (Item{ITEM_ARMOUR, hat2, 0}));  // the later match replaces
    EXPECT_EQ(wornItem[SLOT_CAPE], (Item{ITEM_ARMOUR, cape, 0}));
    EXPECT_EQ(wornItem[SLOT_SHIELD], (Item{ITEM_ARMOUR, codex, 0}));
    EXPECT_EQ(wornItem[SLOT_BODY].kind, ITEM_NONE);
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, staff, 0}));
    ASSERT_EQ(inv.size(), 1u);  // the bag was emptied; the first hat went back into it
    EXPECT_EQ(inv[0], (Item{ITEM_ARMOUR, hat1, 0}));
    EXPECT_TRUE(chat.empty());
    EXPECT_EQ(dayTick, 100);
    EXPECT_EQ(P.tileX, 16);
    EXPECT_EQ(P.tileZ, 9);
    EXPECT_FLOAT_EQ(P.yaw, 0.4f);
    EXPECT_EQ(tutorial.tut, 99);
    EXPECT_FLOAT_EQ(camState.camDist, 4.0f);
    EXPECT_FLOAT_EQ(camState.camPitch, 0.3f);
    EXPECT_FLOAT_EQ(camState.camYaw, 4.0340705f);  // a cape is worn: seen from behind
    EXPECT_FLOAT_EQ(light, 1.0f);
}

TEST_F(CaptureStepsTest, ShotWithoutMatchesWieldsTheBloodWand) {
    int robe = addArmour("Loaded robe", SLOT_BODY);
    armours[robe].robe = true;
    int wand = addWeapon("Blood wand");
    wornItem[SLOT_BODY] = {ITEM_ARMOUR, robe, 0};
    prepareShot("Zzz");
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, wand, 0}));
    EXPECT_EQ(wornItem[SLOT_BODY], (Item{ITEM_ARMOUR, robe, 0}));  // the loaded slot stays
    EXPECT_FLOAT_EQ(camState.camYaw, 1.5207964f);                  // no cape: from the front
}

TEST_F(CaptureStepsTest, ShotWithEmptyPrefixWearsEveryRobeAndCape) {
    int c1 = addArmour("First cape", SLOT_CAPE);
    int c2 = addArmour("Second cape", SLOT_CAPE);
    int sword = addWeapon("Any sword");
    prepareShot("");
    EXPECT_EQ(wornItem[SLOT_CAPE], (Item{ITEM_ARMOUR, c2, 0}));
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, sword, 0}));  // the first weapon
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0], (Item{ITEM_ARMOUR, c1, 0}));
}

// With more replaced pieces than the bag holds the weapon is refused, and nothing else is
// put on in its place.
TEST_F(CaptureStepsTest, ShotWithAFullBagKeepsTheWornPieces) {
    for (int i = 0; i < BAG_SIZE + 1; i++) addArmour("Cape " + std::to_string(i), SLOT_CAPE);
    int last = (int)armours.size() - 1;
    addWeapon("Cape sword");
    prepareShot("Cape");
    EXPECT_EQ(wornItem[SLOT_CAPE], (Item{ITEM_ARMOUR, last, 0}));
    EXPECT_EQ(eqItem.kind, ITEM_NONE);
}

// More pieces taken off than the bag has places for: the bag stays at its size and the rest
// is banked.
TEST_F(CaptureStepsTest, ShotWithMorePiecesThanTheBagHoldsBanksTheRest) {
    std::vector<int> capes;
    for (int i = 0; i < BAG_SIZE + 3; i++) capes.push_back(addArmour("Cape " + std::to_string(i), SLOT_CAPE));
    prepareShot("Cape");
    EXPECT_EQ(wornItem[SLOT_CAPE], (Item{ITEM_ARMOUR, capes.back(), 0}));
    ASSERT_EQ(inv.size(), (size_t)BAG_SIZE);
    EXPECT_EQ(inv.back(), (Item{ITEM_ARMOUR, capes[BAG_SIZE - 1], 0}));
    EXPECT_EQ(bank,
              (std::vector<BankEntry>{{ITEM_ARMOUR, capes[BAG_SIZE], 0, 1}, {ITEM_ARMOUR, capes[BAG_SIZE + 1], 0, 1}}));
}

TEST_F(CaptureStepsTest, SceneModesRaiseSkillsToSeventyAndFinishTheTutorial) {
    setLevel(SKILL_ATTACK, 80);
    setLevel(SKILL_MINING, 12);
    tutorial.tut = 3;
    prepareSceneModes();
    EXPECT_TRUE(godMode);
    EXPECT_EQ(tutorial.tut, 99);
    EXPECT_EQ(skXp[SKILL_ATTACK], xpTable[80]);  // higher skills keep theirs
    EXPECT_EQ(skXp[SKILL_MINING], xpTable[70]);
    for (int s = 0; s < SKILL_COUNT; s++) EXPECT_GE(lvl(s), 70);
}

}  // namespace
