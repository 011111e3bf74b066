// The weapons file: its block rules, the fields of each line, and the three passes after the
// last line (forge-kind weapons, weapons with their own sprite, arrow types).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/content/content_fixtures.h"

using WeaponsFile = GameTest;

TEST_F(WeaponsFile, BlocksEndAtEmptyAndHashLines) {
    readWeaponsText(
        "color # 200 0 0\n"
        "forge sword 100 100 4 swing 2 2\n"
        "weapon Inside\n"  // a sprite row of the forge kind, not a weapon
        "color # 1 1 1\n"  // so is this
        "\n"
        "weapon Alpha\n"
        "stats 1 2 3 4\n"
        "oo\n"
        "#oo\n"            // ends the weapon block
        "stats 9 9 9 9\n"  // ignored in block none
        "xx\n"
        "weapon  Beta\n"                     // the blank before the name goes, which a save would lose
        "arrowtype 2 1 2 3 Bronze arrows\n"  // neither ends the weapon block
        "color o 0 0 200\n"
        "oo\n"
        "arrowsprite\n"  // ends it: what follows is the arrow sprite
        "weapon Gamma\n"
        "forge\n"
        "\n"
        "forge\n"  // no blank after the keyword: ignored in block none
        "arrowsprite \n");
    ASSERT_EQ(forgeKinds.size(), 1u);
    EXPECT_EQ(forgeKinds[0].rows, SpriteRows({"weapon Inside", "color # 1 1 1"}));
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].name, "Alpha");
    EXPECT_EQ(weapons[0].rows, SpriteRows({"oo"}));
    EXPECT_EQ(weapons[0].atk, 1);
    EXPECT_EQ(weapons[1].name, "Beta");
    EXPECT_EQ(weapons[1].rows, SpriteRows({"oo"}));
    EXPECT_TRUE(sameColor(weaponPal['#'], rgba(200, 0, 0)));
    ASSERT_EQ(arrowTypes.size(), 1u);
    EXPECT_EQ(takeWarnings(), std::vector<std::string>{"weapons.txt line 12: the name \" Beta\" begins with a blank, "
                                                       "which a save would lose; it is read as \"Beta\"."});
}

TEST_F(WeaponsFile, ArrowSpriteBlocksAddUpAndKeepReadingArrowTypes) {
    readWeaponsText(
        "color w 250 250 250\n"
        "arrowsprite\n"
        "T\n"
        "arrowtype 1 10 20 30 Bronze arrows\n"
        "weapon w\n"  // a row: 'w' and 'e' of it are drawn where the palette has them
        "\n"
        "arrowsprite\n"
        "..w\n"
        "arrowtype 4 40 50 60 Iron arrows\n");
    ASSERT_EQ(arrowTypes.size(), 2u);
    EXPECT_TRUE(weapons.empty());
    for (int i = 0; i < 2; i++) {
        const Icon& icon = arrowTypes[i].icon;
        EXPECT_TRUE(sameColor(cell(icon, 1, 1), arrowTypes[i].col));
        EXPECT_TRUE(sameColor(cell(icon, 1, 2), rgba(250, 250, 250)));  // "weapon w" row
        EXPECT_TRUE(sameColor(cell(icon, 3, 3), rgba(250, 250, 250)));  // the second block
    }
    EXPECT_TRUE(sameColor(arrowTypes[1].col, rgba(40, 50, 60)));
}

TEST_F(WeaponsFile, ForgeLineFields) {
    readWeaponsText(
        "forge axe_head 50 60 5 stab 2 3 mine junk chop staff 40\n\n"
        "forge bare\n\n"
        "forge broken 80 x 9 crush 5\n\n"
        "forge wand 10 10 3 cast 1 0 staff\n");
    ASSERT_EQ(forgeKinds.size(), 4u);
    const ForgeKind& a = forgeKinds[0];
    EXPECT_EQ(a.name, "axe_head");
    EXPECT_EQ(std::tie(a.atkPct, a.strPct, a.speed, a.anim, a.bars, a.lvlOff, a.magPct),
              std::make_tuple(50, 60, 5, (int)ANIM_STAB, 2, 3, 40));
    EXPECT_TRUE(a.mines && a.chops);
    const ForgeKind& b = forgeKinds[1];
    EXPECT_EQ(std::tie(b.atkPct, b.strPct, b.speed, b.anim, b.bars, b.lvlOff, b.magPct),
              std::make_tuple(100, 100, 4, (int)ANIM_SWING, 1, 0, 0));
    EXPECT_FALSE(b.mines || b.chops);
    // A malformed number reads as 0 and the rest of the line keeps its defaults.
    const ForgeKind& c = forgeKinds[2];
    EXPECT_EQ(std::tie(c.atkPct, c.strPct, c.speed, c.anim, c.bars), std::make_tuple(80, 0, 4, 0, 1));
    EXPECT_EQ(forgeKinds[3].magPct, 0);
}

TEST_F(WeaponsFile, WeaponFieldLines) {
    readWeaponsText(
        "weapon A\n"
        "from sword 10 20 30\n"
        "stats 5 6\n"
        "mine  -12abc\n"
        "chop x\n"
        "bow 3 20\n"
        "spec double 25   Twin  Fangs\n"
        "anim  stab\n"
        "\n"
        "weapon B\n"
        "from katana 300 20 30 40\n"
        "mine 7\n"
        "chop +2 and more\n"
        "anim lash\n"
        "\n"
        "weapon C\n"
        "from dagger 1 2 3 -1 5 5\n");
    ASSERT_EQ(weapons.size(), 3u);
    const Weapon& a = weapons[0];
    EXPECT_EQ(a.kindName, "sword");
    EXPECT_TRUE(sameColor(a.metalCol, rgba(10, 20, 30)));
    EXPECT_TRUE(sameColor(a.accentCol, ColorBrightness(rgba(10, 20, 30), 0.6f)));
    EXPECT_EQ(std::tie(a.atk, a.str, a.speed, a.mag), std::make_tuple(5, 6, 4, 0));
    EXPECT_EQ(a.mine, -12);
    EXPECT_EQ(a.chop, 0);
    EXPECT_EQ(std::tie(a.bowTier, a.rangedLevel), std::make_tuple(3, 20));
    EXPECT_EQ(a.specKey, "double");
    EXPECT_EQ(a.specCost, 25);
    EXPECT_EQ(a.specName, "Twin  Fangs");
    EXPECT_EQ(a.anim, ANIM_SWING);  // two blanks: the word is " stab"
    const Weapon& b = weapons[1];
    EXPECT_TRUE(sameColor(b.metalCol, rgba(44, 20, 30)));  // 300 keeps its low byte
    EXPECT_TRUE(sameColor(b.accentCol, rgba(40, 0, 0)));   // missing g2 and b2 read as 0
    EXPECT_EQ(b.mine, 7);
    EXPECT_EQ(b.chop, 2);
    EXPECT_EQ(b.anim, ANIM_LASH);
    EXPECT_TRUE(sameColor(weapons[2].accentCol, ColorBrightness(rgba(1, 2, 3), 0.6f)));
}

TEST_F(WeaponsFile, ColourLinesNeedAllFourFieldsAndTheLastWins) {
    readWeaponsText(
        "color a 1 2\n"
        "color b 1 2 3\n"
        "color b 4 5 6\n"
        "color  c 7 8 9\n");
    EXPECT_EQ(weaponPal.count('a'), 0u);
    EXPECT_TRUE(sameColor(weaponPal['b'], rgba(4, 5, 6)));
    EXPECT_TRUE(sameColor(weaponPal['c'], rgba(7, 8, 9)));
}

TEST_F(WeaponsFile, TheKindGivesAnimationPickaxePowerRowsAndMetalColours) {
    std::string kindRows = spriteText({{0, 0, '2'}, {15, 15, '4'}});
    // clang-format off
    readWeaponsText(
        "forge pick 40 40 5 stab 2 1 mine\n" + kindRows + "\n"
        "forge pick 1 1 1 crush 1 1\n\n"  // a second kind of the same name is never found
        "weapon Own anim\nfrom pick 10 20 30 1 2 3\nanim bogus\n\n"
        "weapon Kind anim\nfrom pick 10 20 30\nmine 0\nZZ\n\n"
        "weapon Own power\nfrom pick 10 20 30\nmine 5\n\n"
        "weapon Lost\nfrom nothing 10 20 30\nstats 1 1 1 1\nZZ\n");
    // clang-format on
    ASSERT_EQ(weapons.size(), 4u);
    EXPECT_EQ(forgeKindOf("pick"), 0);
    EXPECT_EQ(forgeKindOf("Pick"), -1);
    EXPECT_EQ(weapons[0].anim, ANIM_SWING);  // its own line wins, even with an unknown word
    EXPECT_EQ(weapons[1].anim, ANIM_STAB);
    EXPECT_EQ(weapons[0].mine, 3);
    EXPECT_EQ(weapons[1].mine, 3);  // "mine 0" is the same as none
    EXPECT_EQ(weapons[2].mine, 5);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(weapons[i].rows.size(), 16u);  // the kind's rows replace the weapon's own
        EXPECT_TRUE(sameColor(cell(weapons[i].icon, 1, 1), rgba(10, 20, 30)));
        EXPECT_EQ(weapons[i].atk, 0);  // stats never come from the kind
    }
    EXPECT_TRUE(sameColor(cell(weapons[0].icon, 16, 16), rgba(1, 2, 3)));
    // An unknown kind: no icon at all, and its rows stay as read.
    EXPECT_TRUE(iconEmpty(weapons[3].icon));
    EXPECT_EQ(weapons[3].rows, SpriteRows({"ZZ"}));
    EXPECT_EQ(weapons[3].mine, 0);
}

TEST_F(WeaponsFile, BowAndWhipColoursAreSampledFromTheirOwnIcon) {
    // Sprite positions one less than the icon cells the reader samples.
    std::string bow = spriteText({{11, 1, 'L'}, {5, 4, 'G'}, {13, 2, 'S'}, {8, 2, 'R'}});
    std::string sameRest = spriteText({{11, 1, 'L'}, {8, 2, 'L'}});
    std::string whip = spriteText({{10, 1, 'L'}, {5, 11, 'G'}});
    // clang-format off
    readWeaponsText(
        "color L 150 100 60\ncolor G 60 40 20\ncolor S 250 250 250\ncolor R 90 200 90\n"
        "forge frame 1 1 4 swing 1 0\n" + bow + "\n"
        "weapon Bow\nbow 2 1\n" + bow + "\n"
        "weapon Plain bow\nbow 1 1\n" + sameRest + "\n"
        "weapon Whip\nanim lash\n" + whip + "\n"
        "weapon Kind bow\nfrom frame 1 2 3\nbow 3 1\n");
    // clang-format on
    ASSERT_EQ(weapons.size(), 4u);
    const Weapon& b = weapons[0];
    EXPECT_TRUE(sameColor(b.partCol[0], rgba(150, 100, 60)));
    EXPECT_TRUE(sameColor(b.partCol[1], rgba(60, 40, 20)));
    EXPECT_TRUE(sameColor(b.partCol[2], rgba(250, 250, 250)));
    EXPECT_TRUE(sameColor(b.partCol[3], rgba(90, 200, 90)));
    // The arrow rest keeps its default when it has the limb's colour; an empty grip cell is
    // copied with full alpha.
    EXPECT_TRUE(sameColor(weapons[1].partCol[3], rgba(0, 0, 0, 0)));
    EXPECT_TRUE(sameColor(weapons[1].partCol[1], rgba(0, 0, 0, 255)));
    const Weapon& w = weapons[2];
    EXPECT_TRUE(sameColor(w.partCol[0], rgba(150, 100, 60)));
    EXPECT_TRUE(sameColor(w.partCol[1], rgba(60, 40, 20)));
    EXPECT_TRUE(sameColor(w.partCol[2], rgba(255, 255, 255)));
    // A bow drawn from a forge kind is not sampled.
    EXPECT_TRUE(sameColor(weapons[3].partCol[0], rgba(127, 106, 79)));
}

TEST_F(WeaponsFile, MagicWeaponsGlowInTheirTipColour) {
    // clang-format off
    readWeaponsText(
        "color g 40 220 120\n"
        "weapon Gem staff\nstats 0 0 4 5\n" + spriteText({{14, 0, 'g'}}) + "\n"
        "weapon Edge staff\nstats 0 0 4 5\n" + spriteText({{13, 0, 'g'}}) + "\n"  // (14, 0) is outline
        "weapon Bare staff\nstats 0 0 4 5\n" + spriteText({{1, 15, 'g'}}) + "\n"
        "weapon Gem sword\n" + spriteText({{14, 0, 'g'}}));
    // clang-format on
    ASSERT_EQ(weapons.size(), 4u);
    EXPECT_TRUE(sameColor(weapons[0].glow, rgba(40, 220, 120, 210)));
    EXPECT_TRUE(sameColor(weapons[1].glow, rgba(20, 14, 10, 210)));
    EXPECT_TRUE(sameColor(weapons[2].glow, rgba(255, 60, 70)));
    EXPECT_TRUE(sameColor(weapons[3].glow, rgba(255, 60, 70)));
}

TEST_F(WeaponsFile, WordsAndNames) {
    struct Case {
        const char* word;
        int anim;
    };
    // clang-format off
    for (Case c : {Case{"stab", ANIM_STAB}, {"crush", ANIM_CRUSH}, {"cast", ANIM_CAST}, {"shoot", ANIM_SHOOT},
                   {"lash", ANIM_LASH}, {"swing", ANIM_SWING}, {" stab", ANIM_SWING}, {"Stab", ANIM_SWING},
                   {"", ANIM_SWING}})
        EXPECT_EQ(animOf(c.word), c.anim) << c.word;
    // clang-format on
    EXPECT_EQ(kindName("war_ham_mer"), "war ham mer");
    EXPECT_EQ(kindName("sword"), "sword");
}

TEST_F(WeaponsFile, CarriageReturnsAreDroppedOncePerLine) {
    // A file saved with Windows line endings reads like the plain one: the "\r" alone is an
    // empty line and ends the block.
    readWeaponsText("color o 1 2 3\r\nweapon Crlf\r\nstats 1 2 3 4\r\noo\r\n\r\noo\r\nweapon Two\r\noo\r\r\n");
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].name, "Crlf");
    EXPECT_EQ(weapons[0].mag, 4);
    EXPECT_EQ(weapons[0].rows, SpriteRows({"oo"}));
    EXPECT_EQ(weapons[1].name, "Two");
    EXPECT_EQ(weapons[1].rows, SpriteRows({"oo\r"}));  // only one carriage return goes
    EXPECT_TRUE(sameColor(weaponPal['o'], rgba(1, 2, 3)));
}

// A special attack the game has no effect for is told as the weapons load, with the file and the
// line, like the reader's other warnings; the weapon keeps it (its special only spends the
// energy). Every keyword the game knows loads without a word.
TEST_F(WeaponsFile, AnUnknownSpecialAttackIsToldWhenTheWeaponsLoad) {
    std::string known;
    for (int k = 0; k < SPECIAL_ATTACK_COUNT; k++) {
        std::string key = specialKeyword((SpecialAttack)k);
        known += "weapon " + key + "\nspec " + key + " 25 Name\n";
    }
    readWeaponsText(known);
    EXPECT_EQ(weapons.size(), (size_t)SPECIAL_ATTACK_COUNT);
    EXPECT_TRUE(chat.empty());

    const struct {
        const char* spec;
        const char* key;
    } unknown[] = {{"spec zap 25 Zap", "zap"},
                   {"spec Double 25 Twin Fangs", "Double"},
                   {"spec 25 Fangs", "25"},
                   {"spec ", ""},
                   {"spec doubles 10 Twin", "doubles"}};
    for (const auto& c : unknown) {
        clearItemTables();
        chat.clear();
        readWeaponsText(std::string("weapon Alpha\nstats 1 2 3 4\n") + c.spec + "\noo\n");
        ASSERT_EQ(weapons.size(), 1u) << c.spec;
        EXPECT_EQ(weapons[0].specKey, c.key);
        std::string told = std::string("weapons.txt line 3: the special attack \"") + c.key +
                           "\" is none the game knows; using it only spends the energy.";
        ASSERT_EQ(chatTexts(), std::vector<std::string>{told}) << c.spec;
        EXPECT_TRUE(sameColor(chat[0].col, {170, 0, 0, 255}));
    }
}
