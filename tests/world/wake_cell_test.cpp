// Where a loaded player wakes, at the edges of its three bounds: a place of 99, 100 and 101 cells
// (a pocket is fewer than 100), a free cell 3 cells away and one 4 away (the reach), a walk of 5, 6
// and 7 steps (at most 6), and ground never stood on that holds something scattered anew (it was
// never open, so the coffin). Small hand-made grids on a plain map, each in Fangmoor Woods.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/world/wake_rows.h"
#include "world/cell.h"
#include "world/map.h"
#include "world/map_placing.h"
#include "world/pathfind.h"

namespace {

// Ten by ten free cells (56..65, 47..56) ringed by trees, with one cell taken out of a corner or
// one more let into a notch of the east side: a place of exactly `room` cells.
void placeOf(int room) {
    for (int x = 55; x <= 66; x++)
        for (int z = 46; z <= 57; z++)
            if (x == 55 || x == 66 || z == 46 || z == 57) setBlock(x, z, OBJ_TREE);
    if (room == 99) setBlock(65, 56, OBJ_TREE);
    if (room == 101) {
        openCell(66, 51, -1);
        putAll(OBJ_TREE, {{67, 50}, {67, 51}, {67, 52}});
    }
}

// Trees on every cell within r of (60, 50) but the cell itself: a pocket of one cell.
void woodOf(int r) {
    for (int x = 60 - r; x <= 60 + r; x++)
        for (int z = 50 - r; z <= 50 + r; z++)
            if (x != 60 || z != 50) setBlock(x, z, OBJ_TREE);
}

// Castle walls on every cell within 3 of (60, 50) but the cell itself, a winding row of trees
// from it and the free cell at the row's end, on the edge of the square: the only way out of
// the pocket, through the trees (the walls stood when the game was saved too).
void windingOut(const std::vector<Cell>& trees, Cell free) {
    for (int x = 57; x <= 63; x++)
        for (int z = 47; z <= 53; z++)
            if (x != 60 || z != 50) setBlock(x, z, OBJ_CASTLE_WALL);
    putAll(OBJ_TREE, trees);
    openCell(free.x, free.z, -1);
}

// Ground never stood on at (60, 50), with what was scattered on it (or nothing), in open grass.
std::function<void()> groundWith(int tile, int code) {
    return [=] {
        impassable(60, 50, tile);
        if (code != OBJ_NONE) setBlock(60, 50, code);
    };
}

}  // namespace

using WakeEdges = GameTest;

TEST_F(WakeEdges, EachBoundHoldsAtItsValueAndNotOnePast) {
    // clang-format off
    const std::vector<WakeRow> rows = {
        // The saved cell free, beside the ring: in a pocket it wakes outside, through the tree.
        {"free in a place of 99 cells", 56, 51, [] { placeOf(99); }, {54, 51, WAKE_OUT_OF_POCKET, "Tree"}},
        {"free in a place of 100 cells", 56, 51, [] { placeOf(100); }, {56, 51, WAKE_AS_SAVED, ""}},
        {"free in a place of 101 cells", 56, 51, [] { placeOf(101); }, {56, 51, WAKE_AS_SAVED, ""}},
        // A tree of the ring on the saved cell: the free cell inside first, unless it is a pocket.
        {"taken, beside a place of 99 cells", 55, 51, [] { placeOf(99); }, {54, 51, WAKE_CLOSE_BY, "Tree"}},
        {"taken, beside a place of 100 cells", 55, 51, [] { placeOf(100); }, {56, 51, WAKE_CLOSE_BY, "Tree"}},
        {"taken, beside a place of 101 cells", 55, 51, [] { placeOf(101); }, {56, 51, WAKE_CLOSE_BY, "Tree"}},
        // The nearest free cell 3 away, then 4.
        {"a wood to 2 cells round", 60, 50, [] { woodOf(2); }, {63, 50, WAKE_OUT_OF_POCKET, "Tree"}},
        {"a wood to 3 cells round", 60, 50, [] { woodOf(3); }, {CASTLE_X, CASTLE_Z, WAKE_POCKET_SHUT_IN, "Tree"}},
        // The only free cell close by 5, 6 and 7 steps away.
        {"a walk of 5", 60, 50, [] { windingOut({{60, 49}, {60, 48}, {61, 48}, {62, 48}}, {63, 48}); },
         {63, 48, WAKE_OUT_OF_POCKET, "Tree"}},
        {"a walk of 6", 60, 50, [] { windingOut({{60, 49}, {60, 48}, {61, 48}, {62, 48}, {62, 49}}, {63, 49}); },
         {63, 49, WAKE_OUT_OF_POCKET, "Tree"}},
        {"a walk of 7", 60, 50,
         [] { windingOut({{60, 49}, {60, 48}, {61, 48}, {62, 48}, {62, 49}, {62, 50}}, {63, 50}); },
         {CASTLE_X, CASTLE_Z, WAKE_POCKET_SHUT_IN, "Tree"}},
        // What was scattered on ground never stood on took nothing: the coffin, though every
        // cell round it is free.
        {"reeds in water", 60, 50, groundWith(TILE_WATER, OBJ_REEDS), {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Reeds"}},
        {"a rock in lava", 60, 50, groundWith(TILE_LAVA, OBJ_VOLCANIC_ROCK),
         {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Volcanic rock"}},
        {"a dead tree in the bog", 60, 50, groundWith(TILE_BOG, OBJ_DEAD_TREE),
         {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Dead tree"}},
        {"a willow in the blood river", 60, 50, groundWith(TILE_BLOOD_RIVER, OBJ_WILLOW),
         {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Willow"}},
        {"the bog", 60, 50, groundWith(TILE_BOG, OBJ_NONE), {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Bog"}},
        {"the blood river", 60, 50, groundWith(TILE_BLOOD_RIVER, OBJ_NONE),
         {CASTLE_X, CASTLE_Z, WAKE_BLOCKED, "Blood river"}},
    };
    // clang-format on
    for (int room : {99, 100, 101}) {  // the places are the size they are said to be
        resetMap();
        placeOf(room);
        std::vector<char> place = reachableFrom(56, 51);
        ASSERT_EQ(std::count(place.begin(), place.end(), 1), room);
    }
    for (const WakeRow& r : rows) {
        SCOPED_TRACE(r.what);
        expectWake(r);
    }
}

// Out of a pocket the walk goes through what was scattered anew, on its diagonal steps too: the
// corner rule asks the walk's own grid, where what was scattered is open, not the map's. The
// pocket is named by what shuts it in: the first thing scattered the walk out meets, the one that
// stands beside the pocket, not one deeper in the way out nor another round the pocket.
TEST_F(WakeEdges, OutOfAPocketThroughWhatWasScatteredOnEveryStep) {
    // Castle walls within 3 of (60, 50), the way out a staircase of oaks to the free cell at its
    // end, each diagonal step between two dead trees.
    auto staircase = [](int sx, int sz) {
        return [=] {
            windingOut({}, {60 + 3 * sx, 50 + 3 * sz});
            for (int k = 0; k < 3; k++) {
                int x = 60 + k * sx, z = 50 + k * sz;
                putAll(OBJ_DEAD_TREE, {{x + sx, z}, {x, z + sz}});
                if (k < 2) setBlock(x + sx, z + sz, OBJ_OAK);
            }
        };
    };
    // clang-format off
    const std::vector<WakeRow> rows = {
        {"dead trees round it, the way out an oak and a tree", 60, 50,
         [] {
             windingOut({{62, 50}}, {63, 50});
             for (int x = 59; x <= 61; x++)
                 for (int z = 49; z <= 51; z++)
                     if (x != 60 || z != 50) setBlock(x, z, x == 61 && z == 50 ? OBJ_OAK : OBJ_DEAD_TREE);
         },
         {63, 50, WAKE_OUT_OF_POCKET, "Oak"}},
        {"a staircase to the south-east", 60, 50, staircase(1, 1), {63, 53, WAKE_OUT_OF_POCKET, "Oak"}},
        {"a staircase to the north-east", 60, 50, staircase(1, -1), {63, 47, WAKE_OUT_OF_POCKET, "Oak"}},
        {"a staircase to the south-west", 60, 50, staircase(-1, 1), {57, 53, WAKE_OUT_OF_POCKET, "Oak"}},
        {"a staircase to the north-west", 60, 50, staircase(-1, -1), {57, 47, WAKE_OUT_OF_POCKET, "Oak"}},
    };
    // clang-format on
    for (const WakeRow& r : rows) {
        SCOPED_TRACE(r.what);
        expectWake(r);
    }
}
