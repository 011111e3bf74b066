// pathfind.cpp -- findPath over static search grids, so a search allocates only its result.
#include "world/pathfind.h"

#include <cstring>

#include "world/map.h"

static unsigned char vis[MAP_CELLS];
static int prev[MAP_CELLS];  // the cell each visited cell was reached from, -1 for the start
static int queue[MAP_CELLS];

// Straight steps first, then the diagonals; the order decides ties between equal paths.
static const int DIRS[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

std::vector<Cell> findPath(int x, int z, const PathGoal& goal) {
    std::memset(vis, 0, sizeof vis);
    if (goal(x, z)) return {};
    if (!onMap(x, z)) return {};

    int start = cellIdx(x, z);
    vis[start] = 1;
    prev[start] = -1;
    int head = 0, tail = 0;
    queue[tail++] = start;
    int found = -1;
    while (head < tail && found < 0) {
        int c = queue[head++];
        int cx = c / MAP_H, cz = c % MAP_H;
        for (const auto& d : DIRS) {
            int nx = cx + d[0], nz = cz + d[1];
            if (!onMap(nx, nz)) continue;
            int n = cellIdx(nx, nz);
            if (vis[n] || blocked[n]) continue;
            if (d[0] != 0 && d[1] != 0 && (blocked[cellIdx(nx, cz)] || blocked[cellIdx(cx, nz)])) continue;
            vis[n] = 1;
            prev[n] = c;
            queue[tail++] = n;
            if (goal(nx, nz)) {
                found = n;
                break;
            }
        }
    }
    if (found < 0) return {};

    int len = 0;
    for (int c = found; c != start; c = prev[c]) len++;
    std::vector<Cell> path(len);
    for (int c = found; c != start; c = prev[c]) path[--len] = {c / MAP_H, c % MAP_H};
    return path;
}

std::vector<char> reachableFrom(int x, int z) {
    std::vector<char> seen(MAP_CELLS, 0);
    if (!onMap(x, z)) return seen;
    seen[cellIdx(x, z)] = 1;
    findPath(x, z, [&seen](int cx, int cz) {
        seen[cellIdx(cx, cz)] = 1;
        return false;
    });
    return seen;
}
