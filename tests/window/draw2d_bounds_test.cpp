// The bounds of a recorded 2D call hold every pixel the call draws: the kept interface resolves,
// reads back and lays only the tiles they reach, so a bound that fell short would lose a piece
// of the panels.
#include <gtest/gtest.h>

#include <functional>

#include "core/draw2d.h"
#include "raylib.h"

namespace {

constexpr int W = 320, H = 240;  // the test window

struct Drawn {
    int inside = 0, outside = 0;  // changed pixels within and beyond the bounds
};

// The call drawn alone on a black screen, its pixels sorted by its bounds.
Drawn drawAlone(const std::function<void()>& call) {
    Draw2dRecord rec;
    beginDraw2dRecording(rec);
    call();
    endDraw2dRecording();
    EXPECT_EQ(rec.calls.size(), 1u);
    if (rec.calls.empty()) return {};  // nothing recorded: nothing to sort
    Rectangle b = callBounds(rec, rec.calls.front());
    BeginDrawing();
    ClearBackground({0, 0, 0, 255});
    replayDrawing(rec);
    flushDrawing();
    Image img = LoadImageFromScreen();
    EndDrawing();
    Drawn d;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            Color c = GetImageColor(img, x, y);
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            bool in = x >= b.x && x + 1 <= b.x + b.width && y >= b.y && y + 1 <= b.y + b.height;
            (in ? d.inside : d.outside)++;
        }
    UnloadImage(img);
    return d;
}

TEST(Draw2dBounds, HoldEverythingACallDraws) {
    Image white = GenImageColor(24, 10, WHITE);
    Texture2D tex = LoadTextureFromImage(white);
    UnloadImage(white);
    const Color c = {250, 240, 200, 255};
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    // clang-format off
    const Case cases[] = {
        {"text at the smallest size", [&] { drawText("Wg|_jy", 100, 100, 8, c); }},
        {"text at 13", [&] { drawText("Quest journal: Wyrm", 60, 100, 13, c); }},
        {"text at 36, two lines", [&] { drawText("Region\nGrimrock", 40, 60, 36, c); }},
        {"text drawn with a font", [&] { drawTextEx(GetFontDefault(), "Total level: 24", {50.5f, 90.25f}, 17, 3, c); }},
        {"rectangle", [&] { drawRectangle(30, 40, 70, 20, c); }},
        {"rectangle off the grid", [&] { drawRectangleRec({30.6f, 40.3f, 70.2f, 20.7f}, c); }},
        {"rectangle lines", [&] { drawRectangleLines(30, 40, 70, 20, c); }},
        {"thick rectangle lines", [&] { drawRectangleLinesEx({30, 40, 70, 20}, 6, c); }},
        {"circle", [&] { drawCircle(150, 120, 18.5f, c); }},
        {"circle at a point", [&] { drawCircleV({150.5f, 120.5f}, 11, c); }},
        {"ring", [&] { drawRing({160, 120}, 12, 20, 0, 360, 24, c); }},
        {"polygon", [&] { drawPoly({160, 120}, 6, 25, 17, c); }},
        {"triangle", [&] { drawTriangle({20, 20}, {40, 200}, {300, 120}, c); }},
        {"triangle lines", [&] { drawTriangleLines({20, 20}, {40, 200}, {300, 120}, c); }},
        {"line", [&] { drawLine(10, 230, 310, 15, c); }},
        {"thick line", [&] { drawLineEx({10, 230}, {310, 15}, 7, c); }},
        {"texture", [&] { drawTexture(tex, 100, 100, WHITE); }},
        {"texture scaled and turned", [&] { drawTextureEx(tex, {160, 120}, 30, 3, WHITE); }},
        {"part of a texture, flipped", [&] { drawTextureRec(tex, {0, 0, 24, -10}, {70, 80}, WHITE); }},
        {"texture turned about its middle",
         [&] { drawTexturePro(tex, {0, 0, 24, 10}, {160, 120, 96, 40}, {48, 20}, 120, WHITE); }},
        {"texture turned about a corner outside it",
         [&] { drawTexturePro(tex, {0, 0, 24, 10}, {160, 120, 48, 20}, {-20, 30}, 75, WHITE); }},
    };
    // clang-format on
    for (const Case& k : cases) {
        Drawn d = drawAlone(k.call);
        EXPECT_GT(d.inside, 0) << k.what;
        EXPECT_EQ(d.outside, 0) << k.what;
    }
    UnloadTexture(tex);
}

}  // namespace
