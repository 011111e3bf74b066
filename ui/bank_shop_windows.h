// bank_shop_windows.h -- the bank window (withdrawing banked items, depositing the whole bag)
// and the shop window (buying from the open shop). Both use one rectangle over the world view;
// depositing and selling happen in the bag tab, which stays open beside them. The grid shows
// seven rows of ten; a longer bank or stock scrolls by whole rows with the wheel or the scroll
// bar at the grid's right, so every entry can be reached.
#pragma once

#include "raylib.h"
#include "ui/widgets.h"

constexpr int TRADE_COLS = 10;
constexpr int TRADE_ROWS = 7;  // rows shown at once

// The window's rectangle for the side panel's left edge x: 520 x 400 at y 46, centred over the
// world view (the left edge is not rounded).
Rectangle tradeWindowRect(int panelX);
Rectangle tradeCloseBox(int panelX);
Rectangle depositAllButton(int panelX);
// The cell of shown slot i (column i mod 10, row i div 10).
Rectangle tradeCell(int panelX, int i);
// The shown slot a press at m names by column and row, -1 outside the grid's columns and rows.
int tradeCellAt(int panelX, Vector2 m, int rows);
// The scroll bar beside the grid for a list of n entries.
ScrollBar tradeBar(int panelX, int n);
// The first shown row of the bank or the shop's stock, kept within its list as it stands now (a
// withdrawal may have shortened it since the rows were last kept); stores nothing.
int bankFirstRow();
int shopFirstRow();
// Stores both first rows kept within their lists; the frame's update does, so that the windows
// draw their rows as they are.
void keepTradeRows();

void drawBankWindow(Vector2 mouse, int panelX);
void drawShopWindow(Vector2 mouse, int panelX);

// Left presses inside the window.
void bankClick(Vector2 m, int panelX);
void shopClick(Vector2 m, int panelX);
// The wheel over the open bank or shop window scrolls its grid; true when the window took it.
bool tradeWheel(float wheel, Vector2 mouse, int panelX);
