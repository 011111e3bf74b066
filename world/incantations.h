// incantations.h -- the thirteen incantations: switches that raise a combat stat by a percentage
// or ward off one kind of attack while they drain a pool of incantation points every tick.
#pragma once

#include "raylib.h"

// What an incantation raises or blocks (Incantation.group).
enum IncantGroup : int {
    INCANT_DEFENCE = 0,
    INCANT_STRENGTH = 1,
    INCANT_ATTACK = 2,
    INCANT_WARD = 3,
    INCANT_ALL = 4,  // all three stats at once
};

struct Incantation {
    const char* name;
    int level;    // Incantations level needed to switch it on
    float drain;  // points used per tick while on
    int group;
    int pct;  // percent added to the stats of its group
    Color col;
    const char* desc;
};

constexpr int INCANT_COUNT = 13;
constexpr int INC_WARD_HEXES = 9;
constexpr int INC_WARD_ARROWS = 10;
constexpr int INC_WARD_BLADES = 11;
constexpr int INC_EMBRACE = 12;

extern const Incantation incants[INCANT_COUNT];
extern bool incOn[INCANT_COUNT];
extern float incPts;  // the point pool; refills set it to the Incantations level

int incMax();  // the Incantations level
bool anyIncant();
void incantsOff();

// The largest percentage of the incantations on for a stat group (0 Defence, 1 Strength,
// 2 Attack) or for all three; 0 when none.
int incPct(int group);

// Stat multiplier of a group: 1 + incPct / 100.
float incMul(int group);

// A level raised by the group's multiplier and truncated, in whole numbers so that the result is
// exact: +5% of 60 is 63.
int incBoost(int level, int group);

// Whether the ward against an attack style (0 melee, 1 ranged, 2 magic) is on.
bool warded(int style);

// The player's Incantations level reaches incantation i: the tab shows it in its colours, and
// toggleIncant switches it on, only then.
bool incantUnlocked(int i);

// The incantation tab's click on row i: switches it off, or on after the level and point checks,
// switching off whatever conflicts with it.
void toggleIncant(int i);

// The drain of one tick; everything goes off when the points run out.
void incantTick();

void resetIncantations();
