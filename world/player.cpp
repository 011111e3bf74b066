// player.cpp -- the player record and its companions.
#include "world/player.h"

#include "world/experience.h"

PlayerState P;
bool godMode = false;
int sunWard = 0;

// The record's defaults do not cover the two globals, so they are reset by hand.
void resetPlayer() {
    P = PlayerState{};
    godMode = false;
    sunWard = 0;
}

void placePlayer(int x, int z) {
    P.tileX = x;
    P.tileZ = z;
    P.pos = {x + 0.5f, 0.0f, z + 0.5f};
    P.path.clear();
    P.target = -1;
    P.action = ACTION_IDLE;
}

void toggleRun() {
    // Stopping is always allowed; starting needs at least 1 run energy.
    if (P.running) P.running = false;
    else if (P.runEnergy >= 1.0f) P.running = true;
}

// The Hitpoints level is the maximum, e.g. level 40 gives 40 hitpoints.
void refillHitpoints() { P.hp = lvl(SKILL_HITPOINTS); }

void refillMeters() {
    refillHitpoints();
    P.blood = 100;
    refillSpecEnergy();
    P.runEnergy = 100.0f;
}

void refillSpecEnergy() { P.specEnergy = 100; }
