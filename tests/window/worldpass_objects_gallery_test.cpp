// A gallery of every object recipe of the world pass on a patch of its own ground, written to
// build/gallery_world_objects.png to be looked at, with the stumps, drained and burning-out
// states and the night lights beside them.
#include <gtest/gtest.h>

#include "core/lighting.h"
#include "dialogue/quests.h"
#include "render/draw.h"
#include "render/world_pass.h"
#include "shell/game_state.h"
#include "tests/window/render_gallery.h"
#include "world/cell_looks.h"
#include "world/day_clock.h"
#include "world/map.h"

namespace {

struct Sample {
    int code;
    int tile;
    int deplete;
    bool night;
};

// Each sample sits on its own cell at (40 + 6i, 40) with ground round it.
// clang-format off
const Sample SAMPLES[] = {
    {OBJ_TREE, TILE_GRASS, 0, false},          {OBJ_TREE, TILE_GRASS, 5, false},
    {OBJ_DEAD_TREE, TILE_ASH, 0, false},       {OBJ_HEDGE, TILE_DARK_GRASS, 0, false},
    {OBJ_ROSE_BUSH, TILE_DARK_GRASS, 0, false}, {OBJ_CAVE_MOUTH, TILE_ASH, 0, false},
    {OBJ_VOLCANIC_ROCK, TILE_ASH, 0, false},   {OBJ_BLOODTHORN_BUSH, TILE_SWAMP, 0, false},
    {OBJ_BLOODTHORN_BUSH, TILE_SWAMP, 4, false}, {OBJ_BLOOD_GEYSER, TILE_ASH, 0, false},
    {OBJ_OAK, TILE_GRASS, 0, false},           {OBJ_WILLOW, TILE_SWAMP, 0, false},
    {OBJ_BLOODWOOD_TREE, TILE_DARK_COBBLE, 0, false}, {OBJ_BLOODWOOD_TREE, TILE_DARK_COBBLE, 3, false},
    {OBJ_REEDS, TILE_SWAMP, 0, false},         {OBJ_GLOWCAP_MUSHROOMS, TILE_DARK_COBBLE, 0, true},
    {OBJ_PALM_TREE, TILE_SAND, 0, false},      {OBJ_CACTUS, TILE_SAND, 0, false},
    {OBJ_CASTLE_WALL, TILE_STONE_FLOOR, 0, false}, {OBJ_COFFIN, TILE_STONE_FLOOR, 0, false},
    {OBJ_GRAVESTONE, TILE_DIRT, 0, false},     {OBJ_TORCH, TILE_STONE_FLOOR, 0, true},
    {OBJ_MARKET_STALL, TILE_PAVING, 0, false}, {OBJ_BANK_BOOTH, TILE_FLOOR, 0, false},
    {OBJ_LAMP_POST, TILE_PAVING, 0, true},     {OBJ_STANDING_STONE, TILE_GRASS, 0, true},
    {OBJ_GARGOYLE, TILE_STONE_FLOOR, 0, false}, {OBJ_BENCH, TILE_PAVING, 0, false},
    {OBJ_TOWER_WALL, TILE_PAVING, 0, false},   {OBJ_BOOKSHELF, TILE_FLOOR, 0, false},
    {OBJ_DESK, TILE_FLOOR, 0, false},          {OBJ_CRATE, TILE_PLANKS, 0, false},
    {OBJ_ROPE_LADDER, TILE_CAVE_FLOOR, 0, false}, {OBJ_FIRE, TILE_GRASS, 30, true},
    {OBJ_FIRE, TILE_GRASS, 5, true},           {OBJ_COOKING_RANGE, TILE_STONE_FLOOR, 0, false},
    {OBJ_OBELISK, TILE_SAND, 0, false},        {OBJ_FERRY, TILE_WATER, 0, false},
    {OBJ_NONE, TILE_LAVA, 0, true},            {OBJ_FISHING_SPOT, TILE_BOG, 0, false},
};
// clang-format on

}  // namespace

TEST(WorldObjectsGallery, EveryRecipe) {
    resetGameState();
    quests.qDemon = 3;  // the runes glow
    const int n = sizeof(SAMPLES) / sizeof(SAMPLES[0]);
    GalleryView v;
    v.dist = 4.2f;
    v.height = 3.2f;
    v.lookY = 0.9f;
    Image img = renderGallery("gallery_world_objects.png", 8, (n + 7) / 8, 200, v, [&](int i) {
        const Sample& s = SAMPLES[i];
        dayTick = s.night ? 300 : 100;
        light = s.night ? 0.42f : 1.0f;
        int x = 40 + 6 * (i % 30), z = 40 + 6 * (i / 30);
        for (int dx = -2; dx <= 2; dx++)
            for (int dz = -2; dz <= 2; dz++) {
                int c = cellIdx(x + dx, z + dz);
                tileT[c] = s.tile;
                objT[c] = OBJ_NONE;
                depleteT[c] = 0;
            }
        int c = cellIdx(x, z);
        objT[c] = s.code < OBJ_CODE_COUNT ? s.code : OBJ_NONE;
        depleteT[c] = s.deplete;
        for (int dx = -2; dx <= 2; dx++)  // the patch's looks (the water's shimmer), as a frame steps them
            for (int dz = -2; dz <= 2; dz++) stepCellLook(x + dx, z + dz, 1.3f);
        matPush();
        matTranslate(-(x + 0.5f), 0, -(z + 0.5f));
        for (int dx = -2; dx <= 2; dx++)
            for (int dz = -2; dz <= 2; dz++) drawCell(x + dx, z + dz, 1.3f);
        matPop();
    });
    EXPECT_EQ(img.width, 1600);
    UnloadImage(img);
}
