// quest_progress.cpp -- the one record of the quests' and the tutorial's progress.
#include "world/quest_progress.h"

#include <bit>

QuestProgress quests;

void resetQuestProgress() { quests = QuestProgress{}; }

int pagesFound() { return std::popcount((unsigned)quests.pageBits & 7u); }
