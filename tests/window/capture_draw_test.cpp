// The capture modes' drawing: the cinematic overlays (letterbox bars, fade and caption) and the
// recorder writing the finished screen into its pipe. Writes build/capture_overlays.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "devmodes/capture_runner.h"
#include "devmodes/recording.h"
#include "raylib.h"
#include "render_gallery.h"

namespace {

class CaptureDrawTest : public ::testing::Test {
protected:
    void TearDown() override { resetCapture(); }
};

bool reddish(Color c) { return c.r > 150 && c.g < 90 && c.b < 110; }

int redInRows(const Image& img, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = 0; x < img.width; x++) n += reddish(pixelAt(img, x, y));
    return n;
}

// The overlays drawn over a plain background, read back with the top row first.
Image overlaysOver(RenderTexture2D rt, Color background) {
    BeginTextureMode(rt);
    ClearBackground(background);
    drawCaptureOverlays(rt.texture.width, rt.texture.height);
    EndTextureMode();
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    return img;
}

int lightInRow(const Image& img, int y) {
    int n = 0;
    for (int x = 0; x < img.width; x++) n += pixelAt(img, x, y).r > 200;
    return n;
}

TEST_F(CaptureDrawTest, OverlaysDrawBarsFadeAndCaption) {
    const int W = 960, H = 540;
    RenderTexture2D rt = LoadRenderTexture(W, H);
    runner.letterbox = 48.9f;  // truncated to 48 pixels
    runner.fadeAlpha = 0.5f;
    runner.caption.title = "UMBRAVALE";
    runner.caption.subtitle = "AN OLD-SCHOOL VAMPIRE RPG";
    runner.caption.alpha = 1.0f;
    Image img = overlaysOver(rt, {200, 200, 200, 255});
    ExportImage(img, "capture_overlays.png");

    EXPECT_EQ(pixelAt(img, 5, 47).r, 0);  // the bars, 48 pixels each
    EXPECT_EQ(pixelAt(img, 5, H - 48).r, 0);
    EXPECT_GT(pixelAt(img, 5, 48).r, 60);
    Color mid = pixelAt(img, 5, H / 2);  // the fade halves what lies under it
    EXPECT_NEAR(mid.r, 100, 3);
    // The red title stands round 38 % of the height; the subtitle is not red.
    EXPECT_GT(redInRows(img, (int)(H * 0.30f), (int)(H * 0.46f)), 500);
    EXPECT_EQ(redInRows(img, (int)(H * 0.55f), H), 0);
    UnloadImage(img);

    // A one-line caption is drawn light at 78 %, and nothing at all while its alpha is 0.
    runner.caption.subtitle.clear();
    runner.letterbox = 0;
    runner.fadeAlpha = 0;
    img = overlaysOver(rt, {40, 40, 40, 255});
    EXPECT_GT(lightInRow(img, (int)(H * 0.78f)), 20);
    EXPECT_EQ(pixelAt(img, 5, 5).r, 40);
    UnloadImage(img);

    runner.caption.alpha = 0;
    img = overlaysOver(rt, {40, 40, 40, 255});
    EXPECT_EQ(lightInRow(img, (int)(H * 0.78f)), 0);
    UnloadImage(img);
    UnloadRenderTexture(rt);
}

// Each recorded frame is the whole screen as raw RGBA, rows from the top, and advances the
// recording clock by 1/30 s.
TEST_F(CaptureDrawTest, RecorderWritesEveryFrameAndAdvancesTheClock) {
    std::string path = "capture_frames.raw";
    std::remove(path.c_str());
    const int w = GetScreenWidth(), h = GetScreenHeight();
    ASSERT_TRUE(openRecorder({"sh", "-c", "cat > \"$0\"", path}, w, h));
    for (int i = 0; i < 2; i++) {
        BeginDrawing();
        ClearBackground({10, 200, 30, 255});
        DrawRectangle(0, 0, w, 8, {250, 0, 0, 255});  // a red band along the top
        recordFrame();
        EndDrawing();
    }
    EXPECT_NEAR(recClock, 2 * 0.033333335, 1e-9);
    EXPECT_EQ(closeRecorder(), 0);
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), (size_t)w * h * 4 * 2);
    EXPECT_EQ(bytes[0], 250);  // the top row comes first
    EXPECT_EQ(bytes[1], 0);
    size_t last = ((size_t)(h - 1) * w) * 4;
    EXPECT_EQ(bytes[last], 10);
    EXPECT_EQ(bytes[last + 1], 200);
    EXPECT_EQ(bytes[last + 3], 255);
    std::remove(path.c_str());
}

// The window resized while it records: the frames drawn at the new size go into the pipe at the
// size the encoder was told, scaled, so the stream stays whole.
TEST_F(CaptureDrawTest, ResizeWhileRecordingKeepsTheAnnouncedSize) {
    std::string path = "capture_resized.raw";
    std::remove(path.c_str());
    const int w = GetScreenWidth(), h = GetScreenHeight();
    ASSERT_TRUE(openRecorder({"sh", "-c", "cat > \"$0\"", path}, w, h));
    auto frame = [](bool record) {
        BeginDrawing();
        ClearBackground({10, 200, 30, 255});
        DrawRectangle(0, 0, GetScreenWidth(), 8, {250, 0, 0, 255});
        if (record) recordFrame();
        EndDrawing();
    };
    // The screen's size changes at once, the drawn framebuffer's when the window system answers,
    // which a loaded machine may take many frames to do: frames are drawn, unrecorded, until it
    // has (a minute at the most, against a hang).
    auto waitForFramebuffer = [&](int fw, int fh) {
        for (double t0 = GetTime(); GetTime() - t0 < 60.0;) {
            if (GetRenderWidth() == fw && GetRenderHeight() == fh) return true;
            frame(false);
        }
        return false;
    };
    frame(true);
    SetWindowSize(w + 160, h + 80);
    for (int i = 0; i < 2; i++) frame(true);  // while the window system answers
    const bool grew = waitForFramebuffer(w + 160, h + 80);
    const int recorded = 6;  // the last three wholly at the new size
    for (int i = 3; i < recorded; i++) frame(true);
    const int newW = GetScreenWidth(), newH = GetScreenHeight();
    EXPECT_EQ(closeRecorder(), 0);
    EXPECT_FALSE(recFailed) << recFailure;
    // Back to the first size, so that the tests after this one draw into a window of that size.
    SetWindowSize(w, h);
    ASSERT_TRUE(waitForFramebuffer(w, h)) << "the window did not come back to its size";
    ASSERT_TRUE(grew) << "the window's framebuffer did not change its size";
    ASSERT_NE(newW, w) << "the window did not change its size";
    EXPECT_NE(newH, h);

    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t frameBytes = (size_t)w * h * 4;
    ASSERT_EQ(bytes.size(), frameBytes * recorded);
    const unsigned char* last = &bytes[frameBytes * (recorded - 1)];
    EXPECT_GT(last[0], 200);  // the red band still along the top
    EXPECT_LT(last[1], 50);
    const unsigned char* corner = last + frameBytes - 4;  // and the bottom right corner green
    EXPECT_LT(corner[0], 50);
    EXPECT_GT(corner[1], 150);
    std::remove(path.c_str());
}

}  // namespace
