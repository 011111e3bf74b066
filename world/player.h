// player.h -- the player record P and the two player-wide globals beside it.
//
// The record is the rules' state of the player: plain data with constant start values, which
// the world's rules read and write directly; the interface only reads it and changes it through
// the orders (world/player_orders.h) and the refills below. P = PlayerState{} puts it back to
// the start of a game. How his figure looks (the walk, the swings, eating) is kept apart, in the player's looks
// (world/player_looks.h), which a new game resets beside it.
#pragma once

#include <vector>

#include "raylib.h"
#include "world/cell.h"
#include "world/map.h"

// What the player is doing (PlayerState.action).
enum ActionState : int {
    ACTION_IDLE = 0,
    ACTION_ATTACK = 1,
    ACTION_FEED = 2,
    ACTION_COFFIN = 3,
    ACTION_TALK = 4,
    ACTION_BANKER = 5,
    ACTION_BOOTH = 6,
    ACTION_TRADE = 7,
    ACTION_HARVEST = 8,
    ACTION_OBJECT = 9,
    ACTION_CHOP = 10,
    ACTION_FIREMAKE = 11,
    ACTION_FISH = 12,
    ACTION_COOK = 13,
    ACTION_MINE = 14,
    ACTION_SMELT = 15,
    ACTION_SMITH = 16,
    ACTION_OFFER = 17,
};

struct PlayerState {
    int tileX = CASTLE_X;
    int tileZ = CASTLE_Z;
    // The drawn position, eased toward the cell (world/motion.h).
    Vector3 pos = {CASTLE_X + 0.5f, 0.0f, CASTLE_Z + 0.5f};
    float yaw = 0.0f;        // facing (sin yaw, cos yaw)
    std::vector<Cell> path;  // cells still to walk, the current cell excluded
    int target = -1;         // index into npcs, -1 none
    int action = ACTION_IDLE;
    int actionX = -1;
    int actionZ = -1;
    int hp = 10;
    int blood = 60;  // 0..100
    int attackCd = 0;
    int feedTicks = 0;
    int attackStyle = 0;  // 0 accurate, 1 aggressive, 2 defensive
    int combatT = 0;      // in-combat ticks left
    bool running = false;
    int specEnergy = 100;
    bool specArmed = false;
    float runEnergy = 100.0f;
    int autocast = -1;  // index into spells, -1 none
    int actionObj = 0;  // object code used by ACTION_OBJECT
    int skillTicks = 0;
    int coffinCallCd = 0;
    int logItem = -1;
    int cookItem = -1;
    int smithMetal = -1;
    int smithCol = -1;
    int smithLeft = 0;
    int offerItem = -1;
};

extern PlayerState P;
extern bool godMode;  // the player takes no damage
extern int sunWard;   // ticks of protection from the sun left

// The player record as a game starts, with god mode off and no sun ward.
void resetPlayer();

// The player's instant move: onto cell (x, z) and drawn at its centre at once, standing still with
// no path, target or action; the facing stays. The teleports (teleportTo) add their sound and
// particles, the respawn (playerDie) its own rules, the developer scenes use it bare; a load puts
// the saved cell in place itself, keeping the rest of the record as the load finds it.
void placePlayer(int x, int z);

// The R key and the run orb: stops running, or starts it when there is at least 1 run energy.
void toggleRun();

// The cheat panel's and the developer kit's refills: the hitpoints up to the Hitpoints level;
// every meter full (hitpoints, blood, special and run energy); the special energy full.
void refillHitpoints();
void refillMeters();
void refillSpecEnergy();
