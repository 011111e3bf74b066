// chat_box.h -- the chat box, where the chat log is shown.
#pragma once

// The chat box at the bottom left: the last 8 lines over a parchment panel.
void drawChatBox(int screenH);
