// smithing_window.cpp -- the smithing window: its place on screen, the grid of pieces by metal
// coloured by what the player can make now, the tooltip, and the presses that start a job.
#include "ui/smithing_window.h"

#include <algorithm>

#include "content/item_text.h"
#include "content/items.h"
#include "content/metals.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "ui/widgets.h"
#include "world/open_windows.h"
#include "world/smithing.h"

// Places and runs the smithing window, a grid with one row per metal and smithCols columns, laid
// out from the side panel edge x it is given. smithRect and smithCell share one centring rule, so
// the cells stay inside the frame. drawSmith and smithClick both read smithJob for each cell: the
// first to colour and label it, the second to start a job. smithClick claims every press inside
// the window.
static int smithWidth() { return 300 + 46 * (int)forgeKinds.size(); }

Rectangle smithRect(int x) {
    // The width is 300 pixels plus 46 for each forge kind.
    int w = smithWidth();
    // The window is centred in 0..x when more than 9 pixels are spare, and otherwise pinned 4 from
    // the left; x=1030 with w=530 gives left 250.
    float left = x - w > 9 ? (float)((x - w) / 2) : 4.0f;
    return {left, 40, (float)w, 412};
}

Rectangle smithCell(int x, int m, int c) {
    int w = smithWidth();
    // Same rule as smithRect plus a 12-pixel margin (16 is 4 + 12); cells are 44 square on a
    // 46-pixel grid, with metal rows starting at y 82.
    int x0 = x - w > 9 ? (x - w) / 2 + 12 : 16;
    return {(float)(x0 + 46 * c), (float)(82 + 46 * m), 44, 44};
}

Rectangle smithCloseBox(int x) {
    Rectangle r = smithRect(x);
    return {r.x + r.width - 34, 46, 26, 26};
}

std::string smithTip(int m, int c) {
    SmithJob job = smithJob(m, c);
    // An empty cell (kind < 0) has no tip, and drawSmith then shows none.
    if (job.item.kind < 0) return "";
    return TextFormat("%s: %d %s bar%s, Smithing %d  (you have %d)", job.name.c_str(), job.bars, METALS[m].name,
                      job.bars > 1 ? "s" : "", job.level, smithBarsHeld(m));
}

void drawSmith(Vector2 mouse, int x) {
    Rectangle R = smithRect(x);
    drawRectangleRec(R, {50, 42, 34, 248});
    drawRectangleLinesEx(R, 3, UI_CELL_LINE);
    const char* title = "What would you like to smith?";
    int tx = (int)(R.x + (R.width - textWidth(title, 20)) * 0.5f);
    // The dark copy, one pixel right and down, serves as the title's shadow.
    drawText(title, tx + 1, 53, 20, BLACK_TEXT);
    drawText(title, tx, 52, 20, UI_ORANGE);
    Rectangle close = smithCloseBox(x);
    drawCloseBox(close, mouse, 50);

    int hoverM = -1, hoverC = -1;
    for (int m = 0; m < METAL_COUNT; m++) {
        for (int c = 0; c < smithCols(); c++) {
            SmithJob job = smithJob(m, c);
            Rectangle cell = smithCell(x, m, c);
            bool makeable = smithMakeable(m, job);
            Color bg = makeable ? Color{55, 70, 45, 255} : Color{40, 34, 28, 255};
            // The hover colour replaces the makeable green.
            if (CheckCollisionPointRec(mouse, cell)) {
                bg = {80, 66, 50, 255};
                hoverM = m;
                hoverC = c;
            }
            drawRectangleRec(cell, bg);
            // Empty cells keep their background but get no icon or numbers.
            if (job.item.kind < 0) continue;
            drawTextureEx(itemTex(job.item), {cell.x + 4, cell.y + 1}, 0, 2,
                          makeable ? PURE_WHITE : Color{120, 110, 100, 200});
            // The level turns green once reached, and the bar count gold once the player holds
            // enough bars, so each shows which need is unmet.
            drawText(TextFormat("%d", job.level), (int)cell.x + 2, (int)cell.y + 33, 10,
                     smithLevelReached(job) ? Color{150, 230, 120, 255} : Color{230, 90, 70, 255});
            const char* bars = TextFormat("%db", job.bars);
            drawText(bars, (int)cell.x + 42 - textWidth(bars, 10), (int)cell.y + 33, 10,
                     smithBarsEnough(m, job) ? Color{255, 220, 90, 255} : Color{170, 140, 110, 255});
        }
    }
    drawText("Left-click: make 1.   Right-click: make as many as your bars allow.   Green = you can make it now.",
             (int)R.x + 14, 422, 12, UI_HINT);

    if (hoverM < 0) return;
    std::string tip = smithTip(hoverM, hoverC);
    if (tip.empty()) return;
    int w = textWidth(tip.c_str(), 14) + 12;
    int left = windowTipLeft(mouse.x, x, w);
    drawRectangle(left, (int)mouse.y + 14, w, 22, UI_TIP);
    drawText(tip.c_str(), left + 6, (int)mouse.y + 18, 14, BLACK_TEXT);
}

bool smithClick(Vector2 mouse, int x, bool right) {
    // Returning false lets the press pass on to what lies under the window.
    if (!CheckCollisionPointRec(mouse, smithRect(x))) return false;
    if (CheckCollisionPointRec(mouse, smithCloseBox(x))) {
        windows.smith = false;
        return true;
    }
    for (int m = 0; m < METAL_COUNT; m++)
        for (int c = 0; c < smithCols(); c++) {
            if (!CheckCollisionPointRec(mouse, smithCell(x, m, c))) continue;
            SmithJob job = smithJob(m, c);
            int n = smithBarsHeld(m);
            // A right press makes as many as the held bars cover, at least one: 7 bars at 2 each
            // gives 3, and 1 bar at 2 gives 1. The inner max keeps a 0-bar cell from dividing by
            // zero.
            int qty = right ? std::max(1, n / std::max(1, job.bars)) : 1;
            startSmith(m, c, qty);
            return true;
        }
    // A press inside the window that hits no cell is still taken.
    return true;
}
