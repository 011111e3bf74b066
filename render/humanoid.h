// humanoid.h -- the one figure every person is drawn with, the player included: legs, torso,
// arms and head from boxes, posed by the walk cycle or an attack stroke, dressed in worn armour
// and holding the wielded weapon, a shield or tome, food or a potion, with the worn cape.
//
// Local frame: one unit per cell, y up, feet at y = 0, facing +z; the right (weapon) arm is at
// x = -0.29, the left (shield) arm at x = +0.29.
#pragma once

#include "content/items.h"
#include "core/palette.h"
#include "raylib.h"

// The stroke of the weapon arm: the same numbers as WeaponAnim, plus the tool.
enum PoseMode : int {
    POSE_SLASH = 0,
    POSE_STAB = 1,
    POSE_CRUSH = 2,
    POSE_CAST = 3,
    POSE_TOOL = 4,
    POSE_SHOOT = 5,
    POSE_LASH = 6,
};

// The player's pose and effect record, built by the frame loop each frame. A colour with alpha 0
// counts as absent.
struct PoseFx {
    int mode = POSE_SLASH;
    bool casting = false;   // forces POSE_CAST
    float useT = 0.0f;      // eat or drink timer, 1 at use falling to 0
    bool drinking = false;  // a bottle (else food) in the shield hand
    Color useCol = PURE_WHITE;
    Color robeCol[ARMOUR_SLOT_COUNT] = {};  // robe trim per worn slot (lit); slots 0..2 are read
    Color tomeCol = NO_COLOUR;              // lit
    Color capeTrim = NO_COLOUR;             // unlit
    int capeKind = ELEMENT_NONE;
    bool aiming = false;
    bool kiteshield = false;
    Color emblemCol = NO_COLOUR;  // alpha 0: the default red cross
};

// An arm's turn: yaw about +y, then pitch about +x (negative raises the arm forward), in
// degrees; shoulderZ moves the shoulder joint forward.
struct ArmPose {
    float yaw = 0.0f;
    float pitch = 0.0f;
    float shoulderZ = 0.0f;
};

// 1 - (1 - t)^2 with t clamped to 0..1.
float easeOut(float t);

// a*u + b*v.
Vector3 blend2(Vector3 a, float u, Vector3 b, float v);

// The weapon arm: the stroke of mode while attack is above 0, else the aim, else the walk swing.
// Modes above 6 pose as POSE_CAST.
ArmPose weaponArmPose(int mode, float attack, bool aiming, float walk);
// The shield arm, given the weapon arm's pose (the bow hand follows it); useT above 0 raises it
// to the mouth.
ArmPose shieldArmPose(int mode, float attack, bool aiming, float walk, float useT, ArmPose weaponArm);

// How far the bow string is drawn (0..1) at stroke progress p, shooting or aiming.
float bowDraw(bool shooting, float p);

// The point of the whip's lash i (1..16) at stroke progress p; cracking while a lash stroke runs.
Vector3 whipPoint(int i, bool cracking, float p, float T);

// Draws one figure. weapon, gear (9 colours by ArmourSlot, already lit) and fx may be null;
// colours are already lit by the caller. Leaves the matrix stack as it found it.
void drawHumanoid(Vector3 pos, float yaw, Color body, Color legs, Color skin, float walk, int kind, bool lying,
                  const Weapon* weapon, float attack, const Color* gear, const PoseFx* fx);
