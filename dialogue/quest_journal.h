// quest_journal.h -- the quest journal of the Quests tab: the quest points and the 19 quests in
// a fixed order, each title coloured by its state, with a status text under every quest that is
// not complete. It reads the quest counters and the bag and changes nothing.
#pragma once

#include <string>
#include <vector>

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
    Color col = {0, 0, 0, 255};
    bool shadow = false;
};
// Every line the journal draws for a panel edge x, in drawing order.
std::vector<JournalLine> journalLayout(int panelX);

void drawQuestJournal(int panelX);
