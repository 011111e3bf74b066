// The interface's panels as play draws them, through the kept texture: a value that changes shows
// in the very frame it changes (drawn straight, the picture is the one a texture drawn afresh
// gives), the next frame draws the texture anew, and a frame in which nothing changed draws
// nothing anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include "content/items.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "core/side_tabs.h"
#include "dialogue/dialog.h"
#include "dialogue/tutorial.h"
#include "raylib.h"
#include "rlgl.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/startup.h"
#include "tests/support/world_scenes.h"
#include "ui/dialogue_box.h"
#include "ui/interface_layer.h"
#include "ui/interface_state.h"
#include "ui/minimap.h"
#include "ui/side_panel.h"
#include "ui/tutorial_draw.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/world_gen.h"

namespace {

// The test window's own size: the side panel's top (minimap, orbs, tab bar) and the chat box
// are on it.
constexpr int W = 320, H = 240;

class InterfaceLayer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clearItemTables();
        buildWorldAndContent();
        makeTalkHead();
    }

    void SetUp() override {
        startFreshWorld();
        loop.animClock = 1.0f;
        loop.panelX = W - PANEL_W;
        releaseInterfaceLayer();
    }
    void TearDown() override { releaseInterfaceLayer(); }

    // One frame of play's interface on the screen, read back before it is shown.
    static Image frame(Vector2 mouse = {-100, -100}) {
        FrameInput in;
        in.screenW = W;
        in.screenH = H;
        in.mouse = mouse;
        loop.panelX = W - PANEL_W;
        drawTalkHead(loop.animClock);
        BeginDrawing();
        ClearBackground({40, 60, 45, 255});
        drawInterface(in);
        rlDrawRenderBatchActive();
        Image img = LoadImageFromScreen();
        EndDrawing();
        return img;
    }

    // One frame of a drawing of its own through the kept texture, read back before it is shown.
    static Image through(const std::function<void()>& draw) {
        BeginDrawing();
        ClearBackground({40, 60, 45, 255});
        drawThroughInterfaceLayer(W, H, draw);
        rlDrawRenderBatchActive();
        Image img = LoadImageFromScreen();
        EndDrawing();
        return img;
    }

    // Pixels that differ by more than the rounding of colours kept weighted by their alpha, skip
    // left out.
    static int differing(const Image& a, const Image& b, Rectangle skip = {0, 0, 0, 0}) {
        int n = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                Color p = GetImageColor(a, x, y), q = GetImageColor(b, x, y);
                if (CheckCollisionPointRec({(float)x, (float)y}, skip)) continue;
                n += std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2;
            }
        return n;
    }
};

TEST_F(InterfaceLayer, AFrameWithoutChangesDrawsNothingAnew) {
    UnloadImage(frame());  // the minimap's texture is made, and its filter set, in the first
    UnloadImage(frame());
    UnloadImage(frame());
    int redraws = interfaceLayerRedraws(), straight = interfaceLayerStraight();
    Image a = frame();
    Image b = frame();
    EXPECT_EQ(interfaceLayerRedraws(), redraws);
    EXPECT_EQ(interfaceLayerStraight(), straight);
    EXPECT_EQ(differing(a, b), 0);
    EXPECT_GT(interfaceLayerQuads(), 0);  // the panel is laid over the frame all the same
    UnloadImage(a);
    UnloadImage(b);
}

// The kept panels are laid without multisampling; what is drawn after them (the experience drops,
// the option menu, the next frame's world) is multisampled again.
TEST_F(InterfaceLayer, LayingTheKeptPanelsLeavesMultisamplingOn) {
    for (int k = 0; k < 4; k++) UnloadImage(frame());
    int straight = interfaceLayerStraight();
    UnloadImage(frame());
    ASSERT_EQ(interfaceLayerStraight(), straight);  // laid from the texture
    ASSERT_GT(interfaceLayerQuads(), 0);
    EXPECT_TRUE(glIsEnabled(GL_MULTISAMPLE));
}

// What stands alone on the screen, with no panel under it (a banner's text, a turned icon, a ring),
// is laid from the texture as it was drawn straight; moved, it is drawn straight where it was and
// where it is, and nothing of it stays behind.
TEST_F(InterfaceLayer, WhatStandsAloneIsKeptWhole) {
    const char* banner = "Grimrock";
    int bannerX = 12;
    auto draw = [&] {
        drawText(banner, bannerX, 40, 36, {255, 220, 140, 200});
        drawRing({250, 170}, 14, 22, 0, 360, 24, {200, 40, 40, 255});
        drawTexturePro(minimapTexture(), {0, 0, 8, 8}, {90, 170, 40, 24}, {20, 12}, 35, WHITE);
        drawLineEx({10, 230}, {120, 200}, 3, {240, 240, 255, 255});
    };
    auto shot = [&] { return through(draw); };
    UnloadImage(frame());  // the minimap's texture is made
    Image straight = shot();
    int redraws = interfaceLayerRedraws();
    Image kept = shot();
    ASSERT_EQ(interfaceLayerRedraws(), redraws + 1);  // laid from the texture drawn anew
    EXPECT_EQ(differing(straight, kept), 0);
    banner = "Noxhaven";
    bannerX = 30;
    int partly = interfaceLayerPartly();
    Image moved = shot();
    EXPECT_EQ(interfaceLayerPartly(), partly + 1);
    releaseInterfaceLayer();
    Image movedStraight = shot();  // the first frame of a fresh texture is drawn straight
    EXPECT_GT(differing(kept, moved), 0);
    EXPECT_EQ(differing(moved, movedStraight), 0);
    UnloadImage(straight);
    UnloadImage(kept);
    UnloadImage(moved);
    UnloadImage(movedStraight);
}

// Each change, made between two frames, shows in the second, drawn straight (where it is in one
// place, only there): its picture differs from the first and is what a texture drawn afresh
// shows. The frame after it, unchanged, draws the texture anew and shows the same.
TEST_F(InterfaceLayer, AChangeShowsInTheFrameItIsMade) {
    struct Case {
        const char* what;
        std::function<void()> before, change;
        // Where straight and kept pictures may differ by a texel: text scaled from the font's
        // grid, sampled point by point, can land a texel apart drawn into a texture.
        Rectangle scaledText = {0, 0, 0, 0};
        // Drawn straight only where it changed, the rest of the panels laid from the texture.
        bool partly = false;
    };
    // clang-format off
    const Case cases[] = {
        {"a number on an orb", [] {}, [] { P.hp = 4; }},
        {"a chat line", [] {}, [] { say("The bats are restless tonight.", {0, 0, 0, 255}); }, {0, 0, 0, 0}, true},
        {"the open tab", [] {}, [] { ui.sideTab = TAB_ITEMS; }},
        {"a minimap cell (its texture's contents)", [] {}, [] { tileT[cellIdx(P.tileX + 3, P.tileZ + 2)] = TILE_LAVA; },
         {0, 0, 0, 0}, true},
        {"a pulse of the animation clock",
         [] {
             tutorial.tut = TUT_GEAR_UP;  // the tutorial's flashing Items tab
             ui.sideTab = TAB_SKILLS;
         },
         [] { loop.animClock += 0.1f; },
         tutorialBox(H)},  // its hint at size 13
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        c.before();
        for (int k = 0; k < 3; k++) UnloadImage(frame());
        Image a = frame();
        int redraws = interfaceLayerRedraws(), straight = interfaceLayerStraight(), partly = interfaceLayerPartly();
        c.change();
        Image b = frame();
        EXPECT_EQ(interfaceLayerStraight(), straight + 1) << c.what;
        if (c.partly) {
            EXPECT_EQ(interfaceLayerPartly(), partly + 1) << c.what;
        }
        EXPECT_GT(differing(a, b), 0) << c.what;
        Image settled = frame();
        EXPECT_EQ(interfaceLayerRedraws(), redraws + 1) << c.what;
        EXPECT_EQ(differing(b, settled, c.scaledText), 0) << c.what;
        releaseInterfaceLayer();  // the same state drawn into a fresh texture
        UnloadImage(frame());
        Image fresh = frame();
        EXPECT_EQ(differing(b, fresh, c.scaledText), 0) << c.what;
        UnloadImage(a);
        UnloadImage(b);
        UnloadImage(settled);
        UnloadImage(fresh);
    }
}

// A drawing of its own, kept and then changed in one place, shows the change in that frame as the
// same drawing replayed straight shows it: a number drawn alone (its text the only change, drawn
// straight only where it is) and one row of a column clipped to a box (which the layer draws
// straight whole, since clipping only there would drop the drawing's own clip).
TEST_F(InterfaceLayer, AChangedDrawingShowsAsReplayedStraight) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> draw;
        const char *before, *after;
        bool partly;  // drawn straight only where it changed
    };
    const Case cases[] = {
        {"a number drawn alone",
         [](const std::string& number) {
             drawRectangle(20, 20, 120, 40, {30, 25, 20, 255});
             drawText(number.c_str(), 60, 30, 20, {255, 255, 255, 255});
         },
         "17", "18", true},
        {"a row of a clipped column",
         [](const std::string& changed) {
             beginScissorMode(20, 20, 100, 80);
             drawRectangle(20, 20, 100, 80, {30, 25, 20, 255});
             for (int row = 0; row < 5; row++) {
                 std::string text = row == 2 ? changed : "Row " + std::to_string(row) + " runs on past its box";
                 drawText(text.c_str(), 24, 24 + 14 * row, 10, {255, 255, 255, 255});
             }
             endScissorMode();
         },
         "Row 2 runs on past its box", "Row 2 WWWWWWWWWWWWWWWWWWWWWW", false},
    };
    for (const Case& c : cases) {
        std::string value = c.before;
        auto shot = [&] { return through([&] { c.draw(value); }); };
        releaseInterfaceLayer();
        for (int k = 0; k < 3; k++) UnloadImage(shot());  // drawn straight, kept, laid from the texture
        Image before = shot();
        int partly = interfaceLayerPartly(), straight = interfaceLayerStraight();
        value = c.after;
        Image after = shot();
        EXPECT_EQ(interfaceLayerStraight(), straight + 1) << c.what;
        EXPECT_EQ(interfaceLayerPartly(), partly + (c.partly ? 1 : 0)) << c.what;
        releaseInterfaceLayer();
        Image replayed = shot();  // a fresh texture's first frame is drawn straight
        EXPECT_GT(differing(before, after), 0) << c.what;
        EXPECT_EQ(differing(after, replayed), 0) << c.what;
        UnloadImage(before);
        UnloadImage(after);
        UnloadImage(replayed);
    }
}

// A texture drawn in again under the same id, the talking head, makes the panels drawn anew.
TEST_F(InterfaceLayer, ATalkingHeadDrawnAgainIsShownAgain) {
    talk(0, {{1, "Hello, master. The coffin is warm."}}, {}, nullptr);
    UnloadImage(frame());
    int straight = interfaceLayerStraight();
    loop.animClock += 0.2f;
    UnloadImage(frame());
    UnloadImage(frame());
    EXPECT_EQ(interfaceLayerStraight(), straight + 2);  // drawn again every frame: straight
    dlg.open = false;
    for (int k = 0; k < 3; k++) UnloadImage(frame());
    straight = interfaceLayerStraight();
    int redraws = interfaceLayerRedraws();
    UnloadImage(frame());
    EXPECT_EQ(interfaceLayerStraight(), straight);  // no head drawn: nothing anew
    EXPECT_EQ(interfaceLayerRedraws(), redraws);
}

}  // namespace
