// screen_input.h -- input helpers shared by the screens before play (splash and main menu).
#pragma once

// Any key or a left mouse button pressed this frame.
bool anyPress();

// Takes this frame's presses away, so that the press that ended one screen is not seen again
// by the next one (the splash, the menu and the first frame of play all read the same frame's
// input otherwise).
void swallowInput();

// Writes what has been drawn so far this frame as a PNG picture in the working directory; false
// when it could not be written whole (then no picture of that name is left, and err, when
// given, holds the system's error number).
bool saveScreen(const char* fileName, int* err = nullptr);
