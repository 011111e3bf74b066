// combat.h -- the player's side of a fight: melee blows, arrows, autocast spells and delayed
// hits. They take hitpoints through hurtNpc (world/damage.h), which every caller of a blow gets
// with this header.
//
// Experience is paid when a blow, arrow or spell is rolled; arrows and spells become projectiles
// that reach hurtNpc when they land, at frame rate.
#pragma once

#include <vector>

#include "core/palette.h"
#include "raylib.h"
#include "world/damage.h"

struct NPC;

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

// The melee experience of a dealt amount, by the combat style.
void styleXp(int d);

void resetCombat();
