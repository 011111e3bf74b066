// Exact numbers at the boundaries where single-precision products land one below the true value:
// the incantation boosts of the levels (+5% of 60 is 63) and the 1.3 multipliers of the
// specials and the claws' hit test (90 x 1.3 is 117). The limits are read from the bounds of
// the draws the rules make.
#include <algorithm>
#include <vector>

#include "tests/world/rules_fixtures.h"
#include "world/combat.h"
#include "world/day_clock.h"
#include "world/incantations.h"
#include "world/npc_behaviour.h"
#include "world/special_attacks.h"

using ExactTest = RulesTest;

namespace {

int target(int def = 1) {
    int i = addNpc(NPC_GOBLIN, 9, 9);
    npcs[i].maxHp = npcs[i].hp = 500;
    npcs[i].defence = def;
    return i;
}

// The level of a skill as base level plus boost, so that effective levels above 99 are reached.
void setEff(int skill, int level) {
    setLevel(skill, std::min(level, 99));
    boost[skill] = level - std::min(level, 99);
}

// The upper bound of the draw at position k since keeping started.
int drawnHi(size_t k) {
    const std::vector<RndBounds>& b = rndBoundsKept();
    return k < b.size() ? b[k].hi : -1;
}

}  // namespace

TEST_F(ExactTest, IncantationBoostsAreExact) {
    struct Case {
        int incant, level, boosted;
    } cases[] = {
        {2, 60, 63},  {2, 100, 105}, {2, 120, 126}, {2, 180, 189},  {2, 59, 61},  // Night Eyes, +5%
        {5, 99, 108}, {8, 60, 69},   {12, 99, 118}, {12, 100, 120},               // +10%, +15%, +20%
        {-1, 60, 60},                                                             // none on
    };
    for (const Case& c : cases) {
        incantsOff();
        if (c.incant >= 0) incOn[c.incant] = true;
        EXPECT_EQ(incBoost(c.level, INCANT_ATTACK), c.boosted) << c.incant << " " << c.level;

        // The melee accuracy limit: boosted Attack + 3 (accurate style) + 8, nothing wielded.
        resetCombat();
        int g = target();
        setEff(SKILL_ATTACK, c.level);
        rndKeepBounds(true);
        playerAttack(npcs[g], g, 1.0f, 1.0f, false);
        EXPECT_EQ(drawnHi(0), c.boosted + 11) << c.incant << " " << c.level;
        rndKeepBounds(false);
        npcs.clear();
    }
}

TEST_F(ExactTest, DefenceAndStrengthBoostsAreExact) {
    // The player's defence roll against a goblin: Defence level 60 with Thick Hide gives 63.
    incOn[0] = true;
    setEff(SKILL_DEFENCE, 60);
    int g = target();
    rndKeepBounds(true);
    npcAttack(npcs[g], g);
    EXPECT_EQ(drawnHi(1), 63 + 8);  // no armour worn
    rndKeepBounds(false);

    // Blood Rush on Strength 240: 252, a base hit of 252 / 4 + 1 = 64 (251 would give 63).
    incantsOff();
    incOn[1] = true;
    P.blood = 0;
    P.attackStyle = 0;
    setEff(SKILL_STRENGTH, 240);
    EXPECT_EQ(meleeMaxHit(1.0f), 64);
}

TEST_F(ExactTest, OnePointThreeMultipliersAreExact) {
    // (accuracy sum + 8) x 1.3 and the base hit x 1.3, by day in the sun also x 0.75.
    struct Case {
        int base, times13, withSun;
    } cases[] = {
        {90, 117, 87},   {170, 221, 165}, {180, 234, 175}, {190, 247, 185},
        {330, 429, 321}, {390, 507, 380}, {89, 115, 86},   {10, 13, 9},
    };
    P.blood = 0;
    P.attackStyle = 0;
    int w = wieldNew("Test blade");
    for (const Case& c : cases) {
        for (bool sun : {false, true}) {
            dayTick = sun ? 50 : 200;
            ASSERT_EQ(sunWeak(), sun);
            int expect = sun ? c.withSun : c.times13;

            // "stun" and "inferno" roll with an accuracy multiplier of 1.3: Attack 1 + 3 + atk + 8.
            weapons[w].atk = c.base - 12;
            weapons[w].str = 0;
            resetCombat();
            int g = target();
            rndKeepBounds(true);
            playerAttack(npcs[g], g, 1.3f, 1.0f, false);
            EXPECT_EQ(drawnHi(0), expect) << "accuracy " << c.base << (sun ? " in the sun" : "");
            rndKeepBounds(false);
            npcs.clear();

            // "inferno" hits with a damage multiplier of 1.3: the base hit S / 4 + 1.
            weapons[w].atk = 0;
            weapons[w].str = 4 * (c.base - 1) - 1;  // with Strength 1
            EXPECT_EQ(meleeMaxHit(1.3f), expect) << "max hit " << c.base << (sun ? " in the sun" : "");
        }
    }
}

TEST_F(ExactTest, ClawsHitTestDrawsTheExactLimitFirst) {
    // The claws' limit is (acc + 8) x 1.3 with no incantation multiplier; the player's roll is
    // drawn before the defence roll.
    struct Case {
        int sum, limit;
    } cases[] = {{90, 117}, {170, 221}, {190, 247}, {390, 507}, {20, 26}};
    for (const Case& c : cases) {
        resetGameState();
        incOn[2] = true;  // Night Eyes does not count here
        int w = wieldNew("Test claws");
        weapons[w].specKey = "claws";
        weapons[w].specCost = 25;
        weapons[w].atk = c.sum - 12;  // Attack 1 + 3 (accurate) + atk + 8
        int g = target(37);           // defence roll up to 45
        rndKeepBounds(true);
        doSpec(npcs[g], g);
        const std::vector<RndBounds>& b = rndBoundsKept();
        ASSERT_GE(b.size(), 2u);
        EXPECT_EQ(b[0].lo, 0);
        EXPECT_EQ(b[0].hi, c.limit) << c.sum;
        EXPECT_EQ(b[1].hi, 45) << c.sum;
        rndKeepBounds(false);
    }
}
