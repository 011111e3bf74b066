// tutorial.h -- the guided tutorial's step and the counters the rules feed it.
#pragma once

constexpr int TUT_FINISHED = 99;

extern int tut;            // step 0..7; 99 finished (also at program start)
extern bool tutFed;        // the player has fed during the tutorial
extern int tutGoblins;     // goblins killed since the tutorial began
extern int tutLumberBase;  // Lumberjacking experience when the tutorial began
extern int tutMagicBase;   // Bloodbending experience when the tutorial began

void resetTutorial();
