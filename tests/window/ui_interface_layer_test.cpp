// The interface's panels as play draws them, through the kept texture: a value that changes shows
// in the very frame it changes (the picture is the one a texture drawn afresh gives), and a frame
// in which nothing changed draws nothing anew.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/items.h"
#include "core/chat.h"
#include "core/side_tabs.h"
#include "dialogue/dialog.h"
#include "dialogue/tutorial.h"
#include "raylib.h"
#include "rlgl.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/startup.h"
#include "ui/dialogue_box.h"
#include "ui/interface_layer.h"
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
        resetGameState();
        buildXp();
        skXp[SKILL_HITPOINTS] = xpTable[10];
        P.hp = 10;
        SetRandomSeed(1);
        genMap();
        spawnAll();
        tut = TUT_FINISHED;
        placeCamera(0);
        animClock = 1.0f;
        panelX = W - 250;
        releaseInterfaceLayer();
    }
    void TearDown() override { releaseInterfaceLayer(); }

    // One frame of play's interface on the screen, read back before it is shown.
    static Image frame(Vector2 mouse = {-100, -100}) {
        FrameInput in;
        in.screenW = W;
        in.screenH = H;
        in.mouse = mouse;
        panelX = W - 250;
        drawTalkHead(animClock);
        BeginDrawing();
        ClearBackground({40, 60, 45, 255});
        drawInterface(in);
        rlDrawRenderBatchActive();
        Image img = LoadImageFromScreen();
        EndDrawing();
        return img;
    }

    static int differing(const Image& a, const Image& b) {
        int n = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++) {
                Color p = GetImageColor(a, x, y), q = GetImageColor(b, x, y);
                n += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        return n;
    }
};

TEST_F(InterfaceLayer, AFrameWithoutChangesDrawsNothingAnew) {
    UnloadImage(frame());  // the minimap's texture is made, and its filter set, in the first
    UnloadImage(frame());
    int redraws = interfaceLayerRedraws();
    Image a = frame();
    Image b = frame();
    EXPECT_EQ(interfaceLayerRedraws(), redraws);
    EXPECT_EQ(differing(a, b), 0);
    EXPECT_GT(interfaceLayerQuads(), 0);  // the panel is laid over the frame all the same
    UnloadImage(a);
    UnloadImage(b);
}

// Each change, made between two frames, shows in the second: its picture differs from the first
// and is, pixel for pixel, what a texture drawn afresh shows.
TEST_F(InterfaceLayer, AChangeShowsInTheFrameItIsMade) {
    struct Case {
        const char* what;
        std::function<void()> before, change;
    };
    const Case cases[] = {
        {"a number on an orb", [] {}, [] { P.hp = 4; }},
        {"a chat line", [] {}, [] { say("The bats are restless tonight.", {0, 0, 0, 255}); }},
        {"the open tab", [] {}, [] { sideTab = TAB_ITEMS; }},
        {"a minimap cell (its texture's contents)", [] {}, [] { tileT[cellIdx(P.tileX + 3, P.tileZ + 2)] = TILE_LAVA; }},
        {"a pulse of the animation clock",
         [] {
             tut = 2;  // the tutorial's flashing Items tab
             sideTab = TAB_SKILLS;
         },
         [] { animClock += 0.1f; }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.before();
        UnloadImage(frame());
        UnloadImage(frame());
        Image a = frame();
        int redraws = interfaceLayerRedraws();
        c.change();
        Image b = frame();
        EXPECT_EQ(interfaceLayerRedraws(), redraws + 1) << c.what;
        releaseInterfaceLayer();  // the same state drawn into a fresh texture
        Image fresh = frame();
        EXPECT_GT(differing(a, b), 0) << c.what;
        EXPECT_EQ(differing(b, fresh), 0) << c.what;
        UnloadImage(a);
        UnloadImage(b);
        UnloadImage(fresh);
    }
}

// A texture drawn in again under the same id, the talking head, makes the panels drawn anew.
TEST_F(InterfaceLayer, ATalkingHeadDrawnAgainIsShownAgain) {
    talk(0, {{1, "Hello, master. The coffin is warm."}}, {}, nullptr);
    UnloadImage(frame());
    int redraws = interfaceLayerRedraws();
    animClock += 0.2f;
    UnloadImage(frame());
    EXPECT_EQ(interfaceLayerRedraws(), redraws + 1);
    dlg.open = false;
    UnloadImage(frame());
    redraws = interfaceLayerRedraws();
    UnloadImage(frame());
    EXPECT_EQ(interfaceLayerRedraws(), redraws);  // no head drawn: nothing anew
}

}  // namespace
