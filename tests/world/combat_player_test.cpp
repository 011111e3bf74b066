// The player's rolls: melee accuracy and damage at their boundaries, arrows, spells, experience
// paid at the roll, splats, Vexmora and Duskfang.
#include <functional>
#include <vector>

#include "content/possessions.h"
#include "dialogue/quests.h"
#include "tests/world/rules_fixtures.h"
#include "world/combat.h"
#include "world/day_clock.h"
#include "world/incantations.h"
#include "world/projectiles.h"
#include "world/spells.h"

using CombatTest = RulesTest;

namespace {
int dummy(int type = NPC_GOBLIN, int hp = 50, int def = 1) {
    int i = addNpc(type, 9, 9);
    npcs[i].maxHp = npcs[i].hp = hp;
    npcs[i].defence = def;
    return i;
}
}  // namespace

TEST_F(CombatTest, MeleeRollsAtTheirBoundaries) {
    // Level 1, style 0: attack sum 1 + 3 = 4, limit 12; strength 1 gives base hit 0 + 1 (blood 60) + 1 = 2.
    int g = dummy(NPC_GOBLIN, 50, 1);
    struct Case {
        int roll, block, dmg;
        int expect;
    } cases[] = {{9, 9, 0, 0}, {10, 9, 2, 2}, {12, 0, 1, 1}};
    for (const Case& c : cases) {
        npcs[g].hp = 50;
        int before = skXp[SKILL_ATTACK];
        if (c.expect > 0) rndScript({c.roll, c.block, c.dmg, 0});
        else rndScript({c.roll, c.block, 0});  // the miss draws no damage; the last is the splat offset
        EXPECT_EQ(playerAttack(npcs[g], g, 1.0f, 1.0f, false), c.expect);
        EXPECT_EQ(skXp[SKILL_ATTACK] - before, 4 * c.expect);
        EXPECT_EQ(npcs[g].hp, 50 - c.expect);
        ASSERT_FALSE(splats.empty());
        EXPECT_EQ(splats.back().amount, c.expect);
        EXPECT_TRUE(npcs[g].aggressive);
        EXPECT_EQ(npcs[g].hpBarT, 10);
    }
}

TEST_F(CombatTest, ARollEqualToTheBlockMissesForBlowsArrowsAndSpells) {
    // At level 1 an arrow and a spell roll up to 9, a blow up to 12; against defence 10 the blow and
    // the arrow block up to 18, the spell up to 13. A tie of 9 draws no damage; the script then ends,
    // so a wrongly drawn damage would come from the generator, at least 1.
    addArrow("Bronze arrows", 0);
    int bow = addBow("Shortbow", 1);
    giveArrows("Bronze arrows", 5);
    giveEssence(5);
    P.autocast = 0;  // Blood Strike
    // clang-format off
    struct Case {
        const char* attack;
        std::vector<int> draws;
        std::function<int(NPC&, int)> strike;  // the damage rolled
    } cases[] = {
        {"blow", {9, 9}, [](NPC& n, int i) { return playerAttack(n, i, 1.0f, 1.0f, false); }},
        {"arrow", {21, 9, 9}, [bow](NPC& n, int i) {  // 21: the arrow is spent
             eqItem = {ITEM_WEAPON, bow, 0};
             return fireArrow(n, i, 1.0f, 1.0f, 0.0f);
         }},
        {"spell", {9, 9}, [](NPC& n, int i) {
             castSpell(n, i);
             return projs.empty() ? -1 : projs.back().dmg;  // no bolt flew: no damage at all
         }},
    };
    // clang-format on
    for (const Case& c : cases) {
        int g = dummy(NPC_GOBLIN, 50, 10);
        int before = skXp[SKILL_HITPOINTS];
        for (int v : c.draws) rndScript({v});
        EXPECT_EQ(c.strike(npcs[g], g), 0) << c.attack;
        EXPECT_EQ(skXp[SKILL_HITPOINTS], before) << c.attack;  // nothing paid for a miss
    }
}

TEST_F(CombatTest, MaximumHitsFollowBloodStrengthAndTheSun) {
    P.blood = 49;
    EXPECT_EQ(meleeMaxHit(1.0f), 1);
    P.blood = 50;
    EXPECT_EQ(meleeMaxHit(1.0f), 2);
    setLevel(SKILL_STRENGTH, 40);  // 40 / 4 + 1 + 1 = 12
    EXPECT_EQ(meleeMaxHit(1.0f), 12);
    EXPECT_EQ(meleeMaxHit(1.5f), 18);
    dayTick = 50;  // by day in the open: three quarters
    EXPECT_EQ(meleeMaxHit(1.0f), 9);
    setLevel(SKILL_STRENGTH, 1);
    P.blood = 0;
    EXPECT_EQ(meleeMaxHit(0.5f), 1);  // truncates to 0, raised to 1
}

TEST_F(CombatTest, SureHitsRollFromHalfTheMaximum) {
    int g = dummy();
    struct Case {
        float mul;
        int lo, hi;
    } cases[] = {{1.5f, 1, 3}, {2.0f, 2, 4}, {4.5f, 4, 9}};  // maxima 3, 4 and 9 with base hit 2
    for (const Case& c : cases) {
        npcs[g].hp = 50;
        rndKeepBounds(true);
        rndScript({c.lo, 0});
        int lo = playerAttack(npcs[g], g, 1.0f, c.mul, true);
        EXPECT_EQ(lo, c.lo);
        ASSERT_FALSE(rndBoundsKept().empty());  // the damage is the first draw
        EXPECT_EQ(rndBoundsKept()[0].lo, c.lo) << "maximum " << c.hi;
        EXPECT_EQ(rndBoundsKept()[0].hi, c.hi);
    }
}

TEST_F(CombatTest, DamageIsClampedAndAMissStillHurtsForZero) {
    int g = dummy(NPC_BABY_GATOR, 3);
    int mum = addNpc(NPC_MOTHER_GATOR, 15, 9);
    rndScript({12, 0, 2, 0});
    setLevel(SKILL_STRENGTH, 40);
    EXPECT_EQ(playerAttack(npcs[g], g, 1.0f, 1.0f, false), 2);
    rndScript({0, 5, 0});
    EXPECT_EQ(playerAttack(npcs[g], g, 1.0f, 1.0f, false), 0);
    ASSERT_FALSE(splats.empty());
    EXPECT_EQ(splats.back().amount, 0);
    EXPECT_TRUE(npcs[mum].aggressive);  // a miss on a baby still calls its mother
    rndScript({12, 0, 12, 0});
    EXPECT_EQ(playerAttack(npcs[g], g, 1.0f, 1.0f, false), 1);  // only 1 hitpoint was left
    EXPECT_FALSE(npcs[g].alive);
}

TEST_F(CombatTest, ACursedCharacterDefendsWithHalf) {
    int g = dummy(NPC_GOBLIN, 50, 20);
    npcs[g].curseT = 3;
    EXPECT_EQ(npcDef(npcs[g]), 10);
}

TEST_F(CombatTest, ArrowsSpendAmmunitionFlyAndPayAtTheRoll) {
    addArrow("Bronze arrows", 0);
    addArrow("Iron arrows", 4);
    addArrow("Jade arrows", 20);
    int bow = addBow("Iron bow", 2);  // fires types 0 and 1
    eqItem = {ITEM_WEAPON, bow, 0};
    giveArrows("Bronze arrows", 2);
    giveArrows("Jade arrows", 5);
    giveArrows("Iron arrows", 1);
    int g = dummy();
    // Spend roll 21: the arrow is used. roll 9 > block 0; damage 1 of max (1 + 0 + 4) / 4 + 1 + 1 = 3.
    rndScript({21, 9, 0, 1});
    EXPECT_EQ(fireArrow(npcs[g], g, 1.0f, 1.0f, 0.0f), 1);
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 1), 0);  // the best arrow the bow can fire went first
    ASSERT_EQ(projs.size(), 1u);
    EXPECT_EQ(projs[0].kind, ~1);
    EXPECT_NEAR(projs[0].t, -3.2f * 0.17f, 1e-6);
    EXPECT_EQ(projs[0].dmg, 1);
    EXPECT_EQ(skXp[SKILL_RANGED], 4);
    EXPECT_EQ(npcs[g].hp, 50);  // not hurt until it lands
    EXPECT_TRUE(npcs[g].aggressive);
    // Kept one time in five: the roll of 20 keeps the arrow.
    rndScript({20, 0, 5});
    fireArrow(npcs[g], g, 1.0f, 1.0f, 0.18f);
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 0), 2);
    EXPECT_NEAR(projs[1].t, -3.2f * 0.35f, 1e-5);
    // The jade arrows are beyond this bow: the last bronze arrow is the last one it can fire.
    inv[stackSlot(ITEM_ARROWS, 0)].count = 1;
    rndScript({21, 0, 5});
    fireArrow(npcs[g], g, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(lastChat().text, "That was your last arrow!");
    EXPECT_EQ(fireArrow(npcs[g], g, 1.0f, 1.0f, 0.0f), 0);
    EXPECT_EQ(projs.size(), 3u);
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 2), 5);
}

TEST_F(CombatTest, SpellsCostEssenceAndRollPerBolt) {
    int g = dummy(NPC_GOBLIN, 50, 10);
    giveEssence(20);
    P.autocast = 0;        // Blood Strike: max 6
    rndScript({9, 8, 6});  // roll 9 (limit 1 + 0 + 8) beats block 8 (limit 10 / 2 + 8); damage 6
    castSpell(npcs[g], g);
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 19);
    ASSERT_EQ(projs.size(), 1u);
    EXPECT_EQ(projs[0].dmg, 6);
    EXPECT_EQ(skXp[SKILL_BLOODBENDING], 2 * 6 + 10);
    // Surge: three bolts, the later ones clamped to what the earlier left.
    setLevel(SKILL_BLOODBENDING, 60);
    npcs[g].hp = 12;
    P.autocast = 7;
    projs.clear();
    rndScript({60, 0, 10, 60, 0, 10, 60, 0, 10});
    castSpell(npcs[g], g);
    ASSERT_EQ(projs.size(), 3u);
    EXPECT_EQ(projs[0].dmg, 10);
    EXPECT_EQ(projs[1].dmg, 2);
    EXPECT_EQ(projs[2].dmg, 0);
    EXPECT_NEAR(projs[2].t, -0.56f, 1e-6);
}

TEST_F(CombatTest, ASpellMeetsHalfTheDefencePlusEight) {
    giveEssence(5);
    P.autocast = 0;
    struct Case {
        int defence, block;
    } cases[] = {{0, 8}, {10, 13}, {11, 13}};
    for (const Case& c : cases) {
        int g = dummy(NPC_GOBLIN, 50, c.defence);
        rndKeepBounds(true);
        rndScript({0, 0});  // a miss
        castSpell(npcs[g], g);
        ASSERT_GE(rndBoundsKept().size(), 2u);
        EXPECT_EQ(rndBoundsKept()[1].lo, 0);
        EXPECT_EQ(rndBoundsKept()[1].hi, c.block) << "defence " << c.defence;
    }
}

TEST_F(CombatTest, ExsanguinateAddsThreeTenthsOfTheWound) {
    setLevel(SKILL_BLOODBENDING, 80);
    giveEssence(50);
    P.autocast = 9;  // Exsanguinate, at its level
    ASSERT_EQ(spells[9].kind, SPELL_EXSANGUINATE);
    struct Case {
        int hp, bonus;
    } cases[] = {{60, 12}, {57, 12}};  // wounds of 40 and 43 out of 100: 120 / 10 and 129 / 10
    for (const Case& c : cases) {
        int g = dummy(NPC_GOBLIN, 100, 1);
        npcs[g].hp = c.hp;
        projs.clear();
        rndScript({88, 0, 1});  // the best roll, the worst block, damage 1
        castSpell(npcs[g], g);
        ASSERT_EQ(projs.size(), 1u);
        EXPECT_EQ(projs[0].dmg, 1 + c.bonus) << "hitpoints " << c.hp;
    }
}

TEST_F(CombatTest, AnUnaffordableAutocastStopsWithTwoLines) {
    int g = dummy();
    P.autocast = 0;
    castSpell(npcs[g], g);
    EXPECT_EQ(P.autocast, -1);
    ASSERT_GE(chat.size(), 2u);
    EXPECT_EQ(chat[chat.size() - 2].text, "You need 1 blood essence to cast Blood Strike.");
    EXPECT_EQ(lastChat().text, "You stop casting and raise your fists.");
    EXPECT_TRUE(projs.empty());
}

TEST_F(CombatTest, VexmoraKnitsBackWithoutDuskfang) {
    int v = dummy(NPC_VEXMORA, 100);
    hurtNpc(npcs[v], v, 100);
    EXPECT_TRUE(npcs[v].alive);
    EXPECT_EQ(npcs[v].hp, 33);
    EXPECT_EQ(lastChat().text, "Vexmora's body knits itself back together! Only Duskfang can banish it!");
    wieldNew("Duskfang");
    P.target = v;
    P.action = ACTION_ATTACK;
    hurtNpc(npcs[v], v, 50);
    EXPECT_FALSE(npcs[v].alive);
    EXPECT_EQ(npcs[v].respawnT, 1073741824);
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(quests.qDemon, 5);
    EXPECT_EQ(lastChat().text, "Vexmora shrieks and crumbles into ash. The circle falls silent.");
}

TEST_F(CombatTest, TheEmbraceHealsOnBigBlows) {
    int g = dummy();
    incOn[INC_EMBRACE] = true;
    setLevel(SKILL_STRENGTH, 60);
    P.hp = 5;
    rndScript({12, 0, 10, 0});
    playerAttack(npcs[g], g, 1.0f, 1.0f, false);
    EXPECT_EQ(P.hp, 7);
}
