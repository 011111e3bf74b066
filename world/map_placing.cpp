// map_placing.cpp -- the placing operations the western and the eastern generators are written
// with. Scatter loops draw x, then z, for each attempt, which fixes the order of the random draws.
#include "world/map_placing.h"

#include <cmath>

#include "core/random.h"
#include "world/map.h"

// The fixed mark is cleared on every placement, so only setFixedBlock, which sets it afterwards,
// leaves a cell marked.
void setBlock(int x, int z, int code) {
    objT[cellIdx(x, z)] = code;
    blocked[cellIdx(x, z)] = true;
    fixedObj[cellIdx(x, z)] = false;
}

void setBlocks(int code, std::initializer_list<std::pair<int, int>> cells) {
    for (auto [x, z] : cells) setBlock(x, z, code);
}

void setFixedBlock(int x, int z, int code) {
    setBlock(x, z, code);
    fixedObj[cellIdx(x, z)] = true;
}

void setFixedBlocks(int code, std::initializer_list<std::pair<int, int>> cells) {
    for (auto [x, z] : cells) setFixedBlock(x, z, code);
}

// This searches the square of side 2r+1 around the cell, including the cell itself, skipping
// off-map cells. An r of 1 means a 3 by 3 square.
bool nearKind(int x, int z, int r, int k) {
    for (int dx = -r; dx <= r; dx++)
        for (int dz = -r; dz <= r; dz++) {
            int nx = x + dx, nz = z + dz;
            if (onMap(nx, nz) && tileT[cellIdx(nx, nz)] == k) return true;
        }
    return false;
}

// An empty, open cell of the tile: where the scatter rules may put something.
static bool freeOfTile(int x, int z, int tile) {
    int i = cellIdx(x, z);
    return tileT[i] == tile && objT[i] == OBJ_NONE && !blocked[i];
}

// Drawing stops after count placements or after the attempts run out, so fewer than count may be
// placed. place receives how many were placed before this one.
void scatterWhere(int x0, int x1, int z0, int z1, int attempts, int count, const std::function<bool(int, int)>& accept,
                  const std::function<void(int, int, int)>& place) {
    int placed = 0;
    for (int a = 0; a < attempts && placed < count; a++) {
        int x = rnd(x0, x1);
        int z = rnd(z0, z1);
        if (!accept(x, z)) continue;
        place(x, z, placed);
        placed++;
    }
}

// Each wanted object gets 60 draws. Cells within one step of a path or plank tile are refused, so
// walkways stay clear.
void scatter(int x0, int x1, int z0, int z1, int tile, int code, int count) {
    scatterWhere(
        x0, x1, z0, z1, count * 60, count,
        [tile](int x, int z) {
            return freeOfTile(x, z, tile) && !nearKind(x, z, 1, TILE_PATH) && !nearKind(x, z, 1, TILE_PLANKS);
        },
        [code](int x, int z, int) { setBlock(x, z, code); });
}

bool objNear(int x, int z, int r, int code) {
    for (int dx = -r; dx <= r; dx++)
        for (int dz = -r; dz <= r; dz++)
            if (onMap(x + dx, z + dz) && objT[cellIdx(x + dx, z + dz)] == code) return true;
    return false;
}

// Each rock gets 80 draws. No two ore rocks may touch, diagonals included.
void rocksIn(int x0, int x1, int z0, int z1, int tile, int metal, int count) {
    scatterWhere(
        x0, x1, z0, z1, count * 80, count,
        [tile](int x, int z) {
            return freeOfTile(x, z, tile) && !nearKind(x, z, 1, TILE_PATH) && !objNear(x, z, 1, OBJ_ORE_ROCK);
        },
        [metal](int x, int z, int) {
            setBlock(x, z, OBJ_ORE_ROCK);
            oreKind[cellIdx(x, z)] = metal;
        });
}

// An empty also function is skipped. If all 200 tries fail, x and z keep the last cell drawn.
void randFree(int x0, int x1, int z0, int z1, int& x, int& z, const std::function<bool(int, int)>& also) {
    for (int t = 0; t < 200; t++) {
        x = rnd(x0, x1);
        z = rnd(z0, z1);
        int i = cellIdx(x, z);
        if (!blocked[i] && tileT[i] != TILE_WATER && (!also || also(x, z))) return;
    }
}

void fillTile(int x0, int x1, int z0, int z1, int tile) {
    for (int x = x0; x <= x1; x++)
        for (int z = z0; z <= z1; z++) tileT[cellIdx(x, z)] = tile;
}

// A negative tile leaves the ground as it was and only clears the object.
void openCell(int x, int z, int tile) {
    int i = cellIdx(x, z);
    if (tile >= 0) tileT[i] = tile;
    objT[i] = OBJ_NONE;
    blocked[i] = false;
    fixedObj[i] = false;
}

void openBox(int x0, int x1, int z0, int z1, int tile) {
    for (int x = x0; x <= x1; x++)
        for (int z = z0; z <= z1; z++) openCell(x, z, tile);
}

// Only the border cells get the object; the inside is left as it was.
void ringOf(int x0, int x1, int z0, int z1, int code) {
    for (int x = x0; x <= x1; x++)
        for (int z = z0; z <= z1; z++)
            if (x == x0 || x == x1 || z == z0 || z == z1) setBlock(x, z, code);
}

// The whole square gets the filler code first, and then the centre is overwritten with the anchor.
// A half of 1 gives 8 filler cells around 1 anchor.
void bigObject(int anchor, int cx, int cz, int half) {
    for (int x = cx - half; x <= cx + half; x++)
        for (int z = cz - half; z <= cz + half; z++) setBlock(x, z, anchor + 1);
    setBlock(cx, cz, anchor);
}

// The floor is laid before the walls, and any object already inside the ring stays.
void walledBuilding(int x0, int x1, int z0, int z1) {
    fillTile(x0, x1, z0, z1, TILE_FLOOR);
    ringOf(x0, x1, z0, z1, OBJ_GOTHIC_WALL);
}

void fishingSpot(int x, int z, int kind) {
    setBlock(x, z, OBJ_FISHING_SPOT);
    spotKind[cellIdx(x, z)] = kind;
}

// This is the straight-line distance: an offset of (3, 4) gives 5.
float cellDist(int x, int z, int cx, int cz) {
    float dx = (float)(x - cx), dz = (float)(z - cz);
    return std::sqrt(dx * dx + dz * dz);
}

// The cell is blocked without touching objT, which suits water or lava ground.
void impassable(int x, int z, int tile) {
    tileT[cellIdx(x, z)] = tile;
    blocked[cellIdx(x, z)] = true;
}
