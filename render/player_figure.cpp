// player_figure.cpp -- the player's figure, its pose record and its effects.
//
// PoseFx and the gear colours are built from nothing every frame; the particles the figure sheds
// are the frame step's (world/player_looks.h).
#include "render/player_figure.h"

#include <cmath>
#include <string>

#include "content/metals.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "render/colour.h"
#include "render/draw.h"
#include "render/figure_colours.h"
#include "world/map.h"
#include "world/player.h"
#include "world/player_looks.h"

namespace {

// The bag's best tool by power (the first of equal ones), if it beats the wielded weapon's.
const Weapon* bestTool(int Weapon::* power, const Weapon* wielded) {
    // Only bag items of kind ITEM_WEAPON whose id indexes weapons count. A tool with power 0 never
    // counts. The strict > keeps the first of equal tools.
    const Weapon* best = nullptr;
    for (const Item& it : inv) {
        if (it.kind != ITEM_WEAPON || it.id < 0 || it.id >= (int)weapons.size()) continue;
        const Weapon& w = weapons[it.id];
        if (w.*power > 0 && (!best || w.*power > best->*power)) best = &w;
    }
    int wieldedPower = wielded ? wielded->*power : 0;
    // A null wielded weapon counts as power 0. With a wielded power of 2, a bag tool of 3 is
    // returned, but a bag tool of 2 returns the wielded weapon, which may be null.
    return best && best->*power > wieldedPower ? best : wielded;
}

void feedingStream(float t) {
    if (P.action != ACTION_FEED || P.feedTicks <= 0) return;
    float sx = std::sin(P.yaw), cz = std::cos(P.yaw);
    for (int i = 0; i < 4; i++) {
        // Each drop falls from 1.1 to 0.3 twice a second. The four drops are spaced a quarter
        // cycle apart: at t = 0, f is 0, 0.25, 0.5 and 0.75.
        float f = std::fmod(2 * t + 0.25f * i, 1.0f);
        // The drops sit 0.5 ahead of the player along the yaw, with sin in x and cos in z.
        drawCube({P.pos.x + 0.5f * sx, 1.1f - 0.8f * f, P.pos.z + 0.5f * cz}, 0.05f, glowRgb(170, 0, 0));
    }
}

// Nets and cages need no rod.
bool rodSpot() {
    // A target cell off the map gives no rod, so the spotKind lookup never reads outside the grid.
    if (!onMap(P.actionX, P.actionZ)) return false;
    int kind = spotKind[cellIdx(P.actionX, P.actionZ)];
    return kind != SPOT_SHRIMP && kind != SPOT_LOBSTER;
}

void fishingRod(float t) {
    if (!playerLooks.fishing || P.action != ACTION_FISH || !rodSpot()) return;
    float s = std::sin(P.yaw), c = std::cos(P.yaw);
    // The hand sits 0.35 forward and 0.3 to the side. The tip is a further 1.1 forward at height
    // 1.6. The bobber is at the target cell's centre (+0.5), rising and falling 0.03 about -0.02.
    Vector3 H = {P.pos.x + 0.35f * s - 0.3f * c, 0.75f, P.pos.z + 0.35f * c + 0.3f * s};
    Vector3 T = {H.x + 1.1f * s, 1.6f, H.z + 1.1f * c};
    Vector3 B = {P.actionX + 0.5f, 0.03f * std::sin(3 * t) - 0.02f, P.actionZ + 0.5f};
    drawCylinderEx(H, T, 0.03f, 0.015f, 4, litRgb(120, 85, 50));
    drawLine3D(T, B, glowRgb(230, 230, 230));
    drawCube(B, 0.09f, glowRgb(220, 30, 30));
    drawBox({B.x, B.y + 0.07f, B.z}, 0.07f, 0.05f, 0.07f, glowRgb(255, 255, 255));
}

}  // namespace

void playerGearColours(Color gear[ARMOUR_SLOT_COUNT], float t) {
    for (int i = 0; i < ARMOUR_SLOT_COUNT; i++) {
        const Armour* a = wornAt(i);
        gear[i] = a ? lit(a->col) : NO_COLOUR;
        if (!a || a->tier != BLOOD_TIER) continue;
        // The pulse factor runs from 0 to 0.7, so a blood-tier piece never turns wholly to the
        // glow colour.
        gear[i] = ColorLerp(gear[i], MYTHIC_BLOOD_GLOW, 0.7f * (0.5f + 0.5f * std::sin(4 * t)));
    }
}

PoseFx buildPoseFx() {
    const PlayerLooks& L = playerLooks;
    PoseFx fx;
    const Weapon* w = held();
    bool toolAction = P.action == ACTION_CHOP || P.action == ACTION_MINE;
    // The checks go in order. The tool pose wins only when the looks say the tool is swinging.
    // Otherwise the smelting, firemaking and smithing poses apply, then the weapon's own pose, or
    // a slash for empty hands.
    if (L.toolSwing && toolAction) fx.mode = POSE_TOOL;
    else if (P.action == ACTION_SMELT || P.action == ACTION_FIREMAKE) fx.mode = POSE_STAB;
    else if (P.action == ACTION_SMITH) fx.mode = POSE_CRUSH;
    else fx.mode = w ? w->anim : POSE_SLASH;
    // The casting pose is dropped while woodcutting or mining, so the tool pose shows.
    fx.casting = L.casting && !toolAction;
    if (const Armour* shield = wornAt(SLOT_SHIELD)) {
        fx.kiteshield = shield->name.find("kiteshield") != std::string::npos;
        if (startsWith(shield->name, "Dragon")) fx.emblemCol = lit(GILT);
        if (shield->tome) fx.tomeCol = lit(shield->col);
    }
    // Aiming needs a bow (bowTier not 0), an attack on a target while standing still (empty path),
    // and no autocast.
    fx.aiming = w && w->bowTier != 0 && P.action == ACTION_ATTACK && P.target >= 0 && P.path.empty() && P.autocast < 0;
    fx.useT = L.useT;
    fx.drinking = L.drinking;
    fx.useCol = L.useCol;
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
    // weaponInHand rather than held, so a chopping or mining figure shows the bag's better axe or
    // pickaxe.
    drawHumanoid(P.pos, P.yaw, lit(PLAYER_BODY), lit({25, 20, 30, 255}), lit(PLAYER_SKIN), playerLooks.walkPhase, 1,
                 false, weaponInHand(), playerLooks.swingAnim, gear, &fx);
    feedingStream(t);
    fishingRod(t);
}
