// quest_journal.h -- the quest journal of the Quests tab: the quest points and the 19 quests in
// a fixed order, each title coloured by its state, with a status text under every quest that is
// not complete. It reads the quest counters and the bag and changes nothing. The list is longer
// than a small window: it is shown from a first quest on, down to a bottom edge, and the side
// panel scrolls it.
#pragma once

#include <string>
#include <vector>

#include "core/palette.h"
#include "raylib.h"

enum QuestState : int { QUEST_NOT_STARTED = 0, QUEST_STARTED = 1, QUEST_COMPLETE = 2 };

struct JournalRow {
    const char* title;
    int state = QUEST_NOT_STARTED;
    std::string status;  // empty for a complete quest
};

// The 19 rows in journal order, from the counters as they are now.
std::vector<JournalRow> journalRows();

// One drawn line of the journal: a title or a status row.
struct JournalLine {
    std::string text;
    int x = 0, y = 0, size = 13;
    Color col = BLACK_TEXT;
    bool shadow = false;
    int quest = -1;  // the row it belongs to; -1 for the quest points
};
constexpr int JOURNAL_QUESTS = 19;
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

void drawQuestJournal(int panelX, int first, int bottom);
