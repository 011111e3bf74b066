// display_lost.h -- a display that goes away (the X server ends, the session logs out) makes the
// window library end the program on the spot, with nothing saved. watchDisplay has the program
// end through lost instead, which does what a close does and gives the exit status.
#pragma once

// From now on (set before the window is made, so that a display gone while it opens is caught
// too): when the display's connection is lost, lost runs once and the program ends at once with
// the status it returns.
void watchDisplay(int (*lost)());
