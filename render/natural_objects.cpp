// natural_objects.cpp -- trees, hedges and bushes, the volcano and its cave, rocks, reeds,
// glowcaps, palms and cacti, and the stumps of felled trees.
//
// Sizes and placements that differ from cell to cell come from small formulas of the column and
// row, so neighbours differ while every cell looks the same from frame to frame.
#include <algorithm>
#include <cmath>

#include "render/object_shapes.h"
#include "render/world_objects_draw.h"
#include "world/day_clock.h"
#include "world/gathering.h"
#include "world/map.h"

namespace {

// Used by bloodGeyser, where sin(PI_F * f) makes each droplet rise and fall back once as f runs 0
// to 1.
constexpr float PI_F = 3.14159265f;

void tree(const CellAt& c) {
    c.cyl(0, 0.12f, 0.16f, 0.9f, 6, litRgb(85, 60, 35));
    c.cyl(0.6f, 0, 0.6f, 1.5f, 7, c.shaded(40, 80, 35));
    c.cyl(1.3f, 0, 0.42f, 1.0f, 7, c.shaded(48, 92, 40));
}

void deadTree(const CellAt& c) {
    Paint p = litRgb(70, 60, 55);
    c.cyl(0, 0.08f, 0.15f, 1.7f, 5, p);
    c.box(0.2f, 1.2f, 0, 0.4f, 0.06f, 0.06f, p);
    c.box(-0.15f, 1.45f, 0.1f, 0.06f, 0.06f, 0.35f, p);
}

void hedge(const CellAt& c, int x, int z) {
    wallBlock(c, x, z, 0.9f, c.shaded(35, 75, 30));
    c.box(0, 0.92f, 0, 0.9f, 0.06f, 0.9f, litRgb(50, 95, 40));
}

void roseBush(const CellAt& c, int x) {
    c.box(0, 0.35f, 0, 0.7f, 0.7f, 0.7f, litRgb(40, 80, 35));
    Paint rose = litRgb(190, 15, 35);
    for (int i = 0; i < 6; i++) {
        Vector2 p = onSquare(0.33f, 1.05f * i + x);  // each rose stands out of the bush's side
        c.box(p.x, 0.4f + 0.12f * (i % 3), p.y, 0.12f, 0.12f, 0.12f, rose);
    }
}

// The rim glow's green channel swings 100 ± 40, so 60 to 140, three radians per unit of t. Eight
// smoke puffs are spaced 0.125 apart in phase, so one leaves about every 0.42 units of t. Each
// rises from y = 5 to 9, grows from 0.5 to 1.9 across and fades from alpha 150 to 0 before it
// wraps back to the bottom.
void mountCinder(const CellAt& c, float t) {
    c.cyl(0, 1.2f, 3.2f, 4.5f, 12, litRgb(55, 45, 42));
    c.cyl(4.5f, 1.0f, 1.2f, 0.4f, 12, litRgb(45, 36, 34));
    c.cyl(4.6f, 0.9f, 0.9f, 0.32f, 12, glowRgb(255, (int)(100 + 40 * std::sin(3 * t)), 10));
    for (int i = 0; i < 8; i++) {
        float f = frac(0.3f * t + 0.125f * i);
        float s = 0.5f + 1.4f * f;
        c.box(f * std::sin(2.1f * i + 0.4f * t), 5 + 4 * f, 0.6f * f, s, s, s,
              glowRgb(70, 65, 65, (int)(150 * (1 - f))));
    }
}

void caveMouth(const CellAt& c, float t) {
    c.box(0, 0.9f, 0.2f, 1.4f, 1.8f, 0.4f, litRgb(45, 36, 34));
    c.box(0, 0.65f, -0.02f, 0.9f, 1.3f, 0.1f, glowRgb(255, (int)(90 + 30 * std::sin(4 * t)), 10));
}

void volcanicRock(const CellAt& c, int x, int z) {
    int h1 = 7 * x + 13 * z;
    if (tileT[cellIdx(x, z)] == TILE_CAVE_FLOOR) {  // inside the mountain it is a cave wall
        float H = 1.6f + 0.25f * (h1 % 5);
        c.box(0, H / 2, 0, 1, H, 1, c.shaded(55, 42, 38));
        return;
    }
    float H = 0.45f + 0.12f * (h1 % 4);
    Paint body = c.shaded(60, 52, 50);
    c.box(0, H / 2, 0, 0.9f, H, 0.85f, body);
    // The top slab is the body colour lightened by 12%, and the thin dark slab below sits at
    // ground level under the rock.
    c.box(0.1f, H + 0.08f, -0.05f, 0.55f, 0.18f, 0.5f, ColorBrightness(body.col, 0.12f));
    c.box(0, 0.03f, 0, 1, 0.06f, 1, litRgb(35, 25, 22));
}

void bloodthornBush(const CellAt& c, int x, float t, bool full) {
    c.box(0, 0.4f, 0, 0.8f, 0.8f, 0.8f, full ? litRgb(70, 30, 35) : litRgb(60, 45, 40));
    Paint thorn = litRgb(40, 25, 20);
    Paint drop = glowRgb(200, 10, 30);
    for (int i = 0; i < 8; i++) {
        float a = 0.8f * i + x;
        Vector2 s = onSquare(0.4f, a), d = onSquare(0.42f, a);  // on the body's side, the drip just off it
        c.box(s.x, 0.3f + 0.15f * (i % 4), s.y, 0.06f, 0.2f, 0.06f, thorn);
        if (full) c.box(d.x, 0.7f - 0.6f * frac(0.8f * t + 0.3f * i), d.y, 0.05f, 0.08f, 0.05f, drop);
    }
}

void bloodGeyser(const CellAt& c, float t, bool full) {
    c.cyl(0, 0.25f, 0.45f, 0.35f, 8, litRgb(60, 40, 38));
    if (!full) return;
    for (int i = 0; i < 10; i++) {
        float f = frac(1.4f * t + 0.1f * i);
        float a = 2.4f * i;
        c.box(0.3f * f * std::sin(a), 0.35f + 1.4f * std::sin(PI_F * f), 0.3f * f * std::cos(a), 0.08f, 0.12f, 0.08f,
              glowRgb(220, 20 + 4 * i, 40));
    }
}

// The sphere calls take world coordinates, so they add c.X and c.Z themselves, unlike c.box and
// c.cyl.
void oak(const CellAt& c) {
    c.cyl(0, 0.18f, 0.24f, 1.1f, 7, litRgb(90, 62, 35));
    drawSphere({c.X, 1.55f, c.Z}, 0.75f, 5, 7, c.shaded(55, 95, 35));
    drawSphere({c.X + 0.3f, 1.35f, c.Z + 0.2f}, 0.45f, 4, 6, c.shaded(62, 105, 40));
}

// The eight fronds are about 45 degrees apart on a ring of radius 0.55. They sway only along x, at
// most 0.05, and the cell column in the phase keeps neighbouring willows out of step.
void willow(const CellAt& c, int x, float t) {
    c.cyl(0, 0.14f, 0.2f, 1.4f, 6, litRgb(80, 70, 45));
    drawSphere({c.X, 1.6f, c.Z}, 0.55f, 4, 6, litRgb(80, 120, 55));
    Paint frond = litRgb(95, 140, 60);
    for (int i = 0; i < 8; i++) {
        float a = 0.785f * i;
        float w = 0.05f * std::sin(1.2f * t + i + x);
        c.box(0.55f * std::cos(a) + w, 1.0f, 0.55f * std::sin(a), 0.08f, 1.2f, 0.08f, frond);
    }
}

void bloodwoodTree(const CellAt& c, int x, float t) {
    c.cyl(0, 0.14f, 0.2f, 1.2f, 6, litRgb(50, 25, 25));
    c.cyl(0.9f, 0, 0.7f, 1.4f, 7, litRgb(140, 15, 25));
    c.cyl(1.6f, 0, 0.5f, 1.0f, 7, litRgb(175, 25, 35));
    // The leaf's fall phase is offset by 0.3 per column, and it drops from height 2.0 to the
    // ground in 2.5 units of t.
    float f = frac(0.4f * t + 0.3f * x);
    // The leaf falls past the lower crown's rim, so the crown never hides it on the way down.
    c.box(0.5f * std::sin(x + t), 2.0f - 2 * f, 0.7f, 0.08f, 0.02f, 0.08f, glowRgb(200, 20, 30));
}

void reeds(const CellAt& c, int x, float t) {
    Paint stalk = litRgb(100, 115, 55), head = litRgb(95, 60, 35);
    for (int i = 0; i < 7; i++) {
        float w = 0.06f * std::sin(1.8f * t + 0.9f * i + x);
        // The stalks step from -0.16 to 0.16 in z as 37i % 5 varies: i = 0 gives -0.16, i = 1
        // gives 0 and i = 2 gives 0.16. The heads on odd stalks sway 1.5 times as far as the
        // stalk's sway.
        float dz = 0.08f * ((37 * i % 5) - 2);
        c.box(-0.3f + 0.1f * i + w, 0.5f, dz, 0.04f, 1.0f, 0.04f, stalk);
        if (i % 2 == 1) c.box(-0.3f + 0.1f * i + 1.5f * w, 1.02f, dz, 0.07f, 0.18f, 0.07f, head);
    }
}

// At night b is 1, so ColorBrightness by 0 leaves the cap colour as is. By day b is 0.55, which
// darkens the cap by 45% and drops the shine alpha from 102 to 56. For non-negative cells the
// three mushrooms sit within ±0.3 of the centre and shrink in cap width as they grow taller.
void glowcaps(const CellAt& c, int x, int z, float t) {
    bool night = !isDay();
    Color g = glowcapColour(x, z, t);
    float b = glowcapBrightness(night);
    Paint cap = glow(ColorBrightness(g, b - 1.0f));
    Paint shine = litRgb(255, 255, 255, (int)(0.4f * b * 255));
    Paint stem = litRgb(220, 215, 200);
    for (int k = 0; k < 3; k++) {
        float H = 0.2f + 0.12f * k;
        float dx = 0.1f * (((7 * x + 53 * k) % 7) - 3), dz = 0.1f * (((5 * z + 29 * k) % 7) - 3);
        float w = 0.24f - 0.04f * k;
        c.box(dx, H / 2, dz, 0.06f, H, 0.06f, stem);
        c.box(dx, H + 0.04f, dz, w, 0.08f, w, cap);
        c.box(dx, H - 0.013f, dz, 0.16f, 0.02f, 0.16f, shine);  // the glow hangs just under the cap
    }
}

void palmTree(const CellAt& c, int x, int z, float t) {
    // L runs 0.12 to 0.24 by cell; for example x = 1, z = 1 gives 10 % 5 = 0 and L = 0.12. The
    // trunk curves as 0.08·L·i², so at the top (i = 6) it leans 0.35 to 0.69 out in x, plus the
    // sway.
    float L = 0.12f + 0.03f * ((7 * x + 3 * z) % 5);
    float w = 0.04f * std::sin(1.3f * t + x);
    Vector3 prev = {c.X, 0, c.Z};
    Paint light = litRgb(120, 90, 55), dark = litRgb(100, 72, 45);
    for (int i = 1; i <= 6; i++) {
        Vector3 p = {c.X + 0.08f * L * i * i + 0.3f * i * w, 0.45f * i, c.Z};
        drawCylinderEx(prev, p, 0.13f - 0.008f * i, 0.12f - 0.008f * i, 6, i % 2 == 1 ? light : dark);
        prev = p;
    }
    // The fronds start from T.x, which follows the bent top, but use c.Z directly; this is the
    // same value because the trunk bends only in x.
    Vector3 T = prev;  // the top, at height 2.7
    Paint inner = litRgb(60, 140, 50), outer = litRgb(75, 160, 60);
    for (int j = 0; j < 7; j++) {
        float a = 0.9f * j + 3 * w;
        float ca = std::cos(a), sa = std::sin(a);
        Vector3 I = {T.x + 0.6f * ca, 2.85f, c.Z + 0.6f * sa};
        Vector3 O = {T.x + 1.25f * ca, 2.35f, c.Z + 1.25f * sa};
        drawCylinderEx(T, I, 0.09f, 0.07f, 4, inner);
        drawCylinderEx(I, O, 0.07f, 0.01f, 4, outer);
    }
    Paint nut = litRgb(95, 70, 35);
    for (int k = 0; k < 3; k++)
        drawSphere({T.x + 0.15f * std::cos(2.1f * k), 2.58f, c.Z + 0.15f * std::sin(2.1f * k)}, 0.09f, 16, 16, nut);
}

void cactus(const CellAt& c, int x, int z) {
    // The height steps 1.3, 1.55, 1.8 or 2.05 by cell. The pink flower shows on cells where (x +
    // z) % 3 is 0.
    float H = 1.3f + 0.25f * ((5 * x + 11 * z) % 4);
    Paint G = litRgb(70, 130, 60);
    c.box(0, H / 2, 0, 0.3f, H, 0.3f, G);
    c.box(0.06f, H / 2, 0, 0.04f, H, 0.31f, litRgb(90, 150, 70));
    c.box(-0.28f, 0.45f * H, 0, 0.3f, 0.18f, 0.2f, G);
    c.box(-0.38f, 0.62f * H, 0, 0.18f, 0.45f, 0.2f, G);
    c.box(0.26f, 0.6f * H, 0, 0.25f, 0.16f, 0.2f, G);
    c.box(0.34f, 0.75f * H, 0, 0.16f, 0.35f, 0.18f, G);
    if ((x + z) % 3 == 0) c.box(0, H + 0.05f, 0, 0.14f, 0.1f, 0.14f, litRgb(235, 90, 140));
}

}  // namespace

// A stump is drawn only for a tree whose deplete timer is still running, so a felled tree shows a
// stump until it counts down.
bool showsStump(int code, int depleteT) { return isTree(code) && depleteT > 0; }

void drawStump(int code, float X, float Z) {
    // Bloodwood stumps get a red bark; every other tree gets brown bark with the same pale cut
    // ring on top.
    Paint bark = code == OBJ_BLOODWOOD_TREE ? litRgb(110, 30, 30) : litRgb(95, 68, 40);
    drawCylinder({X, 0, Z}, 0.2f, 0.24f, 0.25f, 7, bark);
    drawCylinder({X, 0.25f, Z}, 0.19f, 0.19f, 0.01f, 7, litRgb(185, 150, 100));
}

// glowcaps uses this factor both to shade the cap and to set the shine's alpha.
float glowcapBrightness(bool night) { return night ? 1.0f : 0.55f; }

// full is true once the cell's deplete timer is at zero or below, and only the bloodthorn bush and
// the blood geyser use it. A false return means the code is not handled here and nothing was
// drawn.
bool drawNaturalObject(int code, int x, int z, float X, float Z, float t) {
    int i = cellIdx(x, z);
    CellAt c{X, Z, shadeV[i]};
    bool full = depleteT[i] <= 0;
    switch (code) {
        case OBJ_TREE: tree(c); return true;
        case OBJ_DEAD_TREE: deadTree(c); return true;
        case OBJ_HEDGE: hedge(c, x, z); return true;
        case OBJ_ROSE_BUSH: roseBush(c, x); return true;
        case OBJ_MOUNT_CINDER: mountCinder(c, t); return true;
        case OBJ_CAVE_MOUTH: caveMouth(c, t); return true;
        case OBJ_VOLCANIC_ROCK: volcanicRock(c, x, z); return true;
        case OBJ_BLOODTHORN_BUSH: bloodthornBush(c, x, t, full); return true;
        case OBJ_BLOOD_GEYSER: bloodGeyser(c, t, full); return true;
        case OBJ_OAK: oak(c); return true;
        case OBJ_WILLOW: willow(c, x, t); return true;
        case OBJ_BLOODWOOD_TREE: bloodwoodTree(c, x, t); return true;
        case OBJ_REEDS: reeds(c, x, t); return true;
        case OBJ_GLOWCAP_MUSHROOMS: glowcaps(c, x, z, t); return true;
        case OBJ_PALM_TREE: palmTree(c, x, z, t); return true;
        case OBJ_CACTUS: cactus(c, x, z); return true;
        default: return false;
    }
}
