// The world drawn through the wider viewport is the picture it was: every edge that leaves the
// picture lands on the same pixels, and the viewport and projection are as before once it ends.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "raylib.h"
#include "render/wide_viewport.h"
#include "rlgl.h"

namespace {

constexpr int W = 400, H = 300;

using Viewport = std::array<int, 4>;

Viewport currentViewport() {
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    return {v[0], v[1], v[2], v[3]};
}

// Boxes standing across every edge of the picture, a few in the middle, seen at a slant.
void drawBoxes() {
    for (int x = -7; x <= 7; x++)
        for (int z = -7; z <= 7; z++)
            if ((x + z) % 2 == 0)
                DrawCube({(float)x * 1.1f, 0.4f + 0.05f * (float)(x + 7), (float)z * 1.1f}, 0.9f,
                         0.8f + 0.04f * (float)z, 0.9f,
                         {(unsigned char)(40 + 14 * (x + 7)), (unsigned char)(40 + 14 * (z + 7)), 120, 255});
}

struct Drawn {
    Image picture;
    Viewport after;       // the viewport once the wide one has ended
    Viewport scissor;     // and the scissor
    bool scissored;       // whether the scissor test is on
    bool projectionKept;  // the projection back as the 3D mode set it
};

// The boxes drawn into a picture of W x H through the viewport vp, under a scissor sc when it is
// not empty, widened or not.
Drawn drawThrough(const Viewport& vp, const Viewport& sc, bool wide) {
    RenderTexture2D rt = LoadRenderTexture(W, H);
    Camera3D cam = {{0, 7, 9}, {0, 0, 0}, {0, 1, 0}, 45, CAMERA_PERSPECTIVE};
    Drawn d{};
    BeginTextureMode(rt);
    ClearBackground({0, 0, 0, 255});
    rlViewport(vp[0], vp[1], vp[2], vp[3]);
    BeginMode3D(cam);
    if (sc[2] > 0) {
        rlEnableScissorTest();
        rlScissor(sc[0], sc[1], sc[2], sc[3]);
    }
    Matrix before = rlGetMatrixProjection();
    if (wide) beginWideViewport();
    drawBoxes();
    if (wide) endWideViewport();
    rlDrawRenderBatchActive();
    d.after = currentViewport();
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    d.scissor = {box[0], box[1], box[2], box[3]};
    d.scissored = glIsEnabled(GL_SCISSOR_TEST);
    rlDisableScissorTest();
    Matrix now = rlGetMatrixProjection();
    d.projectionKept = memcmp(&before, &now, sizeof(Matrix)) == 0;
    EndMode3D();
    EndTextureMode();
    d.picture = LoadImageFromTexture(rt.texture);
    UnloadRenderTexture(rt);
    return d;
}

TEST(WideViewport, DrawsThePictureItWasAndPutsTheViewportBack) {
    struct Case {
        Viewport viewport, scissor;  // no scissor where its width is 0
    };
    const Case cases[] = {
        {{0, 0, W, H}, {0, 0, 0, 0}},             // the whole picture, as the world is drawn
        {{60, 40, 240, 180}, {0, 0, 0, 0}},       // a viewport inside the picture
        {{0, 0, W, H}, {0, 0, 280, H}},           // the side panel's scissor
        {{60, 40, 240, 180}, {100, 0, 400, 120}}  // a scissor reaching out of the viewport
    };
    for (const Case& c : cases) {
        const Viewport& vp = c.viewport;
        SCOPED_TRACE(testing::Message() << "viewport " << vp[0] << "," << vp[1] << " " << vp[2] << "x" << vp[3]
                                        << ", scissor width " << c.scissor[2]);
        Drawn plain = drawThrough(vp, c.scissor, false), wide = drawThrough(vp, c.scissor, true);
        EXPECT_EQ(wide.after, vp);
        EXPECT_EQ(wide.scissored, plain.scissored);
        EXPECT_EQ(wide.scissor, plain.scissor);
        EXPECT_TRUE(wide.projectionKept);
        int differ = 0, boxes = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                Color a = GetImageColor(plain.picture, x, y), b = GetImageColor(wide.picture, x, y);
                if (a.r || a.g || a.b) boxes++;
                if (a.r != b.r || a.g != b.g || a.b != b.b) differ++;
            }
        // The boxes fill much of the viewport, and at most a pixel here and there along an edge
        // rounds the other way.
        EXPECT_GT(boxes, W * H / 20);
        EXPECT_LE(differ, W * H / 1000);
        UnloadImage(plain.picture);
        UnloadImage(wide.picture);
    }
}

}  // namespace
