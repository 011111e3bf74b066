// bank_shop_windows.h -- the bank window (withdrawing banked items, depositing the whole bag)
// and the shop window (buying from the open shop). Both use one rectangle over the world view;
// depositing and selling happen in the bag tab, which stays open beside them.
#pragma once

#include "raylib.h"

constexpr int TRADE_COLS = 10;
constexpr int BANK_ROWS = 7;

// The window's rectangle for the side panel's left edge x: 520 x 400 at y 46, centred over the
// world view (the left edge is not rounded).
Rectangle tradeWindowRect(int panelX);
Rectangle tradeCloseBox(int panelX);
Rectangle depositAllButton(int panelX);
// The cell of entry i (column i mod 10, row i div 10).
Rectangle tradeCell(int panelX, int i);
// The entry a press at m names by column and row, -1 outside the grid's columns and rows.
int tradeCellAt(int panelX, Vector2 m, int rows);

void drawBankWindow(Vector2 mouse, int panelX);
void drawShopWindow(Vector2 mouse, int panelX);

// Left presses inside the window.
void bankClick(Vector2 m, int panelX);
void shopClick(Vector2 m, int panelX);
