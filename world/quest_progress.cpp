// quest_progress.cpp -- the one record of the quests' and the tutorial's progress.
#include "world/quest_progress.h"

QuestProgress quests;

void resetQuestProgress() { quests = QuestProgress{}; }
