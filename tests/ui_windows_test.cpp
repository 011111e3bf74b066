// The bank, shop and smithing windows: their place on screen, which entry a press names, and
// what the presses do.
#include <gtest/gtest.h>

#include "content/metals.h"
#include "content/shops.h"
#include "shell/bank_shop_windows.h"
#include "shell/smithing_window.h"
#include "ui_fixtures.h"
#include "world/player.h"
#include "world/smithing.h"

namespace {

using TradeWindows = UiTest;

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
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 21, 93}, BANK_ROWS), 0);
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 20, 100}, BANK_ROWS), -1);  // the left margin
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 100, 92}, BANK_ROWS), -1);  // the title strip
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 20 + 48 * 9 + 1, 92 + 42 * 6 + 1}, BANK_ROWS), 69);
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 20 + 48 * 10 + 1, 100}, BANK_ROWS), -1);  // past the tenth column
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 21, 92 + 42 * 7 + 1}, BANK_ROWS), -1);    // below the seventh row
    EXPECT_EQ(tradeCellAt(UI_PX, {wx + 21, 92 + 42 * 7 + 1}, 100), 70);           // shops have no row limit
}

TEST_F(TradeWindows, BankPresses) {
    int rope = addMisc("Rope");
    for (int i = 0; i < 75; i++) bank.push_back({ITEM_MISC, rope, 0, 1});
    bank[0].copies = 2;
    bankOpen = true;
    bankClick(centre(tradeCell(UI_PX, 0)), UI_PX);
    EXPECT_EQ(inv.size(), 1u);
    EXPECT_EQ(bank[0].copies, 1);
    bankClick(centre(tradeCell(UI_PX, 69)), UI_PX);
    EXPECT_EQ(inv.size(), 2u);
    EXPECT_EQ(bank.size(), 74u);
    bankClick(centre(tradeCell(UI_PX, 70)), UI_PX);  // the 71st entry is not shown and not reachable
    EXPECT_EQ(inv.size(), 2u);
    bankClick(centre(depositAllButton(UI_PX)), UI_PX);
    EXPECT_TRUE(inv.empty());
    EXPECT_TRUE(bankOpen);
    bankClick(centre(tradeCloseBox(UI_PX)), UI_PX);
    EXPECT_FALSE(bankOpen);
}

TEST_F(TradeWindows, ShopPresses) {
    int rope = addMisc("Rope", 30);
    shopStock = {{ITEM_MISC, rope, 0}, {ITEM_MISC, rope, 0}};
    shopOpen = true;
    shopClick(centre(tradeCell(UI_PX, 1)), UI_PX);  // too few coins: buy refuses
    EXPECT_TRUE(inv.empty());
    giveStack(ITEM_COINS, 100, 0);
    shopClick(centre(tradeCell(UI_PX, 1)), UI_PX);
    EXPECT_EQ(coinsHeld(), 70);
    shopClick(centre(tradeCell(UI_PX, 2)), UI_PX);  // no third ware
    EXPECT_EQ(coinsHeld(), 70);
    shopClick(centre(tradeCloseBox(UI_PX)), UI_PX);
    EXPECT_FALSE(shopOpen);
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
    EXPECT_TRUE(smithMakeable(0, 1));
    boost[SKILL_SMITHING] = 10;
    setSkill(SKILL_SMITHING, job.level - 1 > 0 ? job.level - 1 : 1);
    if (job.level > 1) {
        EXPECT_FALSE(smithMakeable(0, 1));  // boosts do not count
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
    smithOpen = true;
    EXPECT_FALSE(smithClick({2, 2}, UI_PX, false));
    EXPECT_TRUE(smithOpen);
    SmithJob job = smithJob(0, 5);  // the platebody: three bars
    ASSERT_EQ(job.bars, 3);
    giveBars(job.bars * 3 + 2);
    Vector2 cell = centre(smithCell(UI_PX, 0, 5));
    EXPECT_TRUE(smithClick(cell, UI_PX, true));
    EXPECT_EQ(P.action, ACTION_SMITH);
    EXPECT_EQ(P.smithLeft, 3);  // as many as the bars allow
    EXPECT_FALSE(smithOpen);

    P.action = ACTION_IDLE;
    smithOpen = true;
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
    smithOpen = true;
    EXPECT_TRUE(smithClick(centre(smithCell(UI_PX, 0, col)), UI_PX, true));
    EXPECT_NE(P.action, ACTION_SMITH);  // startSmith refused the one piece
    EXPECT_TRUE(smithOpen);
    EXPECT_FALSE(chat.empty());
}

}  // namespace
