// The four kits over the shipped content at every level threshold the kits name: each kit
// wears and wields what its level table says, and meets what the self-test asks of it.
#include <gtest/gtest.h>

#include <string>

#include "tests/world/economy_fixtures.h"
#include "world/kits.h"
#include "world/player.h"

using ShippedKits = ShippedEconomy;

// Everything in the bank: the copies of plain lines and the amounts of stacks.
static long long bankTotal() {
    // Stackable kinds add their amount and other kinds add their copies, so a line of 300 arrows
    // counts 300 and a line of two identical helms counts 2.
    long long n = 0;
    for (const BankEntry& b : bank) n += stacks(b.kind) ? b.count : b.copies;
    return n;
}

TEST_F(ShippedKits, EveryKitAtEveryThreshold) {
    // Each value is a threshold or the level just below one: melee weapons step at 20, 40 and 60,
    // staves at 25, 40 and 60, capes at 40 or 50.
    for (int level : {1, 19, 20, 24, 25, 39, 40, 49, 50, 59, 60, 99}) {
        // Every skill is set to the same level, so each kit's Defence, Attack, Ranged and
        // Bloodbending choices all land on the threshold being tested.
        for (int s = 0; s < SKILL_COUNT; s++) setLevel(s, level);
        for (int k = 0; k < PRESET_COUNT; k++) {
            SCOPED_TRACE(std::string(PRESET_NAMES[k]) + " at level " + std::to_string(level));
            // The total is taken before the coins go into the bag, so it can only rise if
            // applyPreset banked the bag; a nonzero amount guarantees that rise on every pass.
            long long banked = bankTotal();
            inv = {{ITEM_COINS, 0, 5 + k}};  // something of the player's own to bank
            // The summary is read before the kit is applied, so it must describe what the kit is
            // about to give.
            std::string summary = presetSummary(k);
            applyPreset(k);
            EXPECT_GT(bankTotal(), banked);
            EXPECT_LE(inv.size(), 28u);
            ASSERT_EQ(eqItem.kind, ITEM_WEAPON);
            EXPECT_EQ(wornItem[SLOT_BODY].kind, ITEM_ARMOUR);
            // tierName returns "?" for a tier with no body piece, so a '?' here means the summary
            // named a tier the content lacks.
            EXPECT_EQ(summary.find('?'), std::string::npos) << summary;
            bool melee = k == PRESET_WARRIOR, ranged = k == PRESET_RANGER;
            // The Warrior's cape switches at 40 and the other kits' capes at 50: at level 49 the
            // Ranger still wears the Black cloak, and at 50 the Aquamirror cape.
            std::string cape = melee    ? (level < 40 ? "Crimson cloak" : "Bloodmoon cape")
                               : ranged ? (level < 50 ? "Black cloak" : "Aquamirror cape")
                                        : (level < 50 ? "Black cloak" : "Voidweave cape");
            EXPECT_EQ(wornName(SLOT_CAPE), cape);
            EXPECT_EQ(wornName(SLOT_NECK), melee ? "Amulet of Fangs" : "Amulet of the Night");
            if (melee) {
                EXPECT_EQ(wieldedName(), meleeWeaponFor(level));
                EXPECT_EQ(wornName(SLOT_RING), "Ring of Thirst");
                EXPECT_EQ(wornItem[SLOT_SHIELD].kind, ITEM_ARMOUR);
            } else if (ranged) {
                ASSERT_NE(held(), nullptr);
                EXPECT_NE(held()->bowTier, 0);
                EXPECT_NE(arrowSlot(), -1);
                EXPECT_EQ(summary, tierName(bestArmourTier(level)) + " armour + " + wieldedName());
            } else {
                EXPECT_EQ(wieldedName(), staffFor(level));
                ASSERT_NE(held(), nullptr);
                EXPECT_GT(held()->mag, 0);
                EXPECT_NE(P.autocast, -1);
                EXPECT_GT(stackHeld(ITEM_ESSENCE, 0), 999);
                EXPECT_TRUE(armours[wornItem[SLOT_BODY].id].robe);
                EXPECT_TRUE(wornItem[SLOT_SHIELD].kind == ITEM_ARMOUR && armours[wornItem[SLOT_SHIELD].id].tome);
            }
            // The Hybrid falls into the mage branch above, so here it must also carry the melee
            // weapon for its level; two weapons in the bag means that one and a bow.
            if (k == PRESET_HYBRID) {
                EXPECT_TRUE(hasWeaponNamed(meleeWeaponFor(level)));
                EXPECT_EQ(bagCount(ITEM_WEAPON), 2);
                EXPECT_GE(bagCount(ITEM_ARROWS), 1);
            }
            EXPECT_EQ(lastChat().text,
                      TextFormat("Quick setup: %s. Your old gear and bag are in the bank.", PRESET_NAMES[k]));
        }
    }
}

TEST_F(ShippedKits, MetalArmourStopsAtObsidian) {
    for (int s = 0; s < SKILL_COUNT; s++) setLevel(s, 99);
    // Level 99 is capped at tier 7, so no higher metal is ever chosen.
    EXPECT_EQ(bestArmourTier(99), 7);
    EXPECT_EQ(tierName(7), "Obsidian");
    applyPreset(PRESET_WARRIOR);
    EXPECT_EQ(wornName(SLOT_BODY), "Obsidian platebody");
    EXPECT_EQ(presetSummary(PRESET_WARRIOR), "Obsidian armour + Bloodlash whip");
}
