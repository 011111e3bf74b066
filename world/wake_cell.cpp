// wake_cell.cpp -- the cell a loaded player wakes on.
#include "world/wake_cell.h"

#include <algorithm>
#include <vector>

#include "world/map.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/regions.h"
#include "world/world_gen.h"
#include "world/world_objects.h"

// The ground that no one stands on, by name.
static const char* impassableGround(int tile) {
    switch (tile) {
        case TILE_WATER: return "Water";
        case TILE_LAVA: return "Lava";
        case TILE_BOG: return "Bog";
        case TILE_BLOOD_RIVER: return "Blood river";
        default: return nullptr;
    }
}

// Whether the walk from the free cell (x, z) meets fewer than WAKE_ROOM cells: a pocket that
// what was scattered round it shuts in. The search stops at the cell that makes the count.
static bool shutIn(int x, int z) {
    int met = 0;
    return findPath(x, z, [&](int, int) { return ++met > WAKE_ROOM; }).empty();
}

WakeCell wakeCell(int x, int z) {
    if (!onMap(x, z)) return {CASTLE_X, CASTLE_Z, WAKE_OFF_MAP, ""};
    int c = cellIdx(x, z);
    if (!blocked[c]) return {x, z, WAKE_AS_SAVED, ""};
    const char* ground = impassableGround(tileT[c]);
    std::string blocker = objT[c] != OBJ_NONE ? objLabel(x, z) : ground ? ground : "";
    if (ground || !scatteredAnew(objT[c])) return {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, blocker};

    // The nearest free cells by walk from the saved cell, the first that is no pocket.
    const char* region = regionName(x, z);
    std::vector<int> pockets;
    auto closeBy = [&](int gx, int gz) {
        int g = cellIdx(gx, gz);
        return !blocked[g] && cheb(gx, gz, x, z) <= WAKE_REACH && regionName(gx, gz) == region &&
               std::find(pockets.begin(), pockets.end(), g) == pockets.end();
    };
    for (;;) {
        std::vector<Cell> walk = findPath(x, z, closeBy);
        if (walk.empty() || (int)walk.size() > WAKE_WALK) break;
        Cell to = walk.back();
        if (!shutIn(to.x, to.z)) return {to.x, to.z, WAKE_CLOSE_BY, blocker};
        pockets.push_back(cellIdx(to.x, to.z));
    }
    return {CASTLE_X, CASTLE_Z, WAKE_SHUT_IN, blocker};
}
