// The world generator: the placing operations on small fixtures, and whole generated worlds over
// several seeds (fixed counts and cells, the grid invariants, the sealed isle and cave).
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/fixtures.h"
#include "world/map.h"
#include "world/map_placing.h"
#include "world/pathfind.h"
#include "world/world_gen.h"

namespace {
int countObj(int code) {
    int n = 0;
    for (int i = 0; i < MAP_CELLS; i++) n += objT[i] == code;
    return n;
}

int countObjIn(int code, int x0, int x1, int z0, int z1) {
    int n = 0;
    for (int x = x0; x <= x1; x++)
        for (int z = z0; z <= z1; z++) n += objT[cellIdx(x, z)] == code;
    return n;
}

int tileAt(int x, int z) { return tileT[cellIdx(x, z)]; }
int objAt(int x, int z) { return objT[cellIdx(x, z)]; }
bool blockedAt(int x, int z) { return blocked[cellIdx(x, z)]; }

// Whether (tx, tz) can be walked to from (sx, sz).
bool reachable(int sx, int sz, int tx, int tz) {
    if (sx == tx && sz == tz) return true;
    return !findPath(sx, sz, [&](int x, int z) { return x == tx && z == tz; }).empty();
}

}  // namespace

using WorldGenOps = GameTest;

TEST_F(WorldGenOps, NearKindLooksAtTheSquareAndSkipsCellsOffTheMap) {
    resetMap();  // the whole map open grass
    tileT[cellIdx(12, 10)] = TILE_PATH;
    EXPECT_TRUE(nearKind(10, 10, 2, TILE_PATH));
    EXPECT_FALSE(nearKind(10, 10, 1, TILE_PATH));
    EXPECT_TRUE(nearKind(12, 10, 0, TILE_PATH));  // the centre counts
    // Off-map cells never match, not even the default grass code.
    tileT[cellIdx(0, 0)] = TILE_SAND;
    tileT[cellIdx(1, 0)] = TILE_SAND;
    tileT[cellIdx(0, 1)] = TILE_SAND;
    tileT[cellIdx(1, 1)] = TILE_SAND;
    EXPECT_FALSE(nearKind(0, 0, 1, TILE_GRASS));
}

TEST_F(WorldGenOps, ScatterKeepsAwayFromPathsAndPlanksAndStopsAtItsAttempts) {
    resetMap();  // the whole map open grass
    // A 5 by 5 box with a path down its middle column and planks on one corner's neighbour.
    for (int z = 10; z <= 14; z++) tileT[cellIdx(12, z)] = TILE_PATH;
    tileT[cellIdx(15, 9)] = TILE_PLANKS;
    long long before = rndCalls();
    scatter(10, 14, 10, 14, TILE_GRASS, OBJ_TREE, 50);
    EXPECT_EQ(rndCalls() - before, 50 * 60 * 2);  // never enough room: every attempt is spent
    // Only columns 10 and 14 are far enough from the path; (14,10) touches the planks at (15,9).
    int placed = 0;
    for (int x = 10; x <= 14; x++)
        for (int z = 10; z <= 14; z++) {
            if (objAt(x, z) != OBJ_TREE) continue;
            placed++;
            EXPECT_TRUE(x == 10 || x == 14) << x << "," << z;
            EXPECT_FALSE(x == 14 && z == 10);
            EXPECT_TRUE(blockedAt(x, z));
        }
    EXPECT_EQ(placed, 9);

    // It stops as soon as the count is placed.
    resetMap();  // the whole map open grass
    rndScript({30, 30, 31, 31});
    scatter(30, 40, 30, 40, TILE_GRASS, OBJ_OAK, 2);
    EXPECT_EQ(rndScriptLeft(), 0);
    EXPECT_EQ(objAt(30, 30), OBJ_OAK);
    EXPECT_EQ(objAt(31, 31), OBJ_OAK);
}

TEST_F(WorldGenOps, RocksNeverTouchAndCarryTheirMetal) {
    resetMap();  // the whole map open grass
    rocksIn(20, 30, 20, 30, TILE_GRASS, 5, 40);
    int rocks = 0;
    for (int x = 20; x <= 30; x++)
        for (int z = 20; z <= 30; z++) {
            if (objAt(x, z) != OBJ_ORE_ROCK) continue;
            rocks++;
            EXPECT_EQ(oreKind[cellIdx(x, z)], 5);
            EXPECT_TRUE(blockedAt(x, z));
            for (int dx = -1; dx <= 1; dx++)
                for (int dz = -1; dz <= 1; dz++)
                    if (dx || dz) {
                        EXPECT_NE(objAt(x + dx, z + dz), OBJ_ORE_ROCK) << x << "," << z;
                    }
        }
    EXPECT_GT(rocks, 10);
    EXPECT_LE(rocks, 36);  // at most one rock in every 2 by 2 square of an 11 by 11 box
}

TEST_F(WorldGenOps, RandFreeSkipsBlockedAndWaterAndKeepsTheLastDrawWhenAllFail) {
    resetMap();  // the whole map open grass
    blocked[cellIdx(5, 5)] = true;
    tileT[cellIdx(6, 6)] = TILE_WATER;
    int x = -1, z = -1;
    rndScript({5, 5, 6, 6, 7, 7});
    randFree(5, 7, 5, 7, x, z);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(z, 7);

    for (int cx = 5; cx <= 7; cx++)
        for (int cz = 5; cz <= 7; cz++) blocked[cellIdx(cx, cz)] = true;
    long long before = rndCalls();
    randFree(5, 7, 5, 7, x, z);
    EXPECT_EQ(rndCalls() - before, 400);
    EXPECT_TRUE(x >= 5 && x <= 7 && z >= 5 && z <= 7);

    // A placement's own test refuses cells like water.
    resetMap();  // the whole map open grass
    tileT[cellIdx(5, 5)] = TILE_FLOOR;
    rndScript({5, 5, 6, 5});
    randFree(5, 7, 5, 7, x, z, [](int cx, int cz) { return tileT[cellIdx(cx, cz)] != TILE_FLOOR; });
    EXPECT_EQ(x, 6);
}

TEST_F(WorldGenOps, TheLakeRadiusIsSevenOrEightByWholeNumberDivision) {
    // One draw per cell of the map; random(0, 10) / 10 is 0 for a draw of 9 and 1 only for 10.
    struct Case {
        int draw;
        int x, z;  // its distance to (52, 48) in the comment
        bool water;
    } cases[] = {
        {9, 58, 48, true},    // 6
        {9, 59, 48, false},   // 7: a radius of 7.9 would have taken it
        {9, 57, 52, true},    // 6.4
        {10, 59, 48, true},   // 7 < 8
        {10, 59, 51, true},   // 7.6
        {10, 60, 48, false},  // 8
    };
    for (const Case& c : cases) {
        resetGameState();
        for (int i = 0; i < MAP_CELLS; i++) rndScript({c.draw});
        genLake();
        EXPECT_EQ(rndScriptLeft(), 0);
        EXPECT_EQ(tileAt(c.x, c.z) == TILE_WATER, c.water) << c.draw << " at " << c.x << "," << c.z;
        EXPECT_EQ(blockedAt(c.x, c.z), c.water);
    }
}

class WorldGenSeeds : public GameTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rndSeed(GetParam());
        genMap();
    }
};

TEST_P(WorldGenSeeds, FixedCountsHoldWhateverTheDraws) {
    EXPECT_EQ(countObj(OBJ_CASTLE_WALL), 100);
    EXPECT_EQ(countObj(OBJ_COFFIN), 4);
    EXPECT_EQ(countObj(OBJ_HEDGE), 14);
    EXPECT_EQ(countObj(OBJ_ROSE_BUSH), 6);
    EXPECT_EQ(countObj(OBJ_BANK_BOOTH), 27);
    EXPECT_EQ(countObjIn(OBJ_BANK_BOOTH, 0, 100, 0, 95), 13);
    EXPECT_EQ(countObj(OBJ_BLOODTHORN_BUSH), 7);
    EXPECT_EQ(countObj(OBJ_FISHING_SPOT), 16);
    EXPECT_EQ(countObjIn(OBJ_ORE_ROCK, 3, 17, 23, 34), 12);
    EXPECT_EQ(countObj(OBJ_BLOOD_ALTAR), 4);
    EXPECT_EQ(countObj(OBJ_MOUNT_CINDER), 1);
    EXPECT_EQ(countObj(OBJ_MOUNT_CINDER_FILL), 24);
    EXPECT_EQ(countObj(OBJ_SUN_PYRAMID_FILL), 48);
    EXPECT_EQ(countObj(OBJ_FUR_TENT), 3);
    EXPECT_EQ(countObj(OBJ_FIRE), 1);
    EXPECT_EQ(countObj(OBJ_FERRY), 2);
    EXPECT_EQ(countObj(OBJ_STANDING_STONE), 8);
    // The scatter rules place at most what they ask for.
    EXPECT_LE(countObj(OBJ_SKULL_POST), 26);
    EXPECT_LE(countObj(OBJ_WILLOW), 12);
    EXPECT_LE(countObj(OBJ_REEDS), 16);
    EXPECT_LE(countObj(OBJ_GLOWCAP_MUSHROOMS), 22);
    EXPECT_LE(countObj(OBJ_CACTUS) + countObjIn(OBJ_VOLCANIC_ROCK, 124, 165, 2, 60), 55);
}

TEST_P(WorldGenSeeds, FixedCellsAreWhereTheyBelong) {
    struct Fixed {
        int x, z, obj;
    };
    const Fixed cells[] = {
        {7, 7, OBJ_COFFIN},          {5, 8, OBJ_COOKING_RANGE},   {10, 6, OBJ_BLOOD_ALTAR},
        {16, 16, OBJ_FOUNTAIN},      {15, 15, OBJ_FOUNTAIN_FILL}, {79, 27, OBJ_FOUNTAIN},
        {116, 87, OBJ_MOUNT_CINDER}, {116, 84, OBJ_CAVE_MOUTH},   {6, 80, OBJ_ROPE_LADDER},
        {106, 66, OBJ_FERRY},        {113, 68, OBJ_FERRY},        {156, 11, OBJ_SUN_PYRAMID},
        {145, 43, OBJ_FISHING_SPOT}, {107, 84, OBJ_FISHING_SPOT}, {176, 51, OBJ_FISHING_SPOT},
        {170, 68, OBJ_FISHING_SPOT}, {5, 24, OBJ_FURNACE},        {8, 25, OBJ_ANVIL},
        {206, 3, OBJ_BLOOD_ALTAR},   {236, 48, OBJ_BLOOD_ALTAR},  {197, 29, OBJ_BLOOD_ALTAR},
        {189, 50, OBJ_FIRE},         {217, 25, OBJ_BLACK_SPIRE},  {236, 25, OBJ_BLACK_SPIRE},
        {116, 22, OBJ_BOOKSHELF},    {108, 57, OBJ_CRATE},        {112, 25, OBJ_DESK},
    };
    for (const Fixed& f : cells) EXPECT_EQ(objAt(f.x, f.z), f.obj) << f.x << "," << f.z;

    // The quarry rocks: always the same twelve cells and metals.
    const Fixed ores[] = {{5, 27, 0},  {5, 32, 0},  {7, 30, 0},  {9, 33, 0},  {12, 24, 0}, {14, 26, 0},
                          {11, 30, 1}, {13, 33, 1}, {16, 30, 1}, {16, 32, 1}, {16, 24, 2}, {3, 33, 2}};
    for (const Fixed& o : ores) {
        EXPECT_EQ(objAt(o.x, o.z), OBJ_ORE_ROCK) << o.x << "," << o.z;
        EXPECT_EQ(oreKind[cellIdx(o.x, o.z)], o.obj);
    }

    const std::map<std::pair<int, int>, int> spots = {{{102, 15}, 1}, {{100, 33}, 1}, {{102, 48}, 0}, {{105, 63}, 2},
                                                      {{108, 63}, 2}, {{103, 62}, 0}, {{145, 43}, 1}, {{107, 84}, 4},
                                                      {{176, 51}, 1}, {{170, 68}, 2}, {{170, 71}, 0}, {{171, 76}, 3}};
    for (auto [cell, kind] : spots) {
        EXPECT_EQ(objAt(cell.first, cell.second), OBJ_FISHING_SPOT);
        EXPECT_EQ(spotKind[cellIdx(cell.first, cell.second)], kind);
    }
    // The two lake spots and the two swamp spots: the second of each east of its column.
    std::vector<int> lake, swamp;
    for (int x = 44; x <= 60; x++)
        for (int z = 40; z <= 56; z++)
            if (objAt(x, z) == OBJ_FISHING_SPOT) lake.push_back(x);
    for (int x = 27; x <= 46; x++)
        for (int z = 53; z <= 64; z++)
            if (objAt(x, z) == OBJ_FISHING_SPOT) {
                swamp.push_back(x);
                EXPECT_EQ(spotKind[cellIdx(x, z)], SPOT_RAINBOW);
                EXPECT_EQ(tileAt(x, z), TILE_BOG);
            }
    ASSERT_EQ(lake.size(), 2u);
    ASSERT_EQ(swamp.size(), 2u);
    EXPECT_GT(lake[1], 52);
    EXPECT_GT(swamp[1], 35);
}

TEST_P(WorldGenSeeds, OpeningsAndGapsAreWalkable) {
    // Keep doors keep the stone floor; the castle gate is path; the hedge gaps are open.
    for (auto [x, z, tile] :
         {std::tuple{12, 8, TILE_STONE_FLOOR}, {12, 9, TILE_STONE_FLOOR}, {20, 9, TILE_PATH}, {20, 10, TILE_PATH}}) {
        EXPECT_FALSE(blockedAt(x, z));
        EXPECT_EQ(tileAt(x, z), tile);
    }
    EXPECT_FALSE(blockedAt(7, 14));
    EXPECT_FALSE(blockedAt(13, 16));
    // The rock wall on column 167: closed from row 1 to 60 but for the road; the coast row 61
    // stays walkable.
    for (int z = 1; z <= 60; z++) {
        bool road = z == 31 || z == 32;
        EXPECT_EQ(blockedAt(167, z), !road) << z;
    }
    EXPECT_FALSE(blockedAt(167, 61));
    EXPECT_EQ(tileAt(167, 61), TILE_ROCK);
    // Port Tamaru: water west of its beach, the dock planks open over it.
    for (int z = 62; z <= 94; z++) {
        EXPECT_FALSE(blockedAt(172, z));
        EXPECT_EQ(tileAt(172, z), TILE_SAND);
        for (int x = 168; x <= 171; x++)
            if (z == 69 || z == 70) EXPECT_EQ(tileAt(x, z), TILE_PLANKS);
            else EXPECT_EQ(tileAt(x, z), TILE_WATER);
    }
    // The camp fire never goes out.
    EXPECT_EQ(depleteT[cellIdx(189, 50)], 0);
}

TEST_P(WorldGenSeeds, GridInvariantsHold) {
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) {
            int i = cellIdx(x, z);
            if (objT[i] != OBJ_NONE) {
                EXPECT_TRUE(blocked[i]) << "object on an open cell " << x << "," << z;
            }
            int t = tileT[i];
            if (t == TILE_WATER || t == TILE_LAVA || t == TILE_BOG || t == TILE_BLOOD_RIVER) {
                EXPECT_TRUE(blocked[i]) << "open water or lava at " << x << "," << z;
            }
            EXPECT_EQ(depleteT[i], 0);
            EXPECT_GE(shadeV[i], -10);
            EXPECT_LE(shadeV[i], 10);
            bool border = x == 0 || z == 0 || x == MAP_W - 1 || z == MAP_H - 1;
            if (border) {
                EXPECT_EQ(objT[i], t == TILE_SAND ? OBJ_VOLCANIC_ROCK : OBJ_TREE) << x << "," << z;
            }
        }
}

TEST_P(WorldGenSeeds, TreeScatterKeepsItsRules) {
    // No tree of the scatter stands inside the castle; west of column 32 and south of row 32 only
    // dead trees grow (the eastern lands have scatters of their own).
    for (int x = 2; x <= 20; x++)
        for (int z = 2; z <= 20; z++) {
            int o = objAt(x, z);
            EXPECT_TRUE(o != OBJ_TREE && o != OBJ_OAK && o != OBJ_DEAD_TREE) << x << "," << z;
        }
    for (int x = 1; x <= 31; x++)
        for (int z = 33; z <= 94; z++) EXPECT_TRUE(objAt(x, z) != OBJ_TREE && objAt(x, z) != OBJ_OAK) << x << "," << z;
    // Every scattered object of the Bloodwastes keeps a cell away from the paths and bridges
    // that existed when it was placed (the paths there never change afterwards).
    for (int x = 169; x <= 245; x++)
        for (int z = 2; z <= 18; z++) {
            int o = objAt(x, z);
            if (o == OBJ_DEAD_TREE || o == OBJ_SKULL_POST || o == OBJ_ORE_ROCK) {
                EXPECT_FALSE(nearKind(x, z, 1, TILE_PATH)) << x << "," << z;
                EXPECT_FALSE(nearKind(x, z, 1, TILE_PLANKS)) << x << "," << z;
            }
        }
}

TEST_P(WorldGenSeeds, TheIsleAndTheVolcanoAreSealed) {
    std::vector<char> fromCastle = reachableFrom(8, 9);
    // Ashfall Isle is reached only by ferry, the cave inside Mount Cinder only through its mouth.
    EXPECT_FALSE(fromCastle[cellIdx(114, 80)]);
    EXPECT_FALSE(fromCastle[cellIdx(24, 80)]);
    EXPECT_FALSE(fromCastle[cellIdx(40, 80)]);
    // The isle holds together: the ferry landing reaches the cave mouth and the koi pond.
    EXPECT_TRUE(reachable(114, 74, 116, 83));
    EXPECT_TRUE(reachable(114, 74, 107, 83));
    // Inside the cave the ladder and the boss's lair are joined, but the way out is the ladder.
    EXPECT_TRUE(reachable(7, 80, 40, 80));
    std::vector<char> fromCave = reachableFrom(7, 80);
    EXPECT_FALSE(fromCave[cellIdx(8, 9)]);
    EXPECT_FALSE(fromCave[cellIdx(114, 80)]);
    // The mainland holds together: the castle reaches every town and the far east by land.
    // clang-format off
    for (auto [x, z] : {std::pair{40, 24}, {79, 31}, {8, 28}, {145, 31}, {188, 30}, {226, 40}, {186, 48}, {184, 69},
                        {236, 88}, {77, 86}, {106, 64}})
        EXPECT_TRUE(fromCastle[cellIdx(x, z)]) << x << "," << z;
    // clang-format on
}

INSTANTIATE_TEST_SUITE_P(Seeds, WorldGenSeeds, ::testing::Values(1u, 2u, 3u, 42u, 777u, 2026u, 31337u, 123456789u));
