// One press does one thing, on what is drawn on top. For every pair of things that can be on the
// screen together (the option menu, the dialogue box, the tutorial box, the cheat panel, the
// bank, shop and smithing windows, the side tabs and the world), the one under is opened first,
// then the top one, and a whole frame's logic runs with a left press on the top one: it acts, and
// nothing else does. Where the two overlap, the press lands on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/metals.h"
#include "dialogue/dialog.h"
#include "dialogue/tutorial.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/bank_shop_windows.h"
#include "ui/cheat_panel.h"
#include "ui/dialogue_box.h"
#include "ui/interface_state.h"
#include "ui/main_menu.h"
#include "ui/option_menu.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "ui/tutorial_draw.h"
#include "world/map.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/smithing.h"

namespace {

enum Thing { MENU, DIALOGUE, TUTORIAL, CHEAT, BANK, SHOP, SMITH, TABS, WORLD, THING_COUNT };
const char* const THING_NAMES[THING_COUNT] = {"menu", "dialogue", "tutorial", "cheat", "bank",
                                              "shop", "smith",    "tabs",     "world"};

// Points on screen (1280 x 760, panel edge 1030). P1 lies at once on the cheat panel's fourth
// grid cell, the bank's and shop's third cell and the smithing window's first cell.
const Vector2 P1 = {400, 110};
const Vector2 ON_OPTION = {300, UI_H - 112.0f};  // the dialogue's first option row
const Vector2 ON_SKIP = {540, UI_H - 226.0f};    // the tutorial's skip button, under the cheat panel
const Vector2 ON_COMBAT_TAB = {UI_PX + 36 + 15.0f, 236};
const Vector2 IN_WORLD = {900, 300};  // outside every panel and window
const Cell MENU_GOAL = {20, 20};      // where the menu's one row walks to

struct Route {
    Thing top, under;
    Vector2 at;
    bool topActs = true;  // false where the top one takes the press but has nothing there to do
};

void PrintTo(const Route& r, std::ostream* os) {
    *os << THING_NAMES[r.top] << " over " << THING_NAMES[r.under] << " at (" << r.at.x << ", " << r.at.y << ")";
}

std::string routeName(const ::testing::TestParamInfo<Route>& info) {
    return std::string(THING_NAMES[info.param.top]) + "_over_" + THING_NAMES[info.param.under] + "_" +
           std::to_string(info.index);
}

bool dialogueRan = false;

class RoutingBase : public UiTest {
protected:
    int rope = -1, bread = -1, stone = -1;
    bool tutorialShown = false;  // the tutorial is finished at start; only a running one can be skipped

    void SetUp() override {
        UiTest::SetUp();
        dialogueRan = false;
        rope = addMisc("Bank rope");
        bread = addMisc("Shop bread", 1);
        stone = addMisc("Cheat stone");
        standMidMap();
        forgeAll();  // the bars of the seven metals
        for (int p = 0; p < SMITH_ARMOUR_COUNT; p++)
            addArmour(std::string(METALS[0].name) + " " + SMITH_ARMOUR[p].piece, SLOT_HEAD, 0);
        objT[cellIdx(P.tileX + 1, P.tileZ)] = OBJ_ANVIL;  // the smithing window stays open
        setSkill(SKILL_SMITHING, 99);
        for (int i = 0; i < 5; i++) inv.push_back({ITEM_MISC, barItem[0], 0});
        giveStack(ITEM_COINS, 1000, 0);
        // Places the camera; two pictures of play are drawn, the two a press read next may have
        // been made on.
        frame({0, 0}, false);
        frame({0, 0}, false);
    }

    // One frame's logic with the mouse at m.
    void frame(Vector2 m, bool left) {
        FrameInput in;
        in.dt = 0.001f;  // no tick runs
        in.mouse = m;
        in.leftPressed = left;
        frameUpdate(in);
        frameEnd();
    }

    void open(Thing t, Vector2 at) {
        switch (t) {
            case MENU:
                menu.open = true;
                menu.items = {{"Walk here", "", PURE_WHITE, ACT_WALK, -1, MENU_GOAL.x, MENU_GOAL.z}};
                menu.pos = {at.x - 10, at.y - MENU_HEADER_H - MENU_ROW_H / 2};
                break;
            case DIALOGUE: talk(0, {}, {{"Yes.", [] { dialogueRan = true; }}, {"No.", {}}}, {}); break;
            case TUTORIAL:
                tutorial.tut = 3;
                tutorialShown = true;
                break;
            case CHEAT:
                mainMenu.adminAllowed = true;
                ui.adminOpen = true;
                adminItems.assign(30, {ITEM_MISC, stone, 0});
                break;
            case BANK:
                bank.assign(20, {ITEM_MISC, rope, 0, 1});
                windows.bank = true;
                break;
            case SHOP:
                shopStock.assign(20, {ITEM_MISC, bread, 0});
                windows.shop = true;
                break;
            case SMITH: windows.smith = true; break;
            default: break;  // the side tabs and the world are always there
        }
    }

    bool bagHolds(int misc) const {
        return std::any_of(inv.begin(), inv.end(),
                           [&](const Item& it) { return it.kind == ITEM_MISC && it.id == misc; });
    }

    bool reached(Thing t) const {
        bool menuWalk = !P.path.empty() && P.path.back() == MENU_GOAL;
        switch (t) {
            case MENU: return menuWalk;
            case DIALOGUE: return dialogueRan;
            case TUTORIAL: return tutorialShown && tutorial.tut == TUT_FINISHED;
            case CHEAT: return bagHolds(stone);
            case BANK: return bagHolds(rope);
            case SHOP: return bagHolds(bread);
            case SMITH: return P.action == ACTION_SMITH;
            case TABS: return ui.sideTab == TAB_COMBAT;
            default: return clickMark.life > 0 && !menuWalk;  // the world ran its first option
        }
    }
};

class Routing : public RoutingBase, public ::testing::WithParamInterface<Route> {};

TEST_P(Routing, ThePressReachesTheTopOneAlone) {
    const Route& r = GetParam();
    open(r.under, r.at);
    frame(r.at, false);  // the frame loop sees the one under open
    open(r.top, r.at);
    frame(r.at, false);  // the top one is drawn in both pictures the press may have been made on
    frame(r.at, false);
    frame(r.at, true);
    if (r.topActs) {
        EXPECT_TRUE(reached(r.top)) << THING_NAMES[r.top];
    }
    for (int t = 0; t < THING_COUNT; t++) {
        if (t != r.top) {
            EXPECT_FALSE(reached((Thing)t)) << THING_NAMES[t] << " also acted";
        }
    }
}

const Route ROUTES[] = {
    // The option menu is drawn over everything.
    {MENU, DIALOGUE, ON_OPTION},
    {MENU, TUTORIAL, ON_SKIP},
    {MENU, CHEAT, P1},
    {MENU, BANK, P1},
    {MENU, SHOP, P1},
    {MENU, SMITH, P1},
    {MENU, TABS, ON_COMBAT_TAB},
    {MENU, WORLD, IN_WORLD},
    // The cheat panel: over the tutorial box's skip button (an empty part of the panel), over
    // the windows and the world.
    {CHEAT, TUTORIAL, ON_SKIP, false},
    {CHEAT, BANK, P1},
    {CHEAT, SHOP, P1},
    {CHEAT, SMITH, P1},
    {CHEAT, WORLD, P1},
    {CHEAT, DIALOGUE, P1},
    {CHEAT, TABS, P1},
    // The tutorial box.
    {TUTORIAL, WORLD, ON_SKIP},
    {TUTORIAL, BANK, ON_SKIP},
    {TUTORIAL, SHOP, ON_SKIP},
    {TUTORIAL, SMITH, ON_SKIP},
    {TUTORIAL, DIALOGUE, ON_SKIP},
    {TUTORIAL, TABS, ON_SKIP},
    // The windows: the one opened last is the only one open.
    {BANK, SMITH, P1},
    {BANK, SHOP, P1},
    {SHOP, BANK, P1},
    {SHOP, SMITH, P1},
    {SMITH, BANK, P1},
    {SMITH, SHOP, P1},
    {BANK, WORLD, P1},
    {SHOP, WORLD, P1},
    {SMITH, WORLD, P1},
    {BANK, DIALOGUE, P1},
    {SHOP, DIALOGUE, P1},
    {SMITH, DIALOGUE, P1},
    {BANK, TABS, P1},
    {SHOP, TABS, P1},
    {SMITH, TABS, P1},
    // The dialogue box and the side tabs.
    {DIALOGUE, WORLD, ON_OPTION},
    {DIALOGUE, TABS, ON_OPTION},
    {TABS, WORLD, ON_COMBAT_TAB},
};

INSTANTIATE_TEST_SUITE_P(EveryPair, Routing, ::testing::ValuesIn(ROUTES), routeName);

// A window opened by this frame's ticks (as on arriving at a bank booth, a trader or an anvil) has
// not been drawn when the frame takes its press: a press at its place does nothing, neither in the
// window nor in the world. Nor does one read at the end of the frame that first drew it, which
// may have been made on the picture before; from the next frame on the window takes presses.
TEST_F(RoutingBase, AWindowTakesPressesOnceItHasBeenDrawn) {
    for (Thing w : {BANK, SHOP, SMITH}) {
        open(w, P1);
        for (int k = 0; k < 2; k++) {
            frame(P1, true);
            for (int t = 0; t < THING_COUNT; t++) {
                EXPECT_FALSE(reached((Thing)t))
                    << THING_NAMES[t] << " acted on press " << k << " at " << THING_NAMES[w];
            }
        }
        EXPECT_TRUE(w == BANK ? windows.bank : w == SHOP ? windows.shop : windows.smith) << THING_NAMES[w];
        frame(P1, true);
        EXPECT_TRUE(reached(w)) << THING_NAMES[w];
        windows.bank = windows.shop = windows.smith = false;
        P.action = ACTION_IDLE;
        std::erase_if(inv, [&](const Item& it) { return it.kind == ITEM_MISC && (it.id == rope || it.id == bread); });
        frame(P1, false);
        frame(P1, false);
    }
    // Off the new window the press goes on as ever: the bank opens and the world is pressed.
    open(BANK, P1);
    frame(IN_WORLD, true);
    EXPECT_TRUE(reached(WORLD));
    EXPECT_FALSE(windows.bank);
}

// The points of the table lie where they should: with nothing open, a press at P1 reaches the
// world, and each point is inside what it names.
TEST_F(RoutingBase, ThePointsOfTheTable) {
    frame(P1, true);
    EXPECT_TRUE(reached(WORLD));
    EXPECT_EQ(tradeCellAt(UI_PX, P1, TRADE_ROWS), 2);
    EXPECT_TRUE(CheckCollisionPointRec(P1, smithCell(UI_PX, 0, 0)));
    Rectangle cheat = adminRect(UI_PX);
    EXPECT_TRUE(CheckCollisionPointRec(P1, {cheat.x + 15, 84, 500, 294}));  // the item grid
    EXPECT_TRUE(CheckCollisionPointRec(ON_SKIP, tutorialSkipBtn(UI_H)));
    EXPECT_TRUE(CheckCollisionPointRec(ON_SKIP, cheat));
    EXPECT_EQ(tabAt(UI_PX, ON_COMBAT_TAB), TAB_COMBAT);
    talk(0, {}, {{"Yes.", {}}}, {});
    EXPECT_EQ(dialogueOptionAt(ON_OPTION, UI_H), 0);
}

}  // namespace
