// pathfind.cpp -- findPath over static search grids, so a search allocates only its result.
#include "world/pathfind.h"

#include <cstring>

#include "world/map.h"

static unsigned char vis[MAP_CELLS];
static int prev[MAP_CELLS];  // the cell each visited cell was reached from, -1 for the start
static int queue[MAP_CELLS];

// Straight steps first, then the diagonals; the order decides ties between equal paths.
static const int DIRS[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

std::vector<Cell> findPath(int x, int z, const PathGoal& goal) { return findPathOver(blocked, x, z, goal); }

std::vector<Cell> findPathOver(const bool* closed, int x, int z, const PathGoal& goal) {
    // Closed cells start out as seen, so one test turns away both; the start is marked by hand,
    // closed or not.
    std::memcpy(vis, closed, sizeof vis);
    if (goal(x, z)) return {};
    if (!onMap(x, z)) return {};

    int start = cellIdx(x, z);
    vis[start] = 1;
    prev[start] = -1;
    int head = 0, tail = 0;
    queue[tail++] = start;
    int found = -1;
    // Marks a newly reached cell and asks the goal about it.
    auto reach = [&](int n, int from, int nx, int nz) {
        vis[n] = 1;
        prev[n] = from;
        queue[tail++] = n;
        if (goal(nx, nz)) found = n;
        return found >= 0;
    };
    while (head < tail) {
        int c = queue[head++];
        int cx = c / MAP_H, cz = c % MAP_H;
        if (cx > 0 && cx < MAP_W - 1 && cz > 0 && cz < MAP_H - 1) {
            // Inside the border ring every neighbour is on the map.
            const int E = c + MAP_H, W = c - MAP_H, S = c + 1, N = c - 1;
            bool openE = !closed[E], openW = !closed[W], openS = !closed[S], openN = !closed[N];
            if (!vis[E] && reach(E, c, cx + 1, cz)) break;
            if (!vis[W] && reach(W, c, cx - 1, cz)) break;
            if (!vis[S] && reach(S, c, cx, cz + 1)) break;
            if (!vis[N] && reach(N, c, cx, cz - 1)) break;
            if (openE && openS && !vis[E + 1] && reach(E + 1, c, cx + 1, cz + 1)) break;
            if (openE && openN && !vis[E - 1] && reach(E - 1, c, cx + 1, cz - 1)) break;
            if (openW && openS && !vis[W + 1] && reach(W + 1, c, cx - 1, cz + 1)) break;
            if (openW && openN && !vis[W - 1] && reach(W - 1, c, cx - 1, cz - 1)) break;
            continue;
        }
        bool done = false;
        for (const auto& d : DIRS) {
            int nx = cx + d[0], nz = cz + d[1];
            if (!onMap(nx, nz)) continue;
            int n = cellIdx(nx, nz);
            if (vis[n]) continue;
            if (d[0] != 0 && d[1] != 0 && (closed[cellIdx(nx, cz)] || closed[cellIdx(cx, nz)])) continue;
            if ((done = reach(n, c, nx, nz))) break;
        }
        if (done) break;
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
