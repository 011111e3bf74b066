// Incantations: switching, refusals, the conflict groups, multipliers, wards and the drain.
#include "tests/world/rules_fixtures.h"
#include "world/incantations.h"

using IncantTest = RulesTest;

TEST_F(IncantTest, SwitchingOnAndOff) {
    incPts = 5.0f;
    toggleIncant(0);
    EXPECT_TRUE(incOn[0]);
    EXPECT_TRUE(anyIncant());
    toggleIncant(0);
    EXPECT_FALSE(incOn[0]);
    EXPECT_FALSE(anyIncant());
}

TEST_F(IncantTest, RefusedBelowTheLevelOrWithoutAWholePoint) {
    incPts = 5.0f;
    toggleIncant(INC_WARD_BLADES);
    EXPECT_FALSE(incOn[INC_WARD_BLADES]);
    EXPECT_EQ(lastChat().text, "You need an Incantations level of 43 to chant Ward of Blades.");
    incPts = 0.5f;
    toggleIncant(0);
    EXPECT_FALSE(incOn[0]);
    EXPECT_EQ(lastChat().text, "You have no incantation points left. Recharge them at a blood altar.");
}

TEST_F(IncantTest, ConflictGroups) {
    setLevel(SKILL_INCANTATIONS, 99);
    incPts = 50.0f;
    toggleIncant(0);  // Thick Hide
    toggleIncant(3);  // Stoneheart: same group
    EXPECT_FALSE(incOn[0]);
    EXPECT_TRUE(incOn[3]);
    toggleIncant(1);  // Blood Rush: another stat, both stay
    toggleIncant(9);  // Ward of Hexes
    EXPECT_TRUE(incOn[3] && incOn[1] && incOn[9]);
    toggleIncant(10);  // a second ward replaces the first
    EXPECT_FALSE(incOn[9]);
    EXPECT_TRUE(incOn[10]);
    toggleIncant(INC_EMBRACE);  // every stat incantation goes, the ward stays
    EXPECT_FALSE(incOn[3] || incOn[1]);
    EXPECT_TRUE(incOn[10] && incOn[INC_EMBRACE]);
    toggleIncant(8);  // a stat incantation switches the Embrace off
    EXPECT_FALSE(incOn[INC_EMBRACE]);
    EXPECT_TRUE(incOn[8]);
    EXPECT_FLOAT_EQ(incMul(INCANT_ATTACK), 1.15f);
    EXPECT_FLOAT_EQ(incMul(INCANT_DEFENCE), 1.0f);
    EXPECT_TRUE(warded(1));
    EXPECT_FALSE(warded(0));
    EXPECT_FALSE(warded(7));
}

TEST_F(IncantTest, TheEmbraceRaisesAllThreeStats) {
    incOn[INC_EMBRACE] = true;
    for (int g : {INCANT_DEFENCE, INCANT_STRENGTH, INCANT_ATTACK}) EXPECT_FLOAT_EQ(incMul(g), 1.2f);
}

TEST_F(IncantTest, DrainsUntilThePointsRunOut) {
    incPts = 1.0f;
    incOn[0] = true;  // 0.05 a tick
    int ticks = 0;
    while (incOn[0] && ticks < 30) {
        incantTick();
        ticks++;
    }
    EXPECT_GE(ticks, 19);
    EXPECT_LE(ticks, 20);
    EXPECT_EQ(incPts, 0.0f);
    EXPECT_EQ(lastChat().text, "You have run out of incantation points. Recharge at a blood altar.");
    // Nothing on: nothing drains.
    incPts = 3.0f;
    incantTick();
    EXPECT_EQ(incPts, 3.0f);
}
