// view_window.h -- the part of the world round the player that is alive on screen: the window of
// cells the world pass draws and the characters in it. The frame step runs the looks of exactly
// these (world/cell_looks.h, world/character_looks.h), whether the view can see them or not, and
// the pass draws them; what the camera holds never changes what the world does.
#pragma once

#include "world/npc.h"

constexpr int VIEW_RADIUS = 26;            // cells drawn on the low side of the player in play
constexpr int VIEW_RADIUS_CINEMATIC = 40;  // the same while a cover or trailer scene runs

// The drawn cells: columns x0 <= x < x1 and rows z0 <= z < z1.
struct CellWindow {
    int x0 = 0;
    int x1 = 0;
    int z0 = 0;
    int z1 = 0;
};

// R cells on the low side of (px, pz) and R - 1 on the high side, clipped to the map.
CellWindow cellWindow(int px, int pz, bool cinematic);

// The block of cells inside Mount Cinder: x 2..46, z 66..94.
bool inCinderInterior(int x, int z);

// Whether the character is drawn this frame for a player on (px, pz): alive, strictly closer
// than the window radius in both axes, and on the same side of the Mount Cinder walls.
bool npcDrawn(const NPC& n, int px, int pz, bool cinematic);
