// The drawing layer's recorder: frames, matrix depth and vertex counts.
#include <cmath>

#include "render/draw.h"
#include "tests/render_fixtures.h"

// The first box's centre is scaled by 2 to (0,2,1), turned by the rotation to (1,2,0), then moved
// by the translation to (3,2,3), so the last matrix call acts first.
TEST(DrawRecorder, PlacesPrimitivesThroughTheMatrixStack) {
    auto prims = recordDrawing([] {
        matPush();
        matTranslate(2, 0, 3);
        matRotate(90, 0, 1, 0);  // +z turns to +x
        matScale(2);
        drawBox({0, 1, 0.5f}, 1, 1, 1, BLACK);
        matPop();
        drawBox({1, 1, 1}, 1, 1, 1, BLACK);
    });
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_NEAR(prims[0].centre.x, 3.0f, 1e-5);
    EXPECT_NEAR(prims[0].centre.y, 2.0f, 1e-5);
    EXPECT_NEAR(prims[0].centre.z, 3.0f, 1e-5);
    EXPECT_EQ(prims[0].depth, 1);
    EXPECT_NEAR(prims[1].centre.x, 1.0f, 1e-5);  // back in the world frame after the pop
    EXPECT_EQ(prims[1].depth, 0);
}

TEST(DrawRecorder, TracksDepthAndUnbalancedPops) {
    startRecording();
    matPush();
    matPush();
    EXPECT_EQ(drawRec.depth, 2);
    matPop();
    matPop();
    // This third pop has no push to match, so it is counted in badPops, and depth ends at 0.
    matPop();
    stopRecording();
    EXPECT_EQ(drawRec.depth, 0);
    EXPECT_EQ(drawRec.maxDepth, 2);
    EXPECT_EQ(drawRec.badPops, 1);
}

TEST(DrawRecorder, CountsTheLibrarysVertices) {
    // Passing false keeps counts of calls and vertices but records no primitives.
    startRecording(false);
    drawBox({0, 0, 0}, 1, 1, 1, BLACK);                         // 36
    drawCylinder({0, 0, 0}, 0.5f, 0.5f, 1, 8, BLACK);           // wall and two caps: 96
    drawCylinder({0, 0, 0}, 0.0f, 0.5f, 1, 8, BLACK);           // cone and base: 48
    drawCylinderEx({0, 0, 0}, {0, 1, 0}, 0.1f, 0.0f, 4, BLACK);  // 4 * (6 + 3)
    drawCylinderEx({0, 0, 0}, {0, 0, 0}, 0.1f, 0.1f, 4, BLACK);  // zero length: nothing
    drawSphere({0, 0, 0}, 1, 6, 8, BLACK);                      // 7 * 8 * 6
    drawLine({0, 0, 0}, {1, 1, 1}, BLACK);
    stopRecording();
    EXPECT_EQ(drawRec.count, 7);
    // Each draw call adds to count, the empty zero-length cylinder too, which is why count is 7
    // while its vertices add nothing.
    EXPECT_EQ(drawRec.verts, 36 + 96 + 48 + 36 + 0 + 336 + 2);
    EXPECT_TRUE(drawRec.prims.empty());  // counting only
}

TEST(DrawRecorder, GlowMarksUnlitPaint) {
    // The light level darkens lit paint, while glow paint keeps its channels as given.
    light = 0.42f;
    auto prims = recordDrawing([] {
        drawBox({0, 0, 0}, 1, 1, 1, litRgb(200, 100, 50));
        drawBox({0, 0, 0}, 1, 1, 1, glowRgb(200, 100, 50));
    });
    EXPECT_FALSE(prims[0].glow);
    EXPECT_TRUE(sameRgb(prims[0].col, 84, 42, 28));
    EXPECT_TRUE(prims[1].glow);
    EXPECT_TRUE(sameRgb(prims[1].col, 200, 100, 50));
}
