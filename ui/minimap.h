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

void drawMinimap(int panelX);
