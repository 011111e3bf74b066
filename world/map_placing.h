// map_placing.h -- the placing operations the world generator is written with, shared by the
// western lands (world/world_gen.h) and the quarry and the eastern lands (world/quarry_east.h).
//
// Boxes are inclusive (x0..x1, z0..z1). Putting an object blocks its cell; opening a cell removes
// its object and unblocks it. Callers pass cells inside the map.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

// Puts object code on the cell and blocks it.
void setBlock(int x, int z, int code);
// The same object on each of the cells.
void setBlocks(int code, std::initializer_list<std::pair<int, int>> cells);
// The same for an object of a kind scattered anew that stands there at every start (a border
// tree, a rock of a wall): it is marked in fixedObj.
void setFixedBlock(int x, int z, int code);
void setFixedBlocks(int code, std::initializer_list<std::pair<int, int>> cells);

// True when a cell of the square of radius r around (x, z), the centre included, lies on the map
// and has tile k.
bool nearKind(int x, int z, int r, int k);

// Up to count placements within the given number of attempts; each attempt draws x, then z, and
// places (with the number placed so far) where accept allows.
void scatterWhere(int x0, int x1, int z0, int z1, int attempts, int count, const std::function<bool(int, int)>& accept,
                  const std::function<void(int, int, int)>& place);

// Up to count objects of code on random cells of tile in the box, none within 1 cell of a path
// or planks; at most count * 60 attempts.
void scatter(int x0, int x1, int z0, int z1, int tile, int code, int count);

// An object of the code stands within r cells of (x, z) (Chebyshev distance), on the map.
bool objNear(int x, int z, int r, int code);

// Up to count ore rocks of the metal on random cells of tile in the box, none within 1 cell of a
// path and no two touching; at most count * 80 attempts.
void rocksIn(int x0, int x1, int z0, int z1, int tile, int metal, int count);

// A random cell of the box that is neither blocked nor water (and that also passes, when one is
// given), in x and z; after 200 failed tries the last cell drawn.
void randFree(int x0, int x1, int z0, int z1, int& x, int& z, const std::function<bool(int, int)>& also = {});

void fillTile(int x0, int x1, int z0, int z1, int tile);
void openCell(int x, int z, int tile);  // tile -1 keeps the cell's tile
// Ground that cannot be entered (water, lava, bog, the blood river); the object is kept.
void impassable(int x, int z, int tile);
void openBox(int x0, int x1, int z0, int z1, int tile);
void ringOf(int x0, int x1, int z0, int z1, int code);
// An anchor on (cx, cz) and its filler on the rest of the square of radius half.
void bigObject(int anchor, int cx, int cz, int half);
// Floor on the box with gothic walls on its ring; the doors are opened by the caller.
void walledBuilding(int x0, int x1, int z0, int z1);
// A fishing spot of the kind on the cell.
void fishingSpot(int x, int z, int kind);
// Euclidean distance between two cells, in single precision.
float cellDist(int x, int z, int cx, int cz);
