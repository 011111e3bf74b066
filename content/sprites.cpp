// sprites.cpp -- the icon baker, the texture upload and the metal-coloured variant.
#include "content/sprites.h"

#include <string>

#include "core/palette.h"

// A sprite pixel (x, y) lands in icon cell (x + 1, y + 1); a sprite has at most 16 by 16.
constexpr int SPRITE_MAX = 16;

void bakeIcon(const SpriteRows& rows, const Palette& pal, Icon& icon) {
    icon = Icon{};
    for (int y = 0; y < (int)rows.size() && y < SPRITE_MAX; y++) {
        const std::string& row = rows[y];
        for (int x = 0; x < (int)row.size() && x < SPRITE_MAX; x++) {
            auto it = pal.find(row[x]);
            if (it != pal.end()) icon.px[x + 1][y + 1] = it->second;
        }
    }

    // Outline: every cell that is not a sprite pixel but touches one on a side. Judged on the
    // sprite alone, so the outline does not grow outlines of its own.
    Icon out = icon;
    for (int x = 0; x < ICON_SIZE; x++) {
        for (int y = 0; y < ICON_SIZE; y++) {
            if (icon.px[x][y].a == ICON_PIXEL) continue;
            bool touches = (x + 1 < ICON_SIZE && icon.px[x + 1][y].a == ICON_PIXEL) ||
                           (x > 0 && icon.px[x - 1][y].a == ICON_PIXEL) ||
                           (y + 1 < ICON_SIZE && icon.px[x][y + 1].a == ICON_PIXEL) ||
                           (y > 0 && icon.px[x][y - 1].a == ICON_PIXEL);
            if (touches) out.px[x][y] = OUTLINE_COLOUR;
        }
    }

    // Shadow: an empty cell below-right of anything non-empty darkens. Shadow cells made earlier
    // in the pass count as non-empty, so each shadow runs on diagonally to the edge.
    for (int y = 1; y < ICON_SIZE; y++)
        for (int x = 1; x < ICON_SIZE; x++)
            if (out.px[x][y].a == 0 && out.px[x - 1][y - 1].a > 0) out.px[x][y] = SHADOW_COLOUR;

    icon = out;
}

Image iconImage(const Icon& icon) {
    Image img = GenImageColor(ICON_SIZE, ICON_SIZE, NO_COLOUR);
    for (int x = 0; x < ICON_SIZE; x++) {
        for (int y = 0; y < ICON_SIZE; y++) {
            Color c = icon.px[x][y];
            if (c.a == ICON_OUTLINE) c.a = 255;
            ImageDrawPixel(&img, x, y, c);
        }
    }
    return img;
}

Texture2D iconTexture(const Icon& icon) {
    if (!IsWindowReady()) return Texture2D{};
    Image img = iconImage(icon);
    Texture2D tex = LoadTextureFromImage(img);
    UnloadImage(img);
    return tex;
}

void bakeSprite(const SpriteRows& rows, const Palette& pal, Icon& icon, Texture2D& tex) {
    bakeIcon(rows, pal, icon);
    tex = iconTexture(icon);
}

void bakeMetal(Weapon& w, const SpriteRows& rows, Color col, Color accent) {
    Palette pal = weaponPal;
    pal['1'] = ColorBrightness(col, 0.35f);
    pal['2'] = col;
    pal['3'] = ColorBrightness(col, -0.45f);
    pal['4'] = accent;
    w.rows = rows;
    bakeSprite(rows, pal, w.icon, w.tex);
    if (w.mag > 0) w.glow = Color{accent.r, accent.g, accent.b, 210};
}
