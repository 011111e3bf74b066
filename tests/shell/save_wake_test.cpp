// Woken where you slept: the world is laid out anew at every start, so the cell a save names may
// be taken by what was scattered this time. A table of taken and lost cells on a plain map, the
// generator's own differences between two starts, and a save on disk whose cell a tree took:
// the player wakes close by, the chat says why, and the file is whole (no copy is kept).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "content/metals.h"
#include "core/chat.h"
#include "tests/shell/save_fixtures.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/player.h"
#include "world/regions.h"
#include "world/wake_cell.h"
#include "world/world_gen.h"
#include "world/world_objects.h"

namespace {

void putAll(int code, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) setBlock(c.x, c.z, code);
}

// The eight neighbours of a cell.
std::vector<Cell> around(int x, int z) {
    std::vector<Cell> out;
    for (int dx = -1; dx <= 1; dx++)
        for (int dz = -1; dz <= 1; dz++)
            if (dx || dz) out.push_back({x + dx, z + dz});
    return out;
}

}  // namespace

using WakeCells = GameTest;

TEST_F(WakeCells, ATakenCellWakesCloseByALostOneInTheCoffin) {
    struct Row {
        const char* what;
        int x, z;
        std::function<void()> lay;  // the world of this start, on open grass
        WakeCell want;
    };
    const std::vector<Row> rows = {
        {"an open cell", 60, 50, [] {}, {60, 50, WAKE_AS_SAVED, ""}},
        {"a tree on it: the first free neighbour", 60, 50, [] { setBlock(60, 50, OBJ_TREE); },
         {61, 50, WAKE_CLOSE_BY, "Tree"}},
        {"a copse: the nearest free cell by walk", 60, 50,
         [] {
             putAll(OBJ_OAK, {{60, 50}, {61, 50}, {59, 50}, {60, 51}});
             putAll(OBJ_DEAD_TREE, {{61, 51}, {59, 51}, {61, 49}});
         },
         {60, 49, WAKE_CLOSE_BY, "Oak"}},
        {"an ore rock, named by its metal", 60, 50, [] { rocksIn(60, 60, 50, 50, TILE_GRASS, 0, 1); },
         {61, 50, WAKE_CLOSE_BY, std::string(METALS[0].name) + " rock"}},
        {"walled round by trees, no step out", 60, 50,
         [] {
             setBlock(60, 50, OBJ_TREE);
             putAll(OBJ_TREE, {{61, 50}, {59, 50}, {60, 51}, {60, 49}});
         },
         {CASTLE_X, CASTLE_Z, WAKE_SHUT_IN, "Tree"}},
        {"free cells in a pocket the trees shut in", 60, 50,
         [] {
             setBlock(60, 50, OBJ_TREE);
             for (int x = 58; x <= 62; x++)
                 for (int z = 48; z <= 52; z++)
                     if (x == 58 || x == 62 || z == 48 || z == 52) setBlock(x, z, OBJ_TREE);
         },
         {CASTLE_X, CASTLE_Z, WAKE_SHUT_IN, "Tree"}},
        {"the one free cell close by a long walk round", 53, 25,
         [] {  // Garlicford ends at column 53: the open ground east of it is another region
             for (int x = 50; x <= 53; x++)
                 for (int z = 22; z <= 28; z++)
                     if (x != 50 || z != 22) setBlock(x, z, OBJ_TREE);
         },
         {CASTLE_X, CASTLE_Z, WAKE_SHUT_IN, "Tree"}},
        {"across a region's edge", 53, 25, [] { setBlock(53, 25, OBJ_TREE); }, {52, 25, WAKE_CLOSE_BY, "Tree"}},
        {"water", 60, 50, [] { impassable(60, 50, TILE_WATER); }, {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Water"}},
        {"lava", 60, 50, [] { impassable(60, 50, TILE_LAVA); }, {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Lava"}},
        {"a wall", 60, 50, [] { setBlock(60, 50, OBJ_CASTLE_WALL); },
         {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Castle wall"}},
        {"a house", 60, 50, [] { bigObject(OBJ_HOUSE, 60, 50, 1); }, {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "House"}},
        {"off the map", 248, 50, [] {}, {CASTLE_X, CASTLE_Z, WAKE_OFF_MAP, ""}},
        {"off the map above", 10, -1, [] {}, {CASTLE_X, CASTLE_Z, WAKE_OFF_MAP, ""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        resetMap();
        r.lay();
        WakeCell got = wakeCell(r.x, r.z);
        EXPECT_EQ(got.x, r.want.x);
        EXPECT_EQ(got.z, r.want.z);
        EXPECT_EQ(got.why, r.want.why);
        EXPECT_EQ(got.blocker, r.want.blocker);
        if (got.why == WAKE_CLOSE_BY) {
            EXPECT_FALSE(blocked[cellIdx(got.x, got.z)]);
            EXPECT_LE(cheb(got.x, got.z, r.x, r.z), WAKE_REACH);
            EXPECT_EQ(regionName(got.x, got.z), regionName(r.x, r.z));
        }
    }
}

// Two starts lay the world out differently only in what is scattered anew, and on ground that is
// never stood on (the lake's ragged shore, the fishing spots in it): a saved cell that a fixed
// object holds was never open.
TEST_F(WakeCells, OnlyWhatIsScatteredAnewDiffersBetweenTwoStarts) {
    auto world = [](unsigned seed) {
        rndSeed(seed);
        resetMap();
        genMap();
        std::vector<int> obj(objT, objT + MAP_CELLS), tile(tileT, tileT + MAP_CELLS);
        return std::pair{obj, tile};
    };
    auto [objA, tileA] = world(1);
    auto [objB, tileB] = world(2);
    auto groundless = [](int tile) {
        return tile == TILE_WATER || tile == TILE_LAVA || tile == TILE_BOG || tile == TILE_BLOOD_RIVER;
    };
    int differing = 0;
    for (int i = 0; i < MAP_CELLS; i++) {
        if (objA[i] == objB[i]) continue;
        differing++;
        for (auto [obj, tile] : {std::pair{objA[i], tileA[i]}, std::pair{objB[i], tileB[i]}})
            EXPECT_TRUE(obj == OBJ_NONE || scatteredAnew(obj) || groundless(tile))
                << objName(obj) << " at " << i / MAP_H << ", " << i % MAP_H;
    }
    EXPECT_GT(differing, 500);  // the trees alone
}

// In a generated world: nearly every object scattered anew wakes a player whose cell it took
// beside it, in its region, from where he can walk on; the rest wake him in the coffin. The map's
// border is a row of trees too, and volcanic rock also walls Mount Cinder and the Dragon's Roost:
// they are never walked beside, and are left out of the count.
TEST_F(WakeCells, WhatAGeneratedWorldScattersWakesThePlayerBesideIt) {
    rndSeed(7);
    resetMap();
    genMap();
    int scattered = 0, closeBy = 0;
    for (int x = 1; x < MAP_W - 1; x++)
        for (int z = 1; z < MAP_H - 1; z++) {
            int code = objT[cellIdx(x, z)];
            if (!scatteredAnew(code) || code == OBJ_VOLCANIC_ROCK) continue;
            scattered++;
            WakeCell w = wakeCell(x, z);
            EXPECT_EQ(w.blocker, objLabel(x, z));
            if (w.why != WAKE_CLOSE_BY) {
                EXPECT_EQ(w.why, WAKE_SHUT_IN);
                EXPECT_EQ(w.x * 1000 + w.z, CASTLE_X * 1000 + CASTLE_Z);
                continue;
            }
            closeBy++;
            EXPECT_LE(cheb(w.x, w.z, x, z), WAKE_REACH);
            EXPECT_EQ(regionName(w.x, w.z), regionName(x, z));
            std::vector<char> walk = reachableFrom(w.x, w.z);  // one of the world's places, not a pocket
            EXPECT_GT(std::count(walk.begin(), walk.end(), 1), 200);
        }
    EXPECT_GT(scattered, 500);
    EXPECT_GE(closeBy, scattered * 9 / 10) << scattered;
}

class WakeFromSave : public SaveOnDisk {};

// The saved cell taken by a tree at this start: the player wakes beside it and is told; the file
// was whole, so no copy is kept; the next save keeps the cell he woke on. A cell lost for good
// wakes him in the coffin, told why.
TEST_F(WakeFromSave, ATakenCellIsToldAndTheFileKeptAsItWas) {
    struct Row {
        const char* what;
        std::function<void()> lay;
        int x, z;
        const char* said;
        bool red;
    };
    const Row rows[] = {
        {"a tree", [] { setBlock(60, 50, OBJ_TREE); }, 61, 50,
         "The place where you left off is taken now (Tree), so you wake close by.", false},
        {"a cactus in a ring of rocks", [] {
             setBlock(60, 50, OBJ_CACTUS);
             for (const Cell& c : around(60, 50)) setBlock(c.x, c.z, OBJ_VOLCANIC_ROCK);
         },
         CASTLE_X, CASTLE_Z,
         "The place where you left off is taken now (Cactus) and no free place is close by, so you wake in your "
         "coffin.",
         true},
        {"the lake", [] { impassable(60, 50, TILE_WATER); }, CASTLE_X, CASTLE_Z,
         "The place where you left off cannot be stood on now (Water), so you wake in your coffin.", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        startWith("");
        P.tileX = 60;
        P.tileZ = 50;
        const std::string saved = saveText();
        writeFile(savePath, saved);
        resetGameState();
        r.lay();
        ASSERT_TRUE(loadGame());
        EXPECT_EQ(P.tileX, r.x);
        EXPECT_EQ(P.tileZ, r.z);
        EXPECT_FLOAT_EQ(P.pos.x, r.x + 0.5f);
        EXPECT_FLOAT_EQ(P.pos.z, r.z + 0.5f);
        ASSERT_EQ(chatTexts(), std::vector<std::string>{r.said});
        EXPECT_TRUE(sameColor(lastChat().col, r.red ? Color{170, 0, 0, 255} : Color{0, 0, 0, 255}));
        EXPECT_EQ(folderNames(dir), std::vector<std::string>{"save.txt"});
        EXPECT_EQ(readFile(savePath), saved);
        ASSERT_TRUE(saveGame());
        EXPECT_NE(readFile(savePath).find(TextFormat("\nplayer %d %d ", r.x, r.z)), std::string::npos);
    }
}
