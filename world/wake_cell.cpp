// wake_cell.cpp -- the cell a loaded player wakes on.
#include "world/wake_cell.h"

#include <algorithm>
#include <functional>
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

// Whether the walk from the free cell (x, z) meets fewer than WAKE_ROOM cells, the cell itself
// counted: a pocket that what was scattered round it shuts in. The search stops at the cell that
// makes the count.
static bool shutIn(int x, int z) {
    int met = 0;
    return findPath(x, z, [&](int, int) { return ++met >= WAKE_ROOM; }).empty();
}

// The nearest free cell close by (x, z) by a walk over the cells that closed leaves open: within
// WAKE_REACH, in the same region, at most WAKE_WALK steps away, one that `also` accepts and from
// which the player can walk on (no pocket). The walk to it, or empty when there is none.
static std::vector<Cell> nearestFree(int x, int z, const bool* closed, const std::function<bool(int)>& also) {
    const char* region = regionName(x, z);
    std::vector<int> pockets;
    auto closeBy = [&](int gx, int gz) {
        int g = cellIdx(gx, gz);
        return !blocked[g] && cheb(gx, gz, x, z) <= WAKE_REACH && regionName(gx, gz) == region && also(g) &&
               std::find(pockets.begin(), pockets.end(), g) == pockets.end();
    };
    for (;;) {
        std::vector<Cell> walk = findPathOver(closed, x, z, closeBy);
        if (walk.empty() || (int)walk.size() > WAKE_WALK) return {};
        Cell to = walk.back();
        if (!shutIn(to.x, to.z)) return walk;
        pockets.push_back(cellIdx(to.x, to.z));
    }
}

// The first thing scattered anew that walls the pocket (one flag per cell) in, or empty.
static std::string pocketWall(const std::vector<char>& pocket) {
    for (int i = 0; i < MAP_CELLS; i++) {
        if (!pocket[i]) continue;
        int px = i / MAP_H, pz = i % MAP_H;
        for (int dx = -1; dx <= 1; dx++)
            for (int dz = -1; dz <= 1; dz++)
                if (onMap(px + dx, pz + dz) && scatteredAt(px + dx, pz + dz)) return objLabel(px + dx, pz + dz);
    }
    return "";
}

// Out of a pocket that what was scattered anew shuts in: the walk may go through what was
// scattered (it need not have stood there when the game was saved), never through a wall or
// water. What is named is the first thing scattered on the way out, else the first that walls
// the pocket in.
static WakeCell outOfPocket(int x, int z) {
    std::vector<char> pocket = reachableFrom(x, z);
    static bool closedWhenSaved[MAP_CELLS];
    for (int i = 0; i < MAP_CELLS; i++) closedWhenSaved[i] = blocked[i] && !scatteredAt(i / MAP_H, i % MAP_H);
    std::vector<Cell> walk = nearestFree(x, z, closedWhenSaved, [&](int g) { return !pocket[g]; });
    if (walk.empty()) return {CASTLE_X, CASTLE_Z, WAKE_POCKET_SHUT_IN, pocketWall(pocket)};
    for (const Cell& c : walk)
        if (blocked[cellIdx(c.x, c.z)]) return {walk.back().x, walk.back().z, WAKE_OUT_OF_POCKET, objLabel(c.x, c.z)};
    return {walk.back().x, walk.back().z, WAKE_OUT_OF_POCKET, pocketWall(pocket)};
}

WakeCell wakeCell(int x, int z) {
    if (!onMap(x, z)) return {CASTLE_X, CASTLE_Z, WAKE_OFF_MAP, ""};
    int c = cellIdx(x, z);
    if (!blocked[c]) return shutIn(x, z) ? outOfPocket(x, z) : WakeCell{x, z, WAKE_AS_SAVED, ""};
    const char* ground = impassableGround(tileT[c]);
    std::string blocker = objT[c] != OBJ_NONE ? objLabel(x, z) : ground ? ground : "";
    if (ground || !scatteredAt(x, z)) return {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, blocker};

    // The nearest free cells by walk from the saved cell, the first that is no pocket.
    std::vector<Cell> walk = nearestFree(x, z, blocked, [](int) { return true; });
    if (walk.empty()) return {CASTLE_X, CASTLE_Z, WAKE_SHUT_IN, blocker};
    return {walk.back().x, walk.back().z, WAKE_CLOSE_BY, blocker};
}
