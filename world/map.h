// map.h -- the map grids of the 248 by 96 cell world and the codes stored in them.
//
// Eight parallel grids hold one value per cell, stored column after column: the element of cell
// (x, z) is at index x * 96 + z (cellIdx). The generator fills them once per program start;
// during play only objT, blocked and depleteT change (fires and depleted objects).
#pragma once

constexpr int MAP_W = 248;  // columns, x 0..247, west to east
constexpr int MAP_H = 96;   // rows, z 0..95, north to south
constexpr int MAP_CELLS = MAP_W * MAP_H;

constexpr int cellIdx(int x, int z) { return x * MAP_H + z; }
constexpr bool onMap(int x, int z) { return x >= 0 && x < MAP_W && z >= 0 && z < MAP_H; }

// The coffin's cell in the castle keep: where a new game begins, where a dead player or one
// whose saved cell is lost wakes, and where Coffin Call takes him.
constexpr int CASTLE_X = 8, CASTLE_Z = 9;

// The ground of a cell, the values of tileT.
enum TileCode : int {
    TILE_GRASS = 0,
    TILE_PATH = 1,
    TILE_WATER = 2,  // blocked
    TILE_STONE_FLOOR = 3,
    TILE_DIRT = 4,
    TILE_PAVING = 5,
    TILE_FLOOR = 6,
    TILE_DARK_GRASS = 7,
    TILE_ROCK = 8,  // rocky shore
    TILE_ASH = 9,
    TILE_CAVE_FLOOR = 10,
    TILE_LAVA = 11,  // blocked
    TILE_PLANKS = 12,
    TILE_SWAMP = 13,
    TILE_BOG = 14,  // blocked
    TILE_SAND = 15,
    TILE_SANDSTONE = 16,
    TILE_SNOW = 17,
    TILE_ICE = 18,
    TILE_JUNGLE = 19,
    TILE_DARK_COBBLE = 20,
    TILE_RED_EARTH = 21,
    TILE_BLOOD_RIVER = 22,  // blocked
    TILE_GRAVEL = 23,
};
constexpr int TILE_CODE_COUNT = 24;

// The object standing on a cell, the values of objT. A large object keeps its anchor code on the
// centre cell and the filler code that follows it on the rest of its square.
enum ObjCode : int {
    OBJ_NONE = 0,
    OBJ_TREE = 1,
    OBJ_CASTLE_WALL = 2,
    OBJ_COFFIN = 3,
    OBJ_GRAVESTONE = 4,
    OBJ_HUT = 5,
    OBJ_HUT_FILL = 6,
    OBJ_TORCH = 7,
    OBJ_DEAD_TREE = 8,
    OBJ_FOUNTAIN = 9,
    OBJ_FOUNTAIN_FILL = 10,
    OBJ_MARKET_STALL = 11,
    OBJ_HOUSE = 12,
    OBJ_HOUSE_FILL = 13,
    OBJ_BANK_WALL = 14,
    OBJ_BANK_BOOTH = 15,
    OBJ_LAMP_POST = 16,
    OBJ_STANDING_STONE = 17,
    OBJ_HEDGE = 18,
    OBJ_ROSE_BUSH = 19,
    OBJ_GARGOYLE = 20,
    OBJ_BENCH = 21,
    OBJ_TOWER_WALL = 22,
    OBJ_BOOKSHELF = 23,
    OBJ_DESK = 24,
    OBJ_CRATE = 25,
    OBJ_FERRY = 26,
    OBJ_MOUNT_CINDER = 27,
    OBJ_MOUNT_CINDER_FILL = 28,
    OBJ_CAVE_MOUTH = 29,
    OBJ_VOLCANIC_ROCK = 30,
    OBJ_ROPE_LADDER = 31,
    OBJ_BLOODTHORN_BUSH = 32,
    OBJ_BLOOD_GEYSER = 33,
    OBJ_OAK = 34,
    OBJ_WILLOW = 35,
    OBJ_BLOODWOOD_TREE = 36,
    OBJ_REEDS = 37,
    OBJ_FIRE = 38,
    OBJ_FISHING_SPOT = 39,
    OBJ_COOKING_RANGE = 40,
    OBJ_GLOWCAP_MUSHROOMS = 41,
    OBJ_PALM_TREE = 42,
    OBJ_CACTUS = 43,
    OBJ_SUN_PYRAMID = 44,
    OBJ_SUN_PYRAMID_FILL = 45,
    OBJ_SANDSTONE_HOUSE = 46,
    OBJ_SANDSTONE_HOUSE_FILL = 47,
    OBJ_OBELISK = 48,
    OBJ_ORE_ROCK = 49,
    OBJ_FURNACE = 50,
    OBJ_ANVIL = 51,
    OBJ_BLOOD_ALTAR = 52,
    OBJ_FROSTPINE = 53,
    OBJ_VINEWOOD_TREE = 54,
    OBJ_GOTHIC_WALL = 55,
    OBJ_BLACK_SPIRE = 56,
    OBJ_BLACK_SPIRE_FILL = 57,
    OBJ_SKULL_POST = 58,
    OBJ_ICE_BOULDER = 59,
    OBJ_FUR_TENT = 60,
    OBJ_FUR_TENT_FILL = 61,
};
constexpr int OBJ_CODE_COUNT = 62;

// The kind of a fishing spot, the values of spotKind.
enum SpotKind : int {
    SPOT_SHRIMP = 0,   // net
    SPOT_TROUT = 1,    // lure: trout or salmon
    SPOT_LOBSTER = 2,  // cage
    SPOT_RAINBOW = 3,  // lure: rainbow fish
    SPOT_KOI = 4,      // lure: koi
};

extern int tileT[MAP_CELLS];     // TileCode
extern int objT[MAP_CELLS];      // ObjCode, OBJ_NONE for none
extern bool blocked[MAP_CELLS];  // the cell cannot be entered
extern int oreKind[MAP_CELLS];   // metal row of an ore rock
extern int spotKind[MAP_CELLS];  // SpotKind of a fishing spot
extern int depleteT[MAP_CELLS];  // ticks until a used object recovers, or a fire goes out
extern int shadeV[MAP_CELLS];    // colour jitter, -10..10
// The object stands there at every start, though objects of its kind are scattered anew elsewhere
// (the border's trees, the rock walls of Mount Cinder and the Dragon's Roost, the oasis palms).
extern bool fixedObj[MAP_CELLS];

// Back to the program-start image: every grid 0 (grass, nothing standing, open).
void resetMap();
