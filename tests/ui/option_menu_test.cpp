// The option menu's placement and choice, the click branch, and what running each option does
// to the player record and the chat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/metals.h"
#include "dialogue/dialog.h"
#include "tests/support/fixtures.h"
#include "ui/inventory_tab.h"
#include "ui/option_menu.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/path_goals.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/tick.h"
#include "world/world_objects.h"

namespace {

// Half the font size per character: a stand-in for the default font without a window.
int fakeWidth(const char* text, int size) { return (int)strlen(text) * size / 2; }

class OptMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        textWidth = fakeWidth;
    }
    void TearDown() override {
        textWidth = MeasureText;
        GameTest::TearDown();
    }
};

Opt walkOpt(int x, int z) { return {"Walk here", "", PURE_WHITE, ACT_WALK, -1, x, z}; }
Opt cellOpt(int action, int x, int z, int arg = -1) { return {"Verb", "Thing", UI_CYAN, action, arg, x, z}; }
Opt npcOpt(int action, int i) { return {"Verb", "Someone", UI_YELLOW, action, i, 0, 0}; }
const Opt CANCEL = {"Cancel", "", PURE_WHITE, ACT_CANCEL, -1, 0, 0};

TEST_F(OptMenuTest, MenuGeometry) {
    std::vector<Opt> rows = {walkOpt(1, 1), CANCEL};
    int w, h;
    menuSize(rows, w, h);
    EXPECT_EQ(w, fakeWidth("Choose Option", 16) + 20);  // both rows are narrower than the header
    EXPECT_EQ(h, 18 * 2 + 24);
    rows.push_back({"Attack", "Goblin  (level-2)", UI_YELLOW, ACT_ATTACK, 0, 0, 0});
    menuSize(rows, w, h);
    EXPECT_EQ(w, fakeWidth("Attack Goblin  (level-2)", 16) + 20);
    EXPECT_EQ(h, 18 * 3 + 24);
}

TEST_F(OptMenuTest, PlacementKeepsLeftOfThePanelAndOnScreen) {
    std::vector<Opt> rows = {{"Attack", "Goblin  (level-2)", UI_YELLOW, ACT_ATTACK, 0, 0, 0}, CANCEL};
    int widest = menuRowWidth(rows[0]);
    openOptMenu(rows, {500, 300}, 1030, 760);
    EXPECT_TRUE(menu.open);
    EXPECT_FLOAT_EQ(menu.pos.x, 470);
    EXPECT_FLOAT_EQ(menu.pos.y, 296);
    EXPECT_EQ(menu.items.size(), 2u);
    openOptMenu(rows, {1020, 300}, 1030, 760);  // would cross the side panel
    EXPECT_FLOAT_EQ(menu.pos.x, 1030 - widest);
    openOptMenu(rows, {10, 700}, 1030, 760);  // near the left edge; the whole menu fits below, so y stays
    EXPECT_FLOAT_EQ(menu.pos.x, 0);
    EXPECT_FLOAT_EQ(menu.pos.y, 696);
    // Only the rows count for the panel edge, not the wider header.
    std::vector<Opt> narrow = {CANCEL};
    openOptMenu(narrow, {1029, 10}, 1030, 760);
    EXPECT_FLOAT_EQ(menu.pos.x, 1030 - menuRowWidth(CANCEL));
}

// Wherever the right press lands, the whole menu is on screen and every row can be chosen: at
// the bottom it moves up just enough, at the top down to the edge, at the sides as before.
TEST_F(OptMenuTest, TheWholeMenuStaysOnScreenAtEveryEdge) {
    const int px = 1030, H = 760;
    std::vector<Opt> rows = {walkOpt(1, 1), walkOpt(2, 2), walkOpt(3, 3), walkOpt(4, 4), CANCEL};
    int w, h;
    menuSize(rows, w, h);
    ASSERT_EQ(h, 18 * 5 + 24);
    float right = (float)(px - menuRowWidth(rows[0]));
    struct Case {
        const char* edge;
        Vector2 mouse;
        float x, y;
    };
    const Case cases[] = {
        {"middle", {500, 300}, 470, 296},
        {"left", {3, 300}, 0, 296},
        {"right, at the side panel", {1028, 300}, right, 296},
        {"top", {500, 1}, 470, 0},
        {"bottom", {500, 758}, 470, (float)(H - h)},
        {"bottom, one pixel too low", {500, (float)(H - h + 5)}, 470, (float)(H - h)},
        {"bottom, just fits", {500, (float)(H - h + 4)}, 470, (float)(H - h)},
        {"bottom left corner", {0, 759}, 0, (float)(H - h)},
        {"bottom right corner", {1029, 759}, right, (float)(H - h)},
        {"top right corner", {1029, 0}, right, 0},
    };
    for (const Case& c : cases) {
        openOptMenu(rows, c.mouse, px, H);
        EXPECT_FLOAT_EQ(menu.pos.x, c.x) << c.edge;
        EXPECT_FLOAT_EQ(menu.pos.y, c.y) << c.edge;
        EXPECT_LE(menu.pos.y + h, H) << c.edge;
        for (int i = 0; i < (int)rows.size(); i++)
            EXPECT_EQ(menuRowAt({menu.pos.x + 10, menu.pos.y + MENU_HEADER_H + MENU_ROW_H * i + 9}), i) << c.edge;
    }
    // Through the click branch: a right press at the bottom of the world, then a left press on
    // the last walk row runs it.
    menu.open = false;
    clickBranch({{500, 755}, false, true, H}, rows, false, px);
    ASSERT_TRUE(menu.open);
    EXPECT_FLOAT_EQ(menu.pos.y, (float)(H - h));
    clickBranch({{menu.pos.x + 10, menu.pos.y + MENU_HEADER_H + MENU_ROW_H * 3 + 9}, true, false, H}, {}, false, px);
    ASSERT_FALSE(P.path.empty());
    EXPECT_EQ(P.path.back(), (Cell{4, 4}));
    // The bag's item menu is kept on screen the same way.
    fillBag(28);
    Rectangle lastSlot = invSlot(px, 27);
    ASSERT_TRUE(invRightClick({lastSlot.x + 20, lastSlot.y + 40}, px, px + 250, 600));
    menuSize(menu.items, w, h);
    EXPECT_FLOAT_EQ(menu.pos.y, (float)(600 - h));
}

TEST_F(OptMenuTest, ChoosingARowByHeight) {
    int a = spawn(NPC_GOBLIN, 20, 20);
    std::vector<Opt> rows = {npcOpt(ACT_ATTACK, a), walkOpt(12, 12), CANCEL};
    int w, h;
    struct Case {
        float dx, dy;  // from the menu's corner
        int action;    // P.action afterwards, -1: nothing ran
    };
    openOptMenu(rows, {400, 200}, 1030, 760);
    menuSize(rows, w, h);
    const Case cases[] = {
        {10, 22 + 5, ACTION_ATTACK},  // first row
        {-8, 22 + 5, ACTION_ATTACK},  // the side margin at a row's height still chooses it
        {(float)w + 8, 22 + 17, ACTION_ATTACK},
        {10, 10, -1},               // the header
        {10, 22, -1},               // exactly the header's edge
        {10, -6, -1},               // the margin above
        {10, 22 + 18 * 3 + 1, -1},  // below the last row, inside the bottom margin
    };
    for (const Case& c : cases) {
        P = PlayerState{};
        openOptMenu(rows, {400, 200}, 1030, 760);
        Vector2 at = {menu.pos.x + c.dx, menu.pos.y + c.dy};
        clickBranch({at, true, false}, {}, false, 1030);
        EXPECT_FALSE(menu.open) << c.dx << "," << c.dy;
        EXPECT_EQ(P.action, c.action == -1 ? ACTION_IDLE : c.action) << c.dx << "," << c.dy;
        EXPECT_EQ(P.target, c.action == -1 ? -1 : a);
    }
}

TEST_F(OptMenuTest, MenuCapturesPressesAndClosesWhenTheMouseLeaves) {
    std::vector<Opt> rows = {walkOpt(12, 12), CANCEL};
    openOptMenu(rows, {400, 200}, 1030, 760);
    int w, h;
    menuSize(rows, w, h);
    // Inside the margin without a press: stays open; a right press does nothing.
    clickBranch({{menu.pos.x - 11, menu.pos.y + 5}, false, true}, {walkOpt(3, 3)}, false, 1030);
    EXPECT_TRUE(menu.open);
    EXPECT_TRUE(P.path.empty());
    // More than 12 pixels outside: closes without running anything, even with a press.
    clickBranch({{menu.pos.x + w + 13, menu.pos.y + 30}, true, false}, {walkOpt(3, 3)}, false, 1030);
    EXPECT_FALSE(menu.open);
    EXPECT_TRUE(P.path.empty());
    EXPECT_FLOAT_EQ(clickMark.life, 0.0f);
}

TEST_F(OptMenuTest, WorldClicks) {
    std::vector<Opt> opts = {walkOpt(12, 9), CANCEL};
    dlg.open = true;
    windows.bank = windows.shop = windows.smith = true;
    // The interface takes the press: nothing in the world changes.
    EXPECT_TRUE(clickBranch({{700, 300}, true, false}, opts, true, 1030));
    EXPECT_TRUE(dlg.open);
    EXPECT_TRUE(P.path.empty());
    // A left click in the world closes the dialogue and the windows and runs the first option.
    EXPECT_FALSE(clickBranch({{700, 300}, true, false}, opts, false, 1030));
    EXPECT_FALSE(dlg.open || windows.bank || windows.shop || windows.smith);
    ASSERT_FALSE(P.path.empty());
    EXPECT_EQ(P.path.back(), (Cell{12, 9}));
    EXPECT_FALSE(menu.open);
    // A right click opens the menu with a copy of the options and leaves a dialogue open.
    dlg.open = true;
    clickBranch({{700, 300}, false, true}, opts, false, 1030);
    EXPECT_TRUE(menu.open);
    EXPECT_TRUE(dlg.open);
    EXPECT_EQ(menu.items.size(), 2u);
    // Both buttons in one frame: the walk runs, then the menu opens.
    menu.open = false;
    P.path.clear();
    clickBranch({{700, 300}, true, true}, opts, false, 1030);
    EXPECT_FALSE(P.path.empty());
    EXPECT_TRUE(menu.open);
}

TEST_F(OptMenuTest, WalkGoals) {
    for (int z = 0; z < MAP_H; z++) {
        tileT[cellIdx(30, z)] = TILE_WATER;
        blocked[cellIdx(30, z)] = true;
    }
    P.tileX = 25;
    P.tileZ = 10;
    doOpt(walkOpt(28, 12), {1, 2});
    ASSERT_FALSE(P.path.empty());
    EXPECT_EQ(P.path.back(), (Cell{28, 12}));  // a free cell: on it
    doOpt(walkOpt(30, 10), {1, 2});
    ASSERT_FALSE(P.path.empty());
    EXPECT_EQ(cheb(P.path.back().x, P.path.back().z, 30, 10), 1);  // water: beside it
    EXPECT_EQ(P.path.back().x, 29);
    doOpt(walkOpt(25, 10), {1, 2});
    EXPECT_TRUE(P.path.empty());  // his own cell
    EXPECT_FALSE(walkGoal(30, 10, 30, 10));
    EXPECT_TRUE(adjacentGoal(29, 11, 30, 10));
    EXPECT_FALSE(adjacentGoal(30, 10, 30, 10));
    EXPECT_FALSE(adjacentGoal(28, 10, 30, 10));
}

TEST_F(OptMenuTest, TargetOptionsLeaveThePathToTheTick) {
    int g = spawn(NPC_GOBLIN, 20, 20);
    struct Case {
        int opt;
        int action;
    };
    const Case cases[] = {
        {ACT_ATTACK, ACTION_ATTACK}, {ACT_FEED, ACTION_FEED},   {ACT_TALK, ACTION_TALK},
        {ACT_BANKER, ACTION_BANKER}, {ACT_TRADE, ACTION_TRADE},
    };
    for (const Case& c : cases) {
        P = PlayerState{};
        P.path = {{9, 9}, {10, 9}};
        P.feedTicks = 3;
        doOpt(npcOpt(c.opt, g), {50, 60});
        EXPECT_EQ(P.action, c.action);
        EXPECT_EQ(P.target, g);
        EXPECT_EQ(P.path.size(), 2u);  // untouched
        EXPECT_EQ(P.feedTicks, 0);
        EXPECT_FLOAT_EQ(clickMark.life, 0.4f);
        EXPECT_TRUE(sameColor(clickMark.col, {230, 41, 55, 255}));
        EXPECT_FLOAT_EQ(clickMark.pos.x, 50);
    }
    doOpt(walkOpt(12, 12), {5, 6});
    EXPECT_TRUE(sameColor(clickMark.col, {253, 249, 0, 255}));
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
}

TEST_F(OptMenuTest, ExamineWhileFeedingRestartsTheCount) {
    int v = spawn(NPC_VILLAGER, 10, 10);
    P.action = ACTION_FEED;
    P.target = v;
    P.feedTicks = 4;
    doOpt(npcOpt(ACT_EXAMINE_NPC, v), {1, 1});
    EXPECT_EQ(P.action, ACTION_FEED);
    EXPECT_EQ(P.target, v);
    EXPECT_EQ(P.feedTicks, 0);
    EXPECT_EQ(lastChat().text, npcExamine(npcs[v]));
}

TEST_F(OptMenuTest, CancelChangesNothing) {
    P.path = {{9, 9}};
    P.feedTicks = 2;
    doOpt(CANCEL, {100, 100});
    EXPECT_FLOAT_EQ(clickMark.life, 0.0f);
    EXPECT_EQ(P.feedTicks, 2);
    EXPECT_EQ(P.path.size(), 1u);
    EXPECT_TRUE(chat.empty());
}

TEST_F(OptMenuTest, ObjectOptions) {
    struct Case {
        int opt;
        int code;
        int action;
        int spot;
        const char* says;  // nullptr: says nothing
    };
    const Case cases[] = {
        {ACT_REST, OBJ_COFFIN, ACTION_COFFIN, 0, nullptr},
        {ACT_BANK_BOOTH, OBJ_BANK_BOOTH, ACTION_BOOTH, 0, nullptr},
        {ACT_HARVEST, OBJ_BLOODTHORN_BUSH, ACTION_HARVEST, 0, nullptr},
        {ACT_OBJECT, OBJ_CRATE, ACTION_OBJECT, 0, nullptr},
        {ACT_CHOP, OBJ_TREE, ACTION_CHOP, 0, "You swing your axe at the tree."},
        {ACT_FISH, OBJ_FISHING_SPOT, ACTION_FISH, SPOT_SHRIMP, "You get ready to net some shrimp."},
        {ACT_FISH, OBJ_FISHING_SPOT, ACTION_FISH, SPOT_LOBSTER, "You get ready to lower your lobster pot."},
        {ACT_FISH, OBJ_FISHING_SPOT, ACTION_FISH, SPOT_KOI, "You get ready to cast your line."},
        {ACT_MINE, OBJ_ORE_ROCK, ACTION_MINE, 0, "You swing your pickaxe at the rock."},
    };
    for (const Case& c : cases) {
        resetMap();
        chat.clear();
        P = PlayerState{};
        P.target = 3;
        P.skillTicks = 7;
        int x = 14, z = 9;
        objT[cellIdx(x, z)] = c.code;
        blocked[cellIdx(x, z)] = true;
        spotKind[cellIdx(x, z)] = c.spot;
        doOpt(cellOpt(c.opt, x, z, c.opt == ACT_OBJECT ? c.code : -1), {1, 1});
        EXPECT_EQ(P.action, c.action) << c.opt;
        EXPECT_EQ(P.target, -1);
        EXPECT_EQ(P.actionX, x);
        EXPECT_EQ(P.actionZ, z);
        ASSERT_FALSE(P.path.empty()) << c.opt;
        EXPECT_EQ(cheb(P.path.back().x, P.path.back().z, x, z), 1) << c.opt;
        bool skill = c.opt != ACT_REST && c.opt != ACT_BANK_BOOTH;
        EXPECT_EQ(P.skillTicks, skill ? 0 : 7) << c.opt;
        if (c.opt == ACT_OBJECT) {
            EXPECT_EQ(P.actionObj, OBJ_CRATE);
        }
        if (c.opt == ACT_HARVEST) {
            ASSERT_EQ(chat.size(), 1u);
            EXPECT_EQ(chat[0].text, std::string("You reach for the ") + objName(OBJ_BLOODTHORN_BUSH) + "...");
        } else if (c.says) {
            ASSERT_EQ(chat.size(), 1u) << c.opt;
            EXPECT_EQ(chat[0].text, c.says);
        } else {
            EXPECT_TRUE(chat.empty()) << c.opt;
        }
    }
}

TEST_F(OptMenuTest, ExamineObjects) {
    objT[cellIdx(5, 5)] = OBJ_ORE_ROCK;
    oreKind[cellIdx(5, 5)] = 1;
    depleteT[cellIdx(5, 5)] = 9;  // mined out or not, the same text
    doOpt(cellOpt(ACT_EXAMINE_OBJ, 5, 5), {1, 1});
    EXPECT_EQ(lastChat().text, TextFormat("A rock veined with %s ore. (Mining %d, smelts at Smithing %d)",
                                          METALS[1].name, METALS[1].mineLevel, METALS[1].smithLevel));
    objT[cellIdx(6, 6)] = OBJ_GRAVESTONE;
    doOpt(cellOpt(ACT_EXAMINE_OBJ, 6, 6), {1, 1});
    EXPECT_EQ(lastChat().text, objExamine(OBJ_GRAVESTONE));
    EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 0, 255}));
}

TEST_F(OptMenuTest, ItemOptions) {
    int bread = addMisc("Bread", 4, true, 2);
    inv = {{ITEM_MISC, bread, 0}, {ITEM_MISC, bread, 0}};
    doOpt({"Drop", "Bread", UI_ORANGE, ACT_DROP_ITEM, 1, 0, 0}, {1, 1});
    EXPECT_EQ(inv.size(), 1u);
    EXPECT_EQ(lastChat().text, "You drop the Bread.");
    EXPECT_FLOAT_EQ(clickMark.life, 0.0f);  // item options set no mark
    // The bag shrank since the menu opened: nothing happens.
    chat.clear();
    doOpt({"Drop", "Bread", UI_ORANGE, ACT_DROP_ITEM, 1, 0, 0}, {1, 1});
    doOpt({"Examine", "Bread", UI_ORANGE, ACT_EXAMINE_ITEM, 5, 0, 0}, {1, 1});
    EXPECT_EQ(inv.size(), 1u);
    EXPECT_TRUE(chat.empty());
    doOpt({"Examine", "Bread", UI_ORANGE, ACT_EXAMINE_ITEM, 0, 0, 0}, {1, 1});
    EXPECT_EQ(chat.size(), 1u);
    // The bag moved while the menu was open: the slot now holds another item, which is neither
    // dropped, used nor examined; the same item in its slot still is.
    int rope = addMisc("Rope");
    inv = {{ITEM_MISC, rope, 0}, {ITEM_MISC, bread, 0}};
    chat.clear();
    for (int action : {ACT_DROP_ITEM, ACT_USE_ITEM, ACT_EXAMINE_ITEM})
        doOpt({"Act", "Bread", UI_ORANGE, action, 0, 0, 0}, {1, 1});
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[0].id, rope);
    EXPECT_TRUE(chat.empty());
    doOpt({"Drop", "Bread", UI_ORANGE, ACT_DROP_ITEM, 1, 0, 0}, {1, 1});
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0].id, rope);
}

// The eastern fountain: the walk ends next to the fountain, and the tick takes that as arrival.
TEST_F(OptMenuTest, EasternFountainCanBeReached) {
    for (int x = 199; x <= 201; x++)
        for (int z = 39; z <= 41; z++) {
            objT[cellIdx(x, z)] = OBJ_FOUNTAIN_FILL;
            blocked[cellIdx(x, z)] = true;
        }
    objT[cellIdx(200, 40)] = OBJ_FOUNTAIN;
    P.tileX = 205;
    P.tileZ = 40;
    P.pos = {205.5f, 0, 40.5f};
    P.hp = 3;
    P.blood = 10;
    doOpt({"Drink-from", "Blood fountain", UI_CYAN, ACT_OBJECT, OBJ_FOUNTAIN, 200, 40}, {1, 1});
    ASSERT_FALSE(P.path.empty());
    Cell end = P.path.back();
    EXPECT_EQ(end, (Cell{202, 40}));
    EXPECT_TRUE(besideFountain(202, 40, 200, 40));
    EXPECT_FALSE(besideFountain(203, 40, 200, 40));
    EXPECT_FALSE(besideFountain(201, 40, 200, 40));  // part of the fountain
    for (int i = 0; i < 10 && P.action == ACTION_OBJECT; i++) gameTick();
    EXPECT_EQ(P.action, ACTION_IDLE);
    EXPECT_GT(P.blood, 10);  // it drank
}

}  // namespace

namespace {

// The bank and a shop are never open together: opening one closes the other, by any road.
TEST_F(OptMenuTest, BankAndShopNeverOpenTogether) {
    openShop(0);
    EXPECT_TRUE(windows.shop);
    openBank();
    EXPECT_TRUE(windows.bank);
    EXPECT_FALSE(windows.shop);
    openShop(1);
    EXPECT_TRUE(windows.shop);
    EXPECT_FALSE(windows.bank);
    // Arriving at a bank booth through the tick while a shop is open.
    objT[cellIdx(10, 9)] = OBJ_BANK_BOOTH;
    blocked[cellIdx(10, 9)] = true;
    doOpt({"Bank", "Bank booth", UI_CYAN, ACT_BANK_BOOTH, -1, 10, 9}, {1, 1});
    windows.shop = true;  // doOpt ran as from the menu, which leaves the shop open
    for (int i = 0; i < 5 && !windows.bank; i++) gameTick();
    EXPECT_TRUE(windows.bank);
    EXPECT_FALSE(windows.shop);
    // Talking trade with a shopkeeper while the bank is open.
    int m = spawn(NPC_MARLO, 9, 10);
    doOpt({"Trade", "Marlo", UI_YELLOW, ACT_TRADE, m, 0, 0}, {1, 1});
    for (int i = 0; i < 5 && !windows.shop; i++) gameTick();
    EXPECT_TRUE(windows.shop);
    EXPECT_FALSE(windows.bank);
}

}  // namespace
