// The bank, shop and smithing windows: their place on screen, which entry a press names, what
// the presses do, one window at a time, and the scrolling grid that reaches every entry of a
// long bank or stock (over the shipped content: the developer kit's bank, Marlo's stock).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "content/item_text.h"
#include "content/metals.h"
#include "dialogue/dialog.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "tests/ui/ui_fixtures.h"
#include "tests/world/economy_fixtures.h"
#include "ui/bank_shop_windows.h"
#include "ui/cheat_panel.h"
#include "ui/main_menu.h"
#include "ui/option_menu.h"
#include "ui/smithing_window.h"
#include "ui/widgets.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/smithing.h"

namespace {

using TradeWindows = UiTest;

// One frame's logic on a 1280 x 760 screen with the mouse at m.
void frameAt(Vector2 m, bool left, float wheel = 0) {
    FrameInput in;
    in.dt = 0.001f;
    in.mouse = m;
    in.leftPressed = left;
    in.wheel = wheel;
    frameUpdate(in);
    frameEnd();
}

TEST_F(TradeWindows, OpeningAWindowClosesTheOtherTwo) {
    objT[cellIdx(P.tileX + 1, P.tileZ)] = OBJ_ANVIL;
    bool* flag[3] = {&windows.bank, &windows.shop, &windows.smith};
    for (int first = 0; first < 3; first++)
        for (int second = 0; second < 3; second++) {
            if (first == second) continue;
            windows.bank = windows.shop = windows.smith = false;
            oneWindowAtATime();
            *flag[first] = true;
            settleWindows();
            *flag[second] = true;  // opened over the first
            settleWindows();
            for (int w = 0; w < 3; w++) EXPECT_EQ(*flag[w], w == second) << first << " then " << second;
        }
    // Two opened in the same frame: the one that would be drawn, the bank, stays.
    windows.bank = windows.shop = windows.smith = false;
    oneWindowAtATime();
    windows.shop = windows.smith = windows.bank = true;
    oneWindowAtATime();
    EXPECT_TRUE(windows.bank);
    EXPECT_FALSE(windows.shop || windows.smith);
    // Closing one opens nothing else, and a window that stays open keeps its place in its list.
    windows.bankScroll = 2;
    oneWindowAtATime();
    EXPECT_EQ(windows.bankScroll, 2);
    windows.bank = false;
    oneWindowAtATime();
    EXPECT_FALSE(windows.bank || windows.shop || windows.smith);
    windows.bank = true;  // opened again: from the top
    oneWindowAtATime();
    EXPECT_EQ(windows.bankScroll, 0);
}

// Escape, a click in the world and closeWindows close all three windows; a conversation and the
// cheat panel close only the trade windows (the shop's and the bank's flags both set here, to
// show each is cleared).
TEST_F(TradeWindows, WhatClosesWhichWindows) {
    int igor = spawn(NPC_IGOR, 20, 20);
    mainMenu.adminAllowed = true;
    // clang-format off
    struct Case {
        const char* name;
        std::function<void()> close;
        bool smithStays;
    } cases[] = {
        {"Escape", [] { escapeCloses(); }, false},
        {"a click in the world", [] { clickBranch({{300, 300}, true, false}, {}, false, UI_PX); }, false},
        {"closeWindows", [] { closeWindows(); }, false},
        {"a conversation", [=] { talk(igor, {{1, "Master."}}, {}, {}); }, true},
        {"the cheat panel", [] { adminToggle(); }, true},
        {"closeTradeWindows", [] { closeTradeWindows(); }, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows.bank = windows.shop = windows.smith = true;
        c.close();
        EXPECT_FALSE(windows.bank);
        EXPECT_FALSE(windows.shop);
        EXPECT_EQ(windows.smith, c.smithStays);
    }
}

// A new game begins with a fresh record: no window open, Marlo's wares, the lists at their top,
// and nothing seen (so the first window opened counts as opened).
TEST_F(TradeWindows, ANewGameStartsWithFreshWindows) {
    buildShop();
    openShop(SHOP_ZAYNAB);
    windows.shopScroll = 2;
    windows.bankScroll = 3;
    oneWindowAtATime();
    ASSERT_TRUE(windows.seen.shop);
    resetGameState();
    EXPECT_EQ(windows, OpenWindows{});
    EXPECT_EQ(shopStock, marloStock);
}

TEST_F(TradeWindows, TheGridScrollsByWholeRows) {
    int rope = addMisc("Rope");
    for (int i = 0; i < 95; i++) bank.push_back({ITEM_MISC, rope, 0, 1});  // ten rows
    bank[94] = {ITEM_MISC, addMisc("Stone"), 0, 1};
    windows.bank = true;
    Vector2 over = centre(tradeWindowRect(UI_PX));
    ScrollBar bar = tradeBar(UI_PX, (int)bank.size());
    EXPECT_EQ(scrollMax(bar), 3);
    struct Step {
        float wheel;
        int first;
    };
    // A notch backwards shows one row further down; part of a notch moves no row.
    const Step steps[] = {{-1, 2}, {-0.5f, 2}, {-10, 3}, {1, 2}, {5, 0}, {0, 0}};
    windows.bankScroll = 1;
    for (const Step& st : steps) {
        EXPECT_TRUE(tradeWheel(st.wheel, over, UI_PX));
        EXPECT_EQ(windows.bankScroll, st.first) << st.wheel;
    }
    EXPECT_FALSE(tradeWheel(-1, {5, 5}, UI_PX));  // outside the window the camera zooms
    // A press on the bar brings the thumb's middle under it; it withdraws nothing.
    Rectangle track = bar.track;
    EXPECT_FLOAT_EQ(track.x, (int)tradeWindowRect(UI_PX).x + 504);
    bankClick({track.x + 4, track.y + track.height - 1}, UI_PX);
    EXPECT_EQ(windows.bankScroll, 3);
    EXPECT_TRUE(inv.empty());
    Rectangle thumb = scrollThumb(bar, 3);
    EXPECT_FLOAT_EQ(thumb.y + thumb.height, track.y + track.height - 1);  // at the bottom, less the rounding
    bankClick({track.x + 4, track.y + 1}, UI_PX);
    EXPECT_EQ(windows.bankScroll, 0);
    bankClick({track.x + 4, track.y + track.height / 2}, UI_PX);
    EXPECT_EQ(windows.bankScroll, 2);  // 1.5 rounds up
    // The last entry, in the last row's fifth cell once scrolled to the bottom.
    windows.bankScroll = 3;
    bankClick(centre(tradeCell(UI_PX, 64)), UI_PX);
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(miscs[inv[0].id].name, "Stone");
    // The bank shrinks under the scrolled grid: the grid keeps within it.
    bank.resize(75);
    EXPECT_EQ(bankFirstRow(), 1);
    bank.resize(20);
    EXPECT_EQ(bankFirstRow(), 0);
    EXPECT_TRUE(tradeWheel(-1, over, UI_PX));  // nothing to scroll, but the wheel stays with the window
    EXPECT_EQ(windows.bankScroll, 0);
}

TEST_F(TradeWindows, TheWheelOverAWindowScrollsItInsteadOfZooming) {
    int rope = addMisc("Rope");
    shopStock.assign(90, {ITEM_MISC, rope, 0});
    windows.shop = true;
    frameAt({0, 0}, false);
    float dist = camState.camDist;
    frameAt(centre(tradeWindowRect(UI_PX)), false, -2);
    EXPECT_EQ(windows.shopScroll, 2);
    EXPECT_FLOAT_EQ(camState.camDist, dist);
    frameAt({900, 300}, false, 1);  // over the world: the camera zooms in, the list stays
    EXPECT_EQ(windows.shopScroll, 2);
    EXPECT_LT(camState.camDist, dist);
}

TEST_F(TradeWindows, OneRectangleCentredOverTheWorldView) {
    Rectangle r = tradeWindowRect(1031);
    EXPECT_FLOAT_EQ(r.x, 255.5f);  // not rounded
    EXPECT_FLOAT_EQ(r.y, 46);
    EXPECT_FLOAT_EQ(r.width, 520);
    EXPECT_FLOAT_EQ(r.height, 400);
    EXPECT_FLOAT_EQ(tradeCloseBox(1031).x, 255.5f + 486);
    Rectangle c = tradeCell(1031, 23);  // column 3, row 2; the cell corner is rounded down
    EXPECT_FLOAT_EQ(c.x, 255 + 20 + 48 * 3);
    EXPECT_FLOAT_EQ(c.y, 92 + 42 * 2);
}

TEST_F(TradeWindows, WhichEntryAPressNames) {
    float wx = (UI_PX - 520) * 0.5f;
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 21, 93}, TRADE_ROWS), 0);
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 20, 100}, TRADE_ROWS), -1);  // the left margin
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 100, 92}, TRADE_ROWS), -1);  // the title strip
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 20 + 48 * 9 + 1, 92 + 42 * 6 + 1}, TRADE_ROWS), 69);
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 20 + 48 * 10 + 1, 100}, TRADE_ROWS), -1);  // past the tenth column
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 21, 92 + 42 * 7 + 1}, TRADE_ROWS), -1);    // below the seventh row
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 21, 92 + 42 * 7 + 1}, 100), 70);           // a taller grid would name it
}

TEST_F(TradeWindows, BankPresses) {
    int rope = addMisc("Rope");
    for (int i = 0; i < 75; i++) bank.push_back({ITEM_MISC, rope, 0, 1});
    bank[0].copies = 2;
    windows.bank = true;
    bankClick(centre(tradeCell(UI_PX, 0)), UI_PX);
    EXPECT_EQ(inv.size(), 1u);
    EXPECT_EQ(bank[0].copies, 1);
    bankClick(centre(tradeCell(UI_PX, 69)), UI_PX);
    EXPECT_EQ(inv.size(), 2u);
    ASSERT_EQ(bank.size(), 74u);
    bankClick(centre(tradeCell(UI_PX, 70)), UI_PX);  // below the seventh row: no cell
    EXPECT_EQ(inv.size(), 2u);
    int stone = addMisc("Stone");
    bank[70] = {ITEM_MISC, stone, 0, 1};
    windows.bankScroll = 1;  // one row down, the 71st entry shows in the last row's first cell
    bankClick(centre(tradeCell(UI_PX, 60)), UI_PX);
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(inv.back(), (Item{ITEM_MISC, stone, 0}));
    EXPECT_EQ(bank.size(), 73u);
    EXPECT_EQ(windows.bankScroll, 1);
    bankClick(centre(depositAllButton(UI_PX)), UI_PX);
    EXPECT_TRUE(inv.empty());
    EXPECT_TRUE(windows.bank);
    bankClick(centre(tradeCloseBox(UI_PX)), UI_PX);
    EXPECT_FALSE(windows.bank);
}

TEST_F(TradeWindows, ShopPresses) {
    int rope = addMisc("Rope", 30);
    shopStock = {{ITEM_MISC, rope, 0}, {ITEM_MISC, rope, 0}};
    windows.shop = true;
    shopClick(centre(tradeCell(UI_PX, 1)), UI_PX);  // too few coins: buy refuses
    EXPECT_TRUE(inv.empty());
    giveStack(ITEM_COINS, 100, 0);
    shopClick(centre(tradeCell(UI_PX, 1)), UI_PX);
    EXPECT_EQ(coinsHeld(), 70);
    shopClick(centre(tradeCell(UI_PX, 2)), UI_PX);  // no third ware
    EXPECT_EQ(coinsHeld(), 70);
    shopClick(centre(tradeCloseBox(UI_PX)), UI_PX);
    EXPECT_FALSE(windows.shop);
}

// The shipped content, on a 1280 x 760 screen.
class ShippedWindows : public ShippedEconomy {
protected:
    void SetUp() override {
        ShippedEconomy::SetUp();
        frameAt({0, 0}, false);
    }
    // Turns the wheel over the open window until grid row `row` shows; the first shown row.
    // firstRow is the window's first shown row (kept within its list).
    // The list is then drawn standing still (also where a withdrawal shortened it and it moved
    // back) in the two pictures a press may be made on.
    int scrollToRow(int row, int (*firstRow)()) {
        Vector2 over = centre(tradeWindowRect(UI_PX));
        for (int i = 0; i < 40 && (row < firstRow() || row >= firstRow() + TRADE_ROWS); i++)
            frameAt(over, false, row < firstRow() ? 1.0f : -1.0f);
        frameAt(over, false);
        return firstRow();
    }
    // Two pictures of the window opened, the two a press may be made on.
    static void drawTwice() {
        frameAt({0, 0}, false);
        frameAt({0, 0}, false);
    }
};

TEST_F(ShippedWindows, EveryEntryOfA137EntryBankCanBeWithdrawn) {
    mainMenu.adminAllowed = true;
    inv.clear();
    giveDevKit();  // 136 entries over the shipped content
    inv = {{ITEM_COINS, 0, 5000}};
    depositAll();
    inv.clear();
    ASSERT_GE(bank.size(), 137u);
    size_t entries = bank.size();
    size_t withdrawn = 0;
    windows.bank = true;
    drawTwice();
    // The last entry each time, so that every place in the list is reached once, from the end.
    while (!bank.empty()) {
        int last = (int)bank.size() - 1;
        SCOPED_TRACE("entry " + std::to_string(last));
        BankEntry want = bank[last];
        int first = scrollToRow(last / TRADE_COLS, bankFirstRow);
        ASSERT_LE(first, last / TRADE_COLS);
        frameAt(centre(tradeCell(UI_PX, last - TRADE_COLS * first)), true);
        ASSERT_EQ(inv.size(), 1u);
        EXPECT_EQ(inv[0], (Item{want.kind, want.id, want.count}));
        ASSERT_EQ((int)bank.size(), want.copies > 1 ? last + 1 : last);
        inv.clear();
        withdrawn++;
        ASSERT_TRUE(windows.bank);
    }
    EXPECT_EQ(withdrawn, entries);
}

TEST_F(ShippedWindows, TheLongestShippedStockShowsWholeAndEveryWareCanBeBought) {
    size_t longest = 0;
    for (const auto* list : {&marloStock, &desertStock, &sanguinaStock, &corvinaStock, &fennickStock, &grevaneStock})
        longest = std::max(longest, list->size());
    EXPECT_EQ(longest, marloStock.size());
    EXPECT_EQ(marloStock.size(), 73u);
    // Seven rows show; the last ends above the coins line (y 410) and the hint.
    Rectangle lastCell = tradeCell(UI_PX, TRADE_COLS * TRADE_ROWS - 1);
    EXPECT_LE(lastCell.y + lastCell.height, 406);
    openShop(SHOP_MARLO);
    inv = {{ITEM_COINS, 0, 10000000}};
    drawTwice();
    for (int i = 0; i < (int)shopStock.size(); i++) {
        SCOPED_TRACE("ware " + std::to_string(i) + " " + itemName(shopStock[i]));
        int first = scrollToRow(i / TRADE_COLS, shopFirstRow);
        int coins = coinsHeld();
        Item ware = shopStock[i];
        frameAt(centre(tradeCell(UI_PX, i - TRADE_COLS * first)), true);
        EXPECT_EQ(coinsHeld(), coins - itemValue(ware));
        if (ware.kind < ITEM_COINS) {
            ASSERT_EQ(inv.size(), 2u);
            EXPECT_EQ(inv.back(), ware);
        } else {
            EXPECT_EQ(stackHeld(ware.kind, ware.id), ware.count);
        }
        inv.resize(1);  // keep only the coins
    }
}

class SmithingWindow : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        forgeAll();  // the ores and bars of the seven metals, no forge kinds
        addArmourLevel();
    }
    // The six armour pieces of the first metal, so that its armour columns make something.
    void addArmourLevel() {
        for (int p = 0; p < SMITH_ARMOUR_COUNT; p++)
            addArmour(std::string(METALS[0].name) + " " + SMITH_ARMOUR[p].piece, SLOT_HEAD, 0);
    }
    void giveBars(int n) {
        for (int i = 0; i < n; i++) inv.push_back({ITEM_MISC, barItem[0], 0});
    }
};

TEST_F(SmithingWindow, PlaceAndCells) {
    Rectangle r = smithRect(1030);
    EXPECT_FLOAT_EQ(r.width, 300);  // six columns without forge kinds
    EXPECT_EQ(smithCols(), 6);
    Rectangle c = smithCell(1030, 2, 3);
    EXPECT_FLOAT_EQ(c.x, (1030 - 300) / 2 + 12 + 46 * 3);
    EXPECT_FLOAT_EQ(c.y, 82 + 46 * 2);
    forgeKinds.resize(3);
    EXPECT_FLOAT_EQ(smithRect(1030).width, 300 + 46 * 3);
    EXPECT_EQ(smithCols(), 9);
    EXPECT_FLOAT_EQ(smithRect(400).x, 4);  // too narrow: at the left edge
    EXPECT_FLOAT_EQ(smithCell(400, 0, 0).x, 16);
    Rectangle close = smithCloseBox(1030);
    EXPECT_FLOAT_EQ(close.x, smithRect(1030).x + smithRect(1030).width - 34);
    forgeKinds.clear();
}

TEST_F(SmithingWindow, BarsAndTheMakeableTest) {
    SmithJob job = smithJob(0, 1);
    ASSERT_GE(job.item.kind, 0);
    EXPECT_EQ(smithBarsHeld(0), 0);
    giveBars(job.bars);
    inv.push_back({ITEM_MISC, barItem[1], 0});
    EXPECT_EQ(smithBarsHeld(0), job.bars);  // bag entries of that metal's bar only
    setSkill(SKILL_SMITHING, job.level);
    EXPECT_TRUE(smithMakeable(0, job));
    boost[SKILL_SMITHING] = 10;
    setSkill(SKILL_SMITHING, job.level - 1 > 0 ? job.level - 1 : 1);
    if (job.level > 1) {
        EXPECT_FALSE(smithMakeable(0, job));  // boosts do not count
    }
}

TEST_F(SmithingWindow, Tooltip) {
    SmithJob job = smithJob(0, 1);
    giveBars(2);
    std::string bars = job.bars > 1 ? "s" : "";
    EXPECT_EQ(smithTip(0, 1), job.name + ": " + std::to_string(job.bars) + " " + METALS[0].name + " bar" + bars +
                                  ", Smithing " + std::to_string(job.level) + "  (you have 2)");
    EXPECT_EQ(smithTip(3, 1), "");  // no such piece of that metal here
}

TEST_F(SmithingWindow, PressesStartAJob) {
    setSkill(SKILL_SMITHING, 99);
    windows.smith = true;
    EXPECT_FALSE(smithClick({2, 2}, UI_PX, false));
    EXPECT_TRUE(windows.smith);
    SmithJob job = smithJob(0, 5);  // the platebody: three bars
    ASSERT_EQ(job.bars, 3);
    giveBars(job.bars * 3 + 2);
    Vector2 cell = centre(smithCell(UI_PX, 0, 5));
    EXPECT_TRUE(smithClick(cell, UI_PX, true));
    EXPECT_EQ(P.action, ACTION_SMITH);
    EXPECT_EQ(P.smithLeft, 3);  // as many as the bars allow
    EXPECT_FALSE(windows.smith);

    P.action = ACTION_IDLE;
    windows.smith = true;
    EXPECT_TRUE(smithClick(cell, UI_PX, false));
    EXPECT_EQ(P.smithLeft, 1);
    EXPECT_TRUE(smithClick(centre(smithCloseBox(UI_PX)), UI_PX, false));
}

TEST_F(SmithingWindow, ARightPressWithTooFewBarsStillAsksForOne) {
    setSkill(SKILL_SMITHING, 99);
    int col = -1;
    for (int c = 0; c < smithCols() && col < 0; c++)
        if (smithJob(0, c).bars > 1 && smithJob(0, c).item.kind >= 0) col = c;
    ASSERT_GE(col, 0);
    giveBars(1);
    windows.smith = true;
    EXPECT_TRUE(smithClick(centre(smithCell(UI_PX, 0, col)), UI_PX, true));
    EXPECT_NE(P.action, ACTION_SMITH);  // startSmith refused the one piece
    EXPECT_TRUE(windows.smith);
    EXPECT_FALSE(chat.empty());
}

}  // namespace
