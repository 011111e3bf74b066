// skill_swings.cpp -- stroke timers, chips, leaves and shakes of woodcutting, mining and
// fishing.
//
// A timer that runs out in a long frame fires one stroke and restarts from its full interval; it
// never catches up on strokes it missed.
#include "world/skill_swings.h"

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "content/metals.h"
#include "core/random.h"
#include "world/map.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_looks.h"

namespace {

// A chip flying out of O with velocity (r1/50, r2/60, r3/50), drawn in that order.
void chip(Vector3 o, int upLo, int upHi, float life, Color col) {
    Part p;
    p.pos = o;
    p.vel.x = rnd(-100, 100) / 50.0f;
    p.vel.y = rnd(upLo, upHi) / 60.0f;
    p.vel.z = rnd(-100, 100) / 50.0f;
    p.life = life;
    p.col = col;
    parts.push_back(p);
}

// The point on the near side of the object in use, facing the player.
Vector3 strikePoint(float back, float y) {
    return {P.actionX + 0.5f - back * std::sin(P.yaw), y, P.actionZ + 0.5f - back * std::cos(P.yaw)};
}

void axeStroke() {
    PlayerLooks& L = playerLooks;
    L.chopSwingT = CHOP_INTERVAL;
    L.treeHitX = P.actionX;
    L.treeHitZ = P.actionZ;
    L.treeHitT = 0.3f;
    startSwing(SWING_TOOL);
    Vector3 o = strikePoint(0.3f, 0.75f);
    for (int i = 0; i < 4; i++) chip(o, 80, 180, 0.5f, {175, 130, 80, 255});
    if (rnd(0, 2) == 0) {  // now and then a leaf falls from the crown
        bool blood = onMap(P.actionX, P.actionZ) && objT[cellIdx(P.actionX, P.actionZ)] == OBJ_BLOODWOOD_TREE;
        Part leaf;
        leaf.pos = {P.actionX + 0.5f + rnd(-40, 40) / 100.0f, 2.0f, P.actionZ + 0.5f};
        leaf.vel = {rnd(-30, 30) / 100.0f, -0.4f, 0.2f};
        leaf.life = 1.2f;
        leaf.col = blood ? Color{190, 20, 30, 255} : Color{70, 120, 45, 255};
        parts.push_back(leaf);
    }
    sfx("chop", 0.12f);
}

Color rockMetal() {
    int m = onMap(P.actionX, P.actionZ) ? oreKind[cellIdx(P.actionX, P.actionZ)] : 0;
    return METALS[m >= 0 && m < METAL_COUNT ? m : 0].col;
}

void pickaxeStroke() {
    PlayerLooks& L = playerLooks;
    startSwing(SWING_TOOL);
    L.rockHitX = P.actionX;
    L.rockHitZ = P.actionZ;
    L.mineSwingT = MINE_INTERVAL;
    L.rockHitT = 0.25f;
    Vector3 o = strikePoint(0.35f, 0.5f);
    const Color colours[3] = {{255, 230, 150, 255}, rockMetal(), {120, 112, 105, 255}};  // sparks, ore, stone
    for (int i = 0; i < 6; i++) chip(o, 80, 200, 0.45f, colours[i % 3]);
    sfx("mine", 0.12f);
}

// Counts a stroke timer down while its skill runs and tells when the stroke is due; while the
// skill does not run the timer waits at its first value.
bool strokeDue(bool running, float& timer, float first, float dt) {
    if (!running) {
        timer = first;
        return false;
    }
    timer -= dt;
    return timer <= 0;
}

void rodCast() {
    playerLooks.fishCastT = CAST_INTERVAL;
    startSwing(SWING_CAST);
}

}  // namespace

float treeShake(float h) { return h > 0 ? 0.25f * h * std::sin(60 * h) : 0.0f; }
float rockShake(float h) { return h > 0 ? 0.12f * h * std::sin(70 * h) : 0.0f; }

void stepSkillSwings(float dt) {
    PlayerLooks& L = playerLooks;
    if (strokeDue(L.chopping && P.action == ACTION_CHOP, L.chopSwingT, CHOP_FIRST, dt)) axeStroke();
    if (strokeDue(L.mining && P.action == ACTION_MINE, L.mineSwingT, MINE_FIRST, dt)) pickaxeStroke();
    L.rockHitT = std::max(L.rockHitT - dt, 0.0f);
    if (strokeDue(L.fishing && P.action == ACTION_FISH, L.fishCastT, CAST_FIRST, dt)) rodCast();
    L.treeHitT = std::max(L.treeHitT - dt, 0.0f);
    bool toolStroke = L.toolSwing && (P.action == ACTION_CHOP || P.action == ACTION_MINE);
    L.swingAnim = std::max(L.swingAnim - (toolStroke ? 4.5f : 3.0f) * dt, 0.0f);
}
