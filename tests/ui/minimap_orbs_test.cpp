// The minimap's colours by ground and object, and the orbs' fill and presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/metals.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/minimap.h"
#include "ui/orbs.h"
#include "world/map.h"
#include "world/player.h"

namespace {

using Minimap = UiTest;

bool same(Color a, Color b) { return sameColor(a, b); }

TEST_F(Minimap, GroundThenWhatStandsOnIt) {
    int i = cellIdx(30, 40);
    tileT[i] = TILE_DARK_GRASS;
    EXPECT_TRUE(same(minimapCellColour(30, 40), {150, 50, 90, 255}));  // a garden shows purple
    objT[i] = OBJ_BANK_BOOTH;
    EXPECT_TRUE(same(minimapCellColour(30, 40), {225, 185, 60, 255}));
    objT[i] = OBJ_GRAVESTONE;  // an object without a colour keeps the tile's
    EXPECT_TRUE(same(minimapCellColour(30, 40), {150, 50, 90, 255}));
    tileT[i] = TILE_LAVA;
    objT[i] = OBJ_NONE;
    EXPECT_TRUE(same(minimapCellColour(30, 40), {255, 110, 10, 255}));
    EXPECT_TRUE(same(minimapCellColour(-1, 40), {0, 0, 0, 255}));  // off the map
    EXPECT_TRUE(same(minimapCellColour(30, MAP_H), {0, 0, 0, 255}));
}

TEST_F(Minimap, TablesCoverEveryCode) {
    struct Case {
        int obj;
        Color col;
    };
    // clang-format off
    const Case cases[] = {
        {OBJ_TREE, {25, 55, 20, 255}},          {OBJ_WILLOW, {25, 55, 20, 255}},
        {OBJ_CASTLE_WALL, {220, 220, 220, 255}}, {OBJ_MOUNT_CINDER, {255, 120, 20, 255}},
        {OBJ_MOUNT_CINDER_FILL, {45, 35, 32, 255}}, {OBJ_SUN_PYRAMID_FILL, {235, 200, 90, 255}},
        {OBJ_ANVIL, {255, 140, 40, 255}},       {OBJ_BLACK_SPIRE_FILL, {30, 25, 35, 255}},
        {OBJ_FUR_TENT_FILL, {150, 130, 105, 255}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_TRUE(same(minimapObjColour(c.obj), c.col)) << c.obj;
    for (int obj : {0, 4, 7, 11, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 31, 37, 40, 41, 58})
        EXPECT_EQ(minimapObjColour(obj).a, 0) << obj;
    for (int t = 0; t < TILE_CODE_COUNT; t++) EXPECT_EQ(minimapTileColour(t).a, 255);
    EXPECT_TRUE(same(minimapTileColour(24), {255, 0, 255, 255}));
}

TEST_F(Minimap, OreRocksShowTheirMetalUntilMinedOut) {
    int i = cellIdx(10, 10);
    objT[i] = OBJ_ORE_ROCK;
    oreKind[i] = 4;
    EXPECT_TRUE(same(minimapCellColour(10, 10), METALS[4].accent));
    EXPECT_TRUE(same(METALS[4].accent, {170, 90, 255, 255}));
    depleteT[i] = 12;
    EXPECT_TRUE(same(minimapCellColour(10, 10), {90, 85, 80, 255}));
}

TEST_F(Minimap, EastIsRightAndSouthIsDown) {
    // One fire near the player on grass: its square is the one that shows the fire's colour,
    // dx columns right of the player's and dz rows below it.
    struct Case {
        int dx, dz;
    };
    const Case cases[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {5, -3}, {-24, 23}, {23, -24}};
    const int px = 120, pz = 50;
    const Color fire = minimapObjColour(OBJ_FIRE);
    for (const Case& c : cases) {
        objT[cellIdx(px + c.dx, pz + c.dz)] = OBJ_FIRE;
        static Color cells[MINIMAP_CELLS * MINIMAP_CELLS];
        minimapCells(px, pz, cells);
        int shown = -1, count = 0;
        for (int i = 0; i < MINIMAP_CELLS * MINIMAP_CELLS; i++)
            if (same(cells[i], fire)) {
                shown = i;
                count++;
            }
        EXPECT_EQ(count, 1) << c.dx << "," << c.dz;
        EXPECT_EQ(shown % MINIMAP_CELLS, 24 + c.dx) << "column of " << c.dx << "," << c.dz;
        EXPECT_EQ(shown / MINIMAP_CELLS, 24 + c.dz) << "row of " << c.dx << "," << c.dz;
        objT[cellIdx(px + c.dx, pz + c.dz)] = OBJ_NONE;
    }
}

using Orbs = UiTest;

TEST_F(Orbs, FillHeight) {
    EXPECT_EQ(orbFillHeight(0.5f), 14);  // a blood meter of 50
    EXPECT_EQ(orbFillHeight(1.0f), 28);
    EXPECT_EQ(orbFillHeight(2.0f), 28);
    EXPECT_EQ(orbFillHeight(-0.4f), 0);  // negative hitpoints: empty
}

TEST_F(Orbs, TheFilledPartIsTheCircleBelowItsTopRow) {
    Vector2 c = {1052, 88};
    // Full: every corner of the library's 36-cornered circle, in order of angle.
    std::vector<Vector2> full = circleBelow(c, 14, c.y - 14.5f);
    ASSERT_EQ(full.size(), 36u);
    EXPECT_FLOAT_EQ(full[0].x, c.x + 14);
    EXPECT_FLOAT_EQ(full[9].y, c.y + 14);
    EXPECT_TRUE(circleBelow(c, 14, c.y + 14).empty());  // h = 0: nothing
    // Part full (14 is a blood meter of 50): corners at or below the row, down to the bottom, and
    // the area of the circle's segment below the row.
    for (int h : {1, 7, 14, 21, 27}) {
        float top = c.y + 14 - h;
        std::vector<Vector2> part = circleBelow(c, 14, top);
        ASSERT_GE(part.size(), 3u) << h;
        float lowest = top, area = 0;
        for (size_t i = 0; i < part.size(); i++) {
            const Vector2 &a = part[i], &b = part[(i + 1) % part.size()];
            EXPECT_GE(a.y, top - 1e-4f) << h;
            lowest = std::max(lowest, a.y);
            area += a.x * b.y - b.x * a.y;
        }
        EXPECT_FLOAT_EQ(lowest, c.y + 14) << h;
        // Within the 36-cornered outline's shortfall from the true circle.
        float d = 14.0f - h, segment = 14 * 14 * std::acos(d / 14) - d * std::sqrt(14 * 14 - d * d);
        EXPECT_NEAR(area / 2, segment, 0.03f * segment + 1.0f) << h;
    }
}

TEST_F(Orbs, RunAndSpecialPresses) {
    Vector2 run = {UI_PX + 22.0f, 136};
    for (float energy : {0.0f, 0.5f}) {
        P.runEnergy = energy;
        orbClick(run, UI_PX);
        EXPECT_FALSE(P.running) << energy;
    }
    P.runEnergy = 1.0f;
    orbClick(run, UI_PX);
    EXPECT_TRUE(P.running);
    orbClick(run, UI_PX);
    EXPECT_FALSE(P.running);

    int w = addWeapon("Vein sabre");
    weapons[w].specCost = 25;
    eqItem = {ITEM_WEAPON, w, 0};
    orbClick({UI_PX + 22.0f, 184 + 16}, UI_PX);
    EXPECT_TRUE(P.specArmed);
    orbClick({UI_PX + 22.0f, 88}, UI_PX);  // the blood orb takes no press
    orbClick({UI_PX + 22.0f, 40}, UI_PX);
    EXPECT_TRUE(P.specArmed);
    EXPECT_FALSE(P.running);
}

}  // namespace
