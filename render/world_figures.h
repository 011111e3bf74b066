// world_figures.h -- the figure drawing that reads the world: a character from its record, an
// eastern object from its cell's grids and the day clock, a fishing spot from its kind.
#pragma once

#include "raylib.h"
#include "render/creatures.h"
#include "world/npc.h"

// What drawFigureOf needs of a character record (breath stays off: the caller knows the dragon).
FigureCall figureCallOf(const NPC& n);

// Draws an eastern type (25 to 36, 52 to 60) and returns true; false and nothing drawn otherwise.
bool drawNpcEast(const NPC& n, float clock);

// Draws the eastern object of code 49 to 60 (except 57) at pos from its cell's recovery timer,
// ore metal and shade and the day clock; false and nothing drawn for other codes.
bool drawObjEast(int code, int x, int z, Vector3 pos, float time);

// The marker of the fishing spot at cell (x, z), by the cell's spot kind.
void drawFishSpot(int x, int z, float time);
