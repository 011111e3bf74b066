// The side panel's tab bar and the routing of one press over the interface: which part takes a
// left or a right press, in which order, and what the others then see.
#include <gtest/gtest.h>

#include <vector>

#include "dialogue/tutorial.h"
#include "tests/ui/ui_fixtures.h"
#include "tests/world/economy_fixtures.h"
#include "ui/bank_shop_windows.h"
#include "ui/cheat_panel.h"
#include "ui/gear_tab.h"
#include "ui/incantation_tab.h"
#include "ui/interface_state.h"
#include "ui/inventory_tab.h"
#include "ui/main_menu.h"
#include "ui/option_menu.h"
#include "ui/settings_tab.h"
#include "ui/side_panel.h"
#include "ui/skills_tab.h"
#include "ui/smithing_window.h"
#include "ui/tutorial_draw.h"
#include "world/incantations.h"
#include "world/kits.h"
#include "world/map.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/spells.h"

namespace {

using SidePanel = UiTest;

TEST_F(SidePanel, TabButtonsLeftToRight) {
    struct Case {
        int tab;
        float x, w;
    };
    const Case cases[] = {
        {TAB_SKILLS, 4, 29},    {TAB_COMBAT, 34, 38},   {TAB_ITEMS, 73, 29},
        {TAB_QUESTS, 103, 38},  {TAB_GEAR, 142, 19},    {TAB_SPELLS, 162, 19},
        {TAB_INCANTS, 182, 19}, {TAB_PRESETS, 202, 19}, {TAB_MUSIC, 222, 24},
    };
    for (const Case& c : cases) {
        Rectangle r = tabRect(100, c.tab);
        EXPECT_FLOAT_EQ(r.x, 100 + c.x) << c.tab;
        EXPECT_FLOAT_EQ(r.width, c.w) << c.tab;
        EXPECT_FLOAT_EQ(r.y, 222) << c.tab;
        EXPECT_FLOAT_EQ(r.height, 28) << c.tab;
        EXPECT_EQ(tabAt(100, centre(r)), c.tab);
    }
    EXPECT_EQ(tabRect(100, 11).x, 100 + 222);  // an unknown tab sits where the music tab does
    EXPECT_EQ(tabRect(100, 11).width, 19);
    EXPECT_EQ(tabAt(100, {100 + 33.5f, 230}), -1);  // the gap between Skills and Combat
    // One pixel between neighbours, the first after the panel's outline, the last before it.
    for (int t : {TAB_SKILLS, TAB_COMBAT, TAB_ITEMS, TAB_QUESTS, TAB_GEAR, TAB_SPELLS, TAB_INCANTS, TAB_PRESETS})
        EXPECT_EQ(tabAt(100, {tabRect(100, t).x + tabRect(100, t).width + 0.5f, 230}), -1) << t;
    EXPECT_GE(tabRect(100, TAB_SKILLS).x, 100 + 3);
    EXPECT_LE(tabRect(100, TAB_MUSIC).x + tabRect(100, TAB_MUSIC).width, 100 + PANEL_W - 3);
    EXPECT_EQ(tabAt(100, {150, 221}), -1);
}

TEST_F(SidePanel, APressOnATabOpensIt) {
    leftAt(centre(tabRect(UI_PX, TAB_GEAR)));
    EXPECT_EQ(ui.sideTab, TAB_GEAR);
    leftAt(centre(tabRect(UI_PX, TAB_MUSIC)));
    EXPECT_EQ(ui.sideTab, TAB_MUSIC);
    leftAt({UI_PX + 100.0f, 700});  // below the bar: the open tab stays
    EXPECT_EQ(ui.sideTab, TAB_MUSIC);
    rightAt(centre(tabRect(UI_PX, TAB_SKILLS)));  // right presses never change the tab
    EXPECT_EQ(ui.sideTab, TAB_MUSIC);
}

TEST_F(SidePanel, TheBagIsForcedOpenBesideTheBankOrAShop) {
    windows.bank = true;
    leftAt(centre(tabRect(UI_PX, TAB_SPELLS)));
    EXPECT_EQ(ui.sideTab, TAB_SPELLS);  // until the next frame's window steps
    settleWindows();
    EXPECT_EQ(ui.sideTab, TAB_ITEMS);
}

TEST_F(SidePanel, TheTutorialBoxTakesALeftPressFirst) {
    tutorial.tut = 3;
    fillBag(2);
    Rectangle box = tutorialBox(UI_H);
    leftAt({box.x + 20, box.y + 40});
    EXPECT_EQ(tutorial.tut, 3);  // the box took it; nothing happened
    Rectangle skip = tutorialSkipBtn(UI_H);
    leftAt(centre(skip));
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
}

TEST_F(SidePanel, TheCheatPanelTakesLeftPressesOnlyAndKeepsThemFromTheWorldBelow) {
    mainMenu.adminAllowed = true;
    ui.adminOpen = true;
    int pebble = addMisc("Pebble");
    buildAdminList();
    Rectangle r = adminRect(UI_PX);
    leftAt({r.x + 15 + 5, 85 + 5});  // the first grid cell
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0], (Item{ITEM_MISC, pebble, 0}));
    rightAt({r.x + 15 + 5, 85 + 5});  // a right press goes on and finds no bag slot there
    EXPECT_EQ(inv.size(), 1u);
    EXPECT_FALSE(menu.open);
    leftAt({r.x + 300, r.y + 500});  // an empty part of the panel still takes the press
    EXPECT_EQ(inv.size(), 1u);
}

TEST_F(SidePanel, TheBankWindowTakesLeftPressesAndTheBagMenuIgnoresRightOnes) {
    int bread = addMisc("Bread", 4, true, 2);
    bank.push_back({ITEM_MISC, bread, 0, 3});
    windows.bank = true;
    leftAt(centre(tradeCell(UI_PX, 0)));
    ASSERT_EQ(inv.size(), 1u);  // one copy withdrawn
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].copies, 2);
    ui.sideTab = TAB_ITEMS;
    rightAt(centre(invSlot(UI_PX, 0)));
    EXPECT_FALSE(menu.open);
    leftAt(centre(invSlot(UI_PX, 0)));  // the bag deposits while the bank is open
    EXPECT_TRUE(inv.empty());
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].copies, 3);
}

TEST_F(SidePanel, WithAShopOpenTheBagSellsAndStillOpensItsMenu) {
    int bread = addMisc("Bread", 10, true, 2);
    inv.push_back({ITEM_MISC, bread, 0});
    shopStock = {{ITEM_MISC, bread, 0}};
    windows.shop = true;
    ui.sideTab = TAB_ITEMS;
    rightAt(centre(tradeCell(UI_PX, 0)));  // over the window, on no bag slot: nothing
    EXPECT_FALSE(menu.open);
    rightAt(centre(invSlot(UI_PX, 0)));
    EXPECT_TRUE(menu.open);
    menu.open = false;
    leftAt(centre(invSlot(UI_PX, 0)));
    ASSERT_EQ(inv.size(), 1u);  // the bread went, its price came
    EXPECT_EQ(inv[0].kind, ITEM_COINS);
    EXPECT_EQ(coinsHeld(), 5);
}

TEST_F(SidePanel, TheSmithingWindowTakesBothButtons) {
    objT[cellIdx(P.tileX + 1, P.tileZ)] = OBJ_ANVIL;
    windows.smith = true;
    Rectangle close = smithCloseBox(UI_PX);
    rightAt(centre(close));
    EXPECT_FALSE(windows.smith);
    windows.smith = true;
    leftAt({1, 1});  // outside the window: the orbs and the bar see it, the window stays
    EXPECT_TRUE(windows.smith);
}

TEST_F(SidePanel, OrbsThenTheBarThenTheTabSeeOneLeftPress) {
    P.runEnergy = 50;
    leftAt({UI_PX + 22.0f, 136});
    EXPECT_TRUE(P.running);
    leftAt({UI_PX + 22.0f + 17, 136});  // 17 pixels off the centre is still the orb
    EXPECT_FALSE(P.running);
    leftAt({UI_PX + 22.0f + 18, 136});
    EXPECT_FALSE(P.running);
}

TEST_F(SidePanel, AQuickSetupCardAppliesItsKit) {
    ui.sideTab = TAB_PRESETS;
    P.combatT = 5;
    leftAt({UI_PX + 100.0f, 312 + 68 * 2 + 30.0f});
    EXPECT_TRUE(saidLast("You can't change your setup in the middle of a fight!"));
    chat.clear();
    leftAt({UI_PX + 100.0f, 312 + 68 * 2 + 64.0f});  // the gap between two cards
    EXPECT_TRUE(chat.empty());
}

// At the smallest window size, with the shipped content's forge kinds, every window lies over
// the world view above the chat box, the chat box ends left of the side panel, and every tab's
// controls end on screen.
using MinimumWindow = ShippedEconomy;

bool inside(Rectangle r, float x0, float y0, float x1, float y1) {
    return r.x >= x0 && r.y >= y0 && r.x + r.width <= x1 && r.y + r.height <= y1;
}

TEST_F(MinimumWindow, EveryPanelTabAndWindowFits) {
    const int W = MIN_SCREEN_W, H = MIN_SCREEN_H, px = W - PANEL_W;
    ASSERT_FALSE(forgeKinds.empty());
    const float chatTop = (float)(H - 160);
    struct Case {
        const char* name;
        Rectangle r;
    };
    const Case windows[] = {
        {"smithing window", smithRect(px)},
        {"bank and shop window", tradeWindowRect(px)},
        {"cheat panel", adminRect(px)},
    };
    for (const Case& c : windows) EXPECT_TRUE(inside(c.r, 0, 0, (float)px, chatTop)) << c.name;
    EXPECT_GE(smithRect(px).x, 4);  // centred, not pushed to the edge
    EXPECT_LE(600, px);             // the chat and dialogue boxes end left of the side panel
    Rectangle tutorial = tutorialBox(H);
    EXPECT_TRUE(inside(tutorial, 0, 0, 600, chatTop));
    EXPECT_GE(tutorial.y, smithRect(px).y + smithRect(px).height);  // below the windows
    EXPECT_GE(tutorial.y, tradeWindowRect(px).y + tradeWindowRect(px).height);

    std::vector<Case> controls = {
        {"last skill", skillRow(px, SKILL_COUNT - 1)},  {"special bar", specBarRect(px)},
        {"last bag slot", invSlot(px, BAG_SIZE - 1)},   {"last gear box", gearBox(px, 9)},
        {"last spell", spellCell(px, SPELL_COUNT - 1)}, {"last incantation", incantCell(px, INCANT_COUNT - 1)},
        {"last kit", presetRect(px, PRESET_COUNT - 1)}, {"body style", musicButton(px, 4)},
    };
    for (int t = 0; t <= 8; t++) controls.push_back({"tab button", tabRect(px, t)});
    for (const Case& c : controls) EXPECT_TRUE(inside(c.r, (float)px, 0, (float)W, (float)H)) << c.name;
}

TEST_F(SidePanel, NoPressNoRouting) {
    tutorial.tut = 3;
    interfaceClick(centre(tutorialSkipBtn(UI_H)), false, false, UI_W, UI_H);
    EXPECT_EQ(tutorial.tut, 3);
}

}  // namespace
