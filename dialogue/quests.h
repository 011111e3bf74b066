// quests.h -- the 19 quests: one progress counter each (stage 0 = not started), the quest
// points, the start and completion announcements with the pop-up, the bounty marks of The
// Bounty Board and the Codex pages of Pages of Blood.
#pragma once

#include <string>

extern int qIgor, batKills;            // Batty Business
extern int qMort;                      // Grave Concerns
extern bool priestSlain;
extern int qBertha;                    // Pie Dish Diplomacy
extern int qDemon;                     // The Demon Below
extern bool keyIgor, keyBank;
extern int qWiz, pageBits;             // Pages of Blood
extern int qWisp;                      // Lights in the Wood
extern int qImp;                       // Imp-ossible Errands
extern int qDragon;                    // The Emberwing
extern int qKhab;                      // Send Me Location
extern int qRock;                      // Rock Bottom
extern int qGrave2;                    // Spade Work
extern int qBat, batOffered;           // Rites of the Bridge
extern int qCount;                     // Blood Debt
extern int qCold;                      // Cold Comfort
extern int qVenom;                     // Venom & Vines
extern int qHaul;                      // Marlo's Long Haul
extern int qBounty, bountyBits;        // The Bounty Board
extern int qForge;                     // Grevane's Masterwork
extern int qCharm;                     // A Charm for the Tide
extern int questPoints;

struct QuestPopup {
    std::string title;
    std::string text;    // the reward text followed by ", 200 coins"
    float timer = 0.0f;  // seconds left to show
};
extern QuestPopup qPopup;

// Every counter back to a new game's values.
void resetQuests();

// "Quest started: " + title in the chat; the offer sets the counter itself.
void questStart(const std::string& title);

// A quest point, the pop-up, the sound, 200 coins and the congratulation line; the hand-in
// sets the final stage and gives the reward itself.
void questComplete(const std::string& title, const std::string& reward);

// Called for every slain character: claims a bounty mark while The Bounty Board runs.
void bountyKill(int type);

// Codex pages found (bits 1, 2 and 4 of pageBits).
int pagesFound();

// A Codex page found at a bookshelf or crate: sets the bit, announces it and checks whether
// all three are now found.
void findCodexPage(int bit, const char* place);

// When all three Codex pages are found: Pages of Blood moves on to the hand-in.
void checkCodexPages();
