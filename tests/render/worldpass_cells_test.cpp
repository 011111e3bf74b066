// The world pass's cells: the window round the player, ground tiles by code, what a tile lets
// stand on it, stumps and drained states, fires, shakes, lights at night and building anchors.
#include <cmath>

#include "dialogue/quests.h"
#include "render/eastern_objects.h"
#include "render/ground_tiles.h"
#include "render/world_objects_draw.h"
#include "render/world_pass.h"
#include "tests/render/worldpass_fixtures.h"
#include "world/day_clock.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/skill_swings.h"

TEST(WorldPassWindow, CellsRoundThePlayerClippedToTheMap) {
    struct Case {
        int px, pz;
        bool cinematic;
        int x0, x1, z0, z1;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, false, 0, 26, 0, 26},         // the map's corner
        {247, 95, false, 221, 248, 69, 96},  // the far corner: 27 columns, 27 rows
        {100, 50, false, 74, 126, 24, 76},   // 26 on the low side, 25 on the high side
        {100, 50, true, 60, 140, 10, 90},
        {8, 9, true, 0, 48, 0, 49},
    };
    // clang-format on
    for (const Case& c : cases) {
        CellWindow w = cellWindow(c.px, c.pz, c.cinematic);
        EXPECT_EQ(w.x0, c.x0) << c.px;
        EXPECT_EQ(w.x1, c.x1) << c.px;
        EXPECT_EQ(w.z0, c.z0) << c.pz;
        EXPECT_EQ(w.z1, c.z1) << c.pz;
    }
}

TEST(WorldPassSky, NightToDay) {
    Color night = skyColour(0.42f), day = skyColour(1.0f), mid = skyColour(0.71f);
    EXPECT_TRUE(sameRgb(night, 14, 12, 32));
    EXPECT_TRUE(sameRgb(day, 120, 150, 190));
    EXPECT_TRUE(sameRgb(mid, 67, 81, 111));
}

TEST_F(WorldPassTest, EveryCellOfTheWindowIsDrawnColumnsFirst) {
    P.tileX = 0;
    P.tileZ = 0;
    auto prims = recordDrawing([] { drawCells(0.0f, false); });
    ASSERT_EQ(prims.size(), 26u * 26u);  // grass only: one box per cell
    EXPECT_NEAR(prims[0].centre.x, 0.5f, 1e-6);
    EXPECT_NEAR(prims[1].centre.z, 1.5f, 1e-6);  // rows inner
    EXPECT_NEAR(prims[26].centre.x, 1.5f, 1e-6);
    EXPECT_NEAR(prims[0].centre.y, -0.05f, 1e-6);
    EXPECT_TRUE(sameRgb(prims[0].col, 68, 108, 44));
}

TEST_F(WorldPassTest, GroundColoursByCode) {
    struct Case {
        int code, x, z;
        int r, g, b;
    };
    // clang-format off
    const Case cases[] = {
        {TILE_PATH, 3, 3, 150, 130, 95},       {TILE_STONE_FLOOR, 3, 4, 100, 96, 108},
        {TILE_STONE_FLOOR, 3, 3, 90, 86, 98},  {TILE_PAVING, 2, 6, 112, 106, 98},
        {TILE_PAVING, 2, 5, 128, 121, 112},    {TILE_FLOOR, 75, 16, 125, 22, 32},  // the bank's carpet
        {TILE_FLOOR, 75, 17, 112, 76, 46},     {TILE_FLOOR, 72, 10, 102, 68, 40},
        {TILE_ASH, 5, 0, 70, 58, 52},          {TILE_ASH, 1, 0, 92, 84, 80},
        {TILE_SWAMP, 0, 4, 62, 72, 40},        {TILE_SANDSTONE, 1, 2, 196, 160, 108},
        {TILE_WATER, 0, 0, 40, 70, 125},       {24, 0, 0, 40, 70, 125},  // unknown codes are water
        {-3, 0, 0, 40, 70, 125},
    };
    // clang-format on
    for (const Case& c : cases) {
        Color col = groundColour(c.code, c.x, c.z, 0.0f);
        EXPECT_TRUE(sameRgb(col, c.r, c.g, c.b)) << "code " << c.code << " at " << c.x << "," << c.z;
    }
    // The eastern codes take the figure renderer's colours.
    Color snow = tileColEast(TILE_SNOW, 4, 5, 1.0f);
    EXPECT_TRUE(sameRgb(groundColour(TILE_SNOW, 4, 5, 1.0f), snow.r, snow.g, snow.b));
}

TEST_F(WorldPassTest, WaterAndUnknownTilesShimmerThroughTheirShade) {
    for (int code : {(int)TILE_WATER, 24, -1}) {
        setCell(10, 10, code);
        shadeV[cellIdx(10, 10)] = 99;
        stepCellLook(10, 10, 1.3f);  // the frame step's shimmer, which the tile is drawn with
        auto prims = recordDrawing([] { EXPECT_TRUE(drawGroundTile(10, 10, 1.3f)); });
        int s = (int)(10 * std::sin(2 * 1.3f + 7.0f + 5.0f));
        EXPECT_EQ(shadeV[cellIdx(10, 10)], s) << code;
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_NEAR(prims[0].centre.y, -0.18f, 1e-6);
        EXPECT_TRUE(sameRgb(prims[0].col, 40 + s, 70 + s, 125 + s)) << code;
    }
    setCell(11, 10, TILE_GRASS);
    shadeV[cellIdx(11, 10)] = 7;
    stepCellLook(11, 10, 1.3f);
    recordDrawing([] { drawGroundTile(11, 10, 1.3f); });
    EXPECT_EQ(shadeV[cellIdx(11, 10)], 7);  // only water rewrites it
    shadeV[cellIdx(10, 10)] = 99;
    recordDrawing([] { drawGroundTile(10, 10, 1.3f); });
    EXPECT_EQ(shadeV[cellIdx(10, 10)], 99);  // and the drawing never
}

TEST_F(WorldPassTest, TilesThatCarryNoObjects) {
    // Lava and the blood river never draw their cell's object; the bog draws only its fishing
    // marker, and its lily pad on one cell in five.
    setCell(20, 20, TILE_LAVA, OBJ_TREE);
    setCell(21, 20, TILE_BLOOD_RIVER, OBJ_TREE);
    setCell(22, 20, TILE_BOG, OBJ_TREE);
    setCell(23, 20, TILE_BOG, OBJ_FISHING_SPOT);
    auto lava = recordDrawing([] { drawCell(20, 20, 0.3f); });
    auto river = recordDrawing([] { drawCell(21, 20, 0.3f); });
    auto bogTree = recordDrawing([] { drawCell(22, 20, 0.3f); });
    auto bogSpot = recordDrawing([] { drawCell(23, 20, 0.3f); });
    ASSERT_GE(lava.size(), 1u);
    EXPECT_LE(lava.size(), 2u);  // the box and perhaps its spark
    EXPECT_TRUE(lava[0].glow);
    ASSERT_EQ(river.size(), 1u);
    EXPECT_TRUE(river[0].glow);
    EXPECT_TRUE(sameRgb(river[0].col, 120 + (int)(20 * std::sin(0.45f + 12.6f)), 8, 20));
    EXPECT_EQ(bogTree.size(), 1u);  // (22, 20): 7x + 11z = 374, no lily pad
    EXPECT_GT(bogSpot.size(), 2u);  // the marker's rings and float
    setCell(5, 0, TILE_BOG);        // 7x + 11z = 35: a lily pad
    EXPECT_EQ(recordDrawing([] { drawCell(5, 0, 0.3f); }).size(), 2u);
}

TEST_F(WorldPassTest, LavaSparkRisesOnOneCellInTwentyThree) {
    int sparks = 0;
    for (int x = 0; x < 23; x++) sparks += lavaSparkAt(x, 0, 0.2f);
    EXPECT_EQ(sparks, 1);
    EXPECT_TRUE(lavaSparkAt(0, 0, 0.2f));
    EXPECT_FALSE(lavaSparkAt(0, 0, 0.6f));  // the choice moves on every half second
    setCell(0, 0, TILE_LAVA);
    auto prims = recordDrawing([] { drawGroundTile(0, 0, 0.2f); });
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_NEAR(prims[1].centre.y, 0.1f + 0.4f * 0.4f, 1e-5);
    EXPECT_TRUE(sameRgb(prims[1].col, 255, 200, 60));
}

TEST_F(WorldPassTest, DarkGrassGrowsFourFlowers) {
    setCell(3, 4, TILE_DARK_GRASS);
    auto prims = recordDrawing([] { drawGroundTile(3, 4, 0.0f); });
    ASSERT_EQ(prims.size(), 9u);
    int m = (31 * 3 + 17 * 4) % 100;  // flower 0
    EXPECT_NEAR(prims[1].centre.x, 3 + 0.15f + 0.07f * (m % 10), 1e-5);
    EXPECT_NEAR(prims[1].centre.z, 4 + 0.15f + 0.07f * (m / 10), 1e-5);
    EXPECT_TRUE(sameRgb(prims[2].col, PETALS[m % 4].r, PETALS[m % 4].g, PETALS[m % 4].b));
}

TEST_F(WorldPassTest, FelledTreesShowOnlyTheirStump) {
    const int trees[] = {OBJ_TREE,           OBJ_DEAD_TREE, OBJ_OAK,          OBJ_WILLOW,
                         OBJ_BLOODWOOD_TREE, OBJ_FROSTPINE, OBJ_VINEWOOD_TREE};
    for (int code : trees) {
        setCell(30, 30, TILE_GRASS, code, 4);
        auto stump = recordDrawing([] { drawCell(30, 30, 0.0f); });
        ASSERT_EQ(stump.size(), 3u) << code;  // ground, stump, cut face
        EXPECT_EQ(stump[1].kind, PRIM_CYLINDER);
        if (code == OBJ_BLOODWOOD_TREE) {
            EXPECT_TRUE(sameRgb(stump[1].col, 110, 30, 30));
        } else {
            EXPECT_TRUE(sameRgb(stump[1].col, 95, 68, 40)) << code;
        }
        EXPECT_TRUE(sameRgb(stump[2].col, 185, 150, 100));
        depleteT[cellIdx(30, 30)] = 0;
        EXPECT_GT(recordDrawing([] { drawCell(30, 30, 0.0f); }).size(), 3u) << "grown back " << code;
    }
    EXPECT_FALSE(showsStump(OBJ_HEDGE, 5));
    EXPECT_FALSE(showsStump(OBJ_TREE, 0));
}

TEST_F(WorldPassTest, DrainedBushesAndGeysersLoseTheirBlood) {
    setCell(40, 40, TILE_GRASS, OBJ_BLOODTHORN_BUSH);
    auto full = recordDrawing([] { drawCell(40, 40, 0.5f); });
    depleteT[cellIdx(40, 40)] = 10;
    auto drained = recordDrawing([] { drawCell(40, 40, 0.5f); });
    EXPECT_EQ(full.size(), 1u + 1 + 16);  // ground, body, eight thorns with their drips
    EXPECT_EQ(countGlowing(full), 8);
    ASSERT_EQ(drained.size(), 1u + 1 + 8);  // the thorns stay
    EXPECT_EQ(countGlowing(drained), 0);
    EXPECT_TRUE(sameRgb(drained[1].col, 60, 45, 40));

    setCell(41, 40, TILE_GRASS, OBJ_BLOOD_GEYSER);
    EXPECT_EQ(recordDrawing([] { drawCell(41, 40, 0.5f); }).size(), 1u + 1 + 10);
    depleteT[cellIdx(41, 40)] = 3;
    EXPECT_EQ(recordDrawing([] { drawCell(41, 40, 0.5f); }).size(), 2u);  // the base only
}

TEST_F(WorldPassTest, FireShrinksOverItsLastTwelveTicks) {
    EXPECT_FLOAT_EQ(fireStrength(20), 1.0f);
    EXPECT_FLOAT_EQ(fireStrength(12), 1.0f);
    EXPECT_FLOAT_EQ(fireStrength(6), 0.5f);
    EXPECT_FLOAT_EQ(fireStrength(0), 0.0f);
    EXPECT_FLOAT_EQ(fireStrength(-2), 0.0f);
    const float t = 0.7f;
    for (int ticks : {12, 6, 0}) {
        setCell(50, 20, TILE_GRASS, OBJ_FIRE, ticks);
        auto prims = recordDrawing([&] { drawCell(50, 20, t); });
        ASSERT_EQ(prims.size(), 1u + 2 + 6 + 1) << ticks;  // ground, logs, flames, ember
        float k = fireStrength(ticks);
        for (int i = 0; i < 6; i++) {
            const Prim& f = prims[3 + i];
            float H = k * (0.25f + 0.1f * std::sin(13 * t + 1.7f * i + 20));
            EXPECT_NEAR(f.size.x, 0.14f * k, 1e-6) << ticks;
            EXPECT_NEAR(f.size.y, 2 * H, 1e-6) << ticks;
            EXPECT_NEAR(f.centre.y, H + 0.15f, 1e-6);
            EXPECT_TRUE(f.glow);
        }
    }
    // The flicker: the flames change height with the clock.
    EXPECT_NE(flameHeight(1, 0, 20, 0.0f), flameHeight(1, 0, 20, 0.1f));
}

TEST_F(WorldPassTest, StruckTreeAndRockShakeSideways) {
    setCell(60, 30, TILE_GRASS, OBJ_TREE);
    setCell(61, 30, TILE_GRASS, OBJ_ORE_ROCK);
    auto trunkX = [] { return recordDrawing([] { drawCell(60, 30, 0.0f); })[1].centre.x; };
    auto rockX = [] { return recordDrawing([] { drawCell(61, 30, 0.0f); })[1].centre.x; };
    playerLooks.treeHitX = 60;
    playerLooks.treeHitZ = 30;
    playerLooks.rockHitX = 61;
    playerLooks.rockHitZ = 30;
    EXPECT_FLOAT_EQ(trunkX(), 60.5f);  // no shake time left: unshaken
    EXPECT_FLOAT_EQ(rockX(), 61.5f);
    playerLooks.treeHitT = 0.1f;
    playerLooks.rockHitT = 0.1f;
    EXPECT_NEAR(trunkX(), 60.5f + 0.25f * 0.1f * std::sin(6.0f), 1e-5);
    EXPECT_NEAR(rockX() - 61.5f, 0.12f * 0.1f * std::sin(7.0f), 1e-3);
    playerLooks.treeHitX = 59;  // another tree does not shake
    EXPECT_FLOAT_EQ(trunkX(), 60.5f);
}

TEST_F(WorldPassTest, WindowsAndLampsLightUpAtNightfall) {
    setCell(70, 30, TILE_GRASS, OBJ_HOUSE);
    setCell(71, 30, TILE_GRASS, OBJ_SANDSTONE_HOUSE);
    setCell(72, 30, TILE_GRASS, OBJ_LAMP_POST);
    for (int tick : {199, 200}) {
        dayTick = tick;
        bool night = tick == 200;
        auto house = recordDrawing([] { drawCell(70, 30, 0.0f); });
        auto sand = recordDrawing([] { drawCell(71, 30, 0.0f); });
        auto lamp = recordDrawing([] { drawCell(72, 30, 0.0f); });
        EXPECT_EQ(countColour(house, 255, 210, 110), night ? 2 : 0);
        EXPECT_EQ(countColour(sand, 255, 190, 90), night ? 2 : 0);
        EXPECT_EQ(countGlowing(lamp), night ? 2 : 0);
    }
}

TEST_F(WorldPassTest, FountainsHoldWaterOnlyInTheMiddleLands) {
    EXPECT_FALSE(fountainHoldsWater(29));
    EXPECT_TRUE(fountainHoldsWater(30));
    EXPECT_TRUE(fountainHoldsWater(167));
    EXPECT_FALSE(fountainHoldsWater(168));
    setCell(10, 10, TILE_PAVING, OBJ_FOUNTAIN);
    EXPECT_EQ(countColour(recordDrawing([] { drawCell(10, 10, 0.0f); }), 150, 10, 25), 1);  // blood
}

TEST_F(WorldPassTest, GoldPlaquesOnlyBesideTheBankDoor) {
    for (int x : {72, 73, 74, 77}) setCell(x, 16, TILE_FLOOR, OBJ_BANK_WALL);
    setCell(73, 15, TILE_FLOOR, OBJ_BANK_WALL);
    auto plaques = [](int x, int z) { return countColour(recordDrawing([&] { drawCell(x, z, 0.0f); }), 225, 185, 60); };
    EXPECT_EQ(plaques(73, 16), 1);
    EXPECT_EQ(plaques(77, 16), 1);
    EXPECT_EQ(plaques(72, 16), 0);
    EXPECT_EQ(plaques(74, 16), 0);
    EXPECT_EQ(plaques(73, 15), 0);
}

TEST_F(WorldPassTest, StoneCircleSummoningRings) {
    setCell(80, 54, TILE_GRASS, OBJ_STANDING_STONE);
    setCell(78, 52, TILE_GRASS, OBJ_STANDING_STONE);
    for (int stage : {2, 3, 4, 5}) {
        quests.qDemon = stage;
        bool on = stage == 3 || stage == 4;
        auto prims = recordDrawing([] { drawCell(80, 54, 1.0f); });
        EXPECT_EQ(countKind(prims, PRIM_CIRCLE), on ? 3 : 0) << stage;
        EXPECT_EQ(countGlowing(prims), on ? 5 : 0) << stage;  // the glowing runes and rings
        EXPECT_EQ(countKind(recordDrawing([] { drawCell(78, 52, 1.0f); }), PRIM_CIRCLE), 0);  // other stones
    }
    // Each stone leans its own way, by at most four degrees.
    EXPECT_EQ(standingStoneTilt(80, 54), (13 * 80 + 7 * 54) % 9 - 4);
    for (int x = 0; x < 30; x++) {
        EXPECT_GE(standingStoneTilt(x, 3), -4);
        EXPECT_LE(standingStoneTilt(x, 3), 4);
    }
}

TEST_F(WorldPassTest, LargeBuildingsDrawWholeFromTheirAnchorOnly) {
    setCell(90, 30, TILE_GRASS, OBJ_HUT);
    setCell(91, 30, TILE_GRASS, OBJ_HUT_FILL);
    setCell(92, 30, TILE_GRASS, OBJ_SUN_PYRAMID_FILL);
    setCell(93, 30, TILE_GRASS, OBJ_MOUNT_CINDER_FILL);
    EXPECT_EQ(recordDrawing([] { drawCell(90, 30, 0.0f); }).size(), 1u + 4);
    for (int x : {91, 92, 93}) EXPECT_EQ(recordDrawing([&] { drawCell(x, 30, 0.0f); }).size(), 1u) << x;
}

TEST_F(WorldPassTest, ABuildingLeavesTheWindowWithItsAnchor) {
    setCell(94, 30, TILE_SAND, OBJ_SUN_PYRAMID);
    for (int dx = 1; dx <= 3; dx++) setCell(94 + dx, 30, TILE_SAND, OBJ_SUN_PYRAMID_FILL);
    P.tileX = 120;  // column 94 = 120 - 26, the window's first column
    P.tileZ = 30;
    int inside = (int)recordDrawing([] { drawCells(0.0f, false); }).size();
    P.tileX = 121;  // the anchor is out; its filler cells are still in
    int outside = (int)recordDrawing([] { drawCells(0.0f, false); }).size();
    EXPECT_EQ(inside - outside, 7 + 4);  // the tiers, capstone, tip, doorway and lintel
}

TEST_F(WorldPassTest, GlowcapsKeepTheirColourAtNightAndSporeOnlyThen) {
    setCell(64, 71, TILE_DARK_COBBLE, OBJ_GLOWCAP_MUSHROOMS);
    const float t = 2.0f;
    Color g = glowcapColour(64, 71, t);
    auto caps = [&] {
        auto prims = recordDrawing([&] { drawCell(64, 71, t); });
        EXPECT_GT(prims.size(), 2u);
        return prims.size() > 2 ? prims[2] : Prim{};  // the first cap, after the ground and the first stem
    };
    dayTick = 250;
    light = 0.42f;
    rndScript({5});  // no spore this frame
    stepCellLook(64, 71, t);
    long long drawn = rndCalls();
    Prim night = caps();
    EXPECT_EQ(rndCalls(), drawn);  // the drawing rolls nothing: the spores are the frame step's
    EXPECT_TRUE(sameRgb(night.col, g.r, g.g, g.b));
    EXPECT_TRUE(night.glow);
    EXPECT_TRUE(parts.empty());
    rndScript({0, -20, 20});
    stepCellLook(64, 71, t);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FLOAT_EQ(parts[0].vel.x, -0.2f);
    EXPECT_FLOAT_EQ(parts[0].vel.y, 2.5f);
    EXPECT_FLOAT_EQ(parts[0].life, 0.8f);
    dayTick = 100;
    light = 1.0f;
    parts.clear();
    long long before = rndCalls();
    stepCellLook(64, 71, t);
    Prim day = caps();
    EXPECT_EQ(rndCalls(), before);  // by day no spore is even rolled
    EXPECT_TRUE(parts.empty());
    Color dim = ColorBrightness(g, -0.45f);
    EXPECT_TRUE(sameRgb(day.col, dim.r, dim.g, dim.b));
}

// Only a standing Mythic Blood rock sparks, one frame in nine; a mined-out one, or a rock of any
// other metal, neither sparks nor takes the draw.
TEST_F(WorldPassTest, OnlyAStandingBloodOreRockSparks) {
    struct Case {
        int metal, deplete;
        int roll;   // the spark's one-in-nine draw, scripted; the place's draw after it is 20
        int taken;  // draws taken
        bool spark;
    };
    // clang-format off
    const Case cases[] = {
        {6, 0, 0, 2, true},  // the one in nine
        {6, 0, 8, 1, false},
        {6, 1, 0, 0, false},  // the last tick of being mined out
        {6, 220, 0, 0, false},
        {5, 0, 0, 0, false},  // Bloodstone glows but never sparks
        {0, 0, 0, 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        parts.clear();
        setCell(40, 60, TILE_RED_EARTH, OBJ_ORE_ROCK, c.deplete);
        oreKind[cellIdx(40, 60)] = c.metal;
        rndScript({c.roll, 20});
        long long before = rndCalls();
        stepCellLook(40, 60, 1.0f);
        EXPECT_EQ(rndCalls() - before, c.taken) << "metal " << c.metal << ", mined out " << c.deplete;
        ASSERT_EQ(parts.size(), c.spark ? 1u : 0u) << "metal " << c.metal << ", mined out " << c.deplete;
        if (c.spark) {
            EXPECT_FLOAT_EQ(parts[0].pos.x, 40.7f);
            EXPECT_FLOAT_EQ(parts[0].pos.y, 0.8f);
            EXPECT_FLOAT_EQ(parts[0].vel.y, 1.6f);
            EXPECT_FLOAT_EQ(parts[0].life, 0.7f);
            EXPECT_TRUE(sameRgb(parts[0].col, 255, 40, 70));
        }
        rndScriptClear();
    }
}

TEST_F(WorldPassTest, VolcanicRockIsAWallInsideTheCaveAndABoulderOutside) {
    setCell(10, 70, TILE_CAVE_FLOOR, OBJ_VOLCANIC_ROCK);
    setCell(10, 60, TILE_ASH, OBJ_VOLCANIC_ROCK);
    auto wall = recordDrawing([] { drawCell(10, 70, 0.0f); });
    auto boulder = recordDrawing([] { drawCell(10, 60, 0.0f); });
    ASSERT_EQ(wall.size(), 2u);
    EXPECT_NEAR(wall[1].size.y, 1.6f + 0.25f * ((70 + 910) % 5), 1e-5);
    ASSERT_EQ(boulder.size(), 4u);  // body, cap and scorch pad
    EXPECT_NEAR(boulder[1].size.y, 0.45f + 0.12f * ((70 + 780) % 4), 1e-5);
}
