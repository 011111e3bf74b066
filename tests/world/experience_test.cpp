// The experience curve, level lookups, giveXp with its drops and announcements, and the combat
// level.
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/fixtures.h"
#include "world/experience.h"

using Experience = GameTest;

// Levels 1..99 are strictly increasing, and the loop also requires entry 100 to exceed level 99's
// value. Entries 0 and 101 hold 0.
TEST_F(Experience, TableHoldsTheTellingValues) {
    struct Row {
        int level, xp;
    };
    for (Row r :
         {Row{1, 0}, {2, 83}, {3, 174}, {4, 276}, {5, 388}, {10, 1154}, {20, 4470}, {50, 101333}, {99, 13034431}})
        EXPECT_EQ(xpTable[r.level], r.xp) << "level " << r.level;
    for (int l = 1; l < 100; l++) EXPECT_LT(xpTable[l], xpTable[l + 1]);
    EXPECT_EQ(xpTable[0], 0);
    EXPECT_EQ(xpTable[101], 0);
}

// lvlOf gives the highest level whose table entry is at most the count, so 82 gives 1 and 83 gives
// 2. A negative count gives 1, and INT_MAX stops at 99.
TEST_F(Experience, LevelOfACountStepsAtTheTableAndStopsAt99) {
    struct Row {
        int xp, level;
    };
    // clang-format off
    for (Row r : {Row{0, 1}, {82, 1}, {83, 2}, {173, 2}, {174, 3}, {1153, 9}, {1154, 10}, {13034430, 98},
                  {13034431, 99}, {INT_MAX, 99}, {-5, 1}})
        EXPECT_EQ(lvlOf(r.xp), r.level) << r.xp << " experience";
    // clang-format on
}

// lvl comes from experience alone. eff adds the boost on top, so it can pass 99 (99 + 3 = 102).
TEST_F(Experience, EffectiveLevelAddsTheBoost) {
    skXp[SKILL_STRENGTH] = xpTable[99];
    boost[SKILL_STRENGTH] = 3;
    EXPECT_EQ(lvl(SKILL_STRENGTH), 99);
    EXPECT_EQ(eff(SKILL_STRENGTH), 102);
}

// A zero or negative grant leaves experience, drops and chat untouched.
TEST_F(Experience, GrantsOfNothingChangeNothing) {
    for (int amount : {0, -5}) {
        giveXp(SKILL_ATTACK, amount);
        EXPECT_EQ(skXp[SKILL_ATTACK], 0);
    }
    EXPECT_TRUE(xpDrops.empty());
    EXPECT_TRUE(chat.empty());
}

// Each positive grant queues one drop, "Skill +amount", with life 1.6. A chat line appears only
// when the level rises: 25 is below 83, while 25 + 58 = 83 reaches level 2.
TEST_F(Experience, AGrantQueuesADropAndAnnouncesTheNewLevelOnce) {
    giveXp(SKILL_ATTACK, 25);
    ASSERT_EQ(xpDrops.size(), 1u);
    EXPECT_EQ(xpDrops[0].text, "Attack +25");
    EXPECT_FLOAT_EQ(xpDrops[0].life, 1.6f);
    EXPECT_TRUE(chat.empty());

    giveXp(SKILL_ATTACK, 58);  // 83: level 2
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(lastChat().text, "Your Attack level is now 2. The blood sings!");
    EXPECT_TRUE(sameColor(lastChat().col, {140, 0, 0, 255}));

    // One grant across several levels names only the last.
    giveXp(SKILL_MINING, 1154);
    // Going from 0 to 1154 passes levels 2 through 10 but yields a single message.
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(lastChat().text, "Your Mining level is now 10. The blood sings!");
    EXPECT_EQ(xpDrops.back().text, "Mining +1154");
}

// Past level 99, experience still grows (13034431 + 500 = 13034931) and drops still appear, but
// there is no level message.
TEST_F(Experience, AtTheTopGrantsStillCountButNeverWrap) {
    skXp[SKILL_FISHING] = xpTable[99];
    giveXp(SKILL_FISHING, 500);
    EXPECT_EQ(skXp[SKILL_FISHING], 13034931);
    EXPECT_EQ(xpDrops.size(), 1u);
    EXPECT_TRUE(chat.empty());

    // Near INT_MAX the total saturates at INT_MAX instead of wrapping. The drop shows the amount
    // granted, not the amount actually added.
    skXp[SKILL_FISHING] = INT_MAX - 10;
    giveXp(SKILL_FISHING, 1000);
    EXPECT_EQ(skXp[SKILL_FISHING], INT_MAX);
    giveXp(SKILL_FISHING, INT_MAX);
    EXPECT_EQ(skXp[SKILL_FISHING], INT_MAX);
    EXPECT_EQ(lvl(SKILL_FISHING), 99);
    ASSERT_FALSE(xpDrops.empty());
    EXPECT_EQ(xpDrops.back().text, "Fishing +2147483647");
}

TEST_F(Experience, CombatLevelFollowsTheBestStyle) {
    // The start state: Hitpoints at level 10, everything else at 1.
    EXPECT_EQ(skXp[SKILL_HITPOINTS], 1154);
    EXPECT_EQ(combatLevel(), 3);

    // The combat level takes the best of melee and magic or ranged, plus (D + H) / 4, truncated.
    // For the last row, melee gives 0.325 × 61 = 19.8 and ranged gives 0.4875 × 50 = 24.4. Adding
    // 60 / 4 = 15 gives 39.4, which truncates to 39.
    auto setLevels = [](int a, int s, int d, int h, int b, int r) {
        int lv[] = {a, s, d, h, b, r};
        int sk[] = {SKILL_ATTACK, SKILL_STRENGTH, SKILL_DEFENCE, SKILL_HITPOINTS, SKILL_BLOODBENDING, SKILL_RANGED};
        for (int i = 0; i < 6; i++) skXp[sk[i]] = xpTable[lv[i]];
    };
    struct Row {
        int a, s, d, h, b, r, combat;
    };
    // melee 0.325(A+S), magic and ranged 0.4875 x level, plus a quarter of Defence and Hitpoints.
    for (Row row : {Row{99, 99, 99, 99, 1, 1, 113},
                    {1, 1, 1, 10, 99, 1, 51},
                    {1, 1, 1, 10, 1, 99, 51},
                    {40, 40, 40, 40, 40, 1, 46},
                    {60, 1, 30, 30, 1, 50, 39}}) {
        setLevels(row.a, row.s, row.d, row.h, row.b, row.r);
        EXPECT_EQ(combatLevel(), row.combat) << row.a << " " << row.s << " " << row.d << " " << row.h;
    }
    // Boosts do not count.
    boost[SKILL_ATTACK] = 20;
    // Only experience-based levels count, so an Attack boost of 20 leaves the last row's 39.
    EXPECT_EQ(combatLevel(), 39);
}

TEST_F(Experience, SkillNamesAndMembersStars) {
    EXPECT_STREQ(skName[SKILL_ATTACK], "Attack");
    EXPECT_STREQ(skName[SKILL_BLOODHARVEST], "Bloodharvest");
    EXPECT_STREQ(skName[SKILL_INCANTATIONS], "Incantations");
    // Only Bloodharvest is marked as a members skill.
    for (int s = 0; s < SKILL_COUNT; s++) EXPECT_EQ(skMembers[s], s == SKILL_BLOODHARVEST) << s;
}
