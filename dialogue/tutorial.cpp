// tutorial.cpp -- the tutorial's state.
#include "dialogue/tutorial.h"

int tut = TUT_FINISHED;
bool tutFed = false;
int tutGoblins = 0;
int tutLumberBase = 0;
int tutMagicBase = 0;

void resetTutorial() {
    tut = TUT_FINISHED;
    tutFed = false;
    tutGoblins = 0;
    tutLumberBase = 0;
    tutMagicBase = 0;
}
