// world_hooks.cpp -- the dialogue layer's answers to the world's hooks.
#include "dialogue/world_hooks.h"

#include <vector>

#include "dialogue/conversations.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "world/world_events.h"

static void offerChoices(const std::vector<WorldChoice>& choices) {
    std::vector<DOpt> opts;
    // Each world choice becomes a dialogue option, in the same order, keeping its text and action.
    for (const WorldChoice& c : choices) opts.push_back({c.text, c.act});
    // The talk opens with npc -1, no spoken lines and a null final action, so only the options
    // appear.
    talk(-1, {}, opts, nullptr);
}

void attachDialogueToWorld() {
    worldEvents.killed = bountyKill;
    worldEvents.codexPageFound = findCodexPage;
    worldEvents.codexPagesChanged = checkCodexPages;
    worldEvents.talkTo = startTalk;
    worldEvents.demonBanished = demonBanished;
    worldEvents.offerChoices = offerChoices;
    // The lambda reads dlg.open each time it is called, so the world sees whether a conversation
    // is open right now.
    worldEvents.conversationOpen = [] { return dlg.open; };
}
