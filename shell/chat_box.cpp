// chat_box.cpp -- the chat box at the bottom left of the screen.
#include "shell/chat_box.h"

#include "core/chat.h"

void drawChatBox(int screenH) {
    Rectangle box = {0, (float)(screenH - 160), 600, 160};
    DrawRectangleRec(box, Color{205, 188, 150, 255});
    DrawRectangleLinesEx(box, 3, Color{75, 62, 45, 255});
    int first = (int)chat.size() > 8 ? (int)chat.size() - 8 : 0;
    for (int i = first, row = 0; i < (int)chat.size(); i++, row++)
        DrawText(chat[i].text.c_str(), 10, screenH - 152 + 18 * row, 16, chat[i].col);
}
