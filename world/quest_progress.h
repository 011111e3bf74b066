// quest_progress.h -- the progress counters of the 19 quests (stage 0 = not started) and of the
// tutorial's goals: plain state that the world's rules advance where a quest needs it (a kill, a
// find, a place reached). The announcements, offers and rewards live with the quests in dialogue/.
#pragma once

extern int qIgor, batKills;            // Batty Business
extern int qMort;                      // Grave Concerns
extern bool priestSlain;
extern int qBertha;                    // Pie Dish Diplomacy
extern int qDemon;                     // The Demon Below: 0..5, then 6 once a shield is chosen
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

extern bool tutFed;     // the player has fed during the tutorial
extern int tutGoblins;  // goblins killed since the tutorial began

// Every counter back to a new game's: no quest started, no tutorial goal met.
void resetQuestProgress();
