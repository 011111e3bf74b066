// projectiles.h -- arrows and spell bolts in flight, and the two short-lived ground effects that
// landings and special attacks leave behind: expanding rings and lightning columns.
//
// Once per frame in the 3D pass the projectiles are stepped (moved, and landed when they arrive),
// drawn, and those that landed are removed: a projectile is drawn at its target in the frame it
// lands. The step needs no window.
#pragma once

#include <vector>

#include "raylib.h"

struct Proj {
    Vector3 pos = {0, 0, 0};  // launch point
    int npc = 0;              // index into npcs of the target
    int dmg = 0;              // rolled at launch; 0 = a miss
    int kind = 0;             // 0 and up: index into spells; below 0: ~arrow type index
    float t = 0.0f;           // below 0 waiting, 0..1 flying, 1 and up landed
    bool landed = false;      // landed this frame: drawn once more, then removed
};

struct Ring {
    Vector3 pos = {0, 0, 0};
    float t = 0.0f;  // grows by 2.2 per second; removed at 1
    float radius = 0.0f;
    Color col = {0, 0, 0, 0};
};

struct Bolt {
    Vector3 pos = {0, 0, 0};
    float life = 0.0f;  // seconds left
    Color col = {0, 0, 0, 0};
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

// Removes the projectiles that landed, keeping the order of the others; the frame calls it once
// they have been drawn.
void removeLandedProjectiles();

// The arrival of one projectile at its target.
void landProj(const Proj& p);

void resetProjectiles();
