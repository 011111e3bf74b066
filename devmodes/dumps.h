// dumps.h -- the developer dumps that write one artefact and end the program: the map as text
// ("map.txt") and the sheet of the eight showcase weapons ("swords.png").
#pragma once

#include <ostream>

#include "raylib.h"

// The tile legend of the map dump, indexed by tile code.
extern const char MAP_LEGEND[25];

// A cell's character: "X" for a blocked cell on walkable ground, else its tile's letter
// (blocked water and lava keep their own letters).
char mapChar(int x, int z);

// The 96 rows of 248 characters, each followed by a newline.
void writeMapDump(std::ostream& out);

// Writes "map.txt" in the working directory; 0, or 1 with a message on the standard error
// output when the file cannot be written.
int runMapDump();

// The weapon sheet: 1872 x 248, the eight showcase weapons' icons enlarged 12 times side by side.
Image swordSheet();

// Writes "swords.png" in the working directory; 0, or 1 with a message on the standard error
// output when the picture cannot be written.
int runSwordSheet();
