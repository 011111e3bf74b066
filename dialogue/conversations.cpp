// conversations.cpp -- the conversation entry points. The people's conversations themselves are
// written person by person and hang off startTalk; until a person has one, talking to them opens
// nothing.
#include "dialogue/conversations.h"

#include "dialogue/quests.h"
#include "shell/chat.h"

void startTalk(int) {}

void demonBanished(int) {
    qDemon = 5;
    say("Vexmora shrieks and crumbles into ash. The circle falls silent.", {170, 0, 0, 255});
}
