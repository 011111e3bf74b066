// A picture of a generated world, written to map.png beside the test program (the build
// folder): four pixels a cell, coloured by ground and object, characters as white dots. It is
// there to be looked at; the test itself only checks that the picture was written.
#include <gtest/gtest.h>

#include "raylib.h"
#include "tests/support/fixtures.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/world_gen.h"

using WorldPicture = GameTest;

namespace {
Color tileColour(int t) {
    // clang-format off
    static const Color TILES[TILE_CODE_COUNT] = {
        {70, 130, 50, 255},   // grass
        {165, 140, 95, 255},  // path
        {40, 80, 160, 255},   // water
        {120, 120, 125, 255}, // stone floor
        {120, 90, 60, 255},   // dirt
        {150, 150, 140, 255}, // paving
        {140, 110, 80, 255},  // floor
        {40, 90, 40, 255},    // dark grass
        {110, 105, 95, 255},  // rocky shore
        {70, 65, 65, 255},    // ash
        {60, 50, 45, 255},    // cave floor
        {240, 90, 20, 255},   // lava
        {150, 110, 60, 255},  // planks
        {70, 90, 55, 255},    // swamp
        {45, 60, 45, 255},    // bog
        {220, 200, 140, 255}, // sand
        {200, 170, 110, 255}, // sandstone
        {235, 240, 245, 255}, // snow
        {170, 210, 235, 255}, // ice
        {40, 110, 50, 255},   // jungle
        {60, 55, 65, 255},    // dark cobble
        {130, 50, 40, 255},   // red earth
        {150, 0, 20, 255},    // blood river
        {125, 120, 110, 255}, // gravel
    };
    // clang-format on
    return (t >= 0 && t < TILE_CODE_COUNT) ? TILES[t] : MAGENTA;
}

Color objectColour(int o) {
    // clang-format off
    switch (o) {
        case OBJ_TREE: case OBJ_OAK: case OBJ_WILLOW: case OBJ_FROSTPINE: case OBJ_VINEWOOD_TREE: case OBJ_PALM_TREE:
            return {20, 60, 20, 255};
        case OBJ_DEAD_TREE: return {80, 60, 40, 255};
        case OBJ_CASTLE_WALL: case OBJ_BANK_WALL: case OBJ_TOWER_WALL: case OBJ_GOTHIC_WALL: return {30, 30, 35, 255};
        case OBJ_VOLCANIC_ROCK: return {45, 35, 35, 255};
        case OBJ_ORE_ROCK: return {255, 140, 0, 255};
        case OBJ_FISHING_SPOT: return {0, 255, 255, 255};
        case OBJ_BANK_BOOTH: return {255, 215, 0, 255};
        case OBJ_COFFIN: case OBJ_BLOOD_ALTAR: case OBJ_BLOODTHORN_BUSH: case OBJ_BLOOD_GEYSER:
            return {200, 0, 60, 255};
        case OBJ_FURNACE: case OBJ_ANVIL: case OBJ_FIRE: return {255, 60, 0, 255};
        default: return {90, 40, 90, 255};
    }
    // clang-format on
}
}  // namespace

TEST_F(WorldPicture, WritesMapPng) {
    rndSeed(7);
    genMap();
    spawnAll();
    const int S = 4;
    Image img = GenImageColor(MAP_W * S, MAP_H * S, BLACK);
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) {
            int i = cellIdx(x, z);
            Color c = tileColour(tileT[i]);
            ImageDrawRectangle(&img, x * S, z * S, S, S, c);
            if (objT[i] != OBJ_NONE)
                ImageDrawRectangle(&img, x * S + 1, z * S + 1, S - 2, S - 2, objectColour(objT[i]));
        }
    for (const NPC& n : npcs) ImageDrawRectangle(&img, n.tileX * S + 1, n.tileZ * S + 1, 2, 2, WHITE);
    EXPECT_TRUE(ExportImage(img, TextFormat("%smap.png", GetApplicationDirectory())));
    UnloadImage(img);
}
