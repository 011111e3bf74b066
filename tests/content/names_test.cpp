// Names the save file gives back unchanged: the save keeps every possession by name, as the rest
// of a line, so a content name that begins with a blank or ends in a carriage return, or that an
// earlier definition already has, would come back as another item or none. The readers name the
// file and the line, read the name as the save gives it back, and leave a second definition out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/save_file.h"
#include "tests/content/content_fixtures.h"

namespace {

using ContentNames = GameTest;

// Collects each record's name in table order, so an expected list also shows which of two
// duplicates was kept.
template <class T>
std::vector<std::string> namesOf(const std::vector<T>& table) {
    std::vector<std::string> names;
    for (const T& d : table) names.push_back(d.name);
    return names;
}

// Each case reads one text into cleared tables, then checks three things: the names left, the
// warnings in chat and on standard error, and that a bank holding every remaining definition comes
// back unchanged through a save.
TEST_F(ContentNames, TheReadersSayWhereANameWouldNotSurviveASave) {
    struct Case {
        const char* what;
        // Takes readWeaponsText, readArmourText or readItemsText directly.
        void (*read)(const std::string&);
        std::string text;
        // Capture-free lambdas convert to this pointer, so each case can name the table to
        // inspect.
        std::vector<std::string> (*names)();
        std::vector<std::string> expected;
        std::vector<std::string> warnings;
    };
    auto weaponNames = [] { return namesOf(weapons); };
    auto arrowNames = [] { return namesOf(arrowTypes); };
    auto armourNames = [] { return namesOf(armours); };
    auto miscNames = [] { return namesOf(miscs); };
    auto potionNames = [] { return namesOf(potions); };
    // clang-format off
    const Case cases[] = {
        {"a weapon with a blank before its name", readWeaponsText, "weapon Alpha\nweapon  Beta\n", weaponNames,
         {"Alpha", "Beta"},
         {"weapons.txt line 2: the name \" Beta\" begins with a blank, which a save would lose; it is read as "
          "\"Beta\"."}},
        {"a weapon named by a tab", readWeaponsText, "weapon \tGamma\n", weaponNames, {"Gamma"},
         {"weapons.txt line 1: the name \"\\tGamma\" begins with a blank, which a save would lose; it is read as "
          "\"Gamma\"."}},
        {"a weapon named only by a carriage return", readWeaponsText, "weapon Alpha\r\nweapon \r\r\n", weaponNames,
         {"Alpha", ""},
         {"weapons.txt line 2: the name \"\\r\" ends in a carriage return, which a save would lose; it is read as "
          "\"\"."}},
        {"a weapon defined twice", readWeaponsText,
         "weapon Alpha\nstats 1 0 0 0\n\nweapon Alpha\nstats 9 0 0 0\nanim stab\n", weaponNames, {"Alpha"},
         {"weapons.txt line 4: another weapon already has the name \"Alpha\"; this one is left out."}},
        {"an arrow type with a carriage return", readWeaponsText,
         "arrowtype 1 1 2 3 Bronze arrows\r\r\narrowtype 2 1 2 3 Bronze arrows\n", arrowNames, {"Bronze arrows"},
         {"weapons.txt line 1: the name \"Bronze arrows\\r\" ends in a carriage return, which a save would lose; it is "
          "read as \"Bronze arrows\".",
          "weapons.txt line 2: another arrow type already has the name \"Bronze arrows\"; this one is left out."}},
        {"a tier whose name begins with a blank", readArmourText, "tier _Bronze 1 2 3 20 1\npiece head 5 helm\n",
         armourNames, {"Bronze helm"},
         {"armour.txt line 2: the name \" Bronze helm\" begins with a blank, which a save would lose; it is read as "
          "\"Bronze helm\"."}},
        {"a jewel named like a tier's piece", readArmourText,
         "jewel neck 1 0 0 Iron helm\n.g\ntier Iron 1 2 3 20 1\npiece head 5 helm\n", armourNames, {"Iron helm"},
         {"armour.txt line 1: another armour already has the name \"Iron helm\"; this one is left out."}},
        {"two capes of one name", readArmourText,
         "cape 1 0 0 0 none 1 2 3 4 5 6 Red cape\ncape 2 0 0 0 none 1 2 3 4 5 6 Red cape\n", armourNames,
         {"Red cape"}, {"armour.txt line 2: another armour already has the name \"Red cape\"; this one is left out."}},
        {"a food with a carriage return, a junk twice", readItemsText,
         "food 1 2 Bread\r\r\nbb\njunk 5 Rock|Grey\n\njunk 6 Rock|Brown\nrr\n", miscNames, {"Bread", "Rock"},
         {"items.txt line 1: the name \"Bread\\r\" ends in a carriage return, which a save would lose; it is read as "
          "\"Bread\".",
          "items.txt line 5: another item already has the name \"Rock\"; this one is left out."}},
        {"two potions of one name", readItemsText, "potion heal 5 c c Tonic\npotion str 3 c c Tonic\n", potionNames,
         {"Tonic"}, {"items.txt line 2: another potion already has the name \"Tonic\"; this one is left out."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Tables and chat are cleared for each case. Otherwise names from an earlier case would
        // count as duplicates, and its warnings would join this case's.
        clearItemTables();
        chat.clear();
        c.read(c.text);
        EXPECT_EQ(c.names(), c.expected) << c.what;
        std::vector<std::string> said;
        for (const ChatLine& l : chat) said.push_back(l.text);
        EXPECT_EQ(said, c.warnings) << c.what;
        EXPECT_EQ(takeWarnings(), c.warnings) << c.what;  // and on standard error
        // Every warning line is drawn in the colour 170, 0, 0.
        for (const ChatLine& l : chat) EXPECT_TRUE(sameColor(l.col, {170, 0, 0, 255})) << c.what;

        // Every definition left comes back from a save as itself.
        for (size_t i = 0; i < weapons.size(); i++) bank.push_back({ITEM_WEAPON, (int)i, 0, 1});
        // One bank entry for each remaining definition of every kind, so a name that fails to
        // survive the save shows up as a changed or missing entry.
        for (size_t i = 0; i < armours.size(); i++) bank.push_back({ITEM_ARMOUR, (int)i, 0, 1});
        for (size_t i = 0; i < miscs.size(); i++) bank.push_back({ITEM_MISC, (int)i, 0, 1});
        for (size_t i = 0; i < potions.size(); i++) bank.push_back({ITEM_POTION, (int)i, 2, 1});
        for (size_t i = 0; i < arrowTypes.size(); i++) bank.push_back({ITEM_ARROWS, (int)i, 5, 1});
        // A copy is taken before saving, because bank is emptied to prove that readSave alone
        // refills it.
        std::vector<BankEntry> banked = bank;
        std::stringstream save;
        writeSave(save);
        bank.clear();
        LoadReport report;
        ASSERT_TRUE(readSave(save, report)) << c.what;
        // A saved line whose name matched no item would be counted in report.skipped, so it must
        // stay 0.
        EXPECT_EQ(report.skipped, 0) << c.what;
        EXPECT_EQ(bank, banked) << c.what;
        // Emptied so the next case starts with no bank entries.
        bank.clear();
    }
}

// What a definition left out for its name leaves behind: its lines are read and forgotten, and
// the definitions after it are read as before.
TEST_F(ContentNames, ALeftOutDefinitionTakesItsLinesAlong) {
    // The second Alpha's stats, anim and row xx must be dropped, not merged into the first Alpha,
    // and Beta must be read as usual.
    readWeaponsText(
        "weapon Alpha\nstats 1 2 3 4\noo\n"
        "weapon Alpha\nstats 9 9 9 9\nanim stab\nxx\n"
        "weapon Beta\nstats 5 6 7 8\nyy\n");
    ASSERT_EQ(namesOf(weapons), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(weapons[0].atk, 1);
    // The first Alpha keeps the default swing; the dropped Alpha's "anim stab" never reaches it.
    EXPECT_EQ(weapons[0].anim, (int)ANIM_SWING);
    EXPECT_EQ(weapons[0].rows, SpriteRows({"oo"}));
    EXPECT_EQ(weapons[1].atk, 5);
    EXPECT_EQ(weapons[1].rows, SpriteRows({"yy"}));
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{"weapons.txt line 4: another weapon already has the name "
                                                       "\"Alpha\"; this one is left out."});

    // The same holds for items: the second Rock's value 6 and row rr are discarded, and Bread
    // after it keeps its own row.
    readItemsText("color r 200 0 0\njunk 5 Rock|Grey\n.\njunk 6 Rock|Brown\nrr\nfood 1 1 Bread\nbb\n");
    ASSERT_EQ(namesOf(miscs), (std::vector<std::string>{"Rock", "Bread"}));
    EXPECT_EQ(miscs[0].value, 5);
    EXPECT_EQ(miscs[0].rows, SpriteRows({"."}));
    EXPECT_EQ(miscs[1].rows, SpriteRows({"bb"}));
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{"items.txt line 4: another item already has the name "
                                                       "\"Rock\"; this one is left out."});

    // A second reading of a file meets the names of the first.
    readWeaponsText("weapon Beta\nweapon Gamma\n");
    EXPECT_EQ(namesOf(weapons), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{"weapons.txt line 1: another weapon already has the name "
                                                       "\"Beta\"; this one is left out."});
}

}  // namespace
