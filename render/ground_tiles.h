// ground_tiles.h -- the ground of one cell by its tile code, and the small things that belong to
// tiles: garden flowers, lily pads on the bog and sparks rising from lava.
#pragma once

#include "raylib.h"
#include "render/draw.h"
#include "world/cell_looks.h"

// The four petal colours of the garden flowers.
extern const Color PETALS[4];

// The colour of a plain tile box before the cell's shade and the night are applied. Lava, the bog
// and the blood river draw their own boxes; any code the ground does not know is water.
Color groundColour(int code, int x, int z, float t);

// Whether a lava cell shows its rising spark at clock t (about one cell in 23 at a time).
bool lavaSparkAt(int x, int z, float t);

// The height of the centre of a tile of this code (every tile is 0.1 high): -0.05 for the plain
// tiles (top at 0), -0.08 lava, -0.15 the bog, -0.18 water and the blood river.
float tileCentreY(int code);

// The sides of cell (x, z)'s tile that can be seen while the cells x0 <= x < x1, z0 <= z < z1 are
// drawn: those facing a lower tile, a tile whose bottom is above this one's top (water beside
// land, seen under the land) or the edge of that window (a TileSide mask).
int tileSidesSeen(int x, int z, int x0, int x1, int z0, int z1);

// Draws the ground of cell (x, z) with its decorations, the tile's top and the given sides.
// Returns whether the cell's object is to be drawn: never on lava or the blood river; a bog cell
// draws its own fishing marker.
bool drawGroundTile(int x, int z, float t, int sides = SIDES_ALL);
