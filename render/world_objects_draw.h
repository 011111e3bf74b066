// world_objects_draw.h -- the drawing recipes of the objects standing on cells: the trees, plants
// and natural features, and the buildings, furniture and fires. Each recipe draws at the cell
// centre (X, Z), which the world pass may have moved sideways for a struck tree. The eastern
// objects (codes 49 and up) are drawn by the figure renderer instead.
#pragma once

#include "raylib.h"
#include "world/cell_looks.h"

// A tree of any of the seven tree codes shows only its stump while its cell is depleted.
bool showsStump(int code, int depleteT);

// The stump of a felled tree: brown, or dark red for the bloodwood tree, with a light cut face.
void drawStump(int code, float X, float Z);

// The recipes of the natural objects (trees, hedges, bushes, the volcano, rocks, reeds,
// mushrooms, palms, cacti); false and nothing drawn for any other code.
bool drawNaturalObject(int code, int x, int z, float X, float Z, float t);

// The recipes of the built objects (walls, houses, furniture, lamps, fires, monuments); false
// and nothing drawn for any other code.
bool drawBuiltObject(int code, int x, int z, float X, float Z, float t);

// Whether the object's body covers the whole top of the ground tile of the cell it is drawn from:
// a block that fills its cell from the ground up (the castle's, the bank's, the tower's and the
// gothic walls, a hedge), or a building of 3 x 3 cells (a hut, a house, a sandstone house, the
// black spire) over its middle cell.
bool coversItsTile(int code);

// A fire's size from its cell's ticks left: full from 12 ticks up, shrinking to nothing at 0.
float fireStrength(int depleteT);

// The height of flame tongue i (0..5) of a fire of strength k at cell row z and clock t.
float flameHeight(float k, int i, int z, float t);

// The glowcaps' brightness: 1 by night, 0.55 by day (their colour is the cells' looks',
// world/cell_looks.h).
float glowcapBrightness(bool night);

// Fountains between columns 30 and 167 hold water; the others hold blood.
bool fountainHoldsWater(int x);

// The lean of a standing stone in degrees (-4..4), about the axis (1, 0, 1).
int standingStoneTilt(int x, int z);

// The summoning rings round the Stone Circle show while the demon quest is at stage 3 or 4.
bool summoningActive();
