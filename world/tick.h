// tick.h -- the fixed 0.6 s game tick that runs every rule counted in ticks, and teleportTo,
// the move that every teleport of the player makes.
#pragma once

#include "raylib.h"

extern int tickCount;  // ticks run since the program started

// One tick: the day clock, walking, the player's actions, skills, characters, timers, blood,
// regeneration, the phantom, incantations and death, in that order.
void gameTick();

// A teleport (the spells, the ferries, the cave and the ladder, the cheat panel): the player's
// instant move (placePlayer) to cell (x, z), with its sound and bursts of particles in col at
// both ends; every character stops chasing.
void teleportTo(int x, int z, Color col);

// The largest distance from which the player acts on his target character.
int targetRange();

// Turns the player toward cell (x, z).
void faceCell(int x, int z);

// The player stands still within one cell of his action cell (actionX, actionZ).
bool atActionCell();

// Ends the running action; the target stays.
void endAction();

void resetTick();
