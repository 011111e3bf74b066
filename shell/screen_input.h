// screen_input.h -- input helpers shared by the screens before play (splash and main menu).
#pragma once

// The frame's press, if it is of any key or the left mouse button (shell/press_queue.h); once a
// frame.
bool anyPress();

// Takes every waiting press away, so that the presses that came with the one that ended a screen
// are not seen by the next one.
void swallowInput();

// Writes what has been drawn so far this frame as a PNG picture in the working directory; false
// when it could not be written whole (then no picture of that name is left, and err, when
// given, holds the system's error number).
bool saveScreen(const char* fileName, int* err = nullptr);
