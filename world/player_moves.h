// player_moves.h -- the player's moves that the tick, the skills, the objects and the teleports
// share: turning to a cell, standing at the action cell, ending the action, and the teleport.
#pragma once

#include "raylib.h"

// Turns the player toward cell (x, z).
void faceCell(int x, int z);

// The player stands still within one cell of his action cell (actionX, actionZ).
bool atActionCell();

// Ends the running action; the target stays.
void endAction();

// A teleport (the spells, the ferries, the cave and the ladder, the cheat panel): the player's
// instant move (placePlayer) to cell (x, z), with its sound and bursts of particles in col at
// both ends; every character stops chasing.
void teleportTo(int x, int z, Color col);
