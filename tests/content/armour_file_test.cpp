// The armour file: its line and block rules and the numbers of the generated pieces.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/content/content_fixtures.h"

using ArmourFile = GameTest;

// Returns the index of the first armour whose name matches exactly, or -1 when none does, so a
// test can find a generated piece without counting positions.
static int armourNamed(const std::string& name) {
    for (size_t i = 0; i < armours.size(); i++)
        if (armours[i].name == name) return (int)i;
    return -1;
}

// Metal pieces come first, tier by tier, with each tier's pieces in file order, so 14 tiers of 7
// pieces fill indices 0 to 97. Jewels, robe pieces, capes and tomes follow in that order, wherever
// their lines sit in the text.
TEST_F(ArmourFile, TiersCrossPiecesFirstThenJewelsRobesCapesTomes) {
    std::string text = "tome 5 1 10 Book\n.g\n";  // the file order of the kinds does not matter
    text += "cape 1 1 1 1 flame 10 10 10 20 20 20 Red cape\n";
    text += "robeset Dusk 50 50 50 90 90 90 20 10\n";
    text += "jewel ring 1 2 3 Ring one\n.g\n";
    text += "robepiece head 3 1 hat\n.m\n";
    for (int t = 0; t < 14; t++) text += "tier T" + std::to_string(t) + " 100 100 100 10 1\n";
    for (int p = 0; p < 7; p++) text += "piece body 5 p" + std::to_string(p) + "\nmm\n";
    text += "jewel neck 0 0 1 Ring two\n.g\n";
    readArmourText(text);
    // 98 tier and piece combinations, two jewels, one robe piece from the single robe set, one
    // cape and one tome make 103.
    ASSERT_EQ(armours.size(), 98u + 2 + 1 + 1 + 1);
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(armours[i].tier, 0);
        EXPECT_EQ(armours[i].name, "T0 p" + std::to_string(i));
    }
    // Index 97 is 13 x 7 + 6, the last piece of the last tier.
    EXPECT_EQ(armours[97].name, "T13 p6");
    EXPECT_EQ(armours[98].name, "Ring one");
    EXPECT_EQ(armours[99].name, "Ring two");
    EXPECT_EQ(armours[100].name, "Dusk hat");
    EXPECT_EQ(armours[101].name, "Red cape");
    EXPECT_EQ(armours[102].name, "Book");
}

// Two tiers cross two pieces into four armours ordered helm, shield, helm, shield, so armours[3]
// is the Heavy shield. Sprite rows sit one cell right and one down in the icon: 'm' at row 0,
// column 1 lands on cell (2, 1), 'a' on (3, 1) brightened by 0.3, and 'd' on (4, 1) darkened by
// 0.45.
TEST_F(ArmourFile, MetalPieces) {
    readArmourText(
        "tier Mythic_Blood 225 15 45 10 90\n"
        "tier Heavy 300 0 0 50 40\n"
        "piece head 15 full helm\n"
        "piece shield 7  kite  shield \n"
        ".mad\n"
        "xa\n");
    ASSERT_EQ(armours.size(), 4u);
    // Index 0 is the Mythic_Blood helm, and 90, the last number on its tier line, becomes its
    // level.
    const Armour& helm = armours[0];
    EXPECT_EQ(helm.name, "Mythic Blood full helm");  // '_' in a tier name shows as a blank
    EXPECT_EQ(std::tie(helm.slot, helm.tier, helm.level, helm.def), std::make_tuple(0, 0, 90, 1));  // 150 -> 1
    EXPECT_EQ(armours[1].name, "Mythic Blood kite  shield ");  // the rest of the line, unchanged
    EXPECT_EQ(armours[3].def, 3);                              // 50 x 7 = 350 -> 3
    EXPECT_EQ(armours[3].slot, SLOT_SHIELD);
    Color col = rgba(44, 0, 0);  // 300 keeps its low byte
    EXPECT_TRUE(sameColor(armours[3].col, col));
    const Icon& icon = armours[3].icon;
    EXPECT_TRUE(sameColor(cell(icon, 2, 1), col));
    EXPECT_TRUE(sameColor(cell(icon, 3, 1), ColorBrightness(col, 0.3f)));
    EXPECT_TRUE(sameColor(cell(icon, 4, 1), ColorBrightness(col, -0.45f)));
    EXPECT_EQ(cell(icon, 1, 1).a, ICON_OUTLINE);  // '.' has no colour
    EXPECT_EQ(cell(icon, 1, 2).a, ICON_OUTLINE);  // nor has 'x': still a row of the piece
    EXPECT_EQ(armours[3].atk + armours[3].str + armours[3].mag, 0);
}

// Metal defence cases: products of 150, 350, 199, 200, 0 and -500 expect 1, 3, 1, 2, 1 and 1. That
// matches the product divided by 100, rounded down, with 1 as the least.
TEST_F(ArmourFile, DefenceAndMagicThresholds) {
    struct Case {
        int mult, weight, def;
    };
    for (Case c : {Case{10, 15, 1}, {50, 7, 3}, {1, 199, 1}, {2, 100, 2}, {0, 0, 1}, {-5, 100, 1}}) {
        // The tables are cleared before each case, so the one piece read is always armours[0].
        clearItemTables();
        readArmourText("tier T 1 1 1 " + std::to_string(c.mult) + " 1\npiece body " + std::to_string(c.weight) +
                       " plate\n");
        ASSERT_EQ(armours.size(), 1u);
        EXPECT_EQ(armours[0].def, c.def) << c.mult << " x " << c.weight;
    }
    struct Robe {
        int power, weight, mag;
    };
    // Robe magic cases: power times weight of 60, 80, 70 and 100 expect magic 1, 2, 2 and 3.
    for (Robe r : {Robe{20, 3, 1}, {20, 4, 2}, {10, 7, 2}, {100, 1, 3}}) {
        clearItemTables();
        readArmourText("robeset Set 1 1 1 1 1 1 " + std::to_string(r.power) + " 1\nrobepiece body " +
                       std::to_string(r.weight) + " 0 top\n");
        ASSERT_EQ(armours.size(), 1u);
        EXPECT_EQ(armours[0].mag, r.mag) << r.power << " x " << r.weight;
    }
}

// Eight robe sets each give a hat and a top, set by set, so set s holds indices 2s and 2s + 1, and
// the Dark and Dim sets land at 12 and 14. Each set line carries a body colour, a trim colour, a
// power and a level. The tier counts up from TIER_ROBE_BASE in set order.
TEST_F(ArmourFile, RobeSets) {
    std::string text;
    for (int s = 0; s < 6; s++)
        text += "robeset Set_" + std::to_string(s) + " 200 100 0 250 200 40 10 " + std::to_string(20 + s) + "\n";
    text += "robeset Dark 50 50 49 1 2 3 10 1\nrobeset Dim 50 50 50 1 2 3 10 1\n";
    text += "robepiece head 2 1 hat\n.madtT\n";
    text += "robepiece body 4 2 top\n.m\n";
    readArmourText(text);
    ASSERT_EQ(armours.size(), 16u);
    for (int s = 0; s < 6; s++) {
        const Armour& hat = armours[2 * s];
        EXPECT_EQ(hat.name, "Set_" + std::to_string(s) + " hat");  // robe set names keep '_'
        EXPECT_TRUE(hat.robe);
        EXPECT_EQ(hat.tier, TIER_ROBE_BASE + s);
        EXPECT_EQ(hat.level, 20 + s);
        EXPECT_EQ(hat.def, s / 2 + 1);  // index 0 and 1 add nothing, 5 adds 2
        // The top's extra number is 2 against the hat's 1, so in every set the top stays one
        // defence above the hat.
        EXPECT_EQ(armours[2 * s + 1].def, s / 2 + 2);
        EXPECT_TRUE(sameColor(hat.trim, rgba(250, 200, 40)));
    }
    // Robe shading differs from metal: 'a' brightens by 0.35 and 'd' darkens by 0.4, while 't' is
    // the trim colour and 'T' is the trim darkened by 0.35.
    const Icon& bright = armours[0].icon;
    EXPECT_TRUE(sameColor(cell(bright, 3, 1), ColorBrightness(rgba(200, 100, 0), 0.35f)));
    EXPECT_TRUE(sameColor(cell(bright, 4, 1), ColorBrightness(rgba(200, 100, 0), -0.4f)));
    EXPECT_TRUE(sameColor(cell(bright, 5, 1), rgba(250, 200, 40)));
    EXPECT_TRUE(sameColor(cell(bright, 6, 1), ColorBrightness(rgba(250, 200, 40), -0.35f)));
    // Red, green and blue adding up to 149 is a dark robe with fixed shades; 150 is not.
    const Icon& dark = armours[12].icon;
    EXPECT_TRUE(sameColor(cell(dark, 3, 1), rgba(60, 55, 65)));
    EXPECT_TRUE(sameColor(cell(dark, 4, 1), rgba(10, 8, 12)));
    EXPECT_TRUE(sameColor(cell(dark, 2, 1), rgba(50, 50, 49)));
    const Icon& dim = armours[14].icon;
    EXPECT_TRUE(sameColor(cell(dim, 3, 1), ColorBrightness(rgba(50, 50, 50), 0.35f)));
    EXPECT_TRUE(sameColor(cell(dim, 4, 1), ColorBrightness(rgba(50, 50, 50), -0.4f)));
}

// The cases pin which colour letter sets a jewel's colour: r over five g's and three w's, the
// lowest code b on a three-way tie, g on a tie with w, and e when the other letter, q, has no
// colour. The shield slot gets TIER_SHIELD_JEWEL and every other slot gets TIER_JEWEL.
TEST_F(ArmourFile, JewelTiersAndColours) {
    readArmourText(
        "color g 200 170 60\ncolor w 255 255 255\ncolor r 220 20 40\ncolor b 30 60 220\ncolor e 1 2 3\n"
        "jewel shield 0 5 0 Spirit shield\n.rrrgggggwww\n"
        "jewel neck 1 0 0 Tie amulet\n.rrbbgg\n"  // 'b' has the lower code
        "jewel ring 0 0 1 Gold ring\n.gggwww..\n"
        "jewel hands 0 0 1 Odd gloves\n.qqqe\n"  // 'q' has no colour and is not counted
        "jewel bogus 0 0 0 Nothing\n");
    // The line with the unknown slot word still yields a fifth jewel.
    ASSERT_EQ(armours.size(), 5u);
    EXPECT_EQ(armours[0].tier, TIER_SHIELD_JEWEL);
    EXPECT_EQ(armours[0].slot, SLOT_SHIELD);
    EXPECT_EQ(armours[0].str, 5);
    EXPECT_TRUE(sameColor(armours[0].col, rgba(220, 20, 40)));
    EXPECT_EQ(armours[1].tier, TIER_JEWEL);
    EXPECT_TRUE(sameColor(armours[1].col, rgba(30, 60, 220)));
    EXPECT_TRUE(sameColor(armours[2].col, rgba(200, 170, 60)));
    EXPECT_TRUE(sameColor(armours[3].col, rgba(1, 2, 3)));
    EXPECT_EQ(armours[4].slot, SLOT_HEAD);  // an unknown slot word is the head
    EXPECT_EQ(armours[4].tier, TIER_JEWEL);
    for (const Armour& a : armours) EXPECT_EQ(std::tie(a.level, a.mag), std::make_tuple(1, 0));
    // The jewel's own sprite uses the plain palette: 'm' is not set for it.
    EXPECT_TRUE(sameColor(cell(armours[2].icon, 2, 1), rgba(200, 170, 60)));
}

// Only a line that starts with 'jewel' followed by a single blank starts a jewel. Leading blanks,
// a tab or the bare word produce nothing.
TEST_F(ArmourFile, JewelLinesStartExactly) {
    readArmourText(
        " jewel ring 1 1 1 Indented\n"
        "jewel\tring 1 1 1 Tabbed\n"
        "jewel\n"
        "jewel \n");  // six characters: a jewel with everything missing
    ASSERT_EQ(armours.size(), 1u);
    EXPECT_EQ(armours[0].name, "");
    EXPECT_EQ(armours[0].slot, SLOT_HEAD);
}

// Both capes share one sprite built from every capesprite block in order, and the second block's
// rows continue below the first. The Frost cape is read before that second block yet still shows
// its rows, so cape icons are drawn only after the whole text is read.
TEST_F(ArmourFile, TomesAndCapes) {
    readArmourText(
        "color g 10 10 10\ncolor R 200 0 0\ncolor B 0 0 200\n"
        "tome 8 2 30 Red book\n.gR\n.B.\nnot a row\n.xR\n"  // the last row with a capital decides
        "tome 3 0 1 Plain book\n.gg\n"
        "capesprite\n.m\n"
        "cape 1 2 3 4 frost 100 0 0 0 100 0 Frost cape\n"
        "capesprite\n..at\n.d\n"  // appends to the one cape sprite
        "cape 0 0 0 0 sparkle 1 1 1 2 2 2 Plain cape\n");
    ASSERT_EQ(armours.size(), 4u);
    const Armour& cape = armours[0];
    // Cape numbers run attack, strength, defence and magic, then come the element word, the body
    // colour, the trim colour and the name.
    EXPECT_EQ(std::tie(cape.slot, cape.tier, cape.atk, cape.str, cape.def, cape.mag, cape.element),
              std::make_tuple((int)SLOT_CAPE, TIER_CAPE, 1, 2, 3, 4, (int)ELEMENT_FROST));
    EXPECT_TRUE(sameColor(cape.trim, rgba(0, 100, 0)));
    EXPECT_TRUE(sameColor(cell(cape.icon, 2, 1), rgba(100, 0, 0)));
    EXPECT_TRUE(sameColor(cell(cape.icon, 3, 2), ColorBrightness(rgba(100, 0, 0), 0.3f)));
    EXPECT_TRUE(sameColor(cell(cape.icon, 4, 2), rgba(0, 100, 0)));
    EXPECT_TRUE(sameColor(cell(cape.icon, 2, 3), ColorBrightness(rgba(100, 0, 0), -0.45f)));
    EXPECT_EQ(armours[1].element, ELEMENT_NONE);
    EXPECT_TRUE(sameColor(cell(armours[1].icon, 2, 1), rgba(1, 1, 1)));  // same shape, own colours
    // Tome rows must begin with '.', so 'not a row' takes no row and '.xR' lands on icon row 3. A
    // red capital in the last row sets the book's colour, while the plain book, with no capital,
    // takes g's colour.
    const Armour& book = armours[2];
    EXPECT_TRUE(book.tome);
    EXPECT_EQ(std::tie(book.slot, book.tier, book.mag, book.def, book.level),
              std::make_tuple((int)SLOT_SHIELD, TIER_TOME, 8, 2, 30));
    EXPECT_TRUE(sameColor(book.col, rgba(200, 0, 0)));
    EXPECT_TRUE(sameColor(cell(book.icon, 3, 3), rgba(200, 0, 0)));  // "not a row" was ignored
    EXPECT_TRUE(sameColor(armours[3].col, rgba(10, 10, 10)));
}

// Rows attach to the latest piece or tome line until a blank line or another item line. Tier and
// colour lines in between keep the block open, and a colour defined there already paints the next
// row.
TEST_F(ArmourFile, PieceRowsRunUntilABlockEnds) {
    readArmourText(
        "color x 5 5 5\n"
        "piece body 10 plate\n"
        "xx\n"
        ".x\n"
        "tier Iron 100 100 100 10 1\n"  // neither a tier nor a colour line ends the block
        "color y 6 6 6\n"
        "y\n"
        "tome 1 1 1 Book\n"  // a new block
        "xx\n"               // not a tome row: ignored
        "piece legs 5 legs\n"
        "x\n"
        "\n"
        "x\n");  // outside any block
    // One tier crossed with two pieces, plus one tome.
    ASSERT_EQ(armours.size(), 3u);
    EXPECT_EQ(armourNamed("Iron plate"), 0);
    const Icon& plate = armours[0].icon;
    EXPECT_TRUE(sameColor(cell(plate, 1, 1), rgba(5, 5, 5)));
    EXPECT_TRUE(sameColor(cell(plate, 2, 2), rgba(5, 5, 5)));
    EXPECT_TRUE(sameColor(cell(plate, 1, 3), rgba(6, 6, 6)));
    EXPECT_EQ(cell(armours[1].icon, 1, 2).a, ICON_OUTLINE);  // legs: one row only
    // The tome took no row, so every cell of its icon has alpha 0.
    EXPECT_TRUE(iconEmpty(armours[2].icon));
}
