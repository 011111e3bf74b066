// tutorial.h -- the guided tutorial of a new game: eight steps, each with a title and a hint in a
// box above the chat, a goal tested once per frame, a bobbing arrow over what to go to and, for
// three steps, a flashing side tab. Igor speaks only the tutorial's lines while it runs.
//
// The rules (steps, goals, targets, the box's rectangles and its click) are pure and work
// without a window; the interface draws what they decide (ui/tutorial_draw.h).
#pragma once

#include "raylib.h"
#include "world/quest_progress.h"

// The tutorial's steps, in order; 99 once it is finished (also at program start).
enum TutStepId : int {
    TUT_MEET_IGOR,
    TUT_STRETCH_LEGS,
    TUT_GEAR_UP,
    TUT_CHECK_GEAR,
    TUT_FIRST_BLOOD,
    TUT_FEEDING_TIME,
    TUT_LUMBERJACKING,
    TUT_BLOODBENDING,
};
constexpr int TUT_STEP_COUNT = TUT_BLOODBENDING + 1;
constexpr int TUT_FINISHED = 99;

// The tutorial's state. tutFed and tutGoblins, the goals the world counts, are in the quest
// progress record (world/quest_progress.h).
struct TutorialState {
    int tut = TUT_FINISHED;  // the current step, or TUT_FINISHED
    int tutLumberBase = 0;   // Lumberjacking experience when the tutorial began
    int tutMagicBase = 0;    // Bloodbending experience when the tutorial began
    int roomAskedAt = -1;    // the step whose gift last found no room in the bag (asked once), or -1
};
extern TutorialState tutorial;

struct TutStep {
    const char* title;
    const char* hint;
};
extern const TutStep tutSteps[TUT_STEP_COUNT];

// No tutorial running and no baselines, as at program start: a fresh record. The goals the world
// counts are reset with the quest counters (resetQuestProgress).
void resetTutorial();

// The tutorial runs (tut below 99).
bool inTutorial();

// The current step's row; a step outside 0..7 that a damaged save left reads as the nearest one.
const TutStep& tutorialStep();

// Step 0 with the counters cleared and the Lumberjacking and Bloodbending experience taken as
// the baselines of steps 6 and 7. A new game calls it; so does the cheat panel's replay.
void startTutorial();

// A game loaded at the Lumberjacking or Bloodbending step takes that step's baseline again: the
// baselines are not saved, and without this the step would pass at once.
void tutorialLoaded();

// On to the next step, with the levelup sound and the step's chat line; past the last step the
// tutorial is finished. Does nothing once the tutorial has finished.
void advanceTutorial();

// Ends the tutorial. Skipped: the carried weapon and armour go on where nothing is worn yet
// (never a woodcutting or mining tool). Completed: 100 coins and the quest sound.
void finishTutorial(bool skipped);

// The side tab the current step asks the player to open, or -1.
int tutorialTab();

// Once per frame with the open side tab: tests the current step's goal and advances at most one
// step. Step 0 moves on only through Igor.
void tutorialUpdate(int openTab);

// Where the guide arrow points for the current step; false when it has none.
bool tutorialTarget(Vector3& out);

// Igor's conversation while the tutorial runs.
void tutorialTalk(int npc);
