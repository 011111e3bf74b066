// quest_tab.cpp -- the Quests tab: the journal's lines laid out down the panel and drawn, shown
// from a first quest down to the bottom of the window, scrolled by the wheel or a press on its
// scroll bar when it is longer than that.
#include "ui/quest_tab.h"

#include <algorithm>

#include "core/chat.h"
#include "core/draw2d.h"
#include "dialogue/quest_journal.h"
#include "dialogue/quests.h"
#include "ui/interface_state.h"
#include "ui/side_panel.h"

std::vector<JournalLine> journalLayout(int panelX) {
    static const Color STATE_COLS[3] = {{230, 60, 50, 255}, {240, 220, 60, 255}, {60, 210, 60, 255}};
    std::vector<JournalLine> lines;
    lines.push_back({TextFormat("Quest Points: %d", quests.questPoints), panelX + 20, 264, 18, UI_YELLOW, true});
    int y = JOURNAL_TOP;
    std::vector<JournalRow> rows = journalRows();
    for (int q = 0; q < (int)rows.size(); q++) {
        const JournalRow& r = rows[q];
        lines.push_back({r.title, panelX + 20, y, 13, STATE_COLS[r.state], true, q});
        if (r.state == QUEST_COMPLETE) {
            y += 16;
            continue;
        }
        // Every quest not complete shows its status: the list scrolls, so no description has
        // to give way to the titles below it.
        int s = y + 15;
        for (const std::string& w : wrapText(r.status, 210, 11)) {
            lines.push_back({w, panelX + 24, s, 11, {210, 190, 150, 255}, false, q});
            s += 12;
        }
        y = s + 3;
    }
    return lines;
}

// Where quest q's title stands in the whole layout.
static int questTop(const std::vector<JournalLine>& lines, int q) {
    for (const JournalLine& l : lines)
        if (l.quest == q) return l.y;
    return JOURNAL_TOP;
}

int journalLastFirst(int panelX, int bottom) {
    std::vector<JournalLine> lines = journalLayout(panelX);
    int end = lines.back().y + lines.back().size;
    for (int q = 0; q < JOURNAL_QUESTS; q++)
        if (end - (questTop(lines, q) - JOURNAL_TOP) <= bottom) return q;
    return JOURNAL_QUESTS - 1;
}

std::vector<JournalLine> journalPage(int panelX, int first, int bottom) {
    std::vector<JournalLine> all = journalLayout(panelX);
    int shift = questTop(all, first) - JOURNAL_TOP;
    std::vector<JournalLine> page = {all.front()};
    for (size_t i = 1; i < all.size(); i++) {
        JournalLine l = all[i];
        if (l.quest < first) continue;
        l.y -= shift;
        if (l.y + l.size > bottom) break;
        page.push_back(l);
    }
    return page;
}

void drawQuestJournal(int panelX, int first, int bottom) {
    for (const JournalLine& l : journalPage(panelX, first, bottom)) {
        if (l.shadow) txt(l.text.c_str(), l.x, l.y, l.size, l.col);
        else drawText(l.text.c_str(), l.x, l.y, l.size, l.col);
    }
}

// The journal's lines end 8 pixels above the window's bottom edge.
static int journalBottom(int screenH) { return screenH - 8; }

ScrollBar questBar(int x, int screenH) {
    int lastFirst = journalLastFirst(x, journalBottom(screenH));
    return {{(float)(x + 238), JOURNAL_TOP, 6, (float)(journalBottom(screenH) - JOURNAL_TOP)},
            JOURNAL_QUESTS,
            JOURNAL_QUESTS - lastFirst};
}

Rectangle questArea(int x, int screenH) {
    return {(float)(x + 15), JOURNAL_TOP - 2, 230, (float)(journalBottom(screenH) - JOURNAL_TOP + 2)};
}

int firstQuest(int x, int screenH) { return std::clamp(ui.questScroll, 0, scrollMax(questBar(x, screenH))); }

void keepQuestRow(int x, int screenH) {
    if (ui.sideTab == TAB_QUESTS) ui.questScroll = firstQuest(x, screenH);
}

void drawQuestTab(int x, int screenH) {
    int first = ui.questScroll;
    drawQuestJournal(x, first, journalBottom(screenH));
    drawScrollBar(questBar(x, screenH), first, UI_CELL, UI_LABEL);
}

void questTabClick(Vector2 m, int x, int screenH) {
    ScrollBar bar = questBar(x, screenH);
    if (scrollMax(bar) > 0 && CheckCollisionPointRec(m, questArea(x, screenH)) && m.x >= bar.track.x)
        ui.questScroll = scrollAt(bar, m.y);
}

bool questWheel(float wheel, Vector2 m, int x, int screenH) {
    if (ui.sideTab != TAB_QUESTS || wheel == 0.0f) return false;
    ScrollBar bar = questBar(x, screenH);
    if (scrollMax(bar) == 0 || !CheckCollisionPointRec(m, questArea(x, screenH))) return false;
    ui.questScroll = scrollByWheel(bar, firstQuest(x, screenH), wheel);
    return true;
}
