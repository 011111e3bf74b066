// quest_tab.h -- the Quests tab: the quest points and the journal's rows
// (dialogue/quest_journal.h) laid out down the panel, each title coloured by its quest's state
// with the status text under every quest that is not complete. The list is longer than a small
// window: it is shown from a first quest on, down to a bottom edge, and scrolls.
#pragma once

#include <string>
#include <vector>

#include "core/palette.h"
#include "raylib.h"
#include "ui/widgets.h"

// One drawn line of the journal: a title or a status row.
struct JournalLine {
    std::string text;
    int x = 0, y = 0, size = 13;
    Color col = BLACK_TEXT;
    bool shadow = false;
    int quest = -1;  // the row it belongs to; -1 for the quest points
};
constexpr int JOURNAL_TOP = 286;  // where the first shown title stands

// Every line of the whole journal for a panel edge x, in drawing order, the first quest's title
// at JOURNAL_TOP.
std::vector<JournalLine> journalLayout(int panelX);

// The last quest that can stand at the top of the list: from it on, every line ends above
// bottom (0 when the whole list fits).
int journalLastFirst(int panelX, int bottom);

// The lines shown with quest `first` at the top: the quest points, then the lines from that
// quest on, moved up to JOURNAL_TOP, as far as they end above bottom.
std::vector<JournalLine> journalPage(int panelX, int first, int bottom);

// Draws that page.
void drawQuestJournal(int panelX, int first, int bottom);

// The journal runs from below the quest points to 8 pixels above the window's bottom; a longer
// list scrolls a whole quest at a time by the wheel or its scroll bar. ui.questScroll
// (ui/interface_state.h) is the first shown quest.
ScrollBar questBar(int x, int screenH);
Rectangle questArea(int x, int screenH);  // the list and the scroll bar beside it
int firstQuest(int x, int screenH);       // ui.questScroll kept within the list as it stands now; stores nothing
// While the Quests tab is open, stores ui.questScroll kept within the list (a quest that moved on or
// a taller window may have shortened it); the frame's update does, so that the tab draws its
// first quest as it is.
void keepQuestRow(int x, int screenH);
void drawQuestTab(int x, int screenH);
void questTabClick(Vector2 m, int x, int screenH);
// The wheel over the list while the Quests tab is open and the list is longer than its area;
// true when the list took it.
bool questWheel(float wheel, Vector2 m, int x, int screenH);
