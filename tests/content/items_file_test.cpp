// The items file: food and junk lines with their '|' split and values, potions and their dose
// icons, the coin, essence, ore and bar sprites, and the block rules.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "content/content_lines.h"
#include "tests/content/content_fixtures.h"

using ItemsFile = GameTest;

TEST_F(ItemsFile, JunkValuesAreReadOnlyWhenADigitFollows) {
    struct Case {
        const char* line;
        int value;
        const char* name;
        const char* examine;
    };
    const Case cases[] = {
        {"junk 25 Old boot | Smells.", 25, "Old boot", "Smells."},
        {"junk Old boot | Smells.", 0, "Old boot", "Smells."},
        {"junk 7th seal | Sealed.", 7, "th seal", "Sealed."},
        {"junk -5 Minus", 0, "-5 Minus", ""},
        {"junk    12   Spaced   name   ", 12, "Spaced   name", ""},
        {"junk 99999999999999999999 Hoard", CONTENT_NUM_MAX, "Hoard", ""},  // held to the content bound
        {"junk 10001 Trinket", CONTENT_NUM_MAX, "Trinket", ""},
        {"junk", 0, "", ""},
        {"  junk 3 Indented", 3, "Indented", ""},
    };
    for (const Case& c : cases) {
        clearItemTables();
        readItemsText(std::string(c.line) + "\n");
        ASSERT_EQ(miscs.size(), 1u) << c.line;
        const Misc& m = miscs[0];
        EXPECT_EQ(m.value, c.value) << c.line;
        EXPECT_EQ(m.name, c.name) << c.line;
        EXPECT_EQ(m.examine, c.examine) << c.line;
        EXPECT_FALSE(m.food);
    }
}

TEST_F(ItemsFile, FoodLinesAndTheNameSplit) {
    readItemsText(
        "food 3 -2 Pie | Burns going down.\n"
        "food 3 Pie | No blood number.\n"
        "food 1 0   Bat  stew   |   Warm |  still \n"
        "food 4 0 Bread\t | \tCrusty\n"
        "food 2 0 Plain roll   \n");
    ASSERT_EQ(miscs.size(), 5u);
    EXPECT_TRUE(miscs[0].food);
    EXPECT_EQ(std::tie(miscs[0].heal, miscs[0].blood, miscs[0].name), std::make_tuple(3, -2, std::string("Pie")));
    EXPECT_EQ(miscs[0].examine, "Burns going down.");
    // The name right after the heal number: blood 0 and no name or examine text.
    EXPECT_EQ(std::tie(miscs[1].heal, miscs[1].blood), std::make_tuple(3, 0));
    EXPECT_EQ(miscs[1].name, "");
    EXPECT_EQ(miscs[1].examine, "");
    // Blanks around the first '|' go; blanks inside and a second '|' stay; tabs are not trimmed.
    EXPECT_EQ(miscs[2].name, "Bat  stew");
    EXPECT_EQ(miscs[2].examine, "Warm |  still ");
    EXPECT_EQ(miscs[3].name, "Bread\t");
    EXPECT_EQ(miscs[3].examine, "\tCrusty");
    EXPECT_EQ(miscs[4].name, "Plain roll");
    EXPECT_EQ(miscs[4].examine, "");
}

TEST_F(ItemsFile, PotionsFillTheSharedFlaskByDoses) {
    std::string flask;
    for (int i = 0; i < 16; i++) flask += "xX\n";
    // clang-format off
    readItemsText(
        "color r 200 0 0\ncolor p 250 120 120\ncolor z 90 90 110\n"
        "flask\n" + flask +
        "potion heal 20 r p Healing draught\n"
        "potion str 3 q p Odd draught\n"
        "potion sun 100 r p\n");
    // clang-format on
    ASSERT_EQ(potions.size(), 3u);
    EXPECT_EQ(potions[0].name, "Healing draught");
    EXPECT_EQ(potions[0].effect, "heal");
    EXPECT_EQ(potions[0].amount, 20);
    EXPECT_TRUE(sameColor(potions[0].col, rgba(200, 0, 0)));
    EXPECT_TRUE(sameColor(potions[1].col, rgba(0, 0, 0, 0)));  // 'q' has no palette entry
    EXPECT_EQ(potions[2].name, "");
    // One dose fills rows 10 to 15, two from 9, three from 7, four from 5; glass above.
    SpriteRows rows(16, "xX");
    for (int d = 1; d <= 4; d++) {
        SpriteRows filled = fillFlask(rows, 'r', 'p', d);
        for (int i = 0; i < 16; i++) {
            bool liquid = i >= POTION_FILL_ROW[d];
            EXPECT_EQ(filled[i], liquid ? "rp" : "zz") << d << " doses, row " << i;
        }
    }
    // The potion's icon is the four-dose one.
    EXPECT_TRUE(sameColor(cell(potions[0].icon, 1, 5), rgba(90, 90, 110)));
    EXPECT_TRUE(sameColor(cell(potions[0].icon, 1, 6), rgba(200, 0, 0)));
    EXPECT_TRUE(sameColor(cell(potions[0].icon, 2, 6), rgba(250, 120, 120)));
}

TEST_F(ItemsFile, BlocksAndTheirRows) {
    readItemsText(
        "color c 230 190 40\ncolor e 160 0 30\ncolor 1 1 1 1\n"
        "coins\n.c\n"
        "potion heal 5 c c Tonic\n"  // a potion line leaves the block open
        "c\n"
        "essence\ne\n"
        "\n"
        "e\n"           // after an empty line: ignored
        "coins\n..c\n"  // a second coins block appends
        "oresprite\n1\n"
        "barsprite\n11\n#\n11\n"
        "junk 5 Rock\nc\n"
        "food 1 0 Cake\n"
        "cc\n");
    EXPECT_TRUE(sameColor(cell(coinIcon, 2, 1), rgba(230, 190, 40)));
    EXPECT_TRUE(sameColor(cell(coinIcon, 1, 2), rgba(230, 190, 40)));
    EXPECT_TRUE(sameColor(cell(coinIcon, 3, 3), rgba(230, 190, 40)));
    EXPECT_TRUE(sameColor(cell(essenceIcon, 1, 1), rgba(160, 0, 30)));
    EXPECT_EQ(cell(essenceIcon, 1, 2).a, ICON_OUTLINE);  // the ignored row would be drawn here
    EXPECT_EQ(oreRows, SpriteRows({"1"}));
    EXPECT_EQ(barRows, SpriteRows({"11"}));
    ASSERT_EQ(miscs.size(), 2u);
    EXPECT_EQ(miscs[0].rows, SpriteRows({"c"}));
    EXPECT_EQ(miscs[1].rows, SpriteRows({"cc"}));
    EXPECT_TRUE(sameColor(cell(miscs[1].icon, 2, 1), rgba(230, 190, 40)));
    EXPECT_TRUE(sameColor(itemPal['1'], rgba(1, 1, 1)));
}
