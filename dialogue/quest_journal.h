// quest_journal.h -- the quest journal's rows: the 19 quests in a fixed order, each with its
// state and, while it is not complete, a status text that tells the player what to do next. They
// read the quest counters and the bag and change nothing. The Quests tab lays them out down the
// side panel and draws them (ui/quest_tab.h).
#pragma once

#include <string>
#include <vector>

enum QuestState : int { QUEST_NOT_STARTED = 0, QUEST_STARTED = 1, QUEST_COMPLETE = 2 };

struct JournalRow {
    const char* title;
    int state = QUEST_NOT_STARTED;
    std::string status;  // empty for a complete quest
};
constexpr int JOURNAL_QUESTS = 19;

// The 19 rows in journal order, from the counters as they are now.
std::vector<JournalRow> journalRows();
