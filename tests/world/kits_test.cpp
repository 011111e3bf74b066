// Quick Setup kits: gear chosen by level at its thresholds, what each kit wears, wields and
// packs, what goes to the bank and in which order, and the refusal in combat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/quests.h"
#include "tests/world/economy_fixtures.h"
#include "world/kits.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/spells.h"

// Each test starts from a fresh GameTest plus the item tables the tests below look up by name.
class Kits : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        addKitTables();
    }
};

TEST_F(Kits, WeaponsAndStavesStepAtTheirLevels) {
    struct Row {
        int level;
        const char* melee;
        const char* staff;
    };
    // Each step level is paired with the level just below it, so an off-by-one in either direction
    // fails.
    const Row rows[] = {
        {1, "Igor's cleaver", "Emerald staff"},
        {19, "Igor's cleaver", "Emerald staff"},
        {20, "Fangsplitter", "Emerald staff"},
        {24, "Fangsplitter", "Emerald staff"},
        {25, "Fangsplitter", "Bloodwood staff"},
        {39, "Fangsplitter", "Bloodwood staff"},
        {40, "Crimson claws", "Staff of the Crimson Moon"},
        {59, "Crimson claws", "Staff of the Crimson Moon"},
        {60, "Bloodlash whip", "Staff of Embers"},
        {99, "Bloodlash whip", "Staff of Embers"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(meleeWeaponFor(r.level), r.melee) << r.level;
        EXPECT_EQ(staffFor(r.level), r.staff) << r.level;
    }
}

TEST_F(Kits, ArmourTierFollowsDefenceAndStopsAtSeven) {
    struct Row {
        int defence, tier;
    };
    // The rows match one tier per ten levels of Defence, held at 7 from 70 upward: 29 gives 2, 30
    // gives 3.
    for (Row r : {Row{1, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 3}, {69, 6}, {70, 7}, {80, 7}, {99, 7}})
        EXPECT_EQ(bestArmourTier(r.defence), r.tier) << "Defence " << r.defence;
    EXPECT_EQ(tierName(0), "Bronze");
    // Tier 9 exists in the table even though bestArmourTier stops at 7; only the first word of its
    // body piece's name is returned.
    EXPECT_EQ(tierName(9), "Mythic");  // the first word only
    EXPECT_EQ(tierName(42), "?");
    // A body piece without a blank gives its whole name.
    addArmour("Chainmail", SLOT_BODY, 11);
    EXPECT_EQ(tierName(11), "Chainmail");

    // Nothing wearable at all: tier 0.
    clearItemTables();
    // The only armour left needs level 50 and is not a body piece, so there is no tier to find and
    // the result falls back to 0 rather than -1.
    addArmourLevel("Heavy helm", SLOT_HEAD, 3, 50);
    EXPECT_EQ(bestArmourTier(1), 0);
}

TEST_F(Kits, BowsRobesAndTomesByLevel) {
    EXPECT_EQ(bestBow(1), weaponIdx("Shortbow"));
    EXPECT_EQ(bestBow(19), weaponIdx("Shortbow"));
    // Level 20 unlocks more than one bow of the same standing; the earlier table entry is the one
    // picked.
    EXPECT_EQ(bestBow(20), weaponIdx("Oak longbow"));  // ties go to the first in the table
    EXPECT_EQ(bestBow(99), weaponIdx("Rune bow"));
    EXPECT_EQ(bestRobeSet(29), TIER_ROBE_BASE);
    EXPECT_EQ(bestRobeSet(30), TIER_ROBE_BASE + 1);
    EXPECT_EQ(bestTome(19), armourIdx("Book of Leeches"));
    EXPECT_EQ(bestTome(20), armourIdx("Tome of Veins"));

    // After clearing the tables, the only bow needs level 60 and no robe or tome exists, so each
    // search returns -1.
    clearItemTables();
    addWeapon("Stick");
    addBow("Elder bow", 4, 60);
    addArmour("Plain hat", SLOT_HEAD, 0);
    EXPECT_EQ(bestBow(59), -1);
    EXPECT_EQ(bestRobeSet(99), -1);
    EXPECT_EQ(bestTome(99), -1);
}

TEST_F(Kits, ArrowsAreTheBestTheBowFiresThatExist) {
    int shortbow = weaponIdx("Shortbow"), rune = weaponIdx("Rune bow");
    // Each call appends a new stack: the Shortbow gets arrow type 1 and the Rune bow type 5.
    kitArrowsFor(shortbow, 300);
    kitArrowsFor(rune, 50);
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[0], (Item{ITEM_ARROWS, 1, 300}));
    EXPECT_EQ(inv[1], (Item{ITEM_ARROWS, 5, 50}));
    // With only two arrow types a tier-6 bow gets type 1, and with none it gets nothing.
    inv.clear();
    // Only arrow types 0 and 1 are left, so the best one that exists is 1, and with an empty list
    // nothing is added.
    arrowTypes.resize(2);
    kitArrowsFor(rune, 10);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_ARROWS, 1, 10}}));
    inv.clear();
    arrowTypes.clear();
    kitArrowsFor(rune, 10);
    EXPECT_TRUE(inv.empty());
}

TEST_F(Kits, FoodIsTheBestHealerWithoutABloodCost) {
    // Each food item takes its own bag slot with a count of 0.
    kitFood(3);
    EXPECT_EQ(inv, (std::vector<Item>(3, {ITEM_MISC, findMisc("Lobster"), 0})));
    // 26 slots are filled, leaving room for only 2 of the 5 lobsters asked for.
    fillBag(26);
    kitFood(5);  // stops once the bag is full
    EXPECT_EQ(inv.size(), 28u);
    miscs.clear();
    // With the lobster gone, the only food left is refused, so nothing is packed.
    addFood("Blood pudding", 20, -5);
    inv.clear();
    kitFood(4);
    EXPECT_TRUE(inv.empty());
}

TEST_F(Kits, WarriorWearsTheDefenceTierAndMeleeGear) {
    // Defence 30 gives the Black tier and Attack 39 stays below Crimson claws; the player state is
    // spoiled on purpose so the reset can be checked.
    setLevel(SKILL_DEFENCE, 30);
    setLevel(SKILL_ATTACK, 39);
    setLevel(SKILL_HITPOINTS, 25);
    P.hp = 3;
    P.specEnergy = 20;
    P.specArmed = true;
    P.autocast = 4;
    applyPreset(PRESET_WARRIOR);

    const char* pieces[] = {"Black full helm", "Black platebody", "Black platelegs", "Black gloves", "Black boots"};
    // Slots 0 to 4 are expected to hold the helm, body, legs, gloves and boots in that order.
    for (int s = 0; s < 5; s++) EXPECT_EQ(wornName(s), pieces[s]);
    EXPECT_EQ(wornName(SLOT_SHIELD), "Black kiteshield");
    EXPECT_EQ(wornName(SLOT_NECK), "Amulet of Fangs");
    EXPECT_EQ(wornName(SLOT_RING), "Ring of Thirst");
    EXPECT_EQ(wornName(SLOT_CAPE), "Crimson cloak");
    EXPECT_EQ(wieldedName(), "Fangsplitter");

    // 16 lobsters, then every heal and strength potion with four doses.
    ASSERT_EQ(inv.size(), 18u);
    for (int s = 0; s < 16; s++) EXPECT_EQ(inv[s], (Item{ITEM_MISC, findMisc("Lobster"), 0}));
    // Potion ids 0 and 1 are the heal and strength potions in the test table, each packed at four
    // doses.
    EXPECT_EQ(inv[16], (Item{ITEM_POTION, 0, 4}));
    EXPECT_EQ(inv[17], (Item{ITEM_POTION, 1, 4}));

    // Hitpoints are refilled to the Hitpoints level, special energy is raised to 50, and the armed
    // special and the autocast are cleared.
    EXPECT_EQ(P.hp, 25);
    EXPECT_EQ(P.specEnergy, 50);
    EXPECT_FALSE(P.specArmed);
    EXPECT_EQ(P.autocast, -1);
    EXPECT_FALSE(quietLoot);
    // quietLoot hides the per-item loot lines, so only the summary line reaches the chat.
    ASSERT_EQ(chat.size(), 1u);  // no loot lines while the kit is packed
    EXPECT_EQ(lastChat().text, "Quick setup: Warrior. Your old gear and bag are in the bank.");
    EXPECT_TRUE(sameColor(lastChat().col, PRESET_COLS[PRESET_WARRIOR]));
    // Applying a kit spawns 50 particles, the first at a height of 1.
    ASSERT_EQ(parts.size(), 50u);
    EXPECT_FLOAT_EQ(parts[0].pos.y, 1.0f);

    // Attack 40 switches the cape and the weapon; special energy above 50 is kept.
    setLevel(SKILL_ATTACK, 40);
    // 80 is above the floor of 50, so the kit must leave it alone.
    P.specEnergy = 80;
    applyPreset(PRESET_WARRIOR);
    EXPECT_EQ(wornName(SLOT_CAPE), "Bloodmoon cape");
    EXPECT_EQ(wieldedName(), "Crimson claws");
    EXPECT_EQ(P.specEnergy, 80);
}

TEST_F(Kits, RangerTakesTheBestBowWithArrowsItFires) {
    // Ranged 49 is just below the Rune bow; Defence stays at 1, so the armour is Bronze.
    setLevel(SKILL_RANGED, 49);
    applyPreset(PRESET_RANGER);
    EXPECT_EQ(wieldedName(), "Oak longbow");
    EXPECT_EQ(wornName(SLOT_CAPE), "Black cloak");
    EXPECT_EQ(wornName(SLOT_NECK), "Amulet of the Night");
    EXPECT_EQ(wornName(SLOT_BODY), "Bronze platebody");
    EXPECT_EQ(wornName(SLOT_SHIELD), "");  // the Ranger carries no shield
    // The Oak longbow gets arrow type 2 in a stack of 300.
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 2), 300);
    EXPECT_EQ(bagCount(ITEM_MISC), 16);
    // Heal and attack potions.
    ASSERT_GE(inv.size(), 2u);
    // The last two slots are the heal potion (id 0) and the attack potion (id 2).
    EXPECT_EQ(inv[inv.size() - 2], (Item{ITEM_POTION, 0, 4}));
    EXPECT_EQ(inv.back(), (Item{ITEM_POTION, 2, 4}));

    setLevel(SKILL_RANGED, 50);
    applyPreset(PRESET_RANGER);
    EXPECT_EQ(wieldedName(), "Rune bow");
    EXPECT_EQ(wornName(SLOT_CAPE), "Aquamirror cape");
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 5), 300);
}

TEST_F(Kits, RangerWithoutAUsableBowWieldsNothing) {
    // Every bow now needs Ranged 90, so no bow is usable at the default level.
    for (Weapon& w : weapons)
        if (w.bowTier) w.rangedLevel = 90;
    // The summary says "no bow", and the Fangsplitter is banked rather than kept, leaving both
    // hands empty and no arrows packed.
    eqItem = {ITEM_WEAPON, weaponIdx("Fangsplitter"), 0};
    EXPECT_EQ(presetSummary(PRESET_RANGER), "Bronze armour + no bow");
    applyPreset(PRESET_RANGER);
    EXPECT_EQ(eqItem.kind, ITEM_NONE);
    EXPECT_EQ(bagCount(ITEM_ARROWS), 0);
}

TEST_F(Kits, MageWearsRobesTomeAndMetalBootsAndGloves) {
    // Bloodbending 30 picks the Nightweave robes, the Bloodwood staff and the Tome of Veins;
    // Defence 20 gives Steel boots and gloves.
    setLevel(SKILL_BLOODBENDING, 30);
    setLevel(SKILL_DEFENCE, 20);
    applyPreset(PRESET_MAGE);
    EXPECT_EQ(wornName(SLOT_HEAD), "Nightweave hood");
    EXPECT_EQ(wornName(SLOT_BODY), "Nightweave robe top");
    EXPECT_EQ(wornName(SLOT_LEGS), "Nightweave robe bottom");
    EXPECT_EQ(wornName(SLOT_FEET), "Steel boots");
    EXPECT_EQ(wornName(SLOT_HANDS), "Steel gloves");
    EXPECT_EQ(wornName(SLOT_SHIELD), "Tome of Veins");
    EXPECT_EQ(wornName(SLOT_CAPE), "Black cloak");
    EXPECT_EQ(wornName(SLOT_NECK), "Amulet of the Night");
    EXPECT_EQ(wieldedName(), "Bloodwood staff");
    ASSERT_GE(inv.size(), 2u);
    EXPECT_EQ(inv[0], (Item{ITEM_ESSENCE, 0, 1000}));
    EXPECT_EQ(bagCount(ITEM_MISC), 16);
    EXPECT_EQ(inv[inv.size() - 2], (Item{ITEM_POTION, 0, 4}));
    EXPECT_EQ(inv.back(), (Item{ITEM_POTION, 3, 4}));  // blood

    // The cape switches at Bloodbending 50, not 60.
    for (int b : {49, 50, 60}) {
        setLevel(SKILL_BLOODBENDING, b);
        applyPreset(PRESET_MAGE);
        EXPECT_EQ(wornName(SLOT_CAPE), b < 50 ? "Black cloak" : "Voidweave cape") << b;
    }
}

TEST_F(Kits, SpellKitsAutocastTheHardestHittingReadySpell) {
    struct Row {
        int level, qWiz;
        const char* spell;
    };
    // At level 55, the quest stage decides between the tomb and the barrage; at level 12 both
    // candidates hit equally hard and the first listed wins.
    const Row rows[] = {
        {1, 0, "Blood Strike"},     {5, 0, "Ember Fang"},     {12, 0, "Ember Fang"},  // ties: the first
        {55, 2, "Glacial Tomb"},    {55, 3, "Blood Barrage"},                         // the barrage needs the codex
        {99, 3, "Abyssal Eclipse"},
    };
    for (const Row& r : rows) {
        setLevel(SKILL_BLOODBENDING, r.level);
        quests.qWiz = r.qWiz;
        // Both spell kits must land on the same autocast for each row.
        for (int kit : {PRESET_MAGE, PRESET_HYBRID}) {
            applyPreset(kit);
            ASSERT_GE(P.autocast, 0) << r.level;
            EXPECT_STREQ(spells[P.autocast].name, r.spell) << r.level << " kit " << kit;
        }
    }
    // The melee and ranged kits clear it.
    applyPreset(PRESET_WARRIOR);
    EXPECT_EQ(P.autocast, -1);
    // Nothing is ready without essence: kitAutocast on its own finds nothing.
    inv.clear();
    // Clearing the bag removes the essence, so no spell counts as ready.
    EXPECT_EQ(kitAutocast(), -1);
}

TEST_F(Kits, HybridWieldsTheStaffAndCarriesWhipAndBow) {
    // Attack 60 picks the whip and Ranged 20 the Oak longbow; Bloodbending stays at 1, so the
    // staff is the Emerald staff.
    setLevel(SKILL_ATTACK, 60);
    setLevel(SKILL_RANGED, 20);
    applyPreset(PRESET_HYBRID);
    EXPECT_EQ(wieldedName(), "Emerald staff");
    ASSERT_GE(inv.size(), 4u);
    EXPECT_EQ(inv[0], (Item{ITEM_ESSENCE, 0, 1000}));
    EXPECT_EQ(inv[1], (Item{ITEM_WEAPON, weaponIdx("Bloodlash whip"), 0}));
    EXPECT_EQ(inv[2], (Item{ITEM_WEAPON, weaponIdx("Oak longbow"), 0}));
    EXPECT_EQ(inv[3], (Item{ITEM_ARROWS, 2, 200}));
    // The essence, two weapons, arrows and potions leave room for only 12 food, against 16 in the
    // other kits.
    EXPECT_EQ(bagCount(ITEM_MISC), 12);
    EXPECT_EQ(presetSummary(PRESET_HYBRID), "Mage robes, with a whip + bow to switch to");
    EXPECT_EQ(lastChat().text, "Quick setup: Hybrid. Your old gear and bag are in the bank.");
}

TEST_F(Kits, SummariesNameWhatTheKitWouldGive) {
    // Defence 70 reaches the Obsidian tier, while Attack 20 is exactly the Fangsplitter threshold.
    setLevel(SKILL_DEFENCE, 70);
    setLevel(SKILL_ATTACK, 20);
    setLevel(SKILL_RANGED, 50);
    setLevel(SKILL_BLOODBENDING, 30);
    EXPECT_EQ(presetSummary(PRESET_WARRIOR), "Obsidian armour + Fangsplitter");
    EXPECT_EQ(presetSummary(PRESET_RANGER), "Obsidian armour + Rune bow");
    EXPECT_EQ(presetSummary(PRESET_MAGE), "Nightweave robes + Bloodwood staff");
    setLevel(SKILL_BLOODBENDING, 1);
    EXPECT_EQ(presetSummary(PRESET_MAGE), "Acolyte robes + Emerald staff");

    // Without armour the metal summaries begin with "?", the robe text stays "robes", and a
    // kit wears nothing.
    armours.clear();
    // With no armour table, tierName falls back to "?", while the weapon names still resolve.
    EXPECT_EQ(presetSummary(PRESET_WARRIOR), "? armour + Fangsplitter");
    EXPECT_EQ(presetSummary(PRESET_RANGER), "? armour + Rune bow");
    EXPECT_EQ(presetSummary(PRESET_MAGE), "robes + Emerald staff");
    applyPreset(PRESET_WARRIOR);
    // No slot gets a piece, but the weapon is still wielded.
    for (const Item& w : wornItem) EXPECT_EQ(w.kind, ITEM_NONE);
    EXPECT_EQ(wieldedName(), "Fangsplitter");
}

TEST_F(Kits, OldGearGoesToTheBankCapeFirstThenWeaponThenBagBackwards) {
    int helm = armourIdx("Iron full helm"), cape = armourIdx("Black cloak"), whip = weaponIdx("Bloodlash whip");
    int bread = findMisc("Bread"), bones = findMisc("Bones");
    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, helm, 0};
    wornItem[SLOT_CAPE] = {ITEM_ARMOUR, cape, 0};
    eqItem = {ITEM_WEAPON, whip, 0};
    inv = {{ITEM_MISC, bread, 0}, {ITEM_COINS, 0, 75}, {ITEM_MISC, bones, 0}, {ITEM_POTION, 0, 2}};
    // The existing coin line absorbs the 75 from the bag, giving 100, and keeps its place at the
    // front.
    bank = {{ITEM_COINS, 0, 25, 1}};  // the coins merge into the existing line
    applyPreset(PRESET_WARRIOR);
    // After the coins come the worn cape, then the helm, then the weapon, then the bag from its
    // last slot to its first: potion, bones, bread.
    std::vector<BankEntry> want = {
        {ITEM_COINS, 0, 100, 1}, {ITEM_ARMOUR, cape, 0, 1}, {ITEM_ARMOUR, helm, 0, 1}, {ITEM_WEAPON, whip, 0, 1},
        {ITEM_POTION, 0, 2, 1},  {ITEM_MISC, bones, 0, 1},  {ITEM_MISC, bread, 0, 1},
    };
    EXPECT_EQ(bank, want);
}

TEST_F(Kits, TheStripIgnoresAFullBag) {
    fillBag(BAG_SIZE);
    eqItem = {ITEM_WEAPON, weaponIdx("Shortbow"), 0};
    // Every slot is set to its Bronze piece; the test expects six of these to land in the bank
    // alongside the bow.
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++) kitWearTier(0, s);
    applyPreset(PRESET_MAGE);
    // 28 pebbles merge into one line, then the six bronze pieces and the bow.
    ASSERT_EQ(bank.size(), 8u);
    // The bag is stripped last, so its merged 28 pebbles are the final line.
    EXPECT_EQ(bank.back().copies, 28);
    EXPECT_EQ(chat.size(), 1u);  // no "too full" refusals
}

TEST_F(Kits, ApplyingTwiceBanksTheFirstKitAndGivesTheSameAgain) {
    setLevel(SKILL_DEFENCE, 40);
    applyPreset(PRESET_WARRIOR);
    std::vector<Item> bag = inv;
    Item weapon = eqItem;
    std::vector<Item> worn(wornItem, wornItem + ARMOUR_SLOT_COUNT);
    applyPreset(PRESET_WARRIOR);
    EXPECT_EQ(inv, bag);
    EXPECT_EQ(eqItem, weapon);
    EXPECT_EQ(std::vector<Item>(wornItem, wornItem + ARMOUR_SLOT_COUNT), worn);
    // The bank holds the first kit: 10 worn pieces, the weapon, 16 food on one line, 2 potions.
    int copies = 0;
    for (const BankEntry& b : bank) copies += b.copies;
    // 9 worn pieces, the weapon, one food line and two potion lines make 13 lines; the copies add
    // up to 9 + 1 + 16 + 2.
    EXPECT_EQ(bank.size(), 9u + 1u + 1u + 2u);
    EXPECT_EQ(copies, 9 + 1 + 16 + 2);
}

TEST_F(Kits, PotionsStopAtTheFirstDefinitionMetWithAFullBag) {
    potions.clear();
    for (int p = 0; p < 14; p++) addPotion("Healing potion " + std::to_string(p), "heal");
    applyPreset(PRESET_WARRIOR);
    // 16 food leave room for 12 potions: the first twelve in table order.
    ASSERT_EQ(inv.size(), 28u);
    // 16 food leave 12 of the 28 slots free, so only potions 0 to 11 fit.
    for (int p = 0; p < 12; p++) EXPECT_EQ(inv[16 + p], (Item{ITEM_POTION, p, 4}));
}

TEST_F(Kits, InCombatNothingChanges) {
    int helm = armourIdx("Iron full helm");
    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, helm, 0};
    eqItem = {ITEM_WEAPON, weaponIdx("Shortbow"), 0};
    inv = {{ITEM_MISC, findMisc("Bread"), 0}};
    bank = {{ITEM_COINS, 0, 5, 1}};
    // A nonzero combat timer is what makes every kit refuse.
    P.combatT = 3;
    P.hp = 4;
    P.specEnergy = 10;
    P.specArmed = true;
    P.autocast = 2;
    quietLoot = true;
    // A snapshot of the player, taken to prove that the refusal touches none of its fields.
    PlayerState before = P;
    for (int k = 0; k < PRESET_COUNT; k++) {
        chat.clear();
        applyPreset(k);
        ASSERT_EQ(chat.size(), 1u);
        EXPECT_EQ(lastChat().text, "You can't change your setup in the middle of a fight!");
        // The refusal is written in opaque black.
        EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 0, 255}));
    }
    EXPECT_EQ(wornItem[SLOT_HEAD], (Item{ITEM_ARMOUR, helm, 0}));
    EXPECT_EQ(wieldedName(), "Shortbow");
    EXPECT_EQ(inv.size(), 1u);
    EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_COINS, 0, 5, 1}}));
    EXPECT_EQ(P.hp, before.hp);
    EXPECT_EQ(P.specEnergy, before.specEnergy);
    EXPECT_EQ(P.specArmed, before.specArmed);
    EXPECT_EQ(P.autocast, before.autocast);
    EXPECT_TRUE(quietLoot);
    EXPECT_TRUE(parts.empty());
}

TEST_F(Kits, QuietLootIsRestoredToWhatItWas) {
    // Set beforehand so the test can confirm the kit puts back the earlier value instead of
    // forcing it false.
    quietLoot = true;
    applyPreset(PRESET_RANGER);
    EXPECT_TRUE(quietLoot);
}

TEST_F(Kits, CardsStackDownThePanel) {
    for (int i = 0; i < PRESET_COUNT; i++) {
        // The card's left edge is the panel x plus 12, and each card sits 68 below the previous
        // one (62 high plus a gap of 6): card 2 starts at y 448.
        Rectangle r = presetRect(1000, i);
        EXPECT_EQ(r.x, 1012);
        EXPECT_EQ(r.y, 312 + 68 * i);
        EXPECT_EQ(r.width, 226);
        EXPECT_EQ(r.height, 62);
    }
}
