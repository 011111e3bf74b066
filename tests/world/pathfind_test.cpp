// findPath on small fixture grids: goal predicates, blocked corners, unreachable goals and the
// order in which ties are broken.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "world/map.h"
#include "world/pathfind.h"

namespace {
void block(int x, int z) { blocked[cellIdx(x, z)] = true; }

PathGoal cellGoal(int tx, int tz) {
    return [tx, tz](int x, int z) { return x == tx && z == tz; };
}

// Each step goes to one of the eight neighbours, onto an open cell, without cutting a corner.
void expectWalkable(int x, int z, const std::vector<Cell>& path) {
    for (const Cell& c : path) {
        int dx = c.x - x, dz = c.z - z;
        EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dz) <= 1 && (dx || dz)) << c.x << "," << c.z;
        EXPECT_FALSE(blocked[cellIdx(c.x, c.z)]);
        if (dx && dz) {
            EXPECT_FALSE(blocked[cellIdx(c.x, z)]);
            EXPECT_FALSE(blocked[cellIdx(x, c.z)]);
        }
        x = c.x;
        z = c.z;
    }
}
}  // namespace

using PathSearch = GameTest;  // the reset leaves an open, empty map

TEST_F(PathSearch, OpenGroundWalksStraightFirst) {
    std::vector<Cell> p = findPath(10, 10, cellGoal(12, 10));
    EXPECT_EQ(p, (std::vector<Cell>{{11, 10}, {12, 10}}));
    // Diagonals count as one step, so a diagonal goal is as near as a straight one.
    p = findPath(10, 10, cellGoal(13, 13));
    EXPECT_EQ(p, (std::vector<Cell>{{11, 11}, {12, 12}, {13, 13}}));
    // Of the cells at equal distance, the one found first under the direction order wins:
    // east, west, south, north, then south-east.
    struct Row {
        Cell found;
        std::vector<Cell> accept;
    };
    for (const Row& r : {Row{{11, 10}, {{9, 10}, {11, 10}, {10, 11}}}, Row{{9, 10}, {{10, 9}, {9, 10}}},
                         Row{{10, 11}, {{10, 9}, {11, 11}, {10, 11}}}, Row{{11, 11}, {{9, 9}, {11, 9}, {11, 11}}}}) {
        std::vector<Cell> q = findPath(10, 10, [&](int x, int z) {
            for (const Cell& c : r.accept)
                if (c.x == x && c.z == z) return true;
            return false;
        });
        ASSERT_EQ(q.size(), 1u);
        EXPECT_EQ(q[0], r.found);
    }
}

TEST_F(PathSearch, NoCornerCuttingBetweenTwoBlockedCells) {
    block(11, 10);
    block(10, 11);
    std::vector<Cell> p = findPath(10, 10, cellGoal(11, 11));
    ASSERT_FALSE(p.empty());
    EXPECT_GT(p.size(), 1u);  // around, never through the corner
    EXPECT_EQ(p.back(), (Cell{11, 11}));
    expectWalkable(10, 10, p);
    // One blocked corner cell is enough to forbid the diagonal.
    resetMap();
    block(11, 10);
    p = findPath(10, 10, cellGoal(11, 11));
    EXPECT_EQ(p, (std::vector<Cell>{{10, 11}, {11, 11}}));
}

TEST_F(PathSearch, EmptyWhenTheStartWillDoOrNothingCanBeReached) {
    EXPECT_TRUE(findPath(10, 10, cellGoal(10, 10)).empty());
    // A ring of blocked cells around the start with the goal outside.
    for (int x = 8; x <= 12; x++)
        for (int z = 8; z <= 12; z++)
            if (x == 8 || x == 12 || z == 8 || z == 12) block(x, z);
    int asked = 0;
    std::vector<Cell> p = findPath(10, 10, [&](int x, int z) {
        asked++;
        return x == 20 && z == 20;
    });
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(asked, 9);  // the start and the eight open cells inside the ring, once each

    // A blocked goal is reached only through a predicate that accepts a neighbour of it.
    resetMap();
    block(15, 10);
    EXPECT_TRUE(findPath(10, 10, cellGoal(15, 10)).empty());
    p = findPath(10, 10, [](int x, int z) { return std::abs(x - 15) <= 1 && std::abs(z - 10) <= 1; });
    EXPECT_EQ(p.back(), (Cell{14, 10}));
}

TEST_F(PathSearch, TheGoalIsAskedOnceACellAndNeverAboutBlockedCells) {
    block(11, 10);
    std::vector<int> asked(MAP_CELLS, 0);
    findPath(10, 10, [&](int x, int z) {
        asked[cellIdx(x, z)]++;
        return false;
    });
    for (int i = 0; i < MAP_CELLS; i++) EXPECT_LE(asked[i], 1) << i;
    EXPECT_EQ(asked[cellIdx(11, 10)], 0);
    EXPECT_EQ(asked[cellIdx(10, 10)], 1);
    EXPECT_EQ(asked[cellIdx(247, 95)], 1);  // the whole open map is searched, corners included
}

TEST_F(PathSearch, TheStartIsNeverTestedForBlocked) {
    block(10, 10);
    EXPECT_EQ(findPath(10, 10, cellGoal(12, 10)).size(), 2u);
}

TEST_F(PathSearch, AMazeIsWalkedByTheShortestWay) {
    // A wall on column 20 from row 0 to 30 with one gap at row 25.
    for (int z = 0; z <= 30; z++)
        if (z != 25) block(20, z);
    std::vector<Cell> p = findPath(18, 5, cellGoal(22, 5));
    ASSERT_FALSE(p.empty());
    expectWalkable(18, 5, p);
    EXPECT_EQ(p.back(), (Cell{22, 5}));
    // Down to (19,25) in 20 steps, straight through the gap (its corners are wall) in 2, and 20
    // back up.
    EXPECT_EQ(p.size(), 42u);
    bool throughGap = false;
    for (const Cell& c : p) throughGap |= c.x == 20 && c.z == 25;
    EXPECT_TRUE(throughGap);
}

// A search over another grid of closed cells asks that grid about the corners of a diagonal step
// too, never the map: a diagonal between two cells the map blocks but the grid leaves open is one
// step, and one past a corner the grid closes goes round it, though the map is open there. Each
// diagonal, from a cell inside the map and from one on its border ring.
TEST_F(PathSearch, ADiagonalOverAnotherGridAsksThatGridAboutItsCorners) {
    struct Row {
        Cell from;
        int dx, dz;
    };
    // clang-format off
    const Row rows[] = {
        {{60, 50}, 1, 1},  {{60, 50}, 1, -1}, {{60, 50}, -1, 1}, {{60, 50}, -1, -1},
        {{0, 50}, 1, 1},   {{0, 50}, 1, -1},  {{247, 50}, -1, 1}, {{247, 50}, -1, -1},
        {{60, 0}, 1, 1},   {{60, 95}, -1, -1},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.from.x) + ", " + std::to_string(r.from.z) + " by " + std::to_string(r.dx) + ", " +
                     std::to_string(r.dz));
        const Cell to = {r.from.x + r.dx, r.from.z + r.dz};
        const int side = cellIdx(r.from.x + r.dx, r.from.z), ahead = cellIdx(r.from.x, r.from.z + r.dz);
        // The map blocks both corners; the grid the search walks leaves them open.
        resetMap();
        blocked[side] = blocked[ahead] = true;
        std::unique_ptr<bool[]> closed(new bool[MAP_CELLS]());
        EXPECT_EQ(findPathOver(closed.get(), r.from.x, r.from.z, cellGoal(to.x, to.z)), std::vector<Cell>{to});
        // The grid closes one corner; the map is open.
        resetMap();
        closed[side] = true;
        EXPECT_EQ(findPathOver(closed.get(), r.from.x, r.from.z, cellGoal(to.x, to.z)),
                  (std::vector<Cell>{{r.from.x, r.from.z + r.dz}, to}));
    }
}
