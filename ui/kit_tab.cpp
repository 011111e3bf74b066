// kit_tab.cpp -- the Quick Setup tab of the side panel: a title, a help text and one card per
// kit with its icon, name and a summary of what it would give now. The card under the mouse
// lights up in the kit's colour and its icon bobs.
#include "ui/kit_tab.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "world/kits.h"

// The four icons stand at fixed heights beside their cards; b is the hover bob.
static void drawKitIcon(int i, float cx, float b) {
    switch (i) {
        case PRESET_WARRIOR:  // a sword with a gold hilt
            drawLineEx({cx - 10, 355 + b}, {cx + 10, 331 + b}, 4, {210, 210, 225, 255});
            drawLineEx({cx - 7, 346 + b}, {cx + 1, 354 + b}, 3, UI_ICON_GOLD);
            break;
        case PRESET_RANGER:  // a bow with its string and a nocked arrow
            drawRing({cx - 4, 411 + b}, 12, 14, -60, 60, 12, UI_ICON_WOOD);
            drawLineEx({cx + 2, 400 + b}, {cx + 2, 422 + b}, 1, PURE_WHITE);
            drawLineEx({cx - 12, 411 + b}, {cx + 12, 411 + b}, 2, PRESET_COLS[PRESET_RANGER]);
            break;
        case PRESET_MAGE:  // a staff with a glowing orb
            drawLineEx({cx - 8, 492 + b}, {cx + 6, 470 + b}, 3, UI_ICON_WOOD);
            drawCircleV({cx + 7, 469 + b}, 6, PRESET_COLS[PRESET_MAGE]);
            drawCircleV({cx + 6, 468 + b}, 2, PURE_WHITE);
            break;
        default:  // three orbs, one for each style
            drawCircleV({cx - 5, 543 + b}, 6, {120, 140, 255, 255});
            drawCircleV({cx + 5, 543 + b}, 6, {220, 70, 60, 255});
            drawCircleV({cx, 552 + b}, 6, {80, 200, 110, 255});
            break;
    }
}

void drawPresetTab(int x, Vector2 mouse, float clock) {
    drawText("Quick Setup", x + 15, 259, 18, BLACK_TEXT);
    drawText("Quick Setup", x + 14, 258, 18, UI_YELLOW);
    drawText("Pick a style for a full kit at your levels.\nWhat you're wearing and carrying goes\nto the bank first.",
             x + 14, 280, 10, UI_HINT);
    for (int i = 0; i < PRESET_COUNT; i++) {
        Rectangle card = presetRect(x, i);
        int cardX = x + 12, cardY = 312 + 68 * i;
        bool hover = CheckCollisionPointRec(mouse, card);
        float b = 0;
        if (hover) {
            drawRectangleRec(card, {70, 55, 45, 255});
            drawRectangleLinesEx(card, 2, PRESET_COLS[i]);
            b = 2.0f * std::sin(6.0f * clock);
        } else {
            drawRectangleRec(card, UI_CELL);
            drawRectangleLinesEx(card, 1, UI_CELL_LINE);
        }
        drawKitIcon(i, (float)(x + 38), b);
        drawText(PRESET_NAMES[i], cardX + 53, cardY + 11, 18, BLACK_TEXT);
        drawText(PRESET_NAMES[i], cardX + 52, cardY + 10, 18, PRESET_COLS[i]);
        std::vector<std::string> lines = wrapText(presetSummary(i), 168, 10);
        for (size_t l = 0; l < lines.size() && l < 2; l++)
            drawText(lines[l].c_str(), cardX + 52, cardY + 32 + 12 * (int)l, 10, {215, 195, 160, 255});
    }
}
