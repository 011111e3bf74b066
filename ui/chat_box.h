// chat_box.h -- the chat box, where the chat log is shown.
#pragma once

constexpr int CHAT_BOX_ROWS = 8;

// The chat box at the bottom left: the last 8 rows over a parchment panel, each line of the log
// wrapped at its words to the box.
void drawChatBox(int screenH);
