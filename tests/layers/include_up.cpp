// include_up.cpp -- a source of the content layer that includes a header of the dialogue layer
// above it: it must not compile.
#include "content/possessions.h"
#include "dialogue/quests.h"

int probeQuestPoints() { return quests.questPoints; }
