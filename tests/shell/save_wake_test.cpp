// Woken where you slept: the world is laid out anew at every start, so the cell a save names may
// be taken by what was scattered this time. A table of taken and lost cells on a plain map, the
// generator's own differences between two starts, and a save on disk whose cell a tree took:
// the player wakes close by, the chat says why, and the file is whole (no copy is kept).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/metals.h"
#include "core/chat.h"
#include "tests/shell/save_fixtures.h"
#include "tests/world/wake_rows.h"
#include "world/map.h"
#include "world/map_placing.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/player.h"
#include "world/regions.h"
#include "world/wake_cell.h"
#include "world/world_gen.h"
#include "world/world_objects.h"

namespace {

// The eight neighbours of a cell.
std::vector<Cell> around(int x, int z) {
    std::vector<Cell> out;
    for (int dx = -1; dx <= 1; dx++)
        for (int dz = -1; dz <= 1; dz++)
            if (dx || dz) out.push_back({x + dx, z + dz});
    return out;
}

// The number of cells the walk from each free cell meets, the cell itself included; 0 for a
// blocked cell.
std::vector<int> placeSizes() {
    std::vector<int> size(MAP_CELLS, 0);
    for (int i = 0; i < MAP_CELLS; i++) {
        if (blocked[i] || size[i] > 0) continue;
        std::vector<char> place = reachableFrom(i / MAP_H, i % MAP_H);
        int n = (int)std::count(place.begin(), place.end(), 1);
        for (int j = 0; j < MAP_CELLS; j++)
            if (place[j]) size[j] = n;
    }
    return size;
}

}  // namespace

using WakeCells = GameTest;

TEST_F(WakeCells, ATakenCellWakesCloseByALostOneInTheCoffin) {
    // clang-format off
    const std::vector<WakeRow> rows = {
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
        // A free cell that what was scattered shuts in: out through it, never through a wall.
        {"a free cell ringed by trees", 60, 50, [] { putAll(OBJ_TREE, around(60, 50)); },
         {62, 50, WAKE_OUT_OF_POCKET, "Tree"}},
        {"a pocket of nine cells", 60, 50,
         [] {
             for (int x = 58; x <= 62; x++)
                 for (int z = 48; z <= 52; z++)
                     if (x == 58 || x == 62 || z == 48 || z == 52) setBlock(x, z, OBJ_OAK);
         },
         {63, 50, WAKE_OUT_OF_POCKET, "Oak"}},
        {"a pocket walled on the east", 60, 50,
         [] {
             putAll(OBJ_DEAD_TREE, around(60, 50));
             for (int z = 47; z <= 53; z++)
                 for (int x = 61; x <= 63; x++) setBlock(x, z, OBJ_CASTLE_WALL);
         },
         {58, 50, WAKE_OUT_OF_POCKET, "Dead tree"}},
        {"a pocket deep in a wood", 60, 50,
         [] {
             for (int x = 57; x <= 63; x++)
                 for (int z = 47; z <= 53; z++)
                     if (x != 60 || z != 50) setBlock(x, z, OBJ_TREE);
         },
         {CASTLE_X, CASTLE_Z, WAKE_POCKET_SHUT_IN, "Tree"}},
        // What stands where it always stood took nothing: the cell was never open.
        {"a border tree", 0, 50, [] { setFixedBlock(0, 50, OBJ_TREE); }, {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Tree"}},
        {"a rock of a wall", 60, 50, [] { setFixedBlock(60, 50, OBJ_VOLCANIC_ROCK); },
         {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Volcanic rock"}},
        {"water", 60, 50, [] { impassable(60, 50, TILE_WATER); }, {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Water"}},
        {"lava", 60, 50, [] { impassable(60, 50, TILE_LAVA); }, {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Lava"}},
        {"a wall", 60, 50, [] { setBlock(60, 50, OBJ_CASTLE_WALL); },
         {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Castle wall"}},
        {"a house", 60, 50, [] { bigObject(OBJ_HOUSE, 60, 50, 1); }, {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "House"}},
        {"off the map", 248, 50, [] {}, {CASTLE_X, CASTLE_Z, WAKE_OFF_MAP, ""}},
        {"off the map above", 10, -1, [] {}, {CASTLE_X, CASTLE_Z, WAKE_OFF_MAP, ""}},
    };
    // clang-format on
    for (const WakeRow& r : rows) {
        SCOPED_TRACE(r.what);
        WakeCell got = expectWake(r);
        if (got.why == WAKE_CLOSE_BY || got.why == WAKE_OUT_OF_POCKET) {
            EXPECT_FALSE(blocked[cellIdx(got.x, got.z)]);
            EXPECT_LE(cheb(got.x, got.z, r.x, r.z), WAKE_REACH);
            EXPECT_EQ(regionName(got.x, got.z), regionName(r.x, r.z));
            std::vector<char> walk = reachableFrom(got.x, got.z);
            EXPECT_GE(std::count(walk.begin(), walk.end(), 1), WAKE_ROOM);
        }
    }
}

// Two starts lay the world out differently only in what is scattered anew, and on ground that is
// never stood on (the lake's ragged shore, the fishing spots in it): a saved cell that a fixed
// object holds was never open. What is marked as standing where it always stood (a border tree)
// stands there in every start, and what of a scattered kind stands on one cell in four starts is
// so marked, but for the gravestones.
TEST_F(WakeCells, OnlyWhatIsScatteredAnewDiffersBetweenTwoStarts) {
    struct World {
        std::vector<int> obj, tile;
        std::vector<bool> fixed;
    };
    auto world = [](unsigned seed) {
        rndSeed(seed);
        resetMap();
        genMap();
        return World{std::vector<int>(objT, objT + MAP_CELLS), std::vector<int>(tileT, tileT + MAP_CELLS),
                     std::vector<bool>(fixedObj, fixedObj + MAP_CELLS)};
    };
    const World worlds[] = {world(1), world(2), world(3), world(4)};
    const World &a = worlds[0], &b = worlds[1];
    auto groundless = [](int tile) {
        return tile == TILE_WATER || tile == TILE_LAVA || tile == TILE_BOG || tile == TILE_BLOOD_RIVER;
    };
    auto where = [](int i) { return std::to_string(i / MAP_H) + ", " + std::to_string(i % MAP_H); };
    int differing = 0, fixed = 0;
    for (int i = 0; i < MAP_CELLS; i++) {
        bool everywhere = true;
        for (const World& w : worlds) everywhere = everywhere && w.obj[i] == a.obj[i] && w.fixed[i] == a.fixed[i];
        if (a.fixed[i]) {
            fixed++;
            EXPECT_TRUE(everywhere && scatteredAnew(a.obj[i])) << where(i);
        } else if (everywhere && scatteredAnew(a.obj[i]) && a.obj[i] != OBJ_GRAVESTONE) {
            // (The cemetery's gravestones stand on three in four of their places: by chance in all four.)
            ADD_FAILURE() << objName(a.obj[i]) << " stands at " << where(i) << " in every start, unmarked";
        }
        if (a.obj[i] == b.obj[i]) continue;
        differing++;
        for (const World* w : {&a, &b})
            EXPECT_TRUE(w->obj[i] == OBJ_NONE || scatteredAnew(w->obj[i]) || groundless(w->tile[i]))
                << objName(w->obj[i]) << " at " << where(i);
    }
    EXPECT_GT(differing, 500);              // the trees alone
    EXPECT_GT(fixed, 2 * (MAP_W + MAP_H));  // the border and the walls
}

// In a generated world: each object scattered anew wakes a player whose cell it took on the
// nearest free cell by walk that is within 3 cells of it, in its region and in a place of 100
// cells or more, when that walk is 6 steps or fewer, and in the coffin when it is longer or there
// is no such cell. The map's border is a row of trees too, and volcanic rock also walls Mount
// Cinder and the Dragon's Roost: they are never walked beside, and are left out. What of these
// kinds stands where it always stood (an oasis palm, a quarry rock) took nothing: it is named as
// it is, and the player wakes in the coffin.
TEST_F(WakeCells, WhatAGeneratedWorldScattersWakesThePlayerBesideIt) {
    rndSeed(7);
    resetMap();
    genMap();
    const std::vector<int> room = placeSizes();
    int scattered = 0, closeBy = 0, shutIn = 0;
    for (int x = 1; x < MAP_W - 1; x++)
        for (int z = 1; z < MAP_H - 1; z++) {
            int code = objT[cellIdx(x, z)];
            if (!scatteredAnew(code) || code == OBJ_VOLCANIC_ROCK) continue;
            WakeCell w = wakeCell(x, z);
            EXPECT_EQ(w.blocker, objLabel(x, z));
            if (fixedObj[cellIdx(x, z)]) {
                EXPECT_EQ(w.why, WAKE_BLOCKED);
                continue;
            }
            scattered++;
            // The cells in the order the walk from (x, z) meets them, up to the first more than 6
            // away (every cell a walk of 6 reaches comes before it); the first that will do.
            std::vector<Cell> order;
            findPath(x, z, [&](int cx, int cz) {
                order.push_back({cx, cz});
                return cheb(cx, cz, x, z) > 6;
            });
            auto willDo = [&](const Cell& c) {
                int i = cellIdx(c.x, c.z);
                return !blocked[i] && cheb(c.x, c.z, x, z) <= 3 && regionName(c.x, c.z) == regionName(x, z) &&
                       room[i] >= 100;
            };
            auto first = std::find_if(order.begin(), order.end(), willDo);
            bool near = first != order.end() &&
                        findPath(x, z, [&](int cx, int cz) { return cx == first->x && cz == first->z; }).size() <= 6;
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(z));
            if (!near) {
                shutIn++;
                EXPECT_EQ(w.why, WAKE_SHUT_IN);
                EXPECT_EQ(w.x * 1000 + w.z, CASTLE_X * 1000 + CASTLE_Z);
                continue;
            }
            closeBy++;
            EXPECT_EQ(w.why, WAKE_CLOSE_BY);
            EXPECT_TRUE(w.x == first->x && w.z == first->z) << "wakes on " << w.x << ", " << w.z;
            EXPECT_GT(room[cellIdx(w.x, w.z)], 200);  // one of the world's places, not a pocket
        }
    EXPECT_GT(scattered, 500);
    EXPECT_GT(closeBy, 0);  // both ends are met
    EXPECT_GT(shutIn, 0);
}

// The cells a game saved in one world names, met in another: wherever the player wakes, he can
// walk on from there, or he wakes in the coffin. Saved cells are those a player can stand on in
// the world of the save: free and no pocket.
TEST_F(WakeCells, NoSavedCellWakesThePlayerInAPocket) {
    int outOfPockets = 0, woken = 0;
    for (unsigned pair = 0; pair < 6; pair++) {
        SCOPED_TRACE("worlds " + std::to_string(pair));
        rndSeed(100 + 2 * pair);
        resetMap();
        genMap();
        std::vector<int> saved = placeSizes();
        rndSeed(101 + 2 * pair);
        resetMap();
        genMap();
        std::vector<int> now = placeSizes();
        for (int i = 0; i < MAP_CELLS; i++) {
            if (saved[i] < WAKE_ROOM) continue;
            int x = i / MAP_H, z = i % MAP_H;
            WakeCell w = wakeCell(x, z);
            woken++;
            switch (w.why) {
                case WAKE_AS_SAVED: EXPECT_TRUE(w.x == x && w.z == z); break;
                case WAKE_CLOSE_BY:
                case WAKE_OUT_OF_POCKET: EXPECT_LE(cheb(w.x, w.z, x, z), WAKE_REACH); break;
                default: EXPECT_TRUE(w.x == CASTLE_X && w.z == CASTLE_Z) << x << ", " << z; break;
            }
            EXPECT_GE(now[cellIdx(w.x, w.z)], WAKE_ROOM) << x << ", " << z << " wakes on " << w.x << ", " << w.z;
            if (w.why == WAKE_OUT_OF_POCKET) outOfPockets++;
        }
    }
    EXPECT_GT(woken, 6 * 10000);
    EXPECT_GT(outOfPockets, 0);  // the world did shut some saved cells in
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
    // clang-format off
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
        {"a ring of willows", [] { putAll(OBJ_WILLOW, around(60, 50)); }, 62, 50,
         "The place where you left off is shut in now (Willow), so you wake close by.", false},
        {"a wood round it", [] {
             for (int x = 57; x <= 63; x++)
                 for (int z = 47; z <= 53; z++)
                     if (x != 60 || z != 50) setBlock(x, z, OBJ_OAK);
         },
         CASTLE_X, CASTLE_Z,
         "The place where you left off is shut in now (Oak) and no free place is close by, so you wake in your coffin.",
         true},
    };
    // clang-format on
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
