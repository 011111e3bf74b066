// The self-test's two hand-written older saves, read over the shipped content files, and a
// full kit saved and loaded back.
#include <gtest/gtest.h>

#include <sstream>

#include "content/kits.h"
#include "content/save_file.h"
#include "economy_fixtures.h"

using ShippedSaves = ShippedEconomy;

TEST_F(ShippedSaves, TheOlderFormatsOfTheSelfTest) {
    // Lines tagged A and W go to the head slot and the wielded weapon, so of the three inv lines
    // only the bread stays in the bag.
    std::istringstream worn("umbravale 1\ninv A 0 a Bronze full helm\ninv W 0 w Bone dagger\ninv F 0 - Bread\n");
    ASSERT_TRUE(readSave(worn));
    EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
    EXPECT_EQ(wieldedName(), "Bone dagger");
    EXPECT_EQ(inv.size(), 1u);

    // Mining is given XP first, so reading 0 back shows the skills line overwrote it rather than
    // leaving it.
    skXp[SKILL_MINING] = 1234;
    std::istringstream skills("umbravale 1\nskills 100 200 300 1154 0 0 0 0 0 0 0 0\ninv F 0 - Bread\n");
    ASSERT_TRUE(readSave(skills));
    EXPECT_EQ(skXp[SKILL_HITPOINTS], 1154);
    EXPECT_EQ(skXp[SKILL_MINING], 0);
    EXPECT_EQ(inv.size(), 1u);
    // Reading this older skills line posts nothing to chat.
    EXPECT_TRUE(chat.empty());
}

TEST_F(ShippedSaves, AKitComesBackWhole) {
    for (int s = 0; s < SKILL_COUNT; s++) setLevel(s, 60);
    applyPreset(PRESET_HYBRID);
    applyPreset(PRESET_RANGER);  // the Hybrid kit goes to the bank
    std::ostringstream out;
    writeSave(out);
    // Copies are taken before resetGameState, so the checks compare against the state that was
    // written.
    std::vector<Item> bag = inv;
    std::vector<Item> worn(wornItem, wornItem + ARMOUR_SLOT_COUNT);
    std::vector<BankEntry> banked = bank;
    Item weapon = eqItem;
    resetGameState();
    std::istringstream in(out.str());
    // Starting at -1 shows that readSave itself wrote the 0 checked below.
    int skipped = -1;
    ASSERT_TRUE(readSave(in, &skipped));
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(inv, bag);
    EXPECT_EQ(eqItem, weapon);
    EXPECT_EQ(std::vector<Item>(wornItem, wornItem + ARMOUR_SLOT_COUNT), worn);
    EXPECT_EQ(bank, banked);
}

TEST_F(ShippedSaves, EveryShippedItemSurvivesBeingSavedByName) {
    auto addAll = [](int kind, size_t n, int count) {
        for (size_t i = 0; i < n; i++) bank.push_back({kind, (int)i, count, 1});
    };
    // Each shipped table is banked whole by index; potions and arrows carry counts of 3 and 20,
    // and the rest 0.
    addAll(ITEM_WEAPON, weapons.size(), 0);
    addAll(ITEM_ARMOUR, armours.size(), 0);
    addAll(ITEM_MISC, miscs.size(), 0);
    addAll(ITEM_POTION, potions.size(), 3);
    addAll(ITEM_ARROWS, arrowTypes.size(), 20);
    std::vector<BankEntry> banked = bank;
    std::ostringstream out;
    writeSave(out);
    resetGameState();
    std::istringstream in(out.str());
    int skipped = -1;
    ASSERT_TRUE(readSave(in, &skipped));
    EXPECT_EQ(skipped, 0);
    // Every entry written by name reads back equal, with none skipped.
    EXPECT_EQ(bank, banked);
}
