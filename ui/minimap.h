// minimap.h -- the square map at the top of the side panel: the 48 by 48 cells around the
// player, 4 pixels each, coloured by the ground and what stands on it, with a dot for every
// living character and a white square for the player. North is always up.
#pragma once

#include "raylib.h"

// The colour of a tile code on the minimap; magenta for a code outside the table.
Color minimapTileColour(int tile);
// The colour of an object code on the minimap; alpha 0 for the codes that keep the tile's colour.
Color minimapObjColour(int obj);
// The colour of a map cell: its object's colour where the object has one, else its tile's; an
// ore rock shows its metal's accent, grey while mined out. Black off the map.
Color minimapCellColour(int x, int z);

constexpr int MINIMAP_CELLS = 48;  // cells on a side: from 24 before the player's to 23 after it

// The cells' colours around the player's cell (px, pz), one a cell, row by row: entry
// (dz + 24) * 48 + (dx + 24) is minimapCellColour(px + dx, pz + dz).
void minimapCells(int px, int pz, Color* out);

// The cells as the minimap draws them: a 48 x 48 texture, one pixel a cell as minimapCells
// orders them, drawn 4 times enlarged with point filtering. Each draw renews it from the map
// grids, uploading only when a cell's colour has changed (a cell of the map, or the player's
// cell). Needs a window; the texture is made on the first draw.
const Texture2D& minimapTexture();
int minimapUploads();  // uploads of the texture so far, the first fill counted

void drawMinimap(int panelX);
