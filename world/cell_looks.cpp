// cell_looks.cpp -- the shimmer, spores and sparks of the cells in the window.
#include "world/cell_looks.h"

#include <cmath>

#include "content/metals.h"
#include "core/random.h"
#include "world/day_clock.h"
#include "world/map.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/skill_swings.h"
#include "world/view_window.h"

constexpr int MYTHIC_BLOOD_ORE = 6;  // the metal whose rock sparks

// Negative codes and codes past the tile table count as water too, so an unknown tile still gets
// the shimmer shade instead of indexing outside the table.
bool isWater(int code) { return code < 0 || code >= TILE_CODE_COUNT || code == TILE_WATER; }

// The wave runs across the map with time, so neighbouring cells differ in phase. The shade stays
// within −10..10 after the cast truncates toward zero.
int waterShade(int x, int z, float t) { return (int)(10 * std::sin(2 * t + 0.7f * x + 0.5f * z)); }

Color glowcapColour(int x, int z, float t) {
    // The lerp factor stays within 0..1. The per-cell phase 1.3x + z keeps neighbouring caps from
    // shifting colour in step.
    return ColorLerp({70, 160, 255, 255}, {200, 100, 255, 255}, 0.5f + 0.5f * std::sin(0.6f * t + 1.3f * x + z));
}

namespace {

void glowcapSpore(int x, int z, float X, float Z, float t) {
    bool night = dayTick >= NIGHTFALL;
    // Spores come only from NIGHTFALL onward, and even then only one call in 91 makes one.
    if (!night || rnd(0, 90) != 0) return;
    Part p;
    p.pos = {X, 0.5f, Z};
    p.vel.x = rnd(-20, 20) / 100.0f;
    p.vel.y = 2.5f;
    p.vel.z = rnd(-20, 20) / 100.0f;
    p.life = 0.8f;
    p.col = glowcapColour(x, z, t);
    parts.push_back(p);
}

void oreSpark(int i, float X, float Z) {
    // A rock with a depletion timer running, or of another metal, never sparks. For Mythic Blood
    // ore the chance is one in 9 per call.
    if (depleteT[i] > 0 || oreKind[i] != MYTHIC_BLOOD_ORE || rnd(0, 8) != 0) return;
    Part s;
    s.pos = {X + rnd(-30, 30) / 100.0f, 0.8f, Z};
    s.vel = {0, 1.6f, 0};
    s.life = 0.7f;
    s.col = MYTHIC_BLOOD_GLOW;
    parts.push_back(s);
}

}  // namespace

void stepCellLook(int x, int z, float clock) {
    int i = cellIdx(x, z);
    int tile = tileT[i];
    // Returning here skips both the water shade and any object effect on these tiles.
    if (tile == TILE_LAVA || tile == TILE_BOG || tile == TILE_BLOOD_RIVER) return;  // their own ground only
    if (isWater(tile)) shadeV[i] = waterShade(x, z, clock);
    const PlayerLooks& L = playerLooks;
    float X = x + 0.5f, Z = z + 0.5f;
    // The tree-hit shake is applied to whatever object stands on the struck cell, before the
    // object branch below uses X.
    if (x == L.treeHitX && z == L.treeHitZ) X += treeShake(L.treeHitT);
    if (objT[i] == OBJ_GLOWCAP_MUSHROOMS) {
        glowcapSpore(x, z, X, Z, clock);
    } else if (objT[i] == OBJ_ORE_ROCK) {
        // The rock shake is added only on the ore-rock branch, so a spark spawns over the rock's
        // shaken position.
        if (x == L.rockHitX && z == L.rockHitZ) X += rockShake(L.rockHitT);
        oreSpark(i, X, Z);
    }
}

void stepCellLooks(float clock, bool cinematic) {
    CellWindow w = cellWindow(P.tileX, P.tileZ, cinematic);
    // The window's bounds are half-open: x1 and z1 themselves are not visited.
    for (int x = w.x0; x < w.x1; x++)
        for (int z = w.z0; z < w.z1; z++) stepCellLook(x, z, clock);
}
