// chat_box.cpp -- the chat box at the bottom left of the screen, and its scrolling.
#include "ui/chat_box.h"

#include <algorithm>

#include "core/draw2d.h"
#include "dialogue/dialog.h"
#include "ui/interface_state.h"

namespace {

// The rows of the whole log, wrapped again only when a line was said, the log emptied or the
// font's measure replaced.
const std::vector<ChatRow>& logRows() {
    // The cached rows and the values they were wrapped under. The line count is compared too, so a
    // log that grew or shrank without a change of the counters is wrapped again.
    static std::vector<ChatRow> rows;
    static int said = -1, emptied = -1;
    static size_t lines = 0;
    static int (*width)(const char*, int) = nullptr;
    if (said != chatSaid || emptied != chatEmptied || lines != chat.size() || width != textWidth) {
        rows = chatRows();
        said = chatSaid;
        emptied = chatEmptied;
        lines = chat.size();
        width = textWidth;
    }
    return rows;
}

// The first row that puts the newest row at the bottom: 20 rows give 12, and 8 or fewer give 0.
int lastFirstRow() { return std::max(0, (int)logRows().size() - CHAT_BOX_ROWS); }

// Stores the distance back from the newest rows rather than the row itself, with chatSaid at that
// moment. With 20 rows, first 5 stores 7. chatFirstRow drops that distance once another line is
// said.
void scrollTo(int first) {
    ui.chatBack = lastFirstRow() - first;
    ui.chatScrolledAt = chatSaid;
}

}  // namespace

Rectangle chatBoxRect(int screenH) { return {0, (float)(screenH - 160), 600, 160}; }

bool overChatBox(Vector2 m, int screenH) {
    Rectangle r = chatBoxRect(screenH);
    return m.y > r.y && m.x < r.x + r.width;  // the bottom and the left edge are the screen's
}

ScrollBar chatBar(int screenH) {
    return {{591, (float)(screenH - 152), 6, 18 * CHAT_BOX_ROWS - 2}, (int)logRows().size(), CHAT_BOX_ROWS};
}

int chatFirstRow() {
    // The distance is clamped, so a log that has shrunk since still gives a first row within it.
    int back = ui.chatScrolledAt == chatSaid ? std::clamp(ui.chatBack, 0, lastFirstRow()) : 0;
    return lastFirstRow() - back;
}

std::vector<ChatRow> chatBoxRows() {
    const std::vector<ChatRow>& rows = logRows();
    int first = chatFirstRow();
    int end = std::min((int)rows.size(), first + CHAT_BOX_ROWS);
    std::vector<ChatRow> shown(rows.begin() + first, rows.begin() + end);
    // Row k of the box can be at most part k of its line, so a greater part number means earlier
    // parts lie above the box. Starting at part 1 of a 3-row line blanks rows 0 and 1.
    for (int k = 0; k < (int)shown.size(); k++)
        if (shown[k].part > k && shown[k].parts <= CHAT_BOX_ROWS) shown[k] = ChatRow{"", BLACK_TEXT, -1, 0, 0};
    return shown;
}

void drawChatBox(int screenH) {
    Rectangle box = chatBoxRect(screenH);
    drawRectangleRec(box, UI_PARCHMENT);
    drawRectangleLinesEx(box, 3, UI_PARCHMENT_LINE);
    std::vector<ChatRow> rows = chatBoxRows();
    for (int row = 0; row < (int)rows.size(); row++)
        if (!rows[row].text.empty())
            drawText(rows[row].text.c_str(), 10, screenH - 152 + 18 * row, CHAT_FONT, rows[row].col);
    drawScrollBar(chatBar(screenH), chatFirstRow(), Color{180, 162, 124, 255}, UI_PARCHMENT_LINE);
}

bool chatBoxClick(Vector2 m, int screenH) {
    ScrollBar bar = chatBar(screenH);
    // Presses over the box but left of the track's x go unanswered here.
    if (dlg.open || scrollMax(bar) == 0 || !overChatBox(m, screenH) || m.x < bar.track.x) return false;
    scrollTo(scrollAt(bar, m.y));
    return true;
}

bool chatWheel(float wheel, Vector2 m, int screenH) {
    if (wheel == 0.0f || dlg.open) return false;
    ScrollBar bar = chatBar(screenH);
    if (scrollMax(bar) == 0 || !overChatBox(m, screenH)) return false;
    scrollTo(scrollByWheel(bar, chatFirstRow(), wheel));
    return true;
}
