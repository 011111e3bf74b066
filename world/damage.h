// damage.h -- the one operation that takes hitpoints from a character and settles its death,
// and the hit splats it and the characters' blows at the player leave.
#pragma once

#include <vector>

struct NPC;

struct Splat {
    int target = -1;  // index into npcs, -1 the player
    int amount = 0;   // 0 shows a miss
    float life = 1.0f;
    float dx = 0.0f;  // horizontal screen offset in pixels
};

extern std::vector<Splat> splats;

// Takes up to dmg hitpoints from n and settles its death.
void hurtNpc(NPC& n, int idx, int dmg);
void addSplat(int target, int amount);
