// plain_world.cpp -- the plain world pass.
#include "shell/plain_world.h"

#include <algorithm>
#include <cstdlib>

#include "content/possessions.h"
#include "render/colour.h"
#include "render/creatures.h"
#include "render/draw.h"
#include "render/humanoid.h"
#include "render/world_figures.h"
#include "render/particles.h"
#include "world/effects_update.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/projectiles.h"

// One flat colour per tile code.
static const Color TILE_COLS[TILE_CODE_COUNT] = {
    {62, 110, 48, 255},   {150, 128, 92, 255}, {40, 70, 140, 255},  {110, 110, 115, 255}, {110, 84, 56, 255},
    {140, 136, 128, 255}, {120, 92, 60, 255},  {44, 78, 38, 255},   {104, 100, 96, 255},  {74, 70, 68, 255},
    {70, 62, 58, 255},    {220, 80, 20, 255},  {130, 96, 60, 255},  {58, 80, 50, 255},    {52, 60, 40, 255},
    {214, 190, 130, 255}, {196, 164, 110, 255}, {236, 240, 246, 255}, {170, 210, 236, 255}, {40, 110, 44, 255},
    {56, 54, 62, 255},    {150, 64, 44, 255},  {140, 14, 24, 255},  {128, 124, 116, 255},
};

// Both drawGround and drawCharacters use this distance, so the drawn square is up to 45 by 45
// cells (22 on either side of the player's cell, plus that cell), and fewer at the map's edges.
static const int VIEW = 22;  // cells drawn on each side of the player

// Tiles of these codes keep their shaded colour without lit(), so they stay bright whatever the
// light level.
static bool glowingTile(int code) { return code == TILE_LAVA || code == TILE_BLOOD_RIVER; }

static void drawGround(int px, int pz) {
    // The bounds are clipped to the map: with the player at x 3 the columns run from 0 to 25.
    for (int x = std::max(0, px - VIEW); x <= std::min(MAP_W - 1, px + VIEW); x++)
        for (int z = std::max(0, pz - VIEW); z <= std::min(MAP_H - 1, pz + VIEW); z++) {
            int i = cellIdx(x, z);
            // Clamping stops an out-of-range tile code from reading past TILE_COLS; such a code
            // takes the colour at the nearer end of the table instead.
            int code = std::clamp(tileT[i], 0, TILE_CODE_COUNT - 1);
            Color c = shadeC(TILE_COLS[code], shadeV[i]);
            DrawPlane({x + 0.5f, 0.0f, z + 0.5f}, {1.0f, 1.0f}, glowingTile(code) ? c : lit(c));
            // Only cells that hold an object and are blocked get a block; its shade is (objT * 7)
            // % 40 - 20, so object code 5 gives 35 - 20 = 15.
            if (objT[i] != OBJ_NONE && blocked[i])
                DrawCube({x + 0.5f, 0.3f, z + 0.5f}, 0.8f, 0.6f, 0.8f, lit(shadeC({96, 84, 70, 255}, (objT[i] * 7) % 40 - 20)));
        }
}

static void drawCharacters(int px, int pz, float clock) {
    for (const NPC& n : npcs) {
        if (!n.alive || std::abs(n.tileX - px) > VIEW || std::abs(n.tileZ - pz) > VIEW) continue;
        // A character with no figure of its own is drawn as a plain cylinder in its colour.
        if (!drawFigureOf(figureCallOf(n), clock)) DrawCylinder(n.pos, 0.3f, 0.3f, 1.4f, 8, lit(n.colour));
    }
}

static void drawPlayer() {
    // Slots with nothing worn keep a zeroed colour.
    Color gear[ARMOUR_SLOT_COUNT] = {};
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++)
        if (const Armour* a = wornAt(s)) gear[s] = lit(a->col);
    const Weapon* w = held();
    drawHumanoid(P.pos, P.yaw, lit({90, 20, 30, 255}), lit({40, 30, 40, 255}), lit({220, 210, 215, 255}), P.walkPhase, 1,
                 false, w, P.swingAnim, gear, nullptr);
}

void drawPlainWorld(const Camera3D& cam, float dt, float clock) {
    (void)cam;
    drawGround(P.tileX, P.tileZ);
    drawCharacters(P.tileX, P.tileZ, clock);
    // Particles are stepped after the characters and before the player; the phantom is stepped
    // only while it is active.
    stepParticles(dt);
    drawPlayer();
    stepProjectiles(dt);
    stepSpecFx(dt);
    if (phantom.active) stepPhantom(dt, clock);
}
