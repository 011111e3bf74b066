// smithing_window.h -- the smithing window, in which the player chooses what to smith: one row
// per metal, one column per piece (six armour pieces, then one per forge kind), each cell with
// the piece's icon, the level it needs and the bars it uses.
#pragma once

#include <string>

#include "raylib.h"
#include "world/smithing.h"

// The window's rectangle for the side panel's left edge x: 300 + 46 per forge kind wide, 412
// high, centred left of the panel when it fits (else at x 4).
Rectangle smithRect(int x);
// The cell of metal m (row) and column c.
Rectangle smithCell(int x, int m, int c);
Rectangle smithCloseBox(int x);

// The tooltip of a cell, empty for a cell that makes nothing.
std::string smithTip(int m, int c);

// Draws the window (while windows.smith).
void drawSmith(Vector2 mouse, int x);
// A press routed by the side panel; false when the point lies outside the window. A left press
// makes one piece, a right press as many as the bars allow.
bool smithClick(Vector2 mouse, int x, bool right);
