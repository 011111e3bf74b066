// The icon baker: placement, outline, the diagonal shadow streak, the uploaded picture, and the
// metal-coloured variant.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/content/content_fixtures.h"

using SpriteBake = GameTest;

static const Color INK = {200, 10, 10, 255};

TEST_F(SpriteBake, OnePixelGetsOutlineAndAThreeWideShadowStreak) {
    Icon icon;
    bakeIcon({"#"}, {{'#', INK}}, icon);
    Icon want;
    want.px[1][1] = INK;
    for (auto [x, y] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}}) want.px[x][y] = OUTLINE_COLOUR;
    for (int k = 2; k < ICON_SIZE; k++) {
        want.px[k][k] = SHADOW_COLOUR;
        if (k + 1 < ICON_SIZE) want.px[k + 1][k] = want.px[k][k + 1] = SHADOW_COLOUR;
    }
    for (int x = 0; x < ICON_SIZE; x++)
        for (int y = 0; y < ICON_SIZE; y++)
            EXPECT_TRUE(sameColor(icon.px[x][y], want.px[x][y])) << "cell " << x << "," << y;
}

TEST_F(SpriteBake, PaletteDecidesWhatIsDrawn) {
    Palette pal = {{'#', INK}, {'o', rgba(10, 200, 10)}};
    Icon icon;
    // '.' has no entry, so it is empty; a colour cell next to another keeps its colour.
    bakeIcon({"#o.", "...", "..#"}, pal, icon);
    EXPECT_TRUE(sameColor(cell(icon, 1, 1), INK));
    EXPECT_TRUE(sameColor(cell(icon, 2, 1), rgba(10, 200, 10)));
    EXPECT_TRUE(sameColor(cell(icon, 3, 1), OUTLINE_COLOUR));
    // (0, 0) only touches a pixel diagonally and lies on no shadow streak; (4, 2) touches one
    // diagonally too, but the outline at (3, 1) streaks a shadow into it.
    EXPECT_EQ(cell(icon, 0, 0).a, 0);
    EXPECT_EQ(cell(icon, 4, 2).a, ICON_SHADOW);
    // (2, 2) is below a pixel: outline, not shadow; the shadow starts below-right of the outline.
    EXPECT_EQ(cell(icon, 2, 2).a, ICON_OUTLINE);
    // '.' with a palette entry is an ordinary colour.
    pal['.'] = rgba(1, 2, 3);
    bakeIcon({"#."}, pal, icon);
    EXPECT_TRUE(sameColor(cell(icon, 2, 1), rgba(1, 2, 3)));
}

TEST_F(SpriteBake, OnlySixteenRowsOfSixteenCharactersCount) {
    SpriteRows rows(17, std::string(16, '.'));
    rows[16] = "################";         // the 17th row
    rows[0] = std::string(16, '.') + "#";  // the 17th character
    Icon icon;
    bakeIcon(rows, {{'#', INK}}, icon);
    EXPECT_TRUE(iconEmpty(icon));
    // The last counted cell lands at icon(16, 16), outlined up to the border.
    rows[15] = std::string(15, '.') + "#";
    bakeIcon(rows, {{'#', INK}}, icon);
    EXPECT_TRUE(sameColor(cell(icon, 16, 16), INK));
    EXPECT_EQ(cell(icon, 17, 16).a, ICON_OUTLINE);
    EXPECT_EQ(cell(icon, 16, 17).a, ICON_OUTLINE);
    EXPECT_EQ(cell(icon, 17, 17).a, ICON_SHADOW);
}

TEST_F(SpriteBake, PictureShowsOutlineOpaqueAndKeepsShadow) {
    Icon icon;
    bakeIcon({"#"}, {{'#', INK}}, icon);
    Image img = iconImage(icon);
    ASSERT_EQ(img.width, ICON_SIZE);
    ASSERT_EQ(img.height, ICON_SIZE);
    EXPECT_TRUE(sameColor(GetImageColor(img, 1, 1), INK));
    EXPECT_TRUE(sameColor(GetImageColor(img, 0, 1), rgba(20, 14, 10, 255)));
    EXPECT_TRUE(sameColor(GetImageColor(img, 5, 5), SHADOW_COLOUR));
    EXPECT_EQ(GetImageColor(img, 9, 2).a, 0);
    EXPECT_EQ(cell(icon, 0, 1).a, ICON_OUTLINE);  // the icon itself keeps 254
    UnloadImage(img);
}

TEST_F(SpriteBake, WithoutAWindowNoTextureIsMade) {
    Icon icon;
    Texture2D tex = {};
    bakeSprite({"#"}, {{'#', INK}}, icon, tex);
    EXPECT_EQ(tex.id, 0u);
    EXPECT_TRUE(sameColor(cell(icon, 1, 1), INK));
}

TEST_F(SpriteBake, MetalColoursReplaceTheDigitsOfTheWeaponPalette) {
    weaponPal['1'] = rgba(9, 9, 9);
    weaponPal['5'] = rgba(0, 0, 255);
    Color col = {100, 60, 20, 255}, accent = {20, 240, 200, 255};
    Weapon w;
    w.rows = {"old"};
    bakeMetal(w, {"12345"}, col, accent);
    EXPECT_EQ(w.rows, SpriteRows({"12345"}));
    EXPECT_TRUE(sameColor(cell(w.icon, 1, 1), ColorBrightness(col, 0.35f)));
    EXPECT_TRUE(sameColor(cell(w.icon, 2, 1), col));
    EXPECT_TRUE(sameColor(cell(w.icon, 3, 1), ColorBrightness(col, -0.45f)));
    EXPECT_TRUE(sameColor(cell(w.icon, 4, 1), accent));
    EXPECT_TRUE(sameColor(cell(w.icon, 5, 1), rgba(0, 0, 255)));
    EXPECT_TRUE(sameColor(w.glow, rgba(255, 60, 70)));      // no magic, no glow change
    EXPECT_TRUE(sameColor(weaponPal['1'], rgba(9, 9, 9)));  // the file palette is untouched
    w.mag = 1;
    bakeMetal(w, {"2"}, col, accent);
    EXPECT_TRUE(sameColor(w.glow, rgba(20, 240, 200, 210)));
}
