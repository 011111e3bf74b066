// Spells: the table, spellbook order and cells, readiness, and every teleport.
#include <string>
#include <vector>

#include "content/possessions.h"
#include "dialogue/quests.h"
#include "tests/world/rules_fixtures.h"
#include "world/spells.h"
#include "world/tick.h"

using SpellTest = RulesTest;

// The book order interleaves indices 0 to 13 with 14 to 24. Changing the spell table means
// updating this list.
TEST_F(SpellTest, SpellbookOrderAndCells) {
    EXPECT_EQ(spellOrder(), (std::vector<int>{0,  14, 1, 15, 16, 2,  17, 3,  18, 4,  5,  19, 6,
                                              20, 7,  8, 21, 9,  22, 10, 11, 23, 12, 13, 24}));
    // This pins the pixel rectangle of a spellbook cell: a 56x45 box for these arguments.
    Rectangle r = spellCell(100, 5);
    EXPECT_EQ(r.x, 168);
    EXPECT_EQ(r.y, 321);
    EXPECT_EQ(r.width, 56);
    EXPECT_EQ(r.height, 45);
    // The lookup is case-sensitive. An unknown name returns 0, which is also the first spell's
    // index.
    EXPECT_EQ(spellIdx("Exsanguinate"), 9);
    EXPECT_EQ(spellIdx("exsanguinate"), 0);
    EXPECT_STREQ(spells[4].name, "Summon Phantom");
    EXPECT_EQ(spells[24].destX, 226);
}

// Readiness is checked as level first, then the codex, then essence. The second argument chooses
// whether a refusal is written to chat, and an index outside 0 to SPELL_COUNT-1 is never ready.
TEST_F(SpellTest, ReadinessByLevelCodexAndEssence) {
    EXPECT_FALSE(spellReady(0, true));
    EXPECT_EQ(lastChat().text, "You need 1 blood essence to cast Blood Strike.");
    giveEssence(20);
    EXPECT_TRUE(spellReady(0, true));
    EXPECT_FALSE(spellReady(6, true));  // too low: the level message wins over the codex
    EXPECT_EQ(lastChat().text, "You need a Bloodbending level of 55 to cast Blood Barrage.");
    setLevel(SKILL_BLOODBENDING, 50);
    boost[SKILL_BLOODBENDING] = 5;  // readiness counts boosts
    EXPECT_FALSE(spellReady(6, true));
    EXPECT_EQ(lastChat().text, "You don't know that spell yet. Velkor's Codex holds its secret.");
    quests.qWiz = 3;
    EXPECT_TRUE(spellReady(6, true));
    size_t lines = chat.size();
    EXPECT_FALSE(spellReady(9, false));
    EXPECT_EQ(chat.size(), lines);
    EXPECT_FALSE(spellReady(-1, true));
    EXPECT_FALSE(spellReady(SPELL_COUNT, true));
}

// Each teleport costs its essence from the 10 given and adds its XP on top of the level-99 total.
// State is reset per spell so the costs don't add up.
TEST_F(SpellTest, EveryTeleportArrivesAtItsCell) {
    setLevel(SKILL_BLOODBENDING, 99);
    for (int i = 0; i < SPELL_COUNT; i++) {
        if (spells[i].kind != SPELL_TELEPORT) continue;
        resetGameState();
        setLevel(SKILL_BLOODBENDING, 99);
        giveEssence(10);
        castTeleport(i);
        EXPECT_EQ(P.tileX, spells[i].destX) << spells[i].name;
        EXPECT_EQ(P.tileZ, spells[i].destY) << spells[i].name;
        EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 10 - spells[i].cost);
        EXPECT_EQ(skXp[SKILL_BLOODBENDING], xpTable[99] + spells[i].xp);
        EXPECT_EQ(lastChat().text, std::string("You cast ") + spells[i].name + ". The world folds around you.");
    }
}

// A fresh Coffin Call sets a 100-tick recharge. With 50 ticks left, the message reads 30s, which
// is 0.6 s per tick.
TEST_F(SpellTest, CoffinCallRechargesAndTeleportsAreRefusedInCombatAndDeepInTheWastes) {
    castTeleport(SPELL_COFFIN_CALL);
    EXPECT_EQ(P.coffinCallCd, 100);
    P.coffinCallCd = 50;
    putPlayer(40, 40);
    castTeleport(SPELL_COFFIN_CALL);
    EXPECT_EQ(lastChat().text, "Coffin Call is recharging (30s).");
    EXPECT_EQ(P.tileX, 40);
    P.coffinCallCd = 0;
    P.combatT = 3;
    castTeleport(SPELL_COFFIN_CALL);
    EXPECT_EQ(lastChat().text, "You can't concentrate in the middle of a fight!");
    P.combatT = 0;
    // At z=9 the band level is 37-2*8=21, which is above 20, so the cast is refused. At z=10 the
    // level is 19 and the cast reaches the coffin at x=8.
    putPlayer(170, 9);
    castTeleport(SPELL_COFFIN_CALL);
    EXPECT_EQ(P.tileX, 170);
    EXPECT_EQ(lastChat().text,
              "A dark force grips you. You can't teleport above level 20 of the Bloodwastes. Walk south!");
    EXPECT_EQ(P.coffinCallCd, 0);  // a refused cast sets no cooldown
    putPlayer(170, 10);
    castTeleport(SPELL_COFFIN_CALL);
    EXPECT_EQ(P.tileX, 8);
}
