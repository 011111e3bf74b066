// combat.h -- the player's side of a fight: melee blows, arrows, autocast spells, delayed hits,
// the one operation that takes hitpoints from a character, and the hit splats.
//
// Experience is paid when a blow, arrow or spell is rolled; arrows and spells become projectiles
// that reach hurtNpc when they land, at frame rate.
#pragma once

#include <vector>

#include "core/palette.h"
#include "raylib.h"

struct NPC;

struct Splat {
    int target = -1;  // index into npcs, -1 the player
    int amount = 0;   // 0 shows a miss
    float life = 1.0f;
    float dx = 0.0f;  // horizontal screen offset in pixels
};

struct PendingHit {
    int npc = 0;
    int dmg = 0;  // rolled already; 0 = a miss
    float delay = 0.0f;
    Color col = NO_COLOUR;
};

// The bursts over a character that a blow, an arrow or a delayed hit reaches.
constexpr Color MISS_PUFF = {150, 150, 160, 255};  // nothing taken
constexpr Color HIT_FLASH = {255, 245, 210, 255};  // a blow landed
constexpr Color HIT_BLOOD = {170, 0, 20, 255};     // the blood it draws; Exsanguinate's stream too

extern std::vector<Splat> splats;
extern std::vector<PendingHit> pendingHits;

// The melee maximum hit scaled by mul, at least 1.
int meleeMaxHit(float mul);

// One melee blow at n (index idx); returns the damage dealt. sure skips the accuracy roll.
int playerAttack(NPC& n, int idx, float accMul, float dmgMul, bool sure);

// One arrow at n, leaving delay seconds late; returns the damage rolled (0 when nothing flew).
int fireArrow(NPC& n, int idx, float accMul, float dmgMul, float delay);

// Casts the autocast spell at n.
void castSpell(NPC& n, int idx);

// Pays the melee experience for dmg now; the hit lands after delay seconds.
void queueHit(int npc, int dmg, float delay, Color col);

// Takes up to dmg hitpoints from n and settles its death.
void hurtNpc(NPC& n, int idx, int dmg);

void addSplat(int target, int amount);

// The melee experience of a dealt amount, by the combat style.
void styleXp(int d);

void resetCombat();
