// cell_looks.h -- what the cells round the player do between their pictures: the water's shimmer
// (the shade that a water tile and what stands in it are drawn with), the spores that glowcaps
// give off by night and the sparks over Mythic Blood ore.
//
// The frame step runs it over every cell of the window (world/view_window.h) in the order the
// pass draws them, columns outer, rows inner, whether the view can see the cell or not; the
// pass's drawing of the cells only reads what it leaves.
#pragma once

#include "raylib.h"

// The tile codes drawn as water: water itself and any code the tile table does not know.
bool isWater(int code);

// The shade of a water cell at clock t: 10 sin(2t + 0.7x + 0.5z).
int waterShade(int x, int z, float t);

// The colour of the glowcaps on (x, z) at clock t; their spores take it.
Color glowcapColour(int x, int z, float t);

// One cell at clock t: a water tile's shade follows the shimmer, and unless lava, the bog or the
// blood river hold the cell, its object may shed: a glowcap spore (one chance in 91, by night) or
// a spark over unmined Mythic Blood ore (one in 9), where the object stands, struck or not.
void stepCellLook(int x, int z, float clock);

// Every cell of the window round the player.
void stepCellLooks(float clock, bool cinematic);
