// bank_shop_windows.cpp -- the bank and shop windows: their frame, the scrolling grid of banked
// items or wares, the coins line, the hints, the tooltips and the presses that withdraw and buy.
#include "ui/bank_shop_windows.h"

#include <algorithm>
#include <string>

#include "content/item_text.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "ui/widgets.h"
#include "world/open_windows.h"
#include "world/shops.h"

// Centres the 520-wide window in the span left of the side panel. A panel at x 1040 gives a left
// edge of (1040 − 520) / 2 = 260, and an odd difference leaves a half pixel.
static float windowLeft(int panelX) { return (panelX - 520) * 0.5f; }

Rectangle tradeWindowRect(int panelX) { return {windowLeft(panelX), 46, 520, 400}; }

Rectangle tradeCloseBox(int panelX) { return {windowLeft(panelX) + 486, 52, 26, 26}; }

Rectangle depositAllButton(int panelX) { return {windowLeft(panelX) + 350, 406, 160, 30}; }

// Takes the slot's index among the shown cells, not the list index, and truncates the left edge to
// whole pixels. Slot 13 is column 3, row 1: x = left + 20 + 144, y = 92 + 42 = 134.
Rectangle tradeCell(int panelX, int i) {
    int c = i % TRADE_COLS, r = i / TRADE_COLS;
    return {(float)((int)windowLeft(panelX) + 20 + 48 * c), (float)(92 + 42 * r), 48, 42};
}

// Inverts tradeCell by division. With the left edge at 260, a press at (330, 140) gives column
// (330 − 280) / 48 = 1 and row 48 / 42 = 1, so slot 11. A press on the grid's left or top edge
// line, past the last column or past `rows` rows is -1.
int tradeCellAt(int panelX, Vector2 m, int rows) {
    float wx = windowLeft(panelX);
    if (m.x <= wx + 20 || m.y <= 92) return -1;
    int c = (int)((m.x - wx - 20) / 48), r = (int)((m.y - 92) / 42);
    if (c > TRADE_COLS - 1 || r >= rows) return -1;
    return TRADE_COLS * r + c;
}

// Rows round up: 71 entries need 8 rows against the 7 shown. The track stands beside the grid and
// is as tall as 7 rows of 42.
ScrollBar tradeBar(int panelX, int n) {
    int rows = (n + TRADE_COLS - 1) / TRADE_COLS;
    return {{(float)((int)windowLeft(panelX) + 504), 92, 8, 42 * TRADE_ROWS}, rows, TRADE_ROWS};
}

// Passes panel x 0, since tradeBar's row counts do not depend on it; only the track's x does.
int bankFirstRow() { return std::clamp(windows.bankScroll, 0, scrollMax(tradeBar(0, (int)bank.size()))); }

int shopFirstRow() { return std::clamp(windows.shopScroll, 0, scrollMax(tradeBar(0, (int)shopStock.size()))); }

void keepTradeRows() {
    windows.bankScroll = bankFirstRow();
    windows.shopScroll = shopFirstRow();
}

// The frame shared by both windows: background, outline, centred title and close box.
static void drawTradeFrame(int panelX, Vector2 mouse, const char* title) {
    Rectangle r = tradeWindowRect(panelX);
    drawRectangleRec(r, {62, 53, 41, 245});
    drawRectangleLinesEx(r, 3, UI_CELL_LINE);
    // The title is centred in the 520-wide window by its measured width at size 20.
    txt(title, (int)(r.x + (520 - textWidth(title, 20)) * 0.5f), 58, 20, UI_ORANGE);
    Rectangle close = tradeCloseBox(panelX);
    drawCloseBox(close, mouse, 56);
}

// Hangs the tip 12 pixels below the pointer, 6 pixels of padding on each side of the text;
// windowTipLeft picks its left edge from the pointer, the panel and the width.
static void drawTradeTip(Vector2 mouse, int panelX, const std::string& text, Color col) {
    int w = textWidth(text.c_str(), 14) + 12;
    int left = windowTipLeft(mouse.x, panelX, w);
    drawRectangle(left, (int)mouse.y + 12, w, 22, UI_TIP);
    drawText(text.c_str(), left + 6, (int)mouse.y + 16, 14, col);
}

void drawBankWindow(Vector2 mouse, int panelX) {
    drawTradeFrame(panelX, mouse, "The Bank of Grimrock");
    int hovered = -1;
    // Reads the stored scroll as it is, which keepTradeRows keeps within the bank. All 70 cell
    // backgrounds are drawn, so slots past the bank's end show empty.
    int first = TRADE_COLS * windows.bankScroll;
    for (int k = 0; k < TRADE_COLS * TRADE_ROWS; k++) {
        int i = first + k;
        Rectangle cell = tradeCell(panelX, k);
        int x = (int)cell.x, y = (int)cell.y;
        drawRectangle(x + 1, y + 1, 46, 40, UI_CELL);
        if (i >= (int)bank.size()) continue;
        const BankEntry& e = bank[i];
        bool hot = CheckCollisionPointRec(mouse, cell);
        if (hot) hovered = i;
        // The hovered item is drawn 2 pixels higher than the rest.
        drawTextureEx(itemTex({e.kind, e.id, e.count}), {(float)(x + 6), (float)(y + (hot ? 0 : 2))}, 0, 2, PURE_WHITE);
        // Coins show their formatted amount; essence and arrows show no number; any other entry
        // shows its copies only from 2 up.
        if (e.kind == ITEM_COINS) txt(fmtCoins(e.count).c_str(), x + 3, y + 1, 12, UI_STACK_COUNT);
        else if (e.kind != ITEM_ESSENCE && e.kind != ITEM_ARROWS && e.copies > 1)
            txt(TextFormat("%d", e.copies), x + 3, y + 1, 12, UI_STACK_COUNT);
    }
    drawScrollBar(tradeBar(panelX, (int)bank.size()), windows.bankScroll, UI_TRACK, UI_LABEL);
    Rectangle dep = depositAllButton(panelX);
    drawRectangleRec(dep, CheckCollisionPointRec(mouse, dep) ? UI_BUTTON_ON : UI_BUTTON);
    txt("Deposit inventory", (int)dep.x + 14, 413, 16, UI_LABEL);
    drawText("Click items in your inventory to deposit them.", (int)tradeWindowRect(panelX).x + 20, 414, 12, UI_HINT);
    if (hovered >= 0) {
        const BankEntry& e = bank[hovered];
        drawTradeTip(mouse, panelX, "Withdraw " + itemName({e.kind, e.id, e.count}), BLACK_TEXT);
    }
}

void drawShopWindow(Vector2 mouse, int panelX) {
    drawTradeFrame(panelX, mouse, shopTitle.c_str());
    int coins = stackHeld(ITEM_COINS, 0);
    int hovered = -1;
    int first = TRADE_COLS * windows.shopScroll;
    // Only the stock's own cells are drawn, at most 70. A first row past the stock's end makes
    // this negative, and the loop draws none.
    int shown = std::min(TRADE_COLS * TRADE_ROWS, (int)shopStock.size() - first);
    for (int k = 0; k < shown; k++) {
        int i = first + k;
        Rectangle cell = tradeCell(panelX, k);
        int x = (int)cell.x, y = (int)cell.y;
        bool hot = CheckCollisionPointRec(mouse, cell);
        if (hot) hovered = i;
        drawRectangle(x + 1, y + 1, 46, 40, hot ? Color{70, 60, 45, 255} : UI_CELL);
        drawTextureEx(itemTex(shopStock[i]), {(float)(x + 6), (float)(y + 2)}, 0, 2, PURE_WHITE);
        // The price is right-aligned 4 pixels inside the cell's right side, in red when canAfford
        // says the player cannot pay.
        std::string p = fmtCoins(buyPrice(shopStock[i]));
        drawText(p.c_str(), x + 44 - textWidth(p.c_str(), 10), y + 30, 10,
                 canAfford(shopStock[i]) ? UI_COINS : Color{200, 80, 60, 255});
    }
    drawScrollBar(tradeBar(panelX, (int)shopStock.size()), windows.shopScroll, UI_TRACK, UI_LABEL);
    int wx = (int)tradeWindowRect(panelX).x;
    txt(TextFormat("Your coins: %d", coins), wx + 20, 410, 16, UI_COINS);
    drawText("Click to buy. Click your inventory to sell (half price).", wx + 180, 414, 12, UI_HINT);
    if (hovered >= 0) {
        const Item& it = shopStock[hovered];
        drawTradeTip(mouse, panelX, TextFormat("Buy %s: %d coins", itemName(it).c_str(), buyPrice(it)),
                     canAfford(it) ? BLACK_TEXT : RED_TEXT);
    }
}

// A press on the scroll bar of a list of n entries moves the list; false when the press is not
// on the bar or everything fits.
static bool barClick(Vector2 m, int panelX, int n, int& scroll) {
    ScrollBar bar = tradeBar(panelX, n);
    if (scrollMax(bar) == 0 || !CheckCollisionPointRec(m, bar.track)) return false;
    scroll = scrollAt(bar, m.y);
    return true;
}

void bankClick(Vector2 m, int panelX) {
    // The close box, the deposit button, the scroll bar and the grid are tried in that order, and
    // a press acts only on the first it hits.
    if (CheckCollisionPointRec(m, tradeCloseBox(panelX))) {
        windows.bank = false;
        return;
    }
    if (CheckCollisionPointRec(m, depositAllButton(panelX))) {
        depositAll();
        return;
    }
    if (barClick(m, panelX, (int)bank.size(), windows.bankScroll)) return;
    int k = tradeCellAt(panelX, m, TRADE_ROWS);
    if (k < 0) return;
    // The slot becomes a list index through the kept first row. A press on an empty slot of a
    // partial last row does nothing.
    int i = TRADE_COLS * bankFirstRow() + k;
    if (i < (int)bank.size()) withdraw(i);
}

void shopClick(Vector2 m, int panelX) {
    if (CheckCollisionPointRec(m, tradeCloseBox(panelX))) {
        windows.shop = false;
        return;
    }
    if (barClick(m, panelX, (int)shopStock.size(), windows.shopScroll)) return;
    int k = tradeCellAt(panelX, m, TRADE_ROWS);
    if (k < 0) return;
    // As in bankClick, slots past the stock's end buy nothing.
    int i = TRADE_COLS * shopFirstRow() + k;
    if (i < (int)shopStock.size()) buy(i);
}

// The wheel counts only over the window's rectangle and only while either window is open;
// otherwise it returns false and scrolls nothing.
bool tradeWheel(float wheel, Vector2 mouse, int panelX) {
    if ((!windows.bank && !windows.shop) || !CheckCollisionPointRec(mouse, tradeWindowRect(panelX))) return false;
    // The window drawn is the bank when both flags are set.
    if (windows.bank) windows.bankScroll = scrollByWheel(tradeBar(panelX, (int)bank.size()), bankFirstRow(), wheel);
    else windows.shopScroll = scrollByWheel(tradeBar(panelX, (int)shopStock.size()), shopFirstRow(), wheel);
    return true;
}
