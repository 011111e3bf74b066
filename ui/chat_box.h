// chat_box.h -- the chat box, where the chat log is shown: its newest rows, or earlier ones as far
// back as the wheel over it or its scroll bar took it. A line said since brings it back to the
// newest. Every line of the log wraps at its words to the box; a line that starts above the box
// and could show whole in it is left out rather than shown without its start.
#pragma once

#include <vector>

#include "core/chat.h"
#include "raylib.h"
#include "ui/widgets.h"

constexpr int CHAT_BOX_ROWS = 8;

// The box, 600 x 160 at the bottom left of a screen of height screenH, and whether the mouse is
// over it (below its top edge and left of its right edge).
Rectangle chatBoxRect(int screenH);
bool overChatBox(Vector2 m, int screenH);
// The scroll bar at the box's right, beside its rows; drawn and pressed only while the log has
// more rows than the box.
ScrollBar chatBar(int screenH);
// The first shown row of the whole log's rows (chatRows), kept within them.
int chatFirstRow();
// The rows shown, top to bottom, at most CHAT_BOX_ROWS: in the place of a row whose line starts
// above the box and has no more rows than the box, an empty row of no line (line -1).
std::vector<ChatRow> chatBoxRows();

void drawChatBox(int screenH);

// A left press on the scroll bar moves the rows there; false when the press is not on the bar.
// The dialogue box covers the chat box while a conversation is open.
bool chatBoxClick(Vector2 m, int screenH);
// The wheel over the box scrolls its rows, a notch a row, forward back through earlier lines;
// false (the camera's) where it is not over the box, while a conversation covers it, or while
// every row fits.
bool chatWheel(float wheel, Vector2 m, int screenH);
