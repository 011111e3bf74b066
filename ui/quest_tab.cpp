// quest_tab.cpp -- the Quests tab: the journal shown from a first quest down to the bottom of the
// window, scrolled by the wheel or a press on its scroll bar when it is longer than that.
#include <algorithm>

#include "dialogue/quest_journal.h"
#include "ui/side_panel.h"

int questScroll = 0;

// The journal's lines end 8 pixels above the window's bottom edge.
static int journalBottom(int screenH) { return screenH - 8; }

ScrollBar questBar(int x, int screenH) {
    int lastFirst = journalLastFirst(x, journalBottom(screenH));
    return {{(float)(x + 238), JOURNAL_TOP, 6, (float)(journalBottom(screenH) - JOURNAL_TOP)}, JOURNAL_QUESTS,
            JOURNAL_QUESTS - lastFirst};
}

Rectangle questArea(int x, int screenH) {
    return {(float)(x + 15), JOURNAL_TOP - 2, 230, (float)(journalBottom(screenH) - JOURNAL_TOP + 2)};
}

int firstQuest(int x, int screenH) {
    questScroll = std::clamp(questScroll, 0, scrollMax(questBar(x, screenH)));
    return questScroll;
}

void drawQuestTab(int x, int screenH) {
    int first = firstQuest(x, screenH);
    drawQuestJournal(x, first, journalBottom(screenH));
    drawScrollBar(questBar(x, screenH), first, UI_CELL, UI_LABEL);
}

void questTabClick(Vector2 m, int x, int screenH) {
    ScrollBar bar = questBar(x, screenH);
    if (scrollMax(bar) > 0 && CheckCollisionPointRec(m, questArea(x, screenH)) && m.x >= bar.track.x)
        questScroll = scrollAt(bar, m.y);
}

bool questWheel(float wheel, Vector2 m, int x, int screenH) {
    if (sideTab != TAB_QUESTS || wheel == 0.0f) return false;
    ScrollBar bar = questBar(x, screenH);
    if (scrollMax(bar) == 0 || !CheckCollisionPointRec(m, questArea(x, screenH))) return false;
    questScroll = scrollByWheel(bar, firstQuest(x, screenH), wheel);
    return true;
}
