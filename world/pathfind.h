// pathfind.h -- breadth-first search over the map: every walk of the player follows it.
#pragma once

#include <functional>
#include <vector>

#include "world/cell.h"

// Says whether a cell (x, z) will do as the end of a walk.
using PathGoal = std::function<bool(int x, int z)>;

// The cells to walk from (x, z), in order, from the first step to the first cell the goal
// accepts, the start excluded. Steps go to the eight neighbours, never into a blocked cell and
// never across a blocked corner; the nearest goal wins, ties going to the cell found first
// (east, west, south, north, then the diagonals). Empty when the start itself will do, or when
// no reachable cell will. The goal is asked once about the start and once about each cell as it
// is first reached. Not reentrant: a goal must not search itself.
std::vector<Cell> findPath(int x, int z, const PathGoal& goal);
// The same over another grid of closed cells, indexed like the map grids, in place of blocked.
std::vector<Cell> findPathOver(const bool* closed, int x, int z, const PathGoal& goal);

// Every cell that can be walked to from (x, z), the start included, as one flag per cell
// indexed like the map grids.
std::vector<char> reachableFrom(int x, int z);
