// Skills and world objects: gathering cadences and chances at their boundaries, depletion and
// recovery, fires, cooking, mining, smelting and smithing chains, bones, objects and useItem.
#include <string>
#include <vector>

#include "content/armour_file.h"
#include "content/items_file.h"
#include "content/metals.h"
#include "content/possessions.h"
#include "content/weapons_file.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "tests/world/rules_fixtures.h"
#include "ui/smithing_window.h"
#include "world/day_clock.h"
#include "world/gathering.h"
#include "world/incantations.h"
#include "world/offerings.h"
#include "world/open_windows.h"
#include "world/player_looks.h"
#include "world/smithing.h"
#include "world/tick.h"
#include "world/use_item.h"
#include "world/world_objects.h"

using SkillTest = RulesTest;

namespace {
// Restarts the gathering cadence from zero, so in the tests that follow the third gatherTick after
// this call is the first one that draws a roll.
void startAt(int action, int x, int z) {
    P.action = action;
    P.actionX = x;
    P.actionZ = z;
    P.skillTicks = 0;
}
int bagMisc(const std::string& name) { return countMisc(name); }
}  // namespace

TEST_F(SkillTest, WoodcuttingEveryThirdTickAtItsChance) {
    int axe = addWeapon("Bronze axe");
    weapons[axe].chop = 1;
    inv.push_back({ITEM_WEAPON, axe, 0});
    addMisc("Logs", 1);
    putObject(9, 10, OBJ_TREE);
    startAt(ACTION_CHOP, 9, 10);
    // The first two ticks of the cadence only swing: no draw is taken, but the chopping pose is
    // already showing.
    gatherTick();
    gatherTick();
    EXPECT_TRUE(playerLooks.chopping);
    EXPECT_EQ(bagMisc("Logs"), 0);
    rndScript({40});  // level 1, power 1: success at 39 or less
    // The scripted 40 is one above the chance, so this third tick misses and the chop carries on.
    gatherTick();
    EXPECT_EQ(bagMisc("Logs"), 0);
    EXPECT_EQ(P.action, ACTION_CHOP);
    gatherTick();
    gatherTick();
    rndScript({39, 1});  // a plain tree always falls after its log
    // Three more ticks bring the next roll; 39 lands exactly on the chance and gives the log, and
    // the second draw fells the plain tree.
    gatherTick();
    EXPECT_EQ(bagMisc("Logs"), 1);
    EXPECT_EQ(skXp[SKILL_LUMBERJACKING], 25);
    // The felled tree's countdown is 40 depletion ticks, and chopping a stump is refused until it
    // reaches zero.
    EXPECT_EQ(depleteT[cellIdx(9, 10)], 40);
    EXPECT_EQ(P.action, ACTION_IDLE);
    EXPECT_TRUE(chatHas("TIMBER! The tree crashes down."));
    // The stump refuses until the countdown ends, then the tree is usable again.
    startAt(ACTION_CHOP, 9, 10);
    gatherTick();
    EXPECT_EQ(lastChat().text, "There's nothing left but a stump.");
    // Exactly forty depletion ticks bring the countdown back to zero.
    for (int t = 0; t < 40; t++) depleteTick();
    EXPECT_EQ(depleteT[cellIdx(9, 10)], 0);
}

TEST_F(SkillTest, OnlyBagAxesCountAndLevelsAreChecked) {
    putObject(9, 10, OBJ_OAK);
    // The axe is only wielded here, and this first refusal shows that a wielded axe is not enough
    // for a tree.
    wieldNew("Bronze axe");
    weapons[eqItem.id].chop = 1;
    startAt(ACTION_CHOP, 9, 10);
    gatherTick();
    EXPECT_EQ(lastChat().text, "You need an axe to chop this tree. Marlo sells them in Grimrock.");
    // With the same axe also in the bag, the tool check passes and the oak's level of 15 becomes
    // the refusal.
    inv.push_back(eqItem);
    startAt(ACTION_CHOP, 9, 10);
    gatherTick();
    EXPECT_EQ(lastChat().text, "You need a Lumberjacking level of 15 to chop this tree.");
}

TEST_F(SkillTest, FishingSalmonAndTheTool) {
    addMisc("Fishing rod", 5);
    addMisc("Raw trout", 5);
    addMisc("Raw salmon", 5);
    putObject(9, 10, OBJ_FISHING_SPOT);
    // The spot is a trout spot, yet at Fishing 30 it can still give salmon.
    spotKind[cellIdx(9, 10)] = SPOT_TROUT;
    setLevel(SKILL_FISHING, 29);
    startAt(ACTION_FISH, 9, 10);
    gatherTick();
    EXPECT_EQ(lastChat().text, "You need a Fishing rod to fish here. Marlo sells them.");
    inv.push_back({ITEM_MISC, findMisc("Fishing rod"), 0});
    startAt(ACTION_FISH, 9, 10);
    // Fishing rolls on every fourth tick: three quiet ticks, then the scripted draw on the fourth.
    for (int t = 0; t < 3; t++) gatherTick();
    rndScript({1});  // at 29 no salmon draw: the roll is the catch itself
    gatherTick();
    EXPECT_EQ(bagMisc("Raw trout"), 1);
    setLevel(SKILL_FISHING, 30);
    for (int t = 0; t < 3; t++) gatherTick();
    // At level 30 a salmon draw comes before the catch roll; 45 picks salmon and 1 is the catch.
    rndScript({45, 1});
    gatherTick();
    EXPECT_EQ(bagMisc("Raw salmon"), 1);
    EXPECT_EQ(lastChat().text, "You catch a Salmon.");
    // Unlike a felled tree, a catch leaves the player fishing.
    EXPECT_EQ(P.action, ACTION_FISH);
}

TEST_F(SkillTest, TappingAGeyserNeedsThirty) {
    putObject(9, 10, OBJ_BLOOD_GEYSER);
    setLevel(SKILL_BLOODHARVEST, 29);
    startAt(ACTION_HARVEST, 9, 10);
    gatherTick();
    EXPECT_EQ(lastChat().text, "You need a Bloodharvest level of 30 to tap this.");
    // Replacing the object on the same cell swaps the geyser for a bush, which needs only level 1.
    putObject(9, 10, OBJ_BLOODTHORN_BUSH);
    setLevel(SKILL_BLOODHARVEST, 1);
    startAt(ACTION_HARVEST, 9, 10);
    gatherTick();
    gatherTick();
    rndScript({37, 2, 1});  // chance 2 + 35 - 1 = 36 missed... then below
    gatherTick();
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 0);
    rndScriptClear();
    // With the script cleared, the cadence goes round again: two quiet ticks, then the scripted
    // roll.
    gatherTick();
    gatherTick();
    // 36 lands exactly on the chance, so two essence are gained, and the last draw drains the bush
    // for 30 ticks.
    rndScript({36, 2, 1});
    gatherTick();
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 2);
    EXPECT_EQ(depleteT[cellIdx(9, 10)], 30);
    EXPECT_EQ(lastChat().text, "The bush is drained dry.");
}

TEST_F(SkillTest, FiresAreLitStepAsideAndGoOut) {
    int logs = addMisc("Logs", 1);
    addMisc("Tinderbox", 5);
    inv.push_back({ITEM_MISC, logs, 0});
    inv.push_back({ITEM_MISC, findMisc("Tinderbox"), 0});
    putPlayer(30, 30);
    // Using logs with a tinderbox in the bag starts firemaking instead of giving the tinderbox
    // hint.
    useItem(0);
    EXPECT_EQ(P.action, ACTION_FIREMAKE);
    EXPECT_EQ(lastChat().text, "You attempt to light the Logs...");
    gatherTick();
    // Five sparks of three draws each, then the chance roll: 3 + 45 - 2 = 46.
    rndScript({0, 100, 0, 0, 100, 0, 0, 100, 0, 0, 100, 0, 0, 100, 0, 46});
    // All five sparks and the chance roll are used up on this one tick, which lights the fire.
    gatherTick();
    int c = cellIdx(30, 30);
    EXPECT_EQ(objT[c], OBJ_FIRE);
    EXPECT_TRUE(blocked[c]);
    EXPECT_EQ(depleteT[c], 60);
    // Once the fire is lit, the player steps one tile west, off the now blocked cell.
    EXPECT_EQ(P.tileX, 29);
    EXPECT_EQ(bagMisc("Logs"), 0);
    // After sixty depletion ticks the fire goes out and the cell is free again.
    for (int t = 0; t < 60; t++) depleteTick();
    EXPECT_EQ(objT[c], OBJ_NONE);
    EXPECT_FALSE(blocked[c]);
    // Indoors and on planks it never lights.
    struct Case {
        int tile, obj;
        const char* line;
    } cases[] = {{TILE_STONE_FLOOR, 0, "You can't light a fire indoors. Igor would have a fit."},
                 {TILE_PLANKS, 0, "You can't light a fire here."},
                 {TILE_GRASS, OBJ_BENCH, "You can't light a fire here."}};
    for (const Case& k : cases) {
        // The logs go in at the front so that useItem(0) picks them; the tinderbox from before is
        // still in the bag.
        inv.insert(inv.begin(), {ITEM_MISC, logs, 0});
        putPlayer(50, 50);
        tileT[cellIdx(50, 50)] = k.tile;
        objT[cellIdx(50, 50)] = k.obj;
        useItem(0);
        gatherTick();
        EXPECT_EQ(lastChat().text, k.line);
        EXPECT_EQ(P.action, ACTION_IDLE);
        // A refused light leaves the logs in the bag, so they are taken out before the next case.
        inv.erase(inv.begin());
    }
}

TEST_F(SkillTest, CookingBurnsByLevelAndTheRangeHelps) {
    int raw = addMisc("Raw shrimp", 1);
    addMisc("Shrimp", 5, true, 3);
    addMisc("Burnt fish", 1);
    inv.push_back({ITEM_MISC, raw, 0});
    inv.push_back({ITEM_MISC, raw, 0});
    putObject(9, 10, OBJ_FIRE);
    useItem(0);
    EXPECT_EQ(lastChat().text, "You start cooking the shrimp.");
    gatherTick();
    gatherTick();
    rndScript({60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // burn chance 2 * (1 + 30 - 1) = 60
    gatherTick();
    EXPECT_EQ(bagMisc("Burnt fish"), 1);
    EXPECT_EQ(lastChat().text, "Oops. You burn it.");
    rndScriptClear();
    gatherTick();
    gatherTick();
    // 61 is one above the burn chance of 60, so this shrimp cooks.
    rndScript({61});
    gatherTick();
    EXPECT_EQ(bagMisc("Shrimp"), 1);
    EXPECT_EQ(skXp[SKILL_COOKING], 30);
    rndScriptClear();
    // With no raw shrimp left, the next tick ends cooking.
    gatherTick();
    EXPECT_EQ(lastChat().text, "You've cooked everything.");
    // A range takes 10 off the burn chance: 50 at the shrimp's own level.
    putObject(9, 10, OBJ_COOKING_RANGE);
    inv.push_back({ITEM_MISC, raw, 0});
    inv.push_back({ITEM_MISC, raw, 0});
    // The last entry is one of the raw shrimp just added; the burnt fish and the cooked shrimp lie
    // before them.
    useItem((int)inv.size() - 1);
    // Each pass is one three-tick cycle: 50 burns at the range, and 51 cooks.
    for (int draw : {50, 51}) {
        gatherTick();
        gatherTick();
        rndScript({draw});
        gatherTick();
    }
    EXPECT_EQ(bagMisc("Burnt fish"), 2);
    EXPECT_EQ(bagMisc("Shrimp"), 2);
    rndScriptClear();
    gatherTick();
    // At a range far above the fish's level nothing ever burns.
    setLevel(SKILL_COOKING, 99);
    putObject(9, 10, OBJ_COOKING_RANGE);
    inv.push_back({ITEM_MISC, raw, 0});
    useItem((int)inv.size() - 1);
    gatherTick();
    gatherTick();
    // A draw of 1 would burn at any positive chance, so the chance here must be zero or below.
    rndScript({1});
    gatherTick();
    EXPECT_EQ(bagMisc("Shrimp"), 3);
}

TEST_F(SkillTest, CookingWithoutTheResultItemLeavesTheRawFish) {
    int raw = addMisc("Raw trout", 1);
    addMisc("Burnt fish", 1);  // "Trout" itself is not defined
    inv.push_back({ITEM_MISC, raw, 0});
    setLevel(SKILL_COOKING, 99);
    putObject(9, 10, OBJ_FIRE);
    useItem(0);
    // Three ticks reach the roll, but with no "Trout" defined nothing is made, and the raw fish
    // stays in the bag.
    for (int t = 0; t < 3; t++) gatherTick();
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0].id, raw);
    EXPECT_EQ(P.action, ACTION_IDLE);
}

class ContentSkillTest : public RulesTest {
protected:
    // The content is loaded and forged before resetGameState, so each test starts from a fresh
    // game state over the real tables.
    void SetUp() override {
        RulesTest::SetUp();
        loadWeapons();
        loadArmour();
        loadItems();
        forgeAll();
        resetGameState();
    }
};

TEST_F(ContentSkillTest, MiningSmeltingAndSmithingPlatebodies) {
    // The search starts from the first forge kind and takes the kind named pickaxe when there is
    // one.
    int pick = metalWeapon(0, 0);
    for (int k = 0; k < (int)forgeKinds.size(); k++)
        if (forgeKinds[k].name == "pickaxe") pick = metalWeapon(0, k);
    ASSERT_GE(pick, 0);
    eqItem = {ITEM_WEAPON, pick, 0};  // a wielded pickaxe is enough
    putObject(9, 10, OBJ_ORE_ROCK);
    // Ore kind 0 is the one whose ore is named "Oxidite ore".
    oreKind[cellIdx(9, 10)] = 0;
    startAt(ACTION_MINE, 9, 10);
    // Mining keeps the same cadence as gathering: two quiet ticks, then the roll.
    mineTick();
    mineTick();
    EXPECT_TRUE(playerLooks.mining);
    rndScript({1, 0});  // the ore, then the rock is emptied
    mineTick();
    EXPECT_EQ(bagMisc("Oxidite ore"), 1);
    EXPECT_EQ(depleteT[cellIdx(9, 10)], METALS[0].regrowTicks);
    EXPECT_EQ(objLabel(9, 10), "Oxidite rock (empty)");

    // Smelting turns ore into bars every third tick.
    for (int i = 0; i < 8; i++) inv.push_back({ITEM_MISC, oreItem[0], 0});
    putObject(20, 20, OBJ_FURNACE);
    putPlayer(20, 21);
    EXPECT_TRUE(doObjEast(OBJ_FURNACE, 20, 20));
    EXPECT_EQ(P.action, ACTION_SMELT);
    // Twenty-seven ticks give nine bars, one on every third tick.
    for (int t = 0; t < 27; t++) smeltTick();
    EXPECT_EQ(bagMisc("Oxidite bar"), 9);
    // The next cycle finds no ore and ends smelting.
    for (int t = 0; t < 3; t++) smeltTick();
    EXPECT_EQ(lastChat().text, "You've smelted all the ore you can.");

    // Smithing three-bar platebodies from nine bars makes three.
    putObject(21, 22, OBJ_ANVIL);
    // The anvil does not start a job itself; it opens the smithing window.
    EXPECT_TRUE(doObjEast(OBJ_ANVIL, 21, 22));
    EXPECT_TRUE(windows.smith);
    setLevel(SKILL_SMITHING, 8);  // the platebody needs Oxidite's level + 7
    // Metal 0, job 5, five asked for: nine bars hold only three platebodies, and the window closes
    // once the job starts.
    ASSERT_TRUE(startSmith(0, 5, 5));
    EXPECT_FALSE(windows.smith);
    int before = skXp[SKILL_SMITHING];
    // The first platebody takes four ticks.
    for (int t = 0; t < 4; t++) smithTick();
    EXPECT_EQ(skXp[SKILL_SMITHING] - before, 3 * METALS[0].smithXp);  // once for each of its three bars
    // Eight more ticks make the other two, using the last of the nine bars.
    for (int t = 0; t < 8; t++) smithTick();
    EXPECT_EQ(bagMisc("Oxidite bar"), 0);
    EXPECT_EQ(P.action, ACTION_SMITH);
    // One more four-tick round finds no bars and stops smithing.
    for (int t = 0; t < 4; t++) smithTick();
    EXPECT_EQ(lastChat().text, "You run out of bars.");
    EXPECT_EQ(P.action, ACTION_IDLE);
}

// The essence a vampire metal drinks may be the last of its stack, and that entry may lie before
// the ore: the bar still replaces the ore, and nothing else in the bag is touched.
TEST_F(ContentSkillTest, SmeltingTheLastEssenceTurnsTheOreItselfIntoABar) {
    const int bloodstone = 5;
    // Bloodstone smelting drinks 2 essence, which is the whole stack in every case below.
    ASSERT_EQ(METALS[bloodstone].essence, 2);
    setLevel(SKILL_SMITHING, 99);
    int bread = findMisc("Bread");
    ASSERT_GE(bread, 0);
    putObject(20, 20, OBJ_FURNACE);
    Item ore = {ITEM_MISC, oreItem[bloodstone], 0}, bar = {ITEM_MISC, barItem[bloodstone], 0};
    Item food = {ITEM_MISC, bread, 0}, essence = {ITEM_ESSENCE, 0, 2};
    struct Case {
        std::vector<Item> bag, after;
    };
    const Case cases[] = {
        {{essence, ore, food}, {bar, food}},  // the emptied stack lay before the ore
        {{essence, ore}, {bar}},              // ... and the ore was the last entry
        {{ore, essence, food}, {bar, food}},  // the stack lay after it
        {{food, essence, ore}, {food, bar}},
    };
    for (const Case& c : cases) {
        inv = c.bag;
        putPlayer(20, 21);
        startAt(ACTION_SMELT, 20, 20);
        // One three-tick cycle smelts one bar; the essence entry disappears wherever it lies in
        // the bag.
        for (int t = 0; t < 3; t++) smeltTick();
        // On a mismatch the bag's size is printed as well.
        EXPECT_EQ(inv, c.after) << inv.size();
        EXPECT_EQ(lastChat().text, "You smelt a Bloodstone bar.");
    }
}

TEST_F(ContentSkillTest, SmithingRefusals) {
    // At the starting level the level check refuses first, before bars are counted.
    EXPECT_FALSE(startSmith(0, 5, 1));
    EXPECT_TRUE(chatHas(TextFormat("You need a Smithing level of %d to make a %s.", METALS[0].smithLevel + 7,
                                   smithJob(0, 5).name.c_str())));
    setLevel(SKILL_SMITHING, 99);
    EXPECT_FALSE(startSmith(0, 5, 1));
    EXPECT_EQ(lastChat().text, "You need 3 Oxidite bars to make a " + smithJob(0, 5).name + ".");
    // A job number past the end gives an empty item, and startSmith refuses it.
    EXPECT_EQ(smithJob(0, 99).item.kind, ITEM_NONE);
    EXPECT_FALSE(startSmith(0, 99, 1));
    // The window's column count is six plus one for each forge kind.
    EXPECT_EQ(smithCols(), 6 + (int)forgeKinds.size());
}

TEST_F(ContentSkillTest, BuryingAndOfferingBones) {
    int big = findMisc("Big bones");
    ASSERT_GE(big, 0);
    inv.push_back({ITEM_MISC, big, 0});
    useItem(0);
    // Burying the bones gives 15 XP and uses them up.
    EXPECT_EQ(skXp[SKILL_INCANTATIONS], 15);
    EXPECT_TRUE(inv.empty());
    struct Case {
        int x, z, xp;
    } cases[] = {{40, 40, 45}, {200, 10, 60}};
    for (const Case& c : cases) {
        resetGameState();
        // Nine offerings are already counted, so this bone is the tenth and moves qBat to 2.
        quests.qBat = 1;
        quests.batOffered = 9;
        putPlayer(c.x, c.z);
        putObject(c.x + 1, c.z, OBJ_BLOOD_ALTAR);
        inv.push_back({ITEM_MISC, big, 0});
        useItem(0);
        EXPECT_EQ(P.action, ACTION_OFFER);
        // Each offering takes two offer ticks.
        offerTick();
        offerTick();
        EXPECT_EQ(skXp[SKILL_INCANTATIONS], c.xp);
        EXPECT_EQ(quests.qBat, 2);
        EXPECT_EQ(lastChat().text, "That's ten offerings. Sister Morwen will want to know.");
        // Two more ticks with an empty bag end the offering.
        offerTick();
        offerTick();
        EXPECT_EQ(lastChat().text, "You have nothing left to offer.");
    }
}

TEST_F(SkillTest, ObjectArrivals) {
    setLevel(SKILL_INCANTATIONS, 30);
    P.hp = 3;
    P.blood = 90;
    EXPECT_FALSE(doObjEast(OBJ_FOUNTAIN, 16, 16));  // the castle's fountain does nothing
    EXPECT_EQ(P.hp, 3);
    // The fountain at (190, 30) fills hp to 10 and blood to 100, and sets the points to the
    // Incantations level of 30.
    EXPECT_TRUE(doObjEast(OBJ_FOUNTAIN, 190, 30));
    EXPECT_EQ(P.hp, 10);
    EXPECT_EQ(P.blood, 100);
    EXPECT_FLOAT_EQ(incPts, 30.0f);
    incPts = 0;
    // Kneeling at the altar gives the same 30 points.
    EXPECT_TRUE(doObjEast(OBJ_BLOOD_ALTAR, 5, 5));
    EXPECT_FLOAT_EQ(incPts, 30.0f);
    EXPECT_FALSE(doObjEast(OBJ_DESK, 112, 25));

    // With qWiz at 1, the shelf's first search sets page bit 1.
    quests.qWiz = 1;
    doObjAction(OBJ_BOOKSHELF, 116, 22);
    EXPECT_EQ(quests.pageBits, 1);
    // Once the page is found, the draw of 2 picks one of the shelf's plain titles.
    rndScript({2});
    doObjAction(OBJ_BOOKSHELF, 116, 22);  // its page is found: only a title now
    EXPECT_EQ(lastChat().text, "You leaf through 'Advanced Gargling'. Nothing useful.");
    // This crate holds the second page, so the bits become 3.
    doObjAction(OBJ_CRATE, 108, 57);
    EXPECT_EQ(quests.pageBits, 3);
    // A crate without a page gives a line picked by the draw.
    rndScript({0});
    doObjAction(OBJ_CRATE, 103, 58);
    EXPECT_EQ(lastChat().text, "Rope, nets, and a boot with a fish in it.");

    doObjAction(OBJ_CAVE_MOUTH, 116, 84);
    ASSERT_TRUE(dlg.open);
    ASSERT_EQ(dlg.opts.size(), 2u);
    // Option 1 stays outside and closes the dialogue; option 0 goes down into the cave.
    dialogAdvance(1);  // staying outside
    EXPECT_FALSE(dlg.open);
    doObjAction(OBJ_CAVE_MOUTH, 116, 84);
    dialogAdvance(0);
    EXPECT_EQ(P.tileX, 7);
    EXPECT_EQ(P.tileZ, 80);
    EXPECT_EQ(lastChat().text, "Heat slams into you. The air tastes of sulphur.");
    // The ladder leads back to the tile just south of the cave mouth.
    doObjAction(OBJ_ROPE_LADDER, 6, 80);
    EXPECT_EQ(P.tileX, 116);
    EXPECT_EQ(P.tileZ, 83);
}

TEST_F(SkillTest, NamesAndExamineTexts) {
    EXPECT_STREQ(objName(1), "Tree");
    EXPECT_STREQ(objName(45), "The Sun Pyramid");
    // Codes without a name give an empty string, as negative codes do.
    EXPECT_STREQ(objName(49), "");
    EXPECT_STREQ(objName(62), "");
    EXPECT_STREQ(objName(-1), "");
    EXPECT_STREQ(objExamine(0), "Nothing interesting.");
    EXPECT_STREQ(objExamine(49), "Nothing interesting.");
    EXPECT_STREQ(objExamine(52),
                 "A blood altar. Kneel to restore incantation points; use bones here to offer them (3x XP).");
    EXPECT_STREQ(objExamine(61), "A tent of stitched furs. Warm inside, they say.");
    // Every object code below the count except the ore rock must have a name.
    for (int c = 1; c < OBJ_CODE_COUNT; c++)
        if (c != OBJ_ORE_ROCK) {
            EXPECT_STRNE(objName(c), "") << c;
        }
    int v = addNpc(NPC_VILLAGER, 30, 30);
    EXPECT_EQ(npcExamine(npcs[v]), "A tasty-looking peasant. Smells of garlic, regrettably.");
    npcs[v].faintT = 3;
    EXPECT_EQ(npcExamine(npcs[v]), "Sleeping it off. Mildly anaemic.");
    int ilsa = addNpc(NPC_ILSA, 30, 31);
    EXPECT_EQ(npcExamine(npcs[ilsa]), "Weathered, salty, and charges by the trip.");
    // An NPC of an unknown type gets an empty examine text.
    NPC odd;
    odd.type = 61;
    EXPECT_EQ(npcExamine(odd), "");
}

TEST_F(SkillTest, UsingEachKindOfItem) {
    int bow = addBow("Steel bow", 3, 40);
    inv.push_back({ITEM_WEAPON, bow, 0});
    setLevel(SKILL_RANGED, 39);
    useItem(0);
    EXPECT_EQ(lastChat().text, "You need a Ranged level of 40 to wield the Steel bow.");
    setLevel(SKILL_RANGED, 40);
    useItem(0);
    EXPECT_EQ(lastChat().text, "You wield the Steel bow.");
    EXPECT_EQ(eqItem.id, bow);

    int robe = addArmour("Dusk hood", SLOT_HEAD, TIER_ROBE_BASE, 1);
    // A robe piece is checked against Bloodbending instead of Defence.
    armours[robe].robe = true;
    armours[robe].level = 20;
    int shield = addArmour("Iron kiteshield", SLOT_SHIELD, 1, 3);
    armours[shield].level = 10;
    inv = {{ITEM_ARMOUR, robe, 0}, {ITEM_ARMOUR, shield, 0}};
    useItem(0);
    EXPECT_EQ(lastChat().text, "You need a Bloodbending level of 20 to wear Dusk hood.");
    useItem(1);
    EXPECT_EQ(lastChat().text, "You need a Defence level of 10 to wear Iron kiteshield.");

    int bread = addMisc("Bread", 5, true, 5);
    int garlic = addMisc("Garlic", 1, true, 1);
    miscs[garlic].blood = -10;
    inv = {{ITEM_MISC, bread, 0}, {ITEM_MISC, garlic, 0}};
    P.hp = 9;
    // Bread heals up to the cap: 9 plus 5 stops at 10, and eating sets the attack cooldown to 2.
    useItem(0);
    EXPECT_EQ(P.hp, 10);
    EXPECT_EQ(P.attackCd, 2);
    EXPECT_EQ(lastChat().text, "You eat the Bread.");
    P.blood = 3;
    // The eaten bread is gone, so index 0 is now the garlic; its -10 blood clamps at 0 from 3.
    useItem(0);
    EXPECT_EQ(P.blood, 0);
    EXPECT_EQ(lastChat().text, "You eat the Garlic. It burns going down!");
    EXPECT_TRUE(inv.empty());

    int logs = addMisc("Oak logs", 3);
    int tinder = addMisc("Tinderbox", 5);
    int net = addMisc("Small net", 5);
    int raw = addMisc("Raw shrimp", 1);
    int ore = addMisc("Oxidite ore", 5);
    int bar = addMisc("Oxidite bar", 5);
    int shell = addMisc("Seashell", 1);
    miscs[shell].examine = "A pretty shell.";
    struct Case {
        int id;
        const char* line;
    } hints[] = {
        {logs, "You need a tinderbox to light these. Marlo sells them."},
        {tinder, "Click some logs in your inventory to light them."},
        {net, "Click a fishing spot (the ripples in the water) to use it."},
        {raw, "You need to stand next to a fire or a cooking range. (Eat it raw? You're a vampire, not a seal.)"},
        {ore, "Click a furnace to smelt your ore into bars."},
        {bar, "Click an anvil to hammer your bars into armour and weapons."},
        {shell, "A pretty shell."},
    };
    for (const Case& c : hints) {
        inv = {{ITEM_MISC, c.id, 0}};
        useItem(0);
        EXPECT_EQ(lastChat().text, c.line);
        // None of the hints uses up the item.
        EXPECT_EQ(inv.size(), 1u);
    }
    (void)tinder;

    inv = {{ITEM_COINS, 0, 12}, {ITEM_ESSENCE, 0, 3}, {ITEM_JUNK, 0, 0}};
    useItem(0);
    EXPECT_EQ(lastChat().text, "You count your coins: 12.");
    useItem(1);
    EXPECT_EQ(lastChat().text, "3 drops of blood essence. Spells feed on it.");
    size_t lines = chat.size();
    useItem(2);
    // Junk writes no chat line at all.
    EXPECT_EQ(chat.size(), lines);
}

TEST_F(SkillTest, PotionDosesBoostsAndTheSun) {
    int str = addPotion("Strength potion", "str", 3);
    int weak = addPotion("Weak strength potion", "str", 1);
    int sun = addPotion("Sun potion", "sun", 200);
    setLevel(SKILL_STRENGTH, 20);
    inv = {{ITEM_POTION, str, 4}, {ITEM_POTION, weak, 1}, {ITEM_POTION, sun, 2}};
    useItem(0);
    // The weaker potion adds 1 + 2 = 3, which is below the 5 already held, so the boost stays and
    // only the dose is used.
    EXPECT_EQ(boost[SKILL_STRENGTH], 5);  // 3 + 20 / 10
    EXPECT_EQ(lastChat().text, "You feel stronger. (Strength boosted to 25)");
    EXPECT_EQ(inv[0].count, 3);
    useItem(1);  // weaker: the boost stays, the dose is used
    EXPECT_EQ(boost[SKILL_STRENGTH], 5);
    EXPECT_EQ(lastChat().text, "You have finished your potion.");
    // The weak potion's single dose was its last, so its entry is removed and the sun potion moves
    // to index 1.
    ASSERT_EQ(inv.size(), 2u);
    sunWard = 50;
    useItem(1);
    EXPECT_EQ(sunWard, 200);  // replaced, not added
    dayTick = 50;
    // With the ward running, the daytime tick of 50 does not weaken the player.
    EXPECT_FALSE(sunWeak());
}
