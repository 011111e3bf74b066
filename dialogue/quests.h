// quests.h -- the 19 quests: their progress counters (world/quest_progress.h), the start and
// completion announcements with the pop-up, the bounty marks of The Bounty Board and the Codex
// pages of Pages of Blood.
#pragma once

#include <string>

#include "world/quest_progress.h"

// The three gods' shields of The Demon Below's last choice.
inline const char* const SPIRIT_SHIELDS[3] = {"Sylvane spirit shield", "Kharzul spirit shield",
                                              "Aurelion spirit shield"};

// The coins every completed quest pays besides its own reward.
constexpr int QUEST_COINS = 200;

struct QuestPopup {
    std::string title;
    std::string text;    // the reward text followed by ", 200 coins"
    float timer = 0.0f;  // seconds left to show
};
extern QuestPopup qPopup;

// No quest pop-up showing. The counters are reset by their owner, resetQuestProgress.
void resetQuests();

// The pop-up's timer runs down by dt while it shows (the interface draws it: ui/quest_overlays.h).
void ageQuestPopup(float dt);

// After a save has been read: the state no save line holds is made to fit the loaded game. A
// Demon Below at stage 5 in a file that a game without a separate "shield chosen" stage may have
// written (beforeShieldStage: one without the end mark, which every version since writes) counts
// as complete when a spirit shield is owned, or, when every quest's stage was loaded as saved
// (stagesAsSaved), when its quest points are more than the other quests completed. A file with the
// end mark is read as written: its stage 5 is a shield still to choose. The tutorial's baselines
// are taken again.
void questsLoaded(bool beforeShieldStage, bool stagesAsSaved);

// "Quest started: " + title in the chat; the offer sets the counter itself.
void questStart(const std::string& title);

// A quest point, the pop-up, the sound, 200 coins and the congratulation line; the hand-in
// sets the final stage and gives the reward itself.
void questComplete(const std::string& title, const std::string& reward);

// The Bounty Board's marks, bits of bountyBits: one kill of each kind claims its mark.
enum BountyMark : int { BOUNTY_TROLL = 1, BOUNTY_MUMMY = 2, BOUNTY_JAGUAR = 4, BOUNTY_HOUND = 8 };
constexpr int BOUNTY_MARKS = 4;

// Called for every slain character: claims a bounty mark while The Bounty Board runs.
void bountyKill(int type);

// A Codex page found at a bookshelf or crate: sets the bit, announces it and checks whether
// all three are now found.
void findCodexPage(int bit, const char* place);

// When all three Codex pages are found: Pages of Blood moves on to the hand-in.
void checkCodexPages();
