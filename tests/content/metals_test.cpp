// The metal gear: the order and indices of the generated ores, bars and weapons, their names,
// texts, values and stats, the metal specials and the four lookups.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <stdlib.h>  // mkdtemp

#include "tests/content/content_fixtures.h"

using MetalGear = GameTest;

// Three forge kinds and one weapon and one misc item of the files before the metal gear.
static void smallContent() {
    // Forge kinds keep file order: katana 0, battle_axe 1, pickaxe 2. Only battle_axe has chop,
    // and only pickaxe has mine and a staff percentage, which is what the per-metal checks in
    // ForgedStats depend on.
    readWeaponsText(
        "color 9 9 9 9\n"
        "forge katana 110 100 4 swing 2 4\n22\n\n"
        "forge battle_axe 30 0 5 crush 3 7 chop\n2\n\n"
        "forge pickaxe 100 100 5 stab 2 1 mine staff 50\n2\n\n"
        "weapon Bone dagger\nstats 4 3 3 0\n99\n");
    // The oresprite and barsprite rows are shared by every generated ore and bar; the file defines
    // its own '5' so the ore test can show that the generated grey replaces it.
    readItemsText("color 5 1 1 1\noresprite\n1256\nbarsprite\n34\njunk 3 Pebble\n");
}

TEST_F(MetalGear, OresBarsThenWeaponsInMetalOrder) {
    smallContent();
    // The sizes before forging are the offsets where the generated entries start: ores and bars go
    // after the M file items, forged weapons after the F file weapons.
    const int M = (int)miscs.size(), F = (int)weapons.size(), K = (int)forgeKinds.size();
    ASSERT_EQ(std::tie(M, F, K), std::make_tuple(1, 1, 3));
    forgeAll();
    // Each metal adds one ore and one bar, 14 miscs in all, and one weapon per forge kind, 7 x 3 =
    // 21 weapons.
    ASSERT_EQ(miscs.size(), 1u + 14);
    ASSERT_EQ(weapons.size(), 1u + 21);
    for (int m = 0; m < METAL_COUNT; m++) {
        // Ore and bar alternate per metal: with M = 1, metal 2 has its ore at 5 and its bar at 6.
        EXPECT_EQ(oreItem[m], M + 2 * m);
        EXPECT_EQ(barItem[m], M + 2 * m + 1);
        EXPECT_EQ(miscs[oreItem[m]].name, std::string(METALS[m].name) + " ore");
        EXPECT_EQ(miscs[barItem[m]].name, std::string(METALS[m].name) + " bar");
        for (int k = 0; k < K; k++) {
            // Weapons are grouped by metal, then by kind. Metal 2's battle axe (k = 1) sits at F +
            // 2*3 + 1 = F + 7.
            EXPECT_EQ(metalWeapon(m, k), F + m * K + k);
            EXPECT_EQ(weapons[F + m * K + k].metal, m);
            EXPECT_EQ(weapons[F + m * K + k].forgeKind, k);
        }
    }
    // The underscore in the kind name battle_axe becomes a blank in the forged weapon's name.
    EXPECT_EQ(weapons[F + 7].name, "Rockcreek battle axe");  // metal 2, kind 1
    EXPECT_EQ(weapons[F + 2 * K].name, "Rockcreek katana");
}

TEST_F(MetalGear, OreAndBarTextsValuesAndColours) {
    smallContent();
    forgeAll();
    ASSERT_GE(oreItem[0], 0);
    const Misc& ore = miscs[oreItem[0]];
    EXPECT_EQ(ore.examine, "A lump of Oxidite ore. Smelt it at a furnace. (Smithing 1)");
    EXPECT_EQ(ore.value, 6);
    EXPECT_FALSE(ore.food);
    EXPECT_EQ(std::tie(ore.heal, ore.blood), std::make_tuple(0, 0));
    EXPECT_EQ(ore.rows, SpriteRows({"1256"}));
    Color col = METALS[0].col;
    // Icon cells 1 to 4 follow the sprite row "1256". '1' gets the metal colour at 0.4 brightness,
    // '2' gets the metal colour itself, and '5' and '6' get fixed greys.
    EXPECT_TRUE(sameColor(cell(ore.icon, 1, 1), ColorBrightness(col, 0.4f)));
    EXPECT_TRUE(sameColor(cell(ore.icon, 2, 1), col));
    EXPECT_TRUE(sameColor(cell(ore.icon, 3, 1), rgba(95, 88, 82)));  // over the file's '5'
    EXPECT_TRUE(sameColor(cell(ore.icon, 4, 1), rgba(60, 55, 52)));
    ASSERT_GE(barItem[6], 0);
    const Misc& bar = miscs[barItem[6]];
    EXPECT_EQ(bar.examine, "A bar of Mythic Blood. Hammer it into shape at an anvil.");
    EXPECT_EQ(bar.value, 1800);
    // In the bar row "34", '3' gets the metal colour darkened by 0.45 and '4' gets the metal's
    // accent colour.
    EXPECT_TRUE(sameColor(cell(bar.icon, 1, 1), ColorBrightness(METALS[6].col, -0.45f)));
    EXPECT_TRUE(sameColor(cell(bar.icon, 2, 1), METALS[6].accent));
    EXPECT_EQ(miscs[oreItem[6]].examine, "A lump of Mythic Blood ore. Smelt it at a furnace. (Smithing 88)");
}

TEST_F(MetalGear, ForgedStats) {
    smallContent();
    // Fixed here because smallContent puts one weapon and three forge kinds ahead of the forged
    // weapons.
    const int F = 1, K = 3;
    forgeAll();
    auto forged = [&](int m, int k) -> const Weapon& { return weapons[F + m * K + k]; };
    // Katana 110 / 100: Oxidite (mult 5) 5 / 5, Mythic Blood (38) 41 / 38.
    EXPECT_EQ(std::tie(forged(0, 0).atk, forged(0, 0).str), std::make_tuple(5, 5));
    EXPECT_EQ(std::tie(forged(6, 0).atk, forged(6, 0).str), std::make_tuple(41, 38));
    // 30 percent: 150 is below 200, so Oxidite gets 1; Ramphose 270 / 100 = 2. 0 percent gives 1.
    EXPECT_EQ(forged(0, 1).atk, 1);
    EXPECT_EQ(forged(1, 1).atk, 2);
    EXPECT_EQ(forged(0, 1).str, 1);
    // A percentage of 0 still gives 1, whatever the multiplier.
    EXPECT_EQ(metalStat(0, 38), 1);
    // Chop levels of the battle axe, indexed by metal. The pickaxe's mine level is just the metal
    // index plus one.
    const int chops[METAL_COUNT] = {1, 1, 2, 3, 3, 4, 5};
    for (int m = 0; m < METAL_COUNT; m++) {
        EXPECT_EQ(forged(m, 1).chop, chops[m]);
        EXPECT_EQ(forged(m, 2).mine, m + 1);
        // The katana has no chop, mine or staff, so all three stay 0 for every metal.
        EXPECT_EQ(forged(m, 0).chop + forged(m, 0).mine + forged(m, 0).mag, 0);
        // The staff percentage 50 goes through the same metalStat as attack and strength.
        EXPECT_EQ(forged(m, 2).mag, metalStat(50, METALS[m].mult));
        // Only the kind with a staff percentage glows in the metal's accent at alpha 210; the
        // others keep the default glow.
        EXPECT_TRUE(
            sameColor(forged(m, 2).glow, Color{METALS[m].accent.r, METALS[m].accent.g, METALS[m].accent.b, 210}));
        EXPECT_TRUE(sameColor(forged(m, 0).glow, rgba(255, 60, 70)));
        // Speed and animation are copied from the forge line: battle_axe gives speed 5 and crush.
        EXPECT_EQ(forged(m, 1).speed, 5);
        EXPECT_EQ(forged(m, 1).anim, ANIM_CRUSH);
        EXPECT_TRUE(sameColor(cell(forged(m, 0).icon, 1, 1), METALS[m].col));
    }
    // Forged weapons leave kindName and metalCol unset and get no bow tier.
    const Weapon& w = forged(3, 0);
    EXPECT_TRUE(w.kindName.empty());
    EXPECT_TRUE(sameColor(w.metalCol, rgba(0, 0, 0, 0)));
    EXPECT_EQ(std::tie(w.bowTier, w.rangedLevel), std::make_tuple(0, 1));
}

// Specials are found by metal and by the kind name exactly as the file spells it. war_hammer
// matches none of them, so its weapons get an empty key, cost 0 and no special name.
TEST_F(MetalGear, SpecialsMatchTheKindNameAsWritten) {
    readWeaponsText(
        "forge katana 100 100 4 swing 1 0\n\n"
        "forge battleaxe 100 100 4 swing 1 0\n\n"
        "forge war_hammer 100 100 4 crush 1 0\n\n");  // the specials spell it "warhammer"
    forgeAll();
    // Gives "key/cost/name" for the first weapon with that exact name, or "missing" if none has
    // it.
    auto spec = [](const std::string& name) {
        for (const Weapon& w : weapons)
            if (w.name == name) return w.specKey + "/" + std::to_string(w.specCost) + "/" + w.specName;
        return std::string("missing");
    };
    EXPECT_EQ(spec("Rubidian katana"), "frost/50/Rubid Frost");
    EXPECT_EQ(spec("Bloodstone katana"), "clones/50/Bloodstone Phantoms");
    EXPECT_EQ(spec("Mythic Blood katana"), "bloodtide/50/Mythic Tide");
    EXPECT_EQ(spec("Mythic Blood battleaxe"), "bloodtide/55/Mythic Deluge");
    // A metal with no special for a kind shows the empty form "/0/".
    EXPECT_EQ(spec("Oxidite katana"), "/0/");
    EXPECT_EQ(spec("Obsidian war hammer"), "/0/");
}

TEST_F(MetalGear, Lookups) {
    smallContent();
    int pebble = findMisc("Pebble");
    // Before forgeAll runs, every metal lookup gives -1, including for a valid misc index.
    EXPECT_EQ(metalOfOre(pebble), -1);  // nothing forged yet
    EXPECT_EQ(metalOfOre(-1), -1);
    EXPECT_EQ(metalWeapon(0, 0), -1);
    // The Rubidian tier comes first, so its platebody is armour 0. Metal 3 finds it by the piece
    // name; metal 0 finds nothing, the piece name is matched case and all, and 7 is past the last
    // metal.
    readArmourText("tier Rubidian 185 35 85 18 45\ntier Bronze 1 1 1 1 1\npiece body 10 platebody\n");
    forgeAll();
    for (int m = 0; m < METAL_COUNT; m++) {
        EXPECT_EQ(metalOfOre(oreItem[m]), m);
        EXPECT_EQ(metalOfBar(barItem[m]), m);
        // Ore and bar lookups are kept apart: an ore index is never taken as a bar, nor a bar as
        // an ore.
        EXPECT_EQ(metalOfOre(barItem[m]), -1);
        EXPECT_EQ(metalOfBar(oreItem[m]), -1);
    }
    EXPECT_EQ(metalOfOre(pebble), -1);
    EXPECT_EQ(metalArmour(3, "platebody"), 0);
    EXPECT_EQ(metalArmour(0, "platebody"), -1);
    EXPECT_EQ(metalArmour(3, "Platebody"), -1);
    EXPECT_EQ(metalArmour(7, "platebody"), -1);
    // The weapons file's own weapons keep metal -1 and are never found.
    EXPECT_EQ(metalWeapon(-1, -1), -1);
    EXPECT_EQ(weapons[metalWeapon(0, 0)].name, "Oxidite katana");
}

// An empty folder as the working directory shows what forgeAll still builds when no content file
// exists.
TEST_F(MetalGear, MissingFilesLeaveOnlyTheOresAndBars) {
    namespace fs = std::filesystem;
    std::string cwd = GetWorkingDirectory();
    // A folder of this run's own: another run beside it removes its own, never this one.
    std::string made = (fs::temp_directory_path() / "umbravale_no_content.XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so the string's own buffer is passed and ends up
    // holding the made path.
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    fs::path empty = made;
    ASSERT_TRUE(ChangeDirectory(empty.string().c_str()));
    loadWeapons();
    loadArmour();
    loadItems();
    forgeAll();
    // The old directory is restored before the folder is removed, so the process never works
    // inside a deleted folder.
    ChangeDirectory(cwd.c_str());
    fs::remove_all(empty);
    EXPECT_EQ(takeWarnings(),
              (std::vector<std::string>{
                  "The content file weapons.txt is missing, so the game has no weapons and arrows.",
                  "The content file armour.txt is missing, so the game has no armour.",
                  "The content file items.txt is missing, so the game has no food, potions and other items."}));
    EXPECT_TRUE(weapons.empty());
    EXPECT_TRUE(forgeKinds.empty() && arrowTypes.empty() && weaponPal.empty());
    EXPECT_TRUE(armours.empty());
    EXPECT_TRUE(potions.empty() && itemPal.empty());
    // Only the 14 generated ores and bars remain. Oxidite bar is index 1 because Oxidite's ore
    // comes first.
    ASSERT_EQ(miscs.size(), 14u);
    EXPECT_EQ(findMisc("Bread"), -1);
    EXPECT_EQ(findMisc("Oxidite bar"), 1);
    // With no items file there are no ore rows and no coins block, so these icons stay empty.
    EXPECT_TRUE(iconEmpty(miscs[0].icon));
    EXPECT_TRUE(iconEmpty(coinIcon));
}
