// The tutorial: Igor's first conversation, every step's goal in order with the essence vial and
// the completion reward, one step per frame, skipping from the box or from Igor, the flashing
// tab, the guide arrow's target and its drawing.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "shell/save_file.h"

#include "core/side_tabs.h"
#include "render/draw.h"
#include "tests/dialogue/dialogue_fixtures.h"
#include "ui/tutorial_draw.h"
#include "world/map.h"

namespace {

class Tutorial : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        for (const char* a : {"Bronze platebody", "Bronze full helm"}) addArmour(a, SLOT_BODY);
        armours.back().slot = SLOT_HEAD;
        startTutorial();
    }
};

TEST_F(Tutorial, StartTakesTheBaselines) {
    skXp[SKILL_LUMBERJACKING] = 120;
    skXp[SKILL_BLOODBENDING] = 40;
    quests.tutFed = true;
    quests.tutGoblins = 3;
    startTutorial();
    EXPECT_EQ(tutorial.tut, 0);
    EXPECT_TRUE(inTutorial());
    EXPECT_FALSE(quests.tutFed);
    EXPECT_EQ(quests.tutGoblins, 0);
    EXPECT_EQ(tutorial.tutLumberBase, 120);
    EXPECT_EQ(tutorial.tutMagicBase, 40);
}

TEST_F(Tutorial, AReloadAtTheChopOrSpellStepTakesItsBaselineAgain) {
    for (int step : {6, 7}) {
        tutorial.tut = step;
        skXp[SKILL_LUMBERJACKING] = 500;
        skXp[SKILL_BLOODBENDING] = 300;
        std::stringstream save;
        writeSave(save);
        tutorial.tutLumberBase = tutorial.tutMagicBase = 0;  // what a program that just started holds
        ASSERT_TRUE(readSave(save));
        ASSERT_EQ(tutorial.tut, step);
        tutorialUpdate(TAB_SPELLS);
        EXPECT_EQ(tutorial.tut, step) << "passed at once after the reload";
        skXp[step == 6 ? SKILL_LUMBERJACKING : SKILL_BLOODBENDING] += 10;
        tutorialUpdate(TAB_SPELLS);
        EXPECT_EQ(tutorial.tut, step == 6 ? 7 : TUT_FINISHED);
    }
}

TEST_F(Tutorial, AGiftWaitsForRoomInTheBag) {
    auto asked = [] {
        int n = 0;
        for (const ChatLine& l : chat) n += l.text == "Make room in your bag: Igor has something for you.";
        return n;
    };
    tutorial.tut = 6;
    fillBag(BAG_SIZE);  // no essence stack: the vial of step 7 needs a space
    skXp[SKILL_LUMBERJACKING] = 25;
    for (int frame = 0; frame < 3; frame++) tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 6);
    EXPECT_EQ(asked(), 1);  // said once, not every frame
    EXPECT_FALSE(chatHas("Your inventory is full!"));
    inv.pop_back();
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 7);
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 25);

    skXp[SKILL_BLOODBENDING] = 10;  // the last step, and no coin stack for the reward
    tutorialUpdate(TAB_SPELLS);
    EXPECT_EQ(tutorial.tut, 7);
    EXPECT_EQ(asked(), 2);
    inv.erase(inv.begin());
    tutorialUpdate(TAB_SPELLS);
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_EQ(coinsHeld(), 100);
}

// A coin stack as full as it can be takes no reward however much room the bag has: the request
// says what helps.
TEST_F(Tutorial, AFullCoinStackAsksForCoinsToBeBanked) {
    tutorial.tut = 7;
    giveCoins(std::numeric_limits<int>::max() - 99);
    skXp[SKILL_BLOODBENDING] = 10;
    tutorialUpdate(TAB_SPELLS);
    EXPECT_EQ(tutorial.tut, 7);
    EXPECT_EQ(lastChat().text, "Bank some coins: Igor has something for you.");
    spendCoins(1);
    tutorialUpdate(TAB_SPELLS);
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_EQ(coinsHeld(), std::numeric_limits<int>::max());
}

TEST_F(Tutorial, EveryStepInTurnToTheReward) {
    int igor = place(NPC_IGOR);
    giveWeapon("Bone dagger");
    giveArmourNamed("Bronze platebody");
    openAndRead(igor);
    EXPECT_EQ(speakers(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(optTexts(),
              (std::vector<std::string>{"Show me the ropes, Igor.", "Skip the tutorial. I know what I'm doing."}));
    tutorialUpdate(TAB_SKILLS);  // step 0 moves only through Igor
    EXPECT_EQ(tutorial.tut, 0);
    dialogAdvance(0);
    EXPECT_EQ(tutorial.tut, 1);
    EXPECT_EQ(lastChat().text, "Tutorial 2/8: Stretch your legs");
    EXPECT_TRUE(sameColor(lastChat().col, {0, 110, 0, 255}));

    tutorialUpdate(TAB_SKILLS);  // still in the keep
    EXPECT_EQ(tutorial.tut, 1);
    P.tileX = 13;  // one step out of columns 4..12
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 2);

    equipFromInv(0);  // the dagger
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 2);
    equipFromInv(0);  // the platebody
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 3);
    tutorialUpdate(TAB_ITEMS);
    EXPECT_EQ(tutorial.tut, 3);
    tutorialUpdate(TAB_GEAR);
    EXPECT_EQ(tutorial.tut, 4);

    kill(spawn(NPC_GOBLIN, 30, 9));
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 5);
    quests.tutFed = true;
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 6);

    inv.clear();
    giveEssence(9);  // at most 9 held: Igor's vial
    skXp[SKILL_LUMBERJACKING] = tutorial.tutLumberBase + 1;
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 7);
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 34);
    EXPECT_EQ(lastChat().text, "Igor presses a vial of blood essence into your hand. Spells feed on it.");
    EXPECT_EQ(tutorialTab(), TAB_SPELLS);

    int coins = coinsHeld();
    skXp[SKILL_BLOODBENDING] = tutorial.tutMagicBase + 10;
    tutorialUpdate(TAB_SPELLS);
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_FALSE(inTutorial());
    EXPECT_EQ(coinsHeld(), coins + 100);
    EXPECT_EQ(lastChat().text, "TUTORIAL COMPLETE! The night is yours. Talk to Igor for your first real job.");

    // Finished: Igor gives his quests, updates and advances do nothing, no second reward.
    advanceTutorial();
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_EQ(coinsHeld(), coins + 100);
    openAndRead(igor);
    ASSERT_FALSE(optTexts().empty());
    EXPECT_EQ(optTexts()[0], "Fine. Five bats, coming up.");
}

TEST_F(Tutorial, NoVialWithTenEssenceAndOneStepPerFrame) {
    tutorial.tut = 4;
    giveEssence(10);
    quests.tutGoblins = 1;
    quests.tutFed = true;
    skXp[SKILL_LUMBERJACKING] = tutorial.tutLumberBase + 5;  // steps 4, 5 and 6 are all met already
    for (int frame = 1; frame <= 3; frame++) {
        tutorialUpdate(TAB_SKILLS);
        EXPECT_EQ(tutorial.tut, 4 + frame);
    }
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 10);
    EXPECT_FALSE(chatHas("Igor presses a vial of blood essence into your hand. Spells feed on it."));
}

TEST_F(Tutorial, SkippingPutsOnWhatIsCarriedButNoTools) {
    for (const char* w : {"Bronze axe", "Bone dagger", "Oxidite pickaxe", "Igor's cleaver"}) giveWeapon(w);
    giveArmourNamed("Bronze platebody");
    giveArmourNamed("Bronze full helm");
    giveArmourNamed("Bronze platebody");  // a second body piece stays in the bag
    int h = 760;
    EXPECT_TRUE(tutorialClick({100, (float)h - 200}, h));  // on the box: taken, nothing happens
    EXPECT_TRUE(inTutorial());
    EXPECT_FALSE(tutorialClick({700, 100}, h));
    EXPECT_TRUE(tutorialClick({500, (float)h - 230}, h));  // the skip button
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_EQ(lastChat().text, "Tutorial skipped. Igor has a job for you whenever you're ready.");
    ASSERT_EQ(eqItem.kind, ITEM_WEAPON);
    EXPECT_EQ(weapons[eqItem.id].name, "Igor's cleaver");  // the last non-tool in the bag
    ASSERT_TRUE(wornAt(SLOT_BODY) && wornAt(SLOT_HEAD));
    std::vector<std::string> left;
    for (const Item& it : inv) left.push_back(it.kind == ITEM_WEAPON ? weapons[it.id].name : armours[it.id].name);
    EXPECT_EQ(left, (std::vector<std::string>{"Bronze axe", "Bone dagger", "Oxidite pickaxe", "Bronze platebody"}));
    EXPECT_FALSE(tutorialClick({500, (float)h - 230}, h));  // over: the box is world again
}

TEST_F(Tutorial, IgorsSkipAndAStaleConversation) {
    int igor = place(NPC_IGOR);
    openAndRead(igor);
    tutorialClick(Vector2{500, 530}, 760);  // skipped from the box while Igor still speaks
    ASSERT_FALSE(inTutorial());
    int coins = coinsHeld();
    dialogAdvance(0);  // "Show me the ropes": too late, nothing to advance
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_EQ(coinsHeld(), coins);

    startTutorial();
    tutorial.tut = 5;
    openAndRead(igor);
    EXPECT_EQ(lineTexts(), std::vector<std::string>{std::string("Masster, ") + tutSteps[5].hint});
    EXPECT_EQ(optTexts(), (std::vector<std::string>{"Thanks, Igor.", "Skip the rest of the tutorial."}));
    dialogAdvance(0);
    EXPECT_EQ(tutorial.tut, 5);
    openAndRead(igor);
    dialogAdvance(1);
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
}

TEST_F(Tutorial, TheFlashingTabFollowsTheStep) {
    const int expect[TUT_STEP_COUNT] = {-1, -1, TAB_ITEMS, TAB_GEAR, -1, -1, -1, TAB_SPELLS};
    for (int s = 0; s < TUT_STEP_COUNT; s++) {
        tutorial.tut = s;
        EXPECT_EQ(tutorialTab(), expect[s]) << s;
    }
    tutorial.tut = TUT_FINISHED;
    EXPECT_EQ(tutorialTab(), -1);
}

TEST_F(Tutorial, TheArrowFindsTheNearestOfWhatTheStepWants) {
    Vector3 at;
    P.tileX = 30;
    P.tileZ = 30;
    int far = place(NPC_GOBLIN), dead = place(NPC_GOBLIN), fainted = place(NPC_GOBLIN), near = place(NPC_GOBLIN),
        tie = place(NPC_GOBLIN);
    auto put = [](int i, int x, int z) {
        npcs[i].tileX = x;
        npcs[i].tileZ = z;
        npcs[i].pos = {x + 0.3f, 0, z + 0.7f};
    };
    put(far, 40, 30);
    put(dead, 31, 30);
    npcs[dead].alive = false;
    put(fainted, 30, 31);
    npcs[fainted].faintT = 5;
    put(near, 33, 28);
    put(tie, 27, 33);  // as near: the earlier one in the list wins
    tutorial.tut = 4;
    ASSERT_TRUE(tutorialTarget(at));
    EXPECT_FLOAT_EQ(at.x, 33.3f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 28.7f);

    tutorial.tut = 5;  // no villager anywhere
    EXPECT_FALSE(tutorialTarget(at));
    int chicken = place(NPC_CHICKEN);
    put(chicken, 20, 20);
    tutorial.tut = 7;
    ASSERT_TRUE(tutorialTarget(at));
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    tutorial.tut = 0;
    int igor = place(NPC_IGOR);
    put(igor, 9, 9);
    ASSERT_TRUE(tutorialTarget(at));
    EXPECT_FLOAT_EQ(at.x, 9.3f);
    tutorial.tut = 1;
    ASSERT_TRUE(tutorialTarget(at));
    EXPECT_FLOAT_EQ(at.x, 13.5f);  // over the path just outside the door, not the door cell
    EXPECT_FLOAT_EQ(at.y, 1.2f);
    EXPECT_FLOAT_EQ(at.z, 9.0f);
    for (int s : {2, 3, TUT_FINISHED}) {
        tutorial.tut = s;
        EXPECT_FALSE(tutorialTarget(at)) << s;
    }
}

TEST_F(Tutorial, TheTreeStepSkipsCastleGroundsAndStumps) {
    Vector3 at;
    tutorial.tut = 6;
    P.tileX = 18;
    P.tileZ = 18;
    objT[cellIdx(19, 19)] = OBJ_TREE;  // inside the castle grounds
    objT[cellIdx(24, 18)] = OBJ_TREE;
    depleteT[cellIdx(24, 18)] = 10;         // a stump
    objT[cellIdx(18, 44)] = OBJ_DEAD_TREE;  // 26 rows away: out of reach
    EXPECT_FALSE(tutorialTarget(at));
    objT[cellIdx(26, 10)] = OBJ_TREE;
    objT[cellIdx(10, 26)] = OBJ_DEAD_TREE;  // as near, in an earlier column: found first
    ASSERT_TRUE(tutorialTarget(at));
    EXPECT_FLOAT_EQ(at.x, 10.5f);
    EXPECT_FLOAT_EQ(at.y, 2.8f);
    EXPECT_FLOAT_EQ(at.z, 26.5f);
}

TEST_F(Tutorial, TheArrowIsSixWideningCubesAndAShaft) {
    tutorial.tut = 1;
    startRecording();
    tutorialDraw3D(0.0f);
    stopRecording();
    ASSERT_EQ(drawRec.prims.size(), 7u);
    float bob = 1.2f + 0.25f;
    for (int i = 0; i < 6; i++) {
        const Prim& p = drawRec.prims[i];
        EXPECT_NEAR(p.centre.x, 13.5f, 1e-5);
        EXPECT_NEAR(p.centre.y, bob + 0.06f * i, 1e-5);
        EXPECT_NEAR(p.size.x, 0.05f + 0.07f * i, 1e-5);
        EXPECT_EQ(p.col.g, 220 - 6 * i);
        EXPECT_TRUE(p.glow);
    }
    EXPECT_NEAR(drawRec.prims[6].centre.y, bob + 0.62f, 1e-5);
    EXPECT_NEAR(drawRec.prims[6].size.y, 0.5f, 1e-5);

    startRecording();
    tutorialDraw3D(std::asin(1.0f) / 4.0f);  // the top of the bob
    stopRecording();
    EXPECT_NEAR(drawRec.prims[0].centre.y, bob + 0.15f, 1e-5);

    for (int none : {3, TUT_FINISHED}) {
        tutorial.tut = none;
        startRecording();
        tutorialDraw3D(0.0f);
        stopRecording();
        EXPECT_TRUE(drawRec.prims.empty()) << none;
    }
}

TEST_F(Tutorial, ADamagedStepReadsAsTheNearestOne) {
    int igor = place(NPC_IGOR);
    tutorial.tut = 40;
    EXPECT_STREQ(tutorialStep().title, "Bloodbending");
    openAndRead(igor);
    EXPECT_EQ(firstLine(), std::string("Masster, ") + tutSteps[7].hint);
    tutorial.tut = -3;
    EXPECT_STREQ(tutorialStep().title, "Meet Igor");
    Vector3 at;
    EXPECT_FALSE(tutorialTarget(at));
    tutorialUpdate(TAB_GEAR);
    EXPECT_EQ(tutorial.tut, -3);
}

}  // namespace
