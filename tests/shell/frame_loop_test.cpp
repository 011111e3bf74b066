// The frame loop's own rules: the fixed tick driver, the run toggle, the autosave timer, Escape,
// the region banner, the mouse-over-interface test, the scrolled lists' rows kept by the update,
// and a whole frame's logic without a window.
#include <gtest/gtest.h>

#include <string>

#include "audio/music_player.h"
#include "core/draw2d.h"
#include "core/side_tabs.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "tests/support/fixtures.h"
#include "ui/bank_shop_windows.h"
#include "ui/interface_state.h"
#include "ui/option_menu.h"
#include "ui/quest_tab.h"
#include "ui/settings_tab.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "world/combat.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/regions.h"
#include "world/shops.h"
#include "world/special_attacks.h"

namespace {

class FrameLoopTest : public GameTest {};

int ticks = 0;
void countTick() { ticks++; }

TEST_F(FrameLoopTest, FixedTicksCatchUpWithoutLimit) {
    ticks = 0;
    EXPECT_EQ(runTicks(2.5f, countTick), 4);
    EXPECT_NEAR(loop.tickAcc, 0.1f, 1e-5);
    loop.tickAcc = 0;
    EXPECT_EQ(runTicks(0.5f, countTick), 0);
    EXPECT_EQ(runTicks(0.2f, countTick), 1);
    EXPECT_NEAR(loop.tickAcc, 0.1f, 1e-5);
    loop.tickAcc = 0;
    EXPECT_EQ(runTicks(60.0f, countTick), 100);  // a long stall runs every tick that is due
    EXPECT_EQ(ticks, 105);
    // Sixty frames of 1/60 s make one second: one tick, 0.4 s left over.
    loop.tickAcc = 0;
    int n = 0;
    for (int i = 0; i < 60; i++) n += runTicks(1 / 60.0f, countTick);
    EXPECT_EQ(n, 1);
    EXPECT_NEAR(loop.tickAcc, 0.4f, 1e-4);
}

TEST_F(FrameLoopTest, RunToggle) {
    P.runEnergy = 0.5f;
    toggleRun();
    EXPECT_FALSE(P.running);
    P.runEnergy = 1.0f;
    toggleRun();
    EXPECT_TRUE(P.running);
    P.runEnergy = 0.0f;
    toggleRun();
    EXPECT_FALSE(P.running);  // stopping always works
}

TEST_F(FrameLoopTest, AutosaveEveryMinuteOfFrameTime) {
    int saves = 0;
    for (int i = 0; i < 3599; i++) saves += autosaveDue(1 / 60.0f);
    EXPECT_EQ(saves, 0);
    for (int i = 0; i < 3; i++) saves += autosaveDue(1 / 60.0f);
    EXPECT_EQ(saves, 1);
    EXPECT_LT(loop.autosaveT, 0.05f);  // the excess is dropped
    EXPECT_TRUE(autosaveDue(70.0f));
    EXPECT_FLOAT_EQ(loop.autosaveT, 0.0f);
    loop.captureRun = true;
    EXPECT_FALSE(autosaveDue(100.0f));
    EXPECT_FALSE(autosaveDue(100.0f));
}

TEST_F(FrameLoopTest, EscapeClosesWithoutRunningTheEndAction) {
    escapeCloses();  // nothing open: nothing changes
    EXPECT_FALSE(dlg.open);
    bool ran = false;
    talk(0, {{1, "Hello."}}, {}, [&] { ran = true; });
    windows.bank = windows.shop = windows.smith = menu.open = true;
    escapeCloses();
    EXPECT_FALSE(dlg.open || windows.bank || windows.shop || windows.smith || menu.open);
    EXPECT_FALSE(ran);
}

TEST_F(FrameLoopTest, RegionBanner) {
    regionStep();  // the first frame: no banner, even though there was no region before
    EXPECT_FLOAT_EQ(loop.bannerT, 0.0f);
    frameEnd();
    regionStep();
    EXPECT_FLOAT_EQ(loop.bannerT, 0.0f);
    // Find a cell of another region and step into it.
    const char* home = regionName(P.tileX, P.tileZ);
    int x = P.tileX;
    while (x < MAP_W - 1 && regionName(x, P.tileZ) == home) x++;
    ASSERT_NE(regionName(x, P.tileZ), home);
    P.tileX = x;
    regionStep();
    EXPECT_FLOAT_EQ(loop.bannerT, 3.5f);
    frameEnd();
    EXPECT_EQ(loop.prevRegion, regionName(x, P.tileZ));
}

// The interface's timers run in the frame's update, drawn or not: each loses the frame's time
// there, and what ran out is gone before the frame is drawn. A capture mode that hides the
// interface stops them all; an open bank stops the region banner.
TEST_F(FrameLoopTest, TheInterfaceTimersRunInTheUpdate) {
    auto arm = [] {
        specBannerT = 1.2f;
        splats.clear();
        addSplat(-1, 3);
        splats.push_back({-1, 1, 0.05f, 0});  // runs out in this frame
        clickMark.life = 0.4f;
        loop.bannerT = 3.5f;
        qPopup.timer = 6.0f;
        xpDrops.clear();
        xpDrops.push_back({"Attack +16", 1.6f});
    };
    P.tileX = 4;  // nowhere near a bank, a shop or a region's edge
    FrameInput in;
    in.dt = 0.1f;
    in.mouse = {-100, -100};
    frameUpdate(in);
    frameEnd();
    arm();
    frameUpdate(in);
    EXPECT_NEAR(specBannerT, 1.1f, 1e-5);
    ASSERT_EQ(splats.size(), 1u);
    EXPECT_NEAR(splats[0].life, 0.9f, 1e-5);
    EXPECT_NEAR(clickMark.life, 0.3f, 1e-5);
    EXPECT_NEAR(loop.bannerT, 3.4f, 1e-5);
    EXPECT_NEAR(qPopup.timer, 5.9f, 1e-5);
    ASSERT_EQ(xpDrops.size(), 1u);
    EXPECT_NEAR(xpDrops[0].life, 1.5f, 1e-5);
    frameEnd();

    arm();
    windows.bank = true;
    frameUpdate(in);
    EXPECT_FLOAT_EQ(loop.bannerT, 3.5f);  // not counted down behind the bank
    EXPECT_NEAR(specBannerT, 1.1f, 1e-5);
    frameEnd();
    windows.bank = false;

    arm();
    loop.cinematic = true;
    frameUpdate(in);
    EXPECT_FLOAT_EQ(specBannerT, 1.2f);
    EXPECT_EQ(splats.size(), 2u);
    EXPECT_FLOAT_EQ(clickMark.life, 0.4f);
    EXPECT_FLOAT_EQ(loop.bannerT, 3.5f);
    EXPECT_FLOAT_EQ(qPopup.timer, 6.0f);
    EXPECT_FLOAT_EQ(xpDrops[0].life, 1.6f);
}

TEST_F(FrameLoopTest, MouseOverTheInterface) {
    loop.panelX = 1030;
    const int h = 760;
    struct Case {
        Vector2 m;
        bool over;
    };
    // clang-format off
    const Case cases[] = {
        {{1031, 300}, true},   // the side panel
        {{1030, 300}, false},  // its edge is still world
        {{599, 601}, true},    // the chat box
        {{600, 700}, false},
        {{300, 600}, false},
        {{300, 400}, false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(mouseOverUi(c.m, h), c.over) << c.m.x << "," << c.m.y;
    // The bank window while it is open, and the Items tab with it.
    ui.sideTab = TAB_SKILLS;
    windows.bank = true;
    settleWindows();
    EXPECT_TRUE(mouseOverUi({(1030 - 520) / 2.0f + 1, 47}, h));
    EXPECT_FALSE(mouseOverUi({(1030 - 520) / 2.0f - 1, 47}, h));
    EXPECT_EQ(ui.sideTab, TAB_ITEMS);
    windows.bank = false;
    windows.shop = true;
    EXPECT_TRUE(mouseOverUi({500, 445}, h));
    windows.shop = false;
    // The tutorial box counts while the tutorial runs.
    EXPECT_FALSE(mouseOverUi({300, 540}, h));
    tutorial.tut = 3;
    EXPECT_TRUE(mouseOverUi({300, 540}, h));
    tutorial.tut = TUT_FINISHED;
}

TEST_F(FrameLoopTest, AskingWhetherTheMouseIsOverTheInterfaceChangesNothing) {
    loop.panelX = 1030;
    ui.sideTab = TAB_SKILLS;
    windows.bank = windows.shop = windows.smith = true;  // and no anvil near the player
    Rectangle r = smithRect(loop.panelX);
    for (Vector2 m : {Vector2{0, 0}, Vector2{r.x + 5, r.y + 5}, Vector2{1100, 300}}) mouseOverUi(m, 760);
    EXPECT_TRUE(windows.bank && windows.shop && windows.smith);
    EXPECT_EQ(ui.sideTab, TAB_SKILLS);
    // The frame's window steps do what the question used to.
    settleWindows();
    EXPECT_TRUE(windows.bank);
    EXPECT_FALSE(windows.shop || windows.smith);
    EXPECT_EQ(ui.sideTab, TAB_ITEMS);
}

TEST_F(FrameLoopTest, SmithingWindowClosesAwayFromTheAnvil) {
    loop.panelX = 1030;
    windows.smith = true;
    Rectangle r = smithRect(loop.panelX);
    Vector2 inside = {r.x + 5, r.y + 5};
    settleWindows();
    EXPECT_FALSE(mouseOverUi(inside, 760));  // no anvil near: closed, not interface
    EXPECT_FALSE(windows.smith);
    objT[cellIdx(P.tileX + 1, P.tileZ - 1)] = OBJ_ANVIL;
    windows.smith = true;
    settleWindows();
    EXPECT_TRUE(mouseOverUi(inside, 760));
    EXPECT_TRUE(windows.smith);
}

TEST_F(FrameLoopTest, SmithingWindowPlace) {
    forgeKinds.clear();
    Rectangle r = smithRect(1030);
    EXPECT_FLOAT_EQ(r.width, 300);
    EXPECT_FLOAT_EQ(r.x, (1030 - 300) / 2);
    EXPECT_FLOAT_EQ(r.y, 40);
    EXPECT_FLOAT_EQ(r.height, 412);
    forgeKinds.resize(20);  // too wide to centre
    EXPECT_FLOAT_EQ(smithRect(1030).x, 4);
    forgeKinds.clear();
}

// A list scrolled further than it now reaches (a withdrawal, a quest that moved on, a taller
// window): drawing it changes no row, the frame's update brings the row back within the list.
TEST_F(FrameLoopTest, TheUpdateKeepsTheListsRowsAndDrawingChangesNone) {
    const int h = MIN_SCREEN_H, px = 1280 - PANEL_W;
    struct List {
        const char* name;
        void (*fill)();
        int* row;
        void (*draw)();
        int (*last)();
    };
    // clang-format off
    const List lists[] = {
        {"bank", [] { bank.assign(95, {ITEM_MISC, addMisc("Rope"), 0, 1}), windows.bank = true; }, &windows.bankScroll,
         [] { drawBankWindow({0, 0}, px); }, [] { return scrollMax(tradeBar(px, (int)bank.size())); }},
        {"shop", [] { shopStock.assign(90, {ITEM_MISC, addMisc("Rope"), 0}), windows.shop = true; },
         &windows.shopScroll,
         [] { drawShopWindow({0, 0}, px); }, [] { return scrollMax(tradeBar(px, (int)shopStock.size())); }},
        {"quests", [] { ui.sideTab = TAB_QUESTS; }, &ui.questScroll, [] { drawQuestTab(px, h); },
         [] { return scrollMax(questBar(px, h)); }},
        {"tracks",
         [] {
             ui.sideTab = TAB_MUSIC;
             for (int i = 0; i < 12; i++) tracks.push_back({"Track " + std::to_string(i), {}});
         },
         &ui.musicScroll, [] { drawSettingsTab(px, {0, 0}); }, [] { return scrollMax(trackBar(px)); }},
    };
    // clang-format on
    for (const List& l : lists) {
        SCOPED_TRACE(l.name);
        resetGameState();
        tutorial.tut = TUT_FINISHED;
        l.fill();
        settleWindows();  // a window opened shows its top: then scrolled past its end
        int last = l.last();
        ASSERT_GT(last, 0);
        *l.row = last + 3;
        Draw2dRecord rec;
        beginDraw2dRecording(rec);
        l.draw();
        endDraw2dRecording();
        EXPECT_EQ(*l.row, last + 3) << "drawing changed the row";
        FrameInput in;
        in.dt = 0.001f;
        in.screenH = h;
        frameUpdate(in);
        EXPECT_EQ(*l.row, last);
        frameEnd();
        tracks.clear();
    }
}

// A press that shortens a scrolled list keeps its row within it in the same frame's update, so
// the picture after it shows the list as it now stands: the only entry of the bank's eighth row
// withdrawn scrolls the grid back to its top.
TEST_F(FrameLoopTest, AListAPressShortensIsKeptBeforeTheFrameIsDrawn) {
    tutorial.tut = TUT_FINISHED;
    bank.assign(TRADE_COLS * TRADE_ROWS + 1, {ITEM_MISC, addMisc("Rope"), 0, 1});
    windows.bank = true;
    FrameInput in;
    in.dt = 0.001f;
    frameUpdate(in);
    frameEnd();
    windows.bankScroll = 1;
    for (int k = 0; k < 2; k++) {  // the two pictures the press is made on
        frameUpdate(in);
        frameEnd();
    }
    Rectangle cell = tradeCell(in.screenW - PANEL_W, TRADE_COLS * (TRADE_ROWS - 1));
    in.mouse = {cell.x + cell.width / 2, cell.y + cell.height / 2};
    in.leftPressed = true;
    frameUpdate(in);
    ASSERT_EQ(bank.size(), (size_t)(TRADE_COLS * TRADE_ROWS));
    EXPECT_EQ(windows.bankScroll, 0);
    frameEnd();
}

// A whole frame's logic with scripted input: a left click on the ground sets a walk, and the
// ticks then walk the player there.
TEST_F(FrameLoopTest, ClickingTheGroundWalksThePlayer) {
    FrameInput in;
    in.dt = 1 / 60.0f;
    for (int k = 0; k < 2; k++) {  // places the camera, and draws the two pictures the press may be made on
        frameUpdate(in);
        frameEnd();
    }
    // Aim at a cell a few steps away: project its centre to the screen.
    Vector2 screen = GetWorldToScreenEx({12.5f, 0, 9.5f}, camera, in.screenW, in.screenH);
    in.mouse = screen;
    in.leftPressed = true;
    frameUpdate(in);
    frameEnd();
    ASSERT_FALSE(P.path.empty());
    EXPECT_EQ(P.path.back(), (Cell{12, 9}));
    EXPECT_FLOAT_EQ(clickMark.life, 0.4f);
    in.leftPressed = false;
    for (int i = 0; i < 60 * 6; i++) {
        frameUpdate(in);
        frameEnd();
    }
    EXPECT_EQ(P.tileX, 12);
    EXPECT_EQ(P.tileZ, 9);
    EXPECT_NEAR(P.pos.x, 12.5f, 0.011f);
    EXPECT_NEAR(loop.animClock, 363 / 60.0f, 1e-3);
}

TEST_F(FrameLoopTest, OverTheInterfaceNothingIsPicked) {
    FrameInput in;
    in.dt = 1 / 60.0f;
    in.mouse = {1100, 300};
    frameUpdate(in);
    EXPECT_TRUE(loop.overUi);
    EXPECT_EQ(loop.pickNpc, -1);
    EXPECT_EQ(loop.pickX, -1);
    EXPECT_EQ(loop.pickY, -1);
    ASSERT_EQ(loop.opts.size(), 1u);
    EXPECT_EQ(loop.opts[0].label, "Cancel");
    frameEnd();
    EXPECT_TRUE(loop.opts.empty());
}

}  // namespace
