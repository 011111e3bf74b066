// Death and loot: killNpc for a table of types with scripted draws, the loot helpers, playerDie.
#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

#include "content/possessions.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "tests/world/rules_fixtures.h"
#include "world/death_loot.h"
#include "world/incantations.h"

using DeathTest = RulesTest;

namespace {
int bagCount(int kind, const std::string& name) {
    int n = 0;
    for (const Item& it : inv) {
        if (it.kind != kind) continue;
        if (kind == ITEM_MISC && miscs[it.id].name == name) n++;
        if (kind == ITEM_WEAPON && weapons[it.id].name == name) n++;
        if (kind == ITEM_ARMOUR && armours[it.id].name == name) n++;
    }
    return n;
}
}  // namespace

TEST_F(DeathTest, KillTableBonesRespawnAndCounters) {
    addMisc("Bones");
    addMisc("Big bones");
    addMisc("Dragon bones");
    // clang-format off
    struct Case {
        int type;
        int respawn;
        const char* bones;  // nullptr: none
    } cases[] = {
        {NPC_VILLAGER, 30, nullptr},    {NPC_GOBLIN, 30, "Bones"},        {NPC_MOTHER_GATOR, 30, "Big bones"},
        {NPC_MAGMA_DEMON, 60, nullptr}, {NPC_SCORCHWING, 300, "Dragon bones"}, {NPC_ARCHON, 300, nullptr},
        {NPC_PYRRHAX, 300, "Big bones"}, {NPC_WRAITH, 30, nullptr},      {NPC_SENTINEL, 30, "Bones"},
        {NPC_PHARAOH, 300, "Big bones"}, {NPC_BROODMOTHER, 300, "Big bones"}, {NPC_TROLL, 30, "Big bones"},
    };
    // clang-format on
    for (const Case& c : cases) {
        resetGameState();
        int i = addNpc(c.type, 30, 30);
        npcs[i].aggressive = true;
        npcs[i].stunT = npcs[i].dotT = 4;
        P.target = i;
        P.action = ACTION_ATTACK;
        P.blood = 95;
        killNpc(npcs[i], i);
        const NPC& n = npcs[i];
        EXPECT_FALSE(n.alive) << n.name;
        EXPECT_FALSE(n.aggressive);
        EXPECT_EQ(n.stunT + n.dotT, 0);
        EXPECT_EQ(n.respawnT, c.respawn) << n.name;
        EXPECT_EQ(P.target, -1);
        EXPECT_EQ(P.action, ACTION_IDLE);
        EXPECT_EQ(P.blood, 100);
        EXPECT_TRUE(chatHas("You drain the " + n.name + " dry. (+8 blood)"));
        int bones =
            bagCount(ITEM_MISC, "Bones") + bagCount(ITEM_MISC, "Big bones") + bagCount(ITEM_MISC, "Dragon bones");
        EXPECT_EQ(bones, c.bones ? 1 : 0) << n.name;
        if (c.bones) {
            EXPECT_EQ(bagCount(ITEM_MISC, c.bones), 1) << n.name;
        }
    }
    // Below the top of the meter a kill adds exactly 8.
    resetGameState();
    int c = addNpc(NPC_CHICKEN, 30, 30);
    P.blood = 91;
    killNpc(npcs[c], c);
    EXPECT_EQ(P.blood, 99);
}

TEST_F(DeathTest, AFullBagGetsNoBonesAndNoMessage) {
    addMisc("Bones");
    fillBag(BAG_SIZE);
    int g = addNpc(NPC_BAT, 30, 30);
    size_t lines = chat.size();
    rndScript({99, 99, 3, 99, 99});  // the four western draws and the bat's coin draw give nothing
    killNpc(npcs[g], g);
    EXPECT_EQ(chat.size(), lines + 1);  // only the drain line
}

TEST_F(DeathTest, KillingAnotherCharacterKeepsTheTarget) {
    int a = addNpc(NPC_CHICKEN, 30, 30);
    int b = addNpc(NPC_CHICKEN, 31, 30);
    P.target = a;
    P.action = ACTION_ATTACK;
    killNpc(npcs[b], b);
    EXPECT_EQ(P.target, a);
    EXPECT_EQ(P.action, ACTION_ATTACK);
}

TEST_F(DeathTest, GoblinLootAtTheEdgesOfItsChances) {
    int food = addMisc("Bread", 5, true, 3);
    addArmour("Bronze full helm", SLOT_HEAD, 0, 2);
    addArrow("Bronze arrows", 1);
    int g = addNpc(NPC_GOBLIN, 30, 30);
    // coins 7; food roll 20 (in), pick the only food; armour roll 8 (in), pick; arrows 15 (in), 4 of
    // them; then the four western draws.
    rndScript({7, 20, 0, 8, 0, 15, 4, 50, 50, 50, 50});
    killNpc(npcs[g], g);
    EXPECT_EQ(coinsHeld(), 7);
    EXPECT_EQ(bagCount(ITEM_MISC, "Bread"), 1);
    EXPECT_EQ(bagCount(ITEM_ARMOUR, "Bronze full helm"), 1);
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 0), 4);
    EXPECT_EQ(quests.tutGoblins, 1);
    EXPECT_EQ(rndScriptLeft(), 0);
    (void)food;

    resetGameState();
    g = addNpc(NPC_GOBLIN, 30, 30);
    rndScript({1, 21, 9, 16, 50, 50, 50, 50});  // every chance just missed
    killNpc(npcs[g], g);
    EXPECT_EQ(coinsHeld(), 1);
    EXPECT_EQ(bagCount(ITEM_MISC, "Bread"), 0);
    EXPECT_EQ(rndScriptLeft(), 0);
}

TEST_F(DeathTest, WesternLootUsesItsFourDrawsByType) {
    addWeapon("Hunter's stake");
    addWeapon("Tombstone maul");
    addWeapon("Blood scythe");
    addWeapon("Fangsplitter");
    struct Case {
        int type;
        std::vector<int> draws;
        const char* weapon;  // expected in the bag, or nullptr
        int coins;
    } cases[] = {
        // r1 30: the stake; 30% arrows missed; r2 50: no armour, coins 12; r3, r4 nothing.
        {NPC_HUNTER, {30, 31, 50, 12, 99, 99}, "Hunter's stake", 12},
        {NPC_HUNTER, {98, 31, 50, 12, 99, 99}, "Tombstone maul", 12},
        // priest: r1, arrows 20% missed, cape 3% missed, r1 <= 40 the scythe; r2 30 coins 40; r3 99; r4 99
        {NPC_PRIEST, {40, 21, 4, 30, 40, 99, 99}, "Blood scythe", 40},
        // guard: r1 99, arrows missed, fangsplitter; r2 99 coins 15; r3, r4
        {NPC_GUARD, {99, 16, 99, 15, 99, 99}, "Fangsplitter", 15},
        // villager: r1, r2 then 1-8 coins, r3, r4
        {NPC_VILLAGER, {1, 1, 8, 1, 1}, nullptr, 8},
    };
    for (const Case& c : cases) {
        resetGameState();
        int i = addNpc(c.type, 30, 30);
        for (int v : c.draws) rndScript({v});
        killNpc(npcs[i], i);
        if (c.weapon) {
            EXPECT_EQ(bagCount(ITEM_WEAPON, c.weapon), 1) << npcs[i].name;
        }
        EXPECT_EQ(coinsHeld(), c.coins) << npcs[i].name;
        EXPECT_EQ(rndScriptLeft(), 0) << npcs[i].name;
    }
}

TEST_F(DeathTest, QuestCountersOfKills) {
    addMisc("Bones");
    quests.qIgor = 1;
    for (int k = 1; k <= 6; k++) {
        int b = addNpc(NPC_BAT, 30, 30);
        rndScript({99, 99, 3, 99, 99});
        killNpc(npcs[b], b);
        if (k <= 5) {
            EXPECT_EQ(lastChat().text, TextFormat("Bats squashed for Igor: %d/5", k));
        }
    }
    EXPECT_EQ(quests.batKills, 5);
    EXPECT_EQ(chatCount("Bats squashed for Igor: 5/5"), 1);

    quests.qMort = 1;
    int p = addNpc(NPC_PRIEST, 30, 30);
    rndScript({99, 99, 99, 50, 50, 99, 99});  // r1, arrows, cape, r2, coins, r3, r4
    killNpc(npcs[p], p);
    EXPECT_TRUE(quests.priestSlain);
    EXPECT_EQ(lastChat().text, "Mortimer will be pleased. Go tell him.");

    quests.qWiz = 1;
    quests.pageBits = 3;
    int imp = addNpc(NPC_IMP_MINION, 30, 30);
    rndScript({2, 99, 35, 50, 50, 50, 50});  // essence, coins missed, the page at 35
    killNpc(npcs[imp], imp);
    EXPECT_EQ(quests.pageBits, 7);
    EXPECT_EQ(quests.qWiz, 2);
    EXPECT_TRUE(chatHas("The imp was clutching a torn page! (Codex page 3)"));

    quests.qDragon = 1;
    int d = addNpc(NPC_SCORCHWING, 30, 30);
    killNpc(npcs[d], d);
    EXPECT_EQ(quests.qDragon, 2);
}

TEST_F(DeathTest, QuestDropsTakeTheQuestsChanceOnlyAtItsStage) {
    struct Case {
        int type;
        const char* item;
        int* stage;
        std::vector<int> before;  // the coin and essence draws ahead of the drop, at their lowest
        int normal, wanted;
    } cases[] = {
        {NPC_WISP, "Wisp essence", &quests.qWisp, {5, 2}, 40, 75},
        {NPC_FIRE_IMP, "Fire imp horn", &quests.qImp, {10}, 30, 50},
        {NPC_FROST_IMP, "Frost imp horn", &quests.qImp, {8}, 30, 50},
        {NPC_VOID_IMP, "Void imp horn", &quests.qImp, {15, 2}, 30, 50},
        {NPC_WRAITH, "Wraith shard", &quests.qCold, {30, 2}, 30, 60},
        {NPC_SPIDER, "Venom sac", &quests.qVenom, {20}, 30, 60},
    };
    for (const Case& c : cases) addMisc(c.item);
    for (const Case& c : cases) {
        // At stage 1 the quest's chance holds; before and after it the ordinary one.
        struct Kill {
            int stage, draw;
            bool drops;
        } kills[] = {{0, c.normal, true},
                     {0, c.normal + 1, false},
                     {1, c.wanted, true},
                     {1, c.wanted + 1, false},
                     {2, c.wanted, false}};
        for (const Kill& k : kills) {
            resetGameState();
            *c.stage = k.stage;
            int i = addNpc(c.type, 30, 30);
            for (int v : c.before) rndScript({v});
            rndScript({k.draw});
            killNpc(npcs[i], i);
            EXPECT_EQ(countMisc(c.item), k.drops ? 1 : 0) << c.item << " at stage " << k.stage << ", draw " << k.draw;
        }
    }
}

// A rule that draws in another order than its test expects takes a scripted value meant for
// another draw: the test fails on it, and the value is kept inside the bounds, so the table is
// never read past its end and the rest of the run goes on.
TEST_F(DeathTest, AShiftedDrawFailsItsTestAndStaysInsideTheTable) {
    addPotion("Bloodrush potion", "str", 3);
    addPotion("Sunshield potion", "sun", 1);
    rndScript({35});  // meant for a chance roll, taken by the choice among two potions
    EXPECT_NONFATAL_FAILURE(dropPotion(), "scripted draw 35 lies outside rnd(0, 1)");
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(potions[inv[0].id].name, "Sunshield potion");
}

TEST_F(DeathTest, DropHelpersChooseUniformlyAndSkipWhatIsMissing) {
    dropArmour(203, 203);
    dropPotion();
    dropFood(false);
    EXPECT_TRUE(inv.empty());
    addPotion("Bloodrush potion", "str", 3);
    addMisc("Rusty nail");  // no food, no value
    addMisc("Bread", 5, true);
    addArmour("Gold ring", SLOT_RING, TIER_JEWEL, 1);
    addArmour("Bronze full helm", SLOT_HEAD, 0, 1);
    rndScript({0});
    dropPotion();
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0].count, 4);
    rndScript({0});
    dropFood(false);
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(miscs[inv[1].id].name, "Bread");
    rndScript({0});
    dropFood(true);  // the unpriced nail joins the pool, before the bread
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(miscs[inv[2].id].name, "Rusty nail");
    rndScript({0});
    dropArmour(TIER_JEWEL, TIER_JEWEL);
    ASSERT_EQ(inv.size(), 4u);
    EXPECT_EQ(armours[inv[3].id].name, "Gold ring");
}

TEST_F(DeathTest, PlayerDiesBackToTheCoffin) {
    int g = addNpc(NPC_HUNTER, 40, 40);
    npcs[g].aggressive = true;
    incOn[3] = true;
    putPlayer(60, 60);
    P.path = {{61, 60}};
    P.target = g;
    P.hp = -3;
    P.combatT = 7;
    skXp[SKILL_HITPOINTS] = xpTable[20];
    fillBag(10);
    playerDie();
    EXPECT_EQ(lastChat().text, "You crumble to ash... and reform in your coffin.");
    EXPECT_EQ(P.tileX, 8);
    EXPECT_EQ(P.tileZ, 9);
    EXPECT_FLOAT_EQ(P.pos.z, 9.5f);
    EXPECT_TRUE(P.path.empty());
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.hp, 20);
    EXPECT_EQ(P.blood, 25);
    EXPECT_EQ(P.combatT, 0);
    EXPECT_FALSE(anyIncant());
    EXPECT_FALSE(npcs[g].aggressive);
    EXPECT_EQ(inv.size(), 10u);  // outside the Bloodwastes the bag is kept
}

TEST_F(DeathTest, TheBloodwastesKeepTheThreeMostValuable) {
    for (int v = 1; v <= 10; v++) {
        int m = addMisc("Trinket " + std::to_string(v), v * 10);
        inv.push_back({ITEM_MISC, m, 0});
    }
    putPlayer(200, 10);
    playerDie();
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(miscs[inv[0].id].name, "Trinket 10");
    EXPECT_EQ(miscs[inv[1].id].name, "Trinket 9");
    EXPECT_EQ(miscs[inv[2].id].name, "Trinket 8");
    EXPECT_TRUE(chatHas("The Bloodwastes claim 7 of your items. You kept your 3 most valuable."));

    // Two items: both kept, nothing said; the band's edges keep everything.
    struct Case {
        int x, z, items;
        size_t kept;
    } cases[] = {{200, 10, 2, 2}, {168, 20, 6, 6}, {167, 10, 6, 6}, {168, 1, 6, 3}};
    for (const Case& c : cases) {
        resetGameState();
        fillBag(c.items);
        putPlayer(c.x, c.z);
        playerDie();
        EXPECT_EQ(inv.size(), c.kept) << c.x << "," << c.z;
        EXPECT_EQ(chatCount("The Bloodwastes claim 3 of your items. You kept your 3 most valuable."),
                  c.kept == 3 ? 1 : 0);
    }
}
