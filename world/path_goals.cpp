// path_goals.cpp -- the goal predicates of the walks.
#include "world/path_goals.h"

#include "world/map.h"
#include "world/npc.h"

// A free or off-map target must be stood on; a blocked one is reached from any of its eight
// neighbours.
bool walkGoal(int cx, int cz, int tx, int tz) {
    if (!onMap(tx, tz) || !blocked[cellIdx(tx, tz)]) return cx == tx && cz == tz;
    return cheb(cx, cz, tx, tz) == 1;
}

bool adjacentGoal(int cx, int cz, int tx, int tz) { return cheb(cx, cz, tx, tz) == 1; }

static bool fountainCell(int x, int z) {
    if (!onMap(x, z)) return false;
    int c = objT[cellIdx(x, z)];
    return c == OBJ_FOUNTAIN || c == OBJ_FOUNTAIN_FILL;
}

// The 3 x 3 around the anchor is searched for fountain cells, and the standing cell must be on the
// map and free.
bool besideFountain(int cx, int cz, int ax, int az) {
    if (!onMap(cx, cz) || blocked[cellIdx(cx, cz)]) return false;
    for (int x = ax - 1; x <= ax + 1; x++)
        for (int z = az - 1; z <= az + 1; z++)
            if (fountainCell(x, z) && cheb(cx, cz, x, z) == 1) return true;
    return false;
}
