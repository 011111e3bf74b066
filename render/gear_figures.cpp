// gear_figures.cpp -- voxel weapons and capes.
#include "render/gear_figures.h"

#include <cmath>

#include "core/palette.h"
#include "core/rec_clock.h"
#include "render/colour.h"
#include "render/draw.h"

namespace {

// The fractional part in 0..1, also for negative arguments (drips start half way at clock 0).
float wrap01(float v) {
    // std::fmod keeps the sign of v, so a negative remainder is lifted by 1: wrap01(-0.74) gives
    // -0.74 + 1 = 0.26.
    float u = std::fmod(v, 1.0f);
    return u < 0 ? u + 1.0f : u;
}

// Seven strips of height STRIP_H hang from CAPE_TOP, strip i centred at CAPE_TOP - 0.065 - STRIP_H
// * i, so strip 6 is centred at 0.175 and its 0.136-high box ends near HEM_Y, where the hem bar
// and hem effects sit.
constexpr float CAPE_TOP = 1.02f;
constexpr float STRIP_H = 0.13f;
constexpr float HEM_Y = CAPE_TOP - 7 * STRIP_H;  // 0.11

float stripWidth(int i) { return 0.5f + 0.12f * i / 6.0f; }

// Draws one strip's element pattern at zb, 0.022 behind the strip's centre, so the 0.01-deep
// pattern sticks out of the strip's back face at z - 0.02. Elements with no branch here draw
// nothing on the strips.
void stripEffect(int type, int i, float y, float z, float w, Color trim, float T) {
    float zb = z - 0.022f;
    if (type == ELEMENT_LAVA) {
        float x = 0.14f * std::sin(2.3f * i);
        Color vein = ColorLerp(trim, Color{255, 230, 90, 255}, (0.45f * std::sin(3.0f * T + 1.3f * i) + 0.55f) * 0.6f);
        drawBox({x, y, zb}, 0.03f, 0.117f, 0.01f, glow(vein));
        float cx = (i % 2 == 1) ? x - 0.05f : x + 0.05f;  // the wearer's right is -x
        drawBox({cx, y + 0.03f, zb}, 0.1f, 0.025f, 0.01f, glow(vein));
    } else if (type == ELEMENT_VOID) {
        for (int j = 0; j < 3; j++) {
            float x = std::sin(3.3f * j + 7.1f * i) * w * 0.4f;
            float sy = y + std::cos(2.1f * j + 5.3f * i) * 0.13f * 0.4f;
            float k = std::sin(3.0f * i + 4.0f * T + 5.0f * j) * 0.5f + 0.5f;
            float e = 0.02f + 0.015f * k;
            drawBox({x, sy, zb}, e, e, 0.01f, glow(ColorLerp(trim, PURE_WHITE, k)));
        }
    } else if (type == ELEMENT_FLAME && i >= 3) {
        // Only strips 3 to 6 glow, with alpha (i - 2) * 0.15 rising from 0.15 to 0.6 toward the
        // hem.
        drawBox({0, y, zb}, 0.9f * w, 0.13f, 0.01f, glow(ColorAlpha(trim, (i - 2) * 0.15f)));
    }
}

void hemEffect(int type, float z, float w6, Paint edge, Color trim, float T) {
    const float h = HEM_Y;
    switch (type) {
        case ELEMENT_FLAME:
            // Nine tongues; j % 2 is -1 for odd negative j, so odd tongues on both sides take the
            // edge paint. Each centre sits at h - 0.02 + v / 2, keeping its foot at h - 0.02 while
            // its height v flickers between 0.07 and 0.15.
            for (int j = -4; j <= 4; j++) {
                float v = std::fabs(std::sin(1.7f * j + 9.0f * T)) * 0.08f + 0.07f;
                Paint p = (j % 2 != 0) ? edge : glowRgb(255, 220, 80);
                drawBox({0.075f * j, h - 0.02f + v / 2, z - 0.01f}, 0.06f, v, 0.035f, p);
            }
            break;
        case ELEMENT_LAVA:
            for (int j = -2; j <= 2; j++) {
                // u sweeps from 0 to 1 and wraps, so each drip slides down 0.06 and lengthens by
                // 0.05 before restarting; the 0.37 per-drip offset staggers them.
                float u = wrap01(0.37f * j + 0.8f * T);
                drawBox({0.12f * j, h - 0.03f - 0.06f * u, z}, 0.035f, 0.03f + 0.05f * u, 0.035f,
                        glow(ColorLerp(trim, Color{255, 220, 80, 255}, u)));
            }
            break;
        case ELEMENT_WATER:
            drawBox({0, h - 0.025f, z}, w6, 0.025f, 0.045f, lit(ColorAlpha(Color{200, 240, 255, 255}, 0.7f)));
            break;
        case ELEMENT_BLOOD:
            for (int j = -3; j <= 3; j++) {
                float u = wrap01(0.29f * j + 0.6f * T);
                drawBox({0.09f * j, h - 0.03f - 0.08f * u, z}, 0.03f, 0.03f + 0.08f * u, 0.03f, litRgb(150, 0, 15));
            }
            break;
        case ELEMENT_FROST:
            for (int j = -4; j <= 4; j++) {
                float a = std::fabs(std::sin(2.7f * j)) * 0.06f + 0.05f;
                drawBox({0.075f * j, h - a / 2, z}, 0.035f, a, 0.035f, lit(ColorAlpha(trim, 0.9f)));
            }
            break;
        default: break;  // none, void and holy have no hem effect
    }
}

}  // namespace

Vector3 voxelCellPos(int column, int row, float s) { return {0.0f, (GRIP_ROW - row) * s, (column - GRIP_COLUMN) * s}; }

void drawVoxelWeapon(const Weapon& weapon, float s) {
    for (int c = 0; c < ICON_SIZE; c++) {
        for (int r = 0; r < ICON_SIZE; r++) {
            Color cell = weapon.icon.px[c][r];
            // Alpha 255 marks a sprite cell and 254 an outline cell; anything lower is skipped,
            // and the alpha is reset so outlines draw opaque.
            if (cell.a < 254) continue;
            float w = cell.a == 255 ? 1.6f * s : s;
            cell.a = 255;
            drawBox(voxelCellPos(c, r, s), w, s, s, lit(cell));
        }
    }
}

bool capeGlows(int type) {
    return type == ELEMENT_FLAME || type == ELEMENT_LAVA || type == ELEMENT_VOID || type == ELEMENT_HOLY;
}

// Each strip's z is the one above moved back by 0.012, plus a sway term growing with the index and
// |sin(sway)|, plus a ripple of amplitude 0.006 * (i + 1), so lower strips swing most. At T = 0
// and sway = 0, out[0] = -0.162 and out[1] is about -0.182.
void capeStripZ(float T, float sway, float out[7]) {
    float z = -0.15f;
    for (int i = 0; i < 7; i++) {
        z -= 0.006f * (i + 1) * std::sin(0.7f * i + 2.2f * T) + 0.012f + 0.012f * std::fabs(std::sin(sway)) * i;
        out[i] = z;
    }
}

void drawCape(Color main, Color trim, int type, float sway) {
    float T = (float)animTime();
    bool glowing = capeGlows(type);
    Paint edge = glowing ? glow(trim) : Paint(lit(trim));
    Paint claspMid = glowing ? glow(PURE_WHITE) : Paint(ColorBrightness(lit(trim), 0.4f));

    float zs[7];
    capeStripZ(T, sway, zs);
    for (int i = 0; i < 7; i++) {
        float y = CAPE_TOP - 0.065f - STRIP_H * i;
        float w = stripWidth(i);
        Color c = main;
        if (type == ELEMENT_WATER) {
            // A bright band sweeps down the cape: its centre fmod(0.7T, 1.4) - 0.2 runs from -0.2
            // to 1.2 in units of i / 6, so it enters above and leaves below; strips within 0.25 of
            // it brighten, by 0.8 at the centre.
            float band = std::fabs(i / 6.0f - (std::fmod(0.7f * T, 1.4f) - 0.2f));
            c = ColorLerp(main, Color{235, 250, 255, 255}, std::fmax(0.0f, 1.0f - band * 4.0f) * 0.8f);
        }
        drawBox({0, y, zs[i]}, w, 0.136f, 0.04f, c);
        drawBox({-w / 2, y, zs[i]}, 0.035f, 0.136f, 0.046f, edge);
        drawBox({w / 2, y, zs[i]}, 0.035f, 0.136f, 0.046f, edge);
        stripEffect(type, i, y, zs[i], w, trim, T);
    }
    float z6 = zs[6];
    drawBox({0, HEM_Y, z6}, stripWidth(6) + 0.03f, 0.04f, 0.05f, edge);

    drawBox({0, 1.04f, -0.12f}, 0.56f, 0.2f, 0.07f, ColorBrightness(main, -0.2f));
    drawBox({0, 1.1f, -0.12f}, 0.58f, 0.04f, 0.075f, edge);
    drawBox({0, 0.76f, -0.216f}, 0.12f, 0.12f, 0.01f, edge);
    drawBox({0, 0.76f, -0.221f}, 0.05f, 0.05f, 0.01f, claspMid);

    hemEffect(type, z6, stripWidth(6), edge, trim, T);
}
