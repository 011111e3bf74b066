// The minimap drawn from its texture of one pixel a cell, renewed when a cell or the player's
// cell changes, and the orbs' filled part drawn as a cut polygon: the pixels the clipped circle
// gives.
#include <gtest/gtest.h>

#include <vector>

#include "raylib.h"
#include "shell/game_state.h"
#include "ui/minimap.h"
#include "ui/orbs.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/world_gen.h"

namespace {

constexpr int W = 1280, H = 300, PX = W - 250;

bool sameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class MinimapDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rt = LoadRenderTexture(W, H); }
    static void TearDownTestSuite() { UnloadRenderTexture(rt); }
    void SetUp() override {
        resetGameState();
        SetRandomSeed(5);
        genMap();
        npcs.clear();  // no dots over the cells
        P.tileX = 120;
        P.tileZ = 50;
    }

    // Draws the minimap and returns the picture right side up (the caller unloads it).
    static Image draw() {
        BeginTextureMode(rt);
        ClearBackground({40, 60, 45, 255});
        drawMinimap(PX);
        EndTextureMode();
        Image img = LoadImageFromTexture(rt.texture);
        ImageFlipVertical(&img);
        return img;
    }

    // Every cell of the texture and of the picture shows minimapCellColour around the player.
    static void expectCells(const Image& shown) {
        Image tex = LoadImageFromTexture(minimapTexture());
        ASSERT_EQ(tex.width, MINIMAP_CELLS);
        ASSERT_EQ(tex.height, MINIMAP_CELLS);
        for (int dz = -24; dz <= 23; dz++)
            for (int dx = -24; dx <= 23; dx++) {
                Color want = minimapCellColour(P.tileX + dx, P.tileZ + dz);
                ASSERT_TRUE(sameRgb(GetImageColor(tex, dx + 24, dz + 24), want)) << dx << "," << dz;
                if (dx == 0 && dz == 0) continue;  // the player's square
                // All 16 pixels of the cell's square.
                for (int k = 0; k < 16; k++)
                    ASSERT_TRUE(sameRgb(GetImageColor(shown, PX + 140 + 4 * dx + k % 4, 108 + 4 * dz + k / 4), want))
                        << dx << "," << dz << " pixel " << k;
            }
        UnloadImage(tex);
    }

    static RenderTexture2D rt;
};
RenderTexture2D MinimapDrawing::rt = {};

}  // namespace

TEST_F(MinimapDrawing, EachCellIsItsColourAndTheTextureIsRenewedOnlyWhenOneChanges) {
    Image img = draw();
    expectCells(img);
    EXPECT_TRUE(sameRgb(GetImageColor(img, PX + 141, 109), {255, 255, 255, 255}));  // the player
    EXPECT_TRUE(sameRgb(GetImageColor(img, PX + 237, 100), {0, 0, 0, 255}));        // the black strip
    UnloadImage(img);
    int uploads = minimapUploads();
    UnloadImage(draw());
    EXPECT_EQ(minimapUploads(), uploads);  // nothing changed: nothing sent

    objT[cellIdx(P.tileX + 5, P.tileZ - 3)] = OBJ_FIRE;  // a fire lit
    img = draw();
    EXPECT_EQ(minimapUploads(), uploads + 1);
    EXPECT_TRUE(sameRgb(GetImageColor(img, PX + 140 + 20 + 1, 108 - 12 + 1), {255, 150, 30, 255}));
    expectCells(img);
    UnloadImage(img);

    P.tileX++;  // a step east
    img = draw();
    EXPECT_EQ(minimapUploads(), uploads + 2);
    expectCells(img);
    UnloadImage(img);

    P.tileX = 2;  // at the map's west edge the cells beyond it are black
    img = draw();
    expectCells(img);
    EXPECT_TRUE(sameRgb(GetImageColor(img, PX + 140 - 4 * 10 + 1, 109), {0, 0, 0, 255}));
    UnloadImage(img);
}

TEST_F(MinimapDrawing, CharactersAreDotsOverTheCells) {
    NPC n;
    n.alive = true;
    n.tileX = P.tileX - 23;
    n.tileZ = P.tileZ + 10;
    npcs.push_back(n);
    n.tileX = P.tileX - 24;  // on a drawn cell, but past the dots' reach
    npcs.push_back(n);
    Image img = draw();
    Color dot = {253, 249, 0, 255};
    EXPECT_TRUE(sameRgb(GetImageColor(img, PX + 140 - 92 + 2, 108 + 40 + 2), dot));
    EXPECT_FALSE(sameRgb(GetImageColor(img, PX + 140 - 92 + 3, 108 + 40 + 3), dot));  // 3 by 3
    EXPECT_FALSE(sameRgb(GetImageColor(img, PX + 140 - 96 + 1, 108 + 40 + 1), dot));
    UnloadImage(img);
}

TEST(OrbDrawing, TheCutPolygonFillsThePixelsOfTheClippedCircle) {
    RenderTexture2D rt = LoadRenderTexture(80, 80);
    auto picture = [&](bool clipped, int h) {
        BeginTextureMode(rt);
        ClearBackground({20, 18, 14, 255});
        Vector2 c = {40, 40};
        Color col = {170, 20, 20, 255};
        if (clipped) {
            BeginScissorMode(26, 40 + 14 - h, 28, h + 1);
            DrawCircleV(c, 14, col);
            EndScissorMode();
        } else {
            std::vector<Vector2> part = circleBelow(c, 14, (float)(40 + 14 - h));
            for (size_t i = 1; i + 1 < part.size(); i++) DrawTriangle(part[0], part[i + 1], part[i], col);
        }
        EndTextureMode();
        return LoadImageFromTexture(rt.texture);
    };
    for (int h = 0; h <= 28; h++) {
        Image a = picture(true, h), b = picture(false, h);
        int differ = 0, filled = 0;
        for (int y = 0; y < 80; y++)
            for (int x = 0; x < 80; x++) {
                Color p = GetImageColor(a, x, y);
                differ += !sameRgb(p, GetImageColor(b, x, y));
                filled += p.r == 170;
            }
        EXPECT_EQ(differ, 0) << "h = " << h;
        if (h >= 2) {
            EXPECT_GT(filled, 0) << "h = " << h;
        }
        UnloadImage(a);
        UnloadImage(b);
    }
    UnloadRenderTexture(rt);
}
