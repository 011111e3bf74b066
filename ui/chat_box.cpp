// chat_box.cpp -- the chat box at the bottom left of the screen.
#include "ui/chat_box.h"

#include "core/chat.h"

void drawChatBox(int screenH) {
    Rectangle box = {0, (float)(screenH - 160), 600, 160};
    DrawRectangleRec(box, Color{205, 188, 150, 255});
    DrawRectangleLinesEx(box, 3, Color{75, 62, 45, 255});
    // Long lines wrap to the box; the last eight rows are shown, so the newest line is always
    // read whole and the oldest shown may start with the end of its line.
    std::vector<ChatLine> rows = lastChatRows(CHAT_BOX_ROWS);
    for (int row = 0; row < (int)rows.size(); row++)
        DrawText(rows[row].text.c_str(), 10, screenH - 152 + 18 * row, CHAT_FONT, rows[row].col);
}
