// tick.h -- the fixed 0.6 s game tick that runs every rule counted in ticks.
#pragma once

#include "raylib.h"

extern int tickCount;  // ticks run since the program started

// One tick: the day clock, walking, the player's actions, skills, characters, timers, blood,
// regeneration, the phantom, incantations and death, in that order.
void gameTick();

// The largest distance from which the player acts on his target character.
int targetRange();

void resetTick();
