// regions.cpp -- region boxes tested in order, the first holding the cell naming it.
#include "world/regions.h"

#include <climits>

#include "world/map.h"

namespace {
struct RegionBox {
    int x0, x1, z0, z1;  // inclusive bounds
    const char* name;
};

constexpr int ANY_LO = INT_MIN;
constexpr int ANY_HI = INT_MAX;

// Rows 1 to 9 together cover everything east of column 167, so the rest decide only for the
// west. The Sun Pyramid is the square of Chebyshev radius 10 around (156, 11).
const RegionBox REGIONS[] = {
    {168, ANY_HI, ANY_LO, 20, "The Bloodwastes"},
    {170, 200, ANY_LO, 33, "Batbridge"},
    {180, 192, 44, 52, "Hollowfrost"},
    {169, 203, 36, 58, "Rimeveil Peaks"},
    {220, 232, 22, 32, "Castle Nox"},
    {206, 245, 22, 54, "Noxhaven"},
    {178, 192, 64, 74, "Port Tamaru"},
    {168, ANY_HI, ANY_LO, 58, "The Eastern Road"},
    {168, ANY_HI, ANY_LO, ANY_HI, "Verdance Coast"},
    {3, 17, 23, 34, "Fangmoor Quarry"},
    {2, 20, 2, 20, "Castle Fangmoor"},
    {146, 166, 1, 21, "The Sun Pyramid"},
    {123, ANY_HI, ANY_LO, 61, "Khabeebia"},
    {31, 53, 15, 35, "Garlicford"},
    {17, 31, 37, 51, "Gravesend Cemetery"},
    {2, 46, 66, 94, "Inside Mount Cinder"},
    {27, 46, 53, 64, "Mirewood Swamp"},
    {60, ANY_HI, ANY_LO, 44, "Grimrock"},
    {69, 83, 47, 61, "The Stone Circle"},
    {96, ANY_HI, 66, ANY_HI, "Ashfall Isle"},
    {48, 67, 64, 82, "Wispwood Glade"},
    {68, 87, 77, ANY_HI, "Dragon's Roost"},
    {ANY_LO, 26, 52, 66, "Frostfang Hollow"},
    {98, ANY_HI, 50, ANY_HI, "Riverside Dock"},
    {94, ANY_HI, ANY_LO, ANY_HI, "River Rhune"},
};
const char* const WOODS = "Fangmoor Woods";
}  // namespace

const char* regionName(int x, int z) {
    for (const RegionBox& r : REGIONS)
        if (x >= r.x0 && x <= r.x1 && z >= r.z0 && z <= r.z1) return r.name;
    return WOODS;
}

bool indoors(int tile) {
    return tile == TILE_STONE_FLOOR || tile == TILE_FLOOR || tile == TILE_CAVE_FLOOR || tile == TILE_DARK_COBBLE;
}

int wildLevel(int x, int z) { return (x > 167 && z > 0 && z < 20) ? 39 - 2 * z : 0; }

bool inGrounds(int x, int z) { return x >= 2 && x <= 20 && z >= 2 && z <= 20; }
