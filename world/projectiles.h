// projectiles.h -- arrows and spell bolts in flight, and the two short-lived ground effects that
// landings and special attacks leave behind: expanding rings and lightning columns.
//
// Once per frame the frame step moves the projectiles (and lands those that arrive), and the pass
// draws them: a projectile is drawn at its target in the frame it lands, and removed by the next
// step. The step needs no window.
#pragma once

#include <vector>

#include "core/palette.h"
#include "raylib.h"

struct Proj {
    Vector3 pos = {0, 0, 0};  // launch point
    int npc = 0;              // index into npcs of the target
    int dmg = 0;              // rolled at launch; 0 = a miss
    int kind = 0;             // 0 and up: index into spells; below 0: ~arrow type index
    float t = 0.0f;           // below 0 waiting, 0..1 flying, 1 and up landed
    bool landed = false;      // landed this frame: drawn once more, then removed
    Vector3 sparks[3] = {};   // a storm bolt's sparks round its head this frame (0.15 at most)
};

struct Ring {
    Vector3 pos = {0, 0, 0};
    float t = 0.0f;  // grows by 2.2 per second; removed at 1
    float radius = 0.0f;
    Color col = NO_COLOUR;
};

constexpr int BOLT_KINKS = 8;  // the lightning column's bends between the sky and the ground

struct Bolt {
    Vector3 pos = {0, 0, 0};
    float life = 0.0f;  // seconds left
    Color col = NO_COLOUR;
    Vector2 kinks[BOLT_KINKS] = {};  // this frame's sideways offsets (x, z) of the bends, 0.35 at most
};

extern std::vector<Proj> projs;
extern std::vector<Ring> rings;
extern std::vector<Bolt> bolts;

// Where a projectile is now, following its target's drawn position (arrows arc 0.35 high,
// spells 0.6); u is the flight progress.
Vector3 projPoint(const Proj& p, float u);

// Advances every projectile present at the call by dt seconds, lands the arrived ones in launch
// order and marks them landed, and emits the spells' head particles. Projectiles marked by an
// earlier step are removed first, so none lands twice.
void stepProjectiles(float dt);

// Removes the projectiles that landed, keeping the order of the others.
void removeLandedProjectiles();

// Whether any projectile is still on its way (waiting or flying; one that landed is not).
bool projectilesInFlight();

// Whether the pass draws the projectile: it has set off and its target is a character.
bool projectileShown(const Proj& p);

// The frame's scatter of every shown storm bolt's sparks, in list order.
void scatterStormSparks();

// The arrival of one projectile at its target.
void landProj(const Proj& p);

void resetProjectiles();
