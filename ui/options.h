// options.h -- the option model: everything the player can start with the mouse is an option
// (a verb, what it applies to, an action code and its arguments). buildOpts lists the options
// for the character and the ground cell under the mouse; the first is what a left click does.
#pragma once

#include <string>
#include <vector>

#include "core/palette.h"
#include "raylib.h"

// What choosing an option does (Opt.action).
enum OptAction : int {
    ACT_WALK = 0,
    ACT_ATTACK = 1,
    ACT_FEED = 2,
    ACT_EXAMINE_NPC = 3,
    ACT_REST = 4,
    ACT_EXAMINE_OBJ = 5,
    ACT_CANCEL = 6,
    ACT_TALK = 7,
    ACT_BANKER = 8,
    ACT_BANK_BOOTH = 9,
    ACT_USE_ITEM = 10,
    ACT_DROP_ITEM = 11,
    ACT_EXAMINE_ITEM = 12,
    ACT_TRADE = 13,
    ACT_HARVEST = 14,
    ACT_OBJECT = 15,
    ACT_CHOP = 16,
    ACT_FISH = 17,
    ACT_MINE = 18,
};

struct Opt {
    std::string label;   // the verb, "Attack"
    std::string target;  // what it applies to; may be empty
    Color targetCol = PURE_WHITE;
    int action = ACT_CANCEL;
    int arg = -1;  // character index, bag slot or object code; else -1
    int x = 0;     // the cell of a cell option, else 0
    int y = 0;
};

// The options for character npc (-1 none) and cell (x, y) (x -1 none), ending with "Cancel".
// Reads the characters and the map; changes nothing.
std::vector<Opt> buildOpts(int npc, int x, int y);

// The cell of the blood fountain's anchor among the 3 x 3 cells around (x, y), scanned column by
// column; the cell itself when none is an anchor.
void fountainAnchor(int x, int y, int& ax, int& ay);
