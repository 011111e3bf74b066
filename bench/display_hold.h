// display_hold.h -- a connection of the benchmark's own to the display, held across the
// iterations that open and close the game's window. With no client left between two of them the
// X server resets itself, and a window opened while it does finds no display.
#pragma once

// Opens the connection; false when there is no display.
bool holdDisplay();
void releaseDisplay();
