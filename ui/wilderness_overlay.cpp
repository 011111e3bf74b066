// wilderness_overlay.cpp -- the red vignette and the skull badge of the wilderness.
#include "ui/wilderness_overlay.h"

#include <algorithm>
#include <cmath>

#include "core/chat.h"
#include "core/draw2d.h"
#include "raylib.h"
#include "world/player.h"
#include "world/regions.h"
#include "world/spells.h"

int wildHudLevel(int x, int z) { return wildLevel(x, z); }

// The strength rises linearly from 0.4 toward 1.0 and stops at level 30: level 1 gives 0.42, level
// 15 gives 0.5 × 0.6 + 0.4 = 0.7, and level 30 or deeper gives 1.0.
float wildStrength(int level) { return std::min(level / 30.0f, 1.0f) * 0.6f + 0.4f; }

// Ring alpha falls by 6 per ring inward and is scaled by the level's strength. At level 30, ring 0
// is 40 and ring 5 is 10. At level 15, ring 0 is (int)(40 × 0.7) = 28.
int wildVignetteAlpha(int level, int ring) { return (int)((40 - 6 * ring) * wildStrength(level)); }

// The pupils pulse between alpha 50 and 250, a full cycle every 2π/4 ≈ 1.57 seconds of t.
int wildPupilAlpha(float t) { return (int)(150 + 100 * std::sin(4 * t)); }

void drawWildHud(int x, int h, float t) {
    int level = wildHudLevel(P.tileX, P.tileZ);
    // Outside the wilderness the level is 0 or less, and nothing at all is drawn, not even the
    // blocked-teleport line.
    if (level <= 0) return;
    for (int i = 0; i < 6; i++) {
        // Each ring is inset 6 px on every side, so its width and height shrink by 12 per ring.
        // With 6 px lines, the six rings tile a 36 px band inward from the view's edge without
        // gaps.
        Rectangle r = {6.0f * i, 6.0f * i, (float)(x - 12 * i), (float)(h - 12 * i)};
        drawRectangleLinesEx(r, 6, {150, 0, 0, (unsigned char)wildVignetteAlpha(level, i)});
    }
    const Color bone = {235, 225, 205, 255};
    // The badge is anchored to the view's lower right corner, and every skull part below is placed
    // relative to x and h.
    int cx = x - 70, cy = h - 230;
    drawCircle(cx, cy, 16, bone);
    drawRectangle(x - 78, h - 220, 16, 10, bone);
    Color pupil = {255, 0, 0, (unsigned char)wildPupilAlpha(t)};
    for (int ex : {x - 76, x - 64}) {
        drawCircle(ex, h - 231, 5, BLACK_TEXT);
        drawCircle(ex, h - 231, 2, pupil);
    }
    drawTriangle({(float)cx, h - 227.0f}, {cx - 2.0f, h - 222.0f}, {cx + 2.0f, h - 222.0f}, BLACK_TEXT);
    for (int tx : {x - 75, x - 70, x - 65}) drawLine(tx, h - 218, tx, h - 211, BLACK_TEXT);
    const char* label = TextFormat("Level: %d", level);
    int w = MeasureText(label, 18);
    // The label is drawn twice: a black copy one pixel right and down as a shadow, then the gold
    // text over it.
    drawText(label, cx - w / 2 + 1, h - 205, 18, BLACK_TEXT);
    drawText(label, cx - w / 2, h - 206, 18, {255, 220, 80, 255});
    if (teleportBlockedAt(P.tileX, P.tileZ)) {
        const char* blocked = "No teleports";
        txt(blocked, cx - MeasureText(blocked, 12) / 2, h - 186, 12, {255, 90, 90, 255});
    }
}
