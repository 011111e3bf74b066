// gear_figures.h -- the two pieces of gear the humanoid figure draws in its own frame: a
// weapon built from its icon as small cubes, and a worn cape with its element's effect.
#pragma once

#include "content/items.h"
#include "raylib.h"

// The icon cell (column, row) that sits in the hand.
constexpr int GRIP_COLUMN = 4;
constexpr int GRIP_ROW = 13;

// Where the icon cell (column, row) lies relative to the grip, cell size s: rows run up the y
// axis and columns forward along z, so the blade rises forward and up as the icon shows.
Vector3 voxelCellPos(int column, int row, float s);

// Draws the weapon's icon as cubes in the plane x = 0, the grip at the origin: sprite cells 1.6·s
// thick, outline cells s thick, everything else left out.
void drawVoxelWeapon(const Weapon& weapon, float s);

// Draws a cape hanging behind the shoulders. main is already lit; trim is unlit (glowing for the
// flame, lava, void and holy elements); type is a CapeElement; sway is the walk phase.
void drawCape(Color main, Color trim, int type, float sway);

// The z of each of the cape's seven strips (0 at the top) at clock T and walk phase sway.
void capeStripZ(float T, float sway, float out[7]);

// Whether the element's trim glows (is drawn unlit).
bool capeGlows(int type);
