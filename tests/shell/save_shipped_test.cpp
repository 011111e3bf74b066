// The self-test's two hand-written older saves, read over the shipped content files, and a
// full kit saved and loaded back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/item_text.h"
#include "shell/save_file.h"
#include "tests/shell/save_fixtures.h"
#include "tests/world/economy_fixtures.h"
#include "world/incantations.h"
#include "world/kits.h"

using ShippedSaves = ShippedEconomy;

// They are older than the end mark too, and hand-written with a few lines only: what older games
// wrote so (worn flags, twelve skills) is no damage, and the chat says of each only that it may be
// incomplete and which lines it lacks.
TEST_F(ShippedSaves, TheOlderFormatsOfTheSelfTest) {
    std::istringstream worn("umbravale 1\ninv A 0 a Bronze full helm\ninv W 0 w Bone dagger\ninv F 0 - Bread\n");
    LoadReport report;
    ASSERT_TRUE(readSave(worn, report));
    EXPECT_TRUE(report.cut);
    EXPECT_EQ(report.skipped + report.damaged + report.displaced, 0);
    EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
    EXPECT_EQ(wieldedName(), "Bone dagger");
    EXPECT_EQ(inv.size(), 1u);

    skXp[SKILL_MINING] = 1234;
    std::istringstream skills("umbravale 1\nskills 100 200 300 1154 0 0 0 0 0 0 0 0\ninv F 0 - Bread\n");
    ASSERT_TRUE(readSave(skills));
    EXPECT_EQ(skXp[SKILL_HITPOINTS], 1154);
    EXPECT_EQ(skXp[SKILL_MINING], 0);
    EXPECT_EQ(inv.size(), 1u);
    const std::string cut =
        "Your save ends before its last line, so it may be incomplete: all that it holds was loaded.";
    ASSERT_EQ(chat.size(), 4u);
    EXPECT_EQ(chat[0].text, cut);
    EXPECT_EQ(chat[1].text,
              "Your save has no \"skills\", \"player\" and 7 more lines, so what they hold was not loaded.");
    EXPECT_EQ(chat[2].text, cut);
    EXPECT_EQ(chat[3].text,
              "Your save has no \"player\", \"quests\" and 6 more lines, so what they hold was not loaded.");
}

TEST_F(ShippedSaves, AKitComesBackWhole) {
    for (int s = 0; s < SKILL_COUNT; s++) setLevel(s, 60);
    applyPreset(PRESET_HYBRID);
    applyPreset(PRESET_RANGER);  // the Hybrid kit goes to the bank
    std::ostringstream out;
    writeSave(out);
    std::vector<Item> bag = inv;
    std::vector<Item> worn(wornItem, wornItem + ARMOUR_SLOT_COUNT);
    std::vector<BankEntry> banked = bank;
    Item weapon = eqItem;
    resetGameState();
    std::istringstream in(out.str());
    LoadReport report;
    ASSERT_TRUE(readSave(in, report));
    EXPECT_TRUE(report.whole());
    EXPECT_TRUE(chat.empty());
    EXPECT_EQ(inv, bag);
    EXPECT_EQ(eqItem, weapon);
    EXPECT_EQ(std::vector<Item>(wornItem, wornItem + ARMOUR_SLOT_COUNT), worn);
    EXPECT_EQ(bank, banked);
}

TEST_F(ShippedSaves, EveryShippedItemSurvivesBeingSavedByName) {
    auto addAll = [](int kind, size_t n, int count) {
        for (size_t i = 0; i < n; i++) bank.push_back({kind, (int)i, count, 1});
    };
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
    EXPECT_EQ(bank, banked);
}

// A damaged save over the shipped content: a letter among the digits, two platebodies worn at
// once, a count past the largest stack, an item the files no longer have and more points than
// the level holds. Everything that can be read is loaded, nothing is lost, and it says so.
TEST_F(ShippedSaves, ADamagedSaveLosesNothingItCanRead) {
    std::istringstream in(
        withPlainLines("umbravale 1\n"
                       "skills 5000 5O00 7000 1154 0 0 0 0 0 0 0 0 0 0 1154\n"
                       "incant 99\n"
                       "inv C 99999999999 - Coins\n"
                       "inv W 0 - Sword of Yesteryear\n"
                       "equip A 0 - Bronze platebody\n"
                       "equip A 0 - Iron platebody\n"
                       "bank F 0 2 Bread\n"
                       "end\n"));
    LoadReport report;
    ASSERT_TRUE(readSave(in, report));
    EXPECT_EQ(report.skipped, 1);
    EXPECT_EQ(report.damaged, 3);
    EXPECT_EQ(report.displaced, 1);
    EXPECT_EQ(skXp[SKILL_ATTACK], 5000);
    EXPECT_EQ(skXp[SKILL_DEFENCE], 7000);
    EXPECT_EQ(incPts, 10.0f);  // 1154 Incantations experience is level 10
    EXPECT_EQ(wornName(SLOT_BODY), "Iron platebody");
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[0], (Item{ITEM_COINS, 0, 2147483647}));
    EXPECT_EQ(baseName(inv[1]), "Bronze platebody");
    EXPECT_EQ(bank.size(), 1u);
    std::vector<std::string> said;
    for (const ChatLine& l : chat) said.push_back(l.text);
    EXPECT_EQ(said, (std::vector<std::string>{
                        "1 saved item(s) no longer exist and were skipped.",
                        "Your save had two items worn in one place: the Bronze platebody is in your bag now.",
                        "3 lines of the save were damaged (line 2 \"skills 5000 5O00 7000...\", line 3 \"incant "
                        "99\", line 4 \"inv C 99999999999 -...\"); all that could be read of them was loaded."}));
}
