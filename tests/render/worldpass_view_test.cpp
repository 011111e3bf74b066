// The world pass draws what the view can see: cells and characters outside the view are walked
// hidden, a cell's kept bounds are renewed when what stands on it changes, a tile shows only the
// sides a neighbour does not cover, and opaque and translucent parts are drawn in their own
// render state.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "render/ground_tiles.h"
#include "render/view_culling.h"
#include "render/world_characters.h"
#include "render/world_pass.h"
#include "shell/camera.h"
#include "tests/render/worldpass_fixtures.h"
#include "world/day_clock.h"
#include "world/frame_step.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"

namespace {

ViewFrustum viewFrom(Vector3 eye, Vector3 target) {
    Camera3D cam = {eye, target, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE};
    return frustumOfCamera(cam, 1280, 760);
}

// Records draw() as the pass would draw it for view v.
std::vector<Prim> recordSeen(const ViewFrustum& v, const std::function<void()>& draw) {
    startRecording();
    setDrawView(v);
    draw();
    stopRecording();
    return drawRec.prims;
}

// The cells whose ground tile was drawn.
std::set<std::pair<int, int>> tilesDrawn(const std::vector<Prim>& prims) {
    std::set<std::pair<int, int>> cells;
    for (const Prim& p : prims)
        if (p.kind == PRIM_TILE) cells.insert({(int)std::floor(p.centre.x), (int)std::floor(p.centre.z)});
    return cells;
}

// The world box of everything cell (x, z) draws.
BoundingBox cellBounds(int x, int z, float t) {
    startRecording(false);
    beginBounds();
    drawCell(x, z, t);
    BoundingBox b;
    endBounds(b);
    stopRecording();
    return b;
}

// The player in the middle of a grass map, nothing kept from an earlier test.
class WorldPassViewTest : public WorldPassTest {
protected:
    void SetUp() override {
        WorldPassTest::SetUp();
        forgetSeen();
        P.tileX = P.tileZ = 50;
        P.pos = {50.5f, 0, 50.5f};
    }
    void TearDown() override {
        setDrawView(ViewFrustum{});
        forgetSeen();
        WorldPassTest::TearDown();
    }
    // A camera at the player's cell, looking east (+x) and a little down.
    ViewFrustum east = viewFrom({50.5f, 6, 50.5f}, {60.5f, 2, 50.5f});
};

}  // namespace

TEST_F(WorldPassViewTest, ACameraFacingAwayDrawsNoneOfTheCellsBehindIt) {
    setCell(45, 50, TILE_GRASS, OBJ_TREE);  // behind the camera
    setCell(58, 52, TILE_GRASS, OBJ_OAK);   // ahead
    // The first frame keeps no bounds yet and draws the whole window.
    EXPECT_EQ(tilesDrawn(recordSeen(east, [] { drawCells(1.0f, false); })).size(), 52u * 52u);
    auto prims = recordSeen(east, [] { drawCells(1.0f, false); });
    auto drawn = tilesDrawn(prims);
    EXPECT_LT(drawn.size(), 52u * 52u / 2);
    for (auto [x, z] : drawn) EXPECT_GE(x, 50) << x << "," << z;
    EXPECT_EQ(countColour(prims, 85, 60, 35), 0);  // the tree's trunk
    EXPECT_EQ(countColour(prims, 90, 62, 35), 1);  // the oak's
    EXPECT_TRUE(drawn.count({62, 50}));            // ahead, in the middle of the picture
    // Every cell left out is one whose drawing lies wholly outside the view.
    CellWindow w = cellWindow(50, 50, false);
    for (int x = w.x0; x < w.x1; x++)
        for (int z = w.z0; z < w.z1; z++)
            if (!drawn.count({x, z})) {
                EXPECT_FALSE(boxInView(east, cellBounds(x, z, 1.0f))) << x << "," << z;
            }
}

TEST_F(WorldPassViewTest, ZoomingInDrawsFewerCells) {
    // The play camera behind the player at its nearest and farthest.
    auto cellsAt = [](float dist) {
        camState.camDist = dist;
        placeCamera(0.0f);
        ViewFrustum v = frustumOfCamera(camera, 1280, 760);
        recordSeen(v, [] { drawCells(0.0f, false); });
        return tilesDrawn(recordSeen(v, [] { drawCells(0.0f, false); })).size();
    };
    size_t nearest = cellsAt(CAM_DIST_MIN), farthest = cellsAt(CAM_DIST_MAX);
    EXPECT_LT(nearest, farthest);
    EXPECT_LT(farthest, 52u * 52u);
    EXPECT_GT(nearest, 0u);
}

TEST_F(WorldPassViewTest, ACellsBoundsAreRenewedWhenWhatStandsOnItChanges) {
    // Looking level from 3 high: the ground and a stump 4 cells ahead lie below the view, a
    // standing tree's crown there rises into it.
    ViewFrustum level = viewFrom({50.5f, 3, 50.5f}, {60.5f, 3, 50.5f});
    setCell(54, 50, TILE_GRASS, OBJ_TREE, 5);
    auto frame = [&] { return recordSeen(level, [] { drawCells(0.0f, false); }); };
    frame();
    EXPECT_FALSE(tilesDrawn(frame()).count({54, 50}));  // the stump is out of sight
    depleteT[cellIdx(54, 50)] = 0;                      // grown back
    auto grown = frame();
    EXPECT_TRUE(tilesDrawn(grown).count({54, 50}));
    EXPECT_EQ(countColour(grown, 85, 60, 35), 1);
    EXPECT_TRUE(tilesDrawn(frame()).count({54, 50}));  // and from then on
    depleteT[cellIdx(54, 50)] = 5;                     // felled again: the smaller bounds
    frame();
    EXPECT_FALSE(tilesDrawn(frame()).count({54, 50}));
}

TEST_F(WorldPassViewTest, HiddenCellsLiveOnAsTheSeenOnes) {
    setCell(44, 50, TILE_WATER);
    setCell(44, 52, TILE_GRASS, OBJ_GLOWCAP_MUSHROOMS);
    dayTick = 300;  // spores by night
    recordSeen(east, [] { drawCells(0.3f, false); });
    parts.clear();
    rndScript({0, 0, 0});  // the glowcaps' spore and its drift
    stepCellLooks(0.7f, false);
    long long before = rndCalls();
    auto prims = recordSeen(east, [] { drawCells(0.7f, false); });
    EXPECT_EQ(rndCalls(), before);  // the cells' drawing, hidden or not, rolls nothing
    EXPECT_FALSE(tilesDrawn(prims).count({44, 50}));
    EXPECT_FALSE(tilesDrawn(prims).count({44, 52}));
    EXPECT_EQ(shadeV[cellIdx(44, 50)], waterShade(44, 50, 0.7f));  // the shimmer still moves
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NEAR(parts[0].pos.x, 44.5f, 1e-5);
}

TEST_F(WorldPassViewTest, CharactersOutOfViewAreNotDrawn) {
    npcs = {npcAt(NPC_VILLAGER, 56, 50), npcAt(NPC_VILLAGER, 45, 50), npcAt(NPC_GOBLIN, 57, 51)};
    npcs[1].stunT = 3;
    recordSeen(east, [] { drawWorldCharacters(0.0f, false); });
    auto prims = recordSeen(east, [] { drawWorldCharacters(0.0f, false); });
    size_t ahead = recordDrawing([] {
                       drawCharacter(npcs[0], 0.0f);
                       drawCharacter(npcs[2], 0.0f);
                   }).size();
    EXPECT_EQ(prims.size(), ahead);
    for (const Prim& p : prims) EXPECT_GT(p.centre.x, 54.0f);
}

TEST_F(WorldPassViewTest, ATileShowsTheSidesFacingALowerTileOrTheWindowsEdge) {
    setCell(60, 60, TILE_GRASS);
    setCell(61, 60, TILE_WATER);        // +x of it, lower
    setCell(60, 61, TILE_LAVA);         // +z, lower
    setCell(60, 59, TILE_BOG);          // -z, lower; -x is grass, as high
    setCell(62, 60, TILE_BLOOD_RIVER);  // as low as the water beside it
    setCell(59, 61, TILE_WATER);        // lower than the lava
    struct Case {
        int x, z, sides;
    };
    const Case cases[] = {
        {60, 60, SIDE_X_POS | SIDE_Z_POS | SIDE_Z_NEG},
        // Water and the river show their sides under the grass round them (its bottom is above
        // their tops); between the two, as high, none.
        {61, 60, SIDE_X_NEG | SIDE_Z_POS | SIDE_Z_NEG},
        {62, 60, SIDE_X_POS | SIDE_Z_POS | SIDE_Z_NEG},
        {60, 61, SIDE_X_NEG},               // lava above the water only; it touches the grass's bottom
        {60, 59, 0},                        // the bog below its grass, touching it
        {59, 60, SIDE_Z_POS},               // above the water on its +z side
        {58, 60, 0},                        // grass among grass
        {24, 30, SIDE_X_NEG},               // the window's low edge
        {75, 75, SIDE_X_POS | SIDE_Z_POS},  // its high corner
    };
    CellWindow w = cellWindow(50, 50, false);
    for (const Case& c : cases)
        EXPECT_EQ(tileSidesSeen(c.x, c.z, w.x0, w.x1, w.z0, w.z1), c.sides) << c.x << "," << c.z;
    // The pass draws each tile with those sides, and a lone cell with all four.
    auto prims = recordDrawing([] { drawCells(0.0f, false); });
    for (const Prim& p : prims)
        if (p.kind == PRIM_TILE && (int)p.centre.x == 60 && (int)p.centre.z == 60) {
            EXPECT_EQ(p.sides, SIDE_X_POS | SIDE_Z_POS | SIDE_Z_NEG);
            EXPECT_EQ(p.verts, 6 * 4);
        }
    EXPECT_EQ(recordDrawing([] { drawCell(59, 60, 0.0f); })[0].sides, SIDES_ALL);
    // At the map's corner the window ends at the map's edge.
    EXPECT_EQ(tileSidesSeen(0, 0, 0, 26, 0, 26), SIDE_X_NEG | SIDE_Z_NEG);
}

TEST_F(WorldPassViewTest, AWallBlockLeavesOutWhatItsWallCoversAndTheTopOfTheTileUnderIt) {
    // A castle wall with blocks east (+x) and south (+z) of (60, 60), a tower wall west of it;
    // a lone bank wall, a castle wall on water, a tree on grass, a hedge, a sandstone house, a
    // gothic wall of two blocks and a house.
    setCell(60, 60, TILE_GRASS, OBJ_CASTLE_WALL);
    setCell(61, 60, TILE_GRASS, OBJ_CASTLE_WALL);
    setCell(60, 61, TILE_GRASS, OBJ_CASTLE_WALL);
    setCell(59, 60, TILE_GRASS, OBJ_TOWER_WALL);
    setCell(66, 60, TILE_STONE_FLOOR, OBJ_BANK_WALL);
    setCell(70, 60, TILE_WATER, OBJ_CASTLE_WALL);
    setCell(74, 60, TILE_GRASS, OBJ_TREE);
    setCell(80, 60, TILE_GRASS, OBJ_HEDGE);  // a hedge of two blocks
    setCell(81, 60, TILE_GRASS, OBJ_HEDGE);
    setCell(90, 60, TILE_SAND, OBJ_SANDSTONE_HOUSE);
    setCell(100, 60, TILE_FLOOR, OBJ_GOTHIC_WALL);
    setCell(101, 60, TILE_FLOOR, OBJ_GOTHIC_WALL);
    setCell(110, 60, TILE_GRASS, OBJ_HOUSE);
    struct Case {
        int x, z;
        int tileSides;  // the ground tile's mask (drawn alone, its four sides face the window's edge)
        int wallSides;  // the wall block's, -1 for none
        float wallHeight;
    };
    const Case cases[] = {
        {60, 60, SIDES_ALL | TOP_HIDDEN, SIDE_X_NEG | SIDE_Z_NEG, 2.2f},  // the tower's side is not its wall's
        {61, 60, SIDES_ALL | TOP_HIDDEN, SIDE_X_POS | SIDE_Z_POS | SIDE_Z_NEG, 2.2f},
        {59, 60, SIDES_ALL | TOP_HIDDEN, SIDES_ALL, 4.0f},
        {66, 60, SIDES_ALL | TOP_HIDDEN, SIDES_ALL, 2.5f},
        {70, 60, SIDES_ALL, SIDES_ALL, 2.2f},  // water lies below the block's base: its top shows
        {74, 60, SIDES_ALL, -1, 0},
        {80, 60, SIDES_ALL | TOP_HIDDEN, SIDE_X_NEG | SIDE_Z_POS | SIDE_Z_NEG, 0.9f},
        // The house's walls leave out their top, under the roof's slab, and cover its middle tile.
        {90, 60, SIDES_ALL | TOP_HIDDEN, SIDES_ALL | TOP_HIDDEN, 2.2f},
        // A gothic wall's block leaves out its top too: the wider cap lies on it.
        {100, 60, SIDES_ALL | TOP_HIDDEN, SIDE_X_NEG | SIDE_Z_POS | SIDE_Z_NEG | TOP_HIDDEN, 2.6f},
        {110, 60, SIDES_ALL | TOP_HIDDEN, -1, 0},  // a house's body is a whole box over its middle tile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.z);
        auto prims = recordDrawing([&] { drawCell(c.x, c.z, 0.0f); });
        ASSERT_FALSE(prims.empty());
        EXPECT_EQ(prims[0].kind, PRIM_TILE);
        EXPECT_EQ(prims[0].sides, c.tileSides);
        EXPECT_EQ(prims[0].verts, 6 * ((c.tileSides & TOP_HIDDEN ? 0 : 1) + 4));
        const Prim* block = nullptr;
        for (size_t k = 1; k < prims.size(); k++)
            if (prims[k].kind == PRIM_TILE) block = &prims[k];
        if (c.wallSides < 0) {
            EXPECT_EQ(block, nullptr);
            continue;
        }
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->sides, c.wallSides);
        EXPECT_FLOAT_EQ(block->size.y, c.wallHeight);
        EXPECT_FLOAT_EQ(block->centre.y, c.wallHeight / 2);  // standing on the ground at 0
    }
}

TEST_F(WorldPassViewTest, AtAShoreTheWaterShowsItsSidesFacingTheLandAndNoOthers) {
    // A pier of planks three cells long reaching south into a pond; grass round the pond. Land
    // ends 0.03 above the water's top, so the view slips under the land's edge and meets the
    // water's sides facing it: past the pier's corners and under its narrow width.
    for (int x = 56; x <= 70; x++)
        for (int z = 56; z <= 66; z++) setCell(x, z, TILE_WATER);
    for (int z = 56; z <= 58; z++) setCell(63, z, TILE_PLANKS);
    std::map<std::pair<int, int>, const Prim*> tiles;
    auto prims = recordDrawing([] { drawCells(0.0f, false); });
    for (const Prim& p : prims)
        if (p.kind == PRIM_TILE) tiles[{(int)std::floor(p.centre.x), (int)std::floor(p.centre.z)}] = &p;
    struct Case {
        int x, z, sides;
    };
    const Case cases[] = {
        {63, 58, SIDE_X_POS | SIDE_X_NEG | SIDE_Z_POS},  // the pier's end, above the water on three sides
        {63, 57, SIDE_X_POS | SIDE_X_NEG},               // along it; planks before and after
        {62, 55, SIDE_Z_POS},                            // the grass beside its start, above the pond
        {62, 58, SIDE_X_POS},                            // water beside the pier's end, under it
        {64, 57, SIDE_X_NEG},
        {63, 59, SIDE_Z_NEG},  // water beyond its end
        {62, 59, 0},           // past its corner: water all round
        {60, 60, 0},           // amid the pond
        {56, 60, SIDE_X_NEG},  // the pond's west shore, under the grass
        {55, 60, SIDE_X_POS},  // that grass, above the pond
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tiles.count({c.x, c.z})) << c.x << "," << c.z;
        const Prim& p = *tiles[{c.x, c.z}];
        EXPECT_EQ(p.sides, c.sides) << c.x << "," << c.z;
        int seen = 0;
        for (int b = SIDE_X_POS; b <= SIDE_Z_NEG; b <<= 1) seen += (c.sides & b) != 0;
        EXPECT_EQ(p.verts, 6 * (1 + seen)) << c.x << "," << c.z;  // the top and those sides alone
    }
}

TEST_F(WorldPassViewTest, OpaquePartsUnblendedAndColourOnlyTranslucentOnesBlendedAndLast) {
    setCell(52, 50, TILE_GRASS, OBJ_BANK_BOOTH);  // its glass is translucent
    setCell(53, 50, TILE_GRASS, OBJ_TREE);
    stepWorldFrame(0.016f, 1.0f, false);
    auto prims = recordDrawing([] { drawWorldScene(1.0f, false); });
    int opaque = 0, translucent = 0, lastOpaque = -1, firstTranslucent = (int)prims.size();
    for (int i = 0; i < (int)prims.size(); i++) {
        const Prim& p = prims[i];
        if (p.col.a == 255) {
            opaque++;
            lastOpaque = i;
            EXPECT_FALSE(p.blend) << i;
            EXPECT_TRUE(p.colourOnly) << i;
        } else {
            translucent++;
            firstTranslucent = std::min(firstTranslucent, i);
            EXPECT_TRUE(p.blend) << i;
            EXPECT_FALSE(p.colourOnly) << i;
        }
    }
    EXPECT_GT(opaque, 52 * 52);
    EXPECT_GE(translucent, 1);
    EXPECT_LT(lastOpaque, firstTranslucent);
    // Outside the pass the library's own state holds.
    auto plain = recordDrawing([] { drawBox({0, 0, 0}, 1, 1, 1, BLACK); });
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(plain[0].blend);
    EXPECT_FALSE(plain[0].colourOnly);
}

TEST_F(WorldPassViewTest, TheViewLeftOfTheSidePanelEndsAtThePanelsEdge) {
    Camera3D cam = {{50.5f, 6, 50.5f}, {60.5f, 2, 50.5f}, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE};
    const float share = 1030.0f / 1280.0f;
    ViewFrustum left = leftPartOf(east, share);
    // Points on a line across the view, 10 cells ahead: the narrowed view keeps them while they
    // lie left of the panel's edge on the screen and drops them right of it.
    int kept = 0, dropped = 0;
    for (float s = -12.0f; s <= 12.0f; s += 0.05f) {
        Vector3 p = {60.5f, 2, 50.5f + s};
        Vector2 q = GetWorldToScreenEx(p, cam, 1280, 760);
        if (q.x < 1 || q.x > 1279) continue;
        EXPECT_TRUE(boxInView(east, {p, p})) << q.x;
        if (q.x < 1029.5f) {
            EXPECT_TRUE(boxInView(left, {p, p})) << q.x;
            kept++;
        } else if (q.x > 1030.5f) {
            EXPECT_FALSE(boxInView(left, {p, p})) << q.x;
            dropped++;
        }
    }
    EXPECT_GT(kept, 50);
    EXPECT_GT(dropped, 10);
    // The rest of the view stays: the top, bottom, near and far planes, and a whole share.
    for (int k : {0, 2, 3, 4, 5}) EXPECT_EQ(left.planes[k].x, east.planes[k].x) << k;
    ViewFrustum whole = leftPartOf(east, 1.0f);
    for (int k = 0; k < 6; k++) EXPECT_EQ(whole.planes[k].w, east.planes[k].w) << k;

    // So the cells only the panel covers are not drawn, and every other cell still is.
    recordSeen(east, [] { drawCells(1.0f, false); });
    auto all = tilesDrawn(recordSeen(east, [] { drawCells(1.0f, false); }));
    auto shown = tilesDrawn(recordSeen(left, [] { drawCells(1.0f, false); }));
    EXPECT_LT(shown.size(), all.size());
    for (auto [x, z] : shown) EXPECT_TRUE(all.count({x, z})) << x << "," << z;
    for (auto [x, z] : all)
        if (!shown.count({x, z})) {
            EXPECT_FALSE(boxInView(left, cellBounds(x, z, 1.0f))) << x << "," << z;
        }
}
