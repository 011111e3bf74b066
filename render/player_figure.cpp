// player_figure.cpp -- the player's figure, its pose record and its effects.
//
// PoseFx and the gear colours are built from nothing every frame; only the particles they shed
// outlive the frame.
#include "render/player_figure.h"

#include <cmath>

#include "content/possessions.h"
#include "core/random.h"
#include "render/colour.h"
#include "render/draw.h"
#include "world/map.h"
#include "world/particles.h"
#include "world/player.h"

namespace {

void addPart(Vector3 pos, Vector3 vel, float life, Color col) { parts.push_back({pos, vel, life, col}); }

// One draw in hundredths; a fixed value takes no draw.
float hundredths(int lo, int hi) { return (lo == hi ? lo : rnd(lo, hi)) / 100.0f; }

// A cape's emitter, in hundredths: spreads are +- around the emission point, ranges lo..hi.
enum CapeColour { CAPE_FIXED, CAPE_TRIM, CAPE_GOLD_OR_TRIM };
struct CapeEmitter {
    int chance;  // one in chance per frame
    int px, pyLo, pyHi, pz;
    int vx, vyLo, vyHi, vz;
    int lifeLo, lifeHi;
    int colour;  // CapeColour
    Color col;
};

const CapeEmitter CAPE_EMITTERS[8] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CAPE_FIXED, {0, 0, 0, 0}},                          // none
    {3, 25, 15, 60, 10, 30, 250, 350, 30, 30, 50, CAPE_GOLD_OR_TRIM, {255, 220, 80, 255}},  // flame
    {6, 25, 15, 30, 0, 0, -50, -50, 0, 40, 40, CAPE_FIXED, {255, 120, 20, 255}},           // lava
    {7, 25, 15, 40, 0, 0, 0, 0, 0, 45, 45, CAPE_FIXED, {170, 230, 255, 255}},              // water
    {5, 30, 20, 100, 15, 20, 300, 400, 20, 30, 60, CAPE_TRIM, {0, 0, 0, 0}},               // void
    {8, 25, 10, 20, 0, 0, 0, 0, 0, 40, 40, CAPE_FIXED, {150, 0, 15, 255}},                 // blood
    {7, 40, 60, 130, 30, 20, 150, 250, 20, 50, 80, CAPE_FIXED, {240, 250, 255, 255}},      // frost
    {6, 30, 30, 110, 20, 0, 250, 330, 0, 30, 50, CAPE_TRIM, {0, 0, 0, 0}},                 // holy
};

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The bag's best tool by power (the first of equal ones), if it beats the wielded weapon's.
const Weapon* bestTool(int Weapon::*power, const Weapon* wielded) {
    const Weapon* best = nullptr;
    for (const Item& it : inv) {
        if (it.kind != ITEM_WEAPON || it.id < 0 || it.id >= (int)weapons.size()) continue;
        const Weapon& w = weapons[it.id];
        if (w.*power > 0 && (!best || w.*power > best->*power)) best = &w;
    }
    int wieldedPower = wielded ? wielded->*power : 0;
    return best && best->*power > wieldedPower ? best : wielded;
}

void eatingCrumbs() {
    if (P.drinking || P.useT <= 0.4f || P.useT >= 0.7f) return;
    if (rnd(0, 3) != 0) return;
    Vector3 pos = {P.pos.x + 0.2f * std::sin(P.yaw), 1.1f, P.pos.z + 0.2f * std::cos(P.yaw)};
    float vx = rnd(-50, 50) / 100.0f;
    float vz = rnd(-50, 50) / 100.0f;
    addPart(pos, {vx, 0.5f, vz}, 0.5f, lit(P.useCol));
}

void feedingStream(float t) {
    if (P.action != ACTION_FEED || P.feedTicks <= 0) return;
    float sx = std::sin(P.yaw), cz = std::cos(P.yaw);
    for (int i = 0; i < 4; i++) {
        float f = std::fmod(2 * t + 0.25f * i, 1.0f);
        drawCube({P.pos.x + 0.5f * sx, 1.1f - 0.8f * f, P.pos.z + 0.5f * cz}, 0.05f, glowRgb(170, 0, 0));
    }
}

// Nets and cages need no rod.
bool rodSpot() {
    if (!onMap(P.actionX, P.actionZ)) return false;
    int kind = spotKind[cellIdx(P.actionX, P.actionZ)];
    return kind != SPOT_SHRIMP && kind != SPOT_LOBSTER;
}

void fishingRod(float t) {
    if (!P.fishing || P.action != ACTION_FISH || !rodSpot()) return;
    float s = std::sin(P.yaw), c = std::cos(P.yaw);
    Vector3 H = {P.pos.x + 0.35f * s - 0.3f * c, 0.75f, P.pos.z + 0.35f * c + 0.3f * s};
    Vector3 T = {H.x + 1.1f * s, 1.6f, H.z + 1.1f * c};
    Vector3 B = {P.actionX + 0.5f, 0.03f * std::sin(3 * t) - 0.02f, P.actionZ + 0.5f};
    drawCylinderEx(H, T, 0.03f, 0.015f, 4, litRgb(120, 85, 50));
    drawLine(T, B, glowRgb(230, 230, 230));
    drawCube(B, 0.09f, glowRgb(220, 30, 30));
    drawBox({B.x, B.y + 0.07f, B.z}, 0.07f, 0.05f, 0.07f, glowRgb(255, 255, 255));
}

}  // namespace

void playerGearColours(Color gear[ARMOUR_SLOT_COUNT], float t) {
    for (int i = 0; i < ARMOUR_SLOT_COUNT; i++) {
        const Armour* a = wornAt(i);
        gear[i] = a ? lit(a->col) : Color{0, 0, 0, 0};
        if (!a || a->tier != BLOOD_TIER) continue;
        gear[i] = ColorLerp(gear[i], {255, 40, 70, 255}, 0.7f * (0.5f + 0.5f * std::sin(4 * t)));
        if (rnd(0, 40) == 0) {
            float dx = rnd(-25, 25) / 100.0f;
            float dy = rnd(0, 80) / 100.0f;
            addPart({P.pos.x + dx, 0.5f + dy, P.pos.z}, {0, -0.6f, 0}, 0.5f, {200, 0, 30, 255});
        }
    }
}

PoseFx buildPoseFx() {
    PoseFx fx;
    const Weapon* w = held();
    bool toolAction = P.action == ACTION_CHOP || P.action == ACTION_MINE;
    if (P.toolSwing && toolAction) fx.mode = POSE_TOOL;
    else if (P.action == ACTION_SMELT || P.action == ACTION_FIREMAKE) fx.mode = POSE_STAB;
    else if (P.action == ACTION_SMITH) fx.mode = POSE_CRUSH;
    else fx.mode = w ? w->anim : POSE_SLASH;
    fx.casting = P.casting && !toolAction;
    if (const Armour* shield = wornAt(SLOT_SHIELD)) {
        fx.kiteshield = shield->name.find("kiteshield") != std::string::npos;
        if (startsWith(shield->name, "Dragon")) fx.emblemCol = lit({225, 185, 60, 255});
        if (shield->tome) fx.tomeCol = lit(shield->col);
    }
    fx.aiming = w && w->bowTier != 0 && P.action == ACTION_ATTACK && P.target >= 0 && P.path.empty() && P.autocast < 0;
    fx.useT = P.useT;
    fx.drinking = P.drinking;
    fx.useCol = P.useCol;
    for (int i = 0; i < ARMOUR_SLOT_COUNT; i++) {
        const Armour* a = wornAt(i);
        if (a && a->robe) fx.robeCol[i] = lit(a->trim);
    }
    if (const Armour* cape = wornAt(SLOT_CAPE)) {
        fx.capeTrim = cape->trim;
        fx.capeKind = cape->element;
    }
    return fx;
}

void capeParticles(int element, Color trim) {
    if (element <= ELEMENT_NONE || element > ELEMENT_HOLY) return;
    const CapeEmitter& e = CAPE_EMITTERS[element];
    if (rnd(0, e.chance - 1) != 0) return;
    float ex = P.pos.x - 0.3f * std::sin(P.yaw), ez = P.pos.z - 0.3f * std::cos(P.yaw);
    Part p;
    p.pos.x = ex + hundredths(-e.px, e.px);
    p.pos.y = hundredths(e.pyLo, e.pyHi);
    p.pos.z = ez + hundredths(-e.pz, e.pz);
    p.vel.x = hundredths(-e.vx, e.vx);
    p.vel.y = hundredths(e.vyLo, e.vyHi);
    p.vel.z = hundredths(-e.vz, e.vz);
    p.life = hundredths(e.lifeLo, e.lifeHi);
    if (e.colour == CAPE_FIXED) p.col = e.col;
    else if (e.colour == CAPE_TRIM) p.col = trim;
    else p.col = rnd(0, 1) == 0 ? e.col : trim;
    parts.push_back(p);
}

const Weapon* weaponInHand() {
    const Weapon* w = held();
    if (P.action == ACTION_CHOP) return bestTool(&Weapon::chop, w);
    if (P.action == ACTION_MINE) return bestTool(&Weapon::mine, w);
    return w;
}

void drawPlayerFigure(float t) {
    Color gear[ARMOUR_SLOT_COUNT];
    playerGearColours(gear, t);
    PoseFx fx = buildPoseFx();
    if (wornAt(SLOT_CAPE)) capeParticles(fx.capeKind, fx.capeTrim);
    drawHumanoid(P.pos, P.yaw, lit({55, 10, 22, 255}), lit({25, 20, 30, 255}), lit({225, 220, 232, 255}), P.walkPhase, 1,
                 false, weaponInHand(), P.swingAnim, gear, &fx);
    eatingCrumbs();
    feedingStream(t);
    fishingRod(t);
}
