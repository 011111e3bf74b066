// press_queue.h -- every press of a mouse button or a key as the window delivers it, kept until
// a frame takes it. The graphics library reads its buttons once a frame, so a press released
// within one frame (a quick click while frames are slow) would never be seen, and two presses
// would count as one. The window's callbacks add each press here as it comes, with the mouse
// position of that moment, and the screens take the presses one a frame, in the order they came:
// each then acts where it was made, and two presses count twice. The window's events are read
// when a frame's drawing ends, after its picture is swapped in: a press read then was made on that
// picture or the one before, and play judges it by both (ui/drawn_interface.h).
#pragma once

#include "raylib.h"

struct Press {
    bool mouse = false;  // a mouse button (MOUSE_BUTTON_LEFT, ...) or else a key (KEY_R, ...)
    int code = 0;
    Vector2 at = {0, 0};  // where the mouse was when the button went down
    int arrived = 0;      // the frames begun before it came: it was read at the end of that frame
    int age = 0;          // set when it is taken: frames drawn since the one at whose end it came
};

// What the window reports of a button or a key: it went down (1), up (0) or repeats held (2).
// Only the going down is kept; the release and the repeats of a held key are no press.
void windowButton(bool mouse, int code, int action, Vector2 at);

// A frame begins and takes its press: the first of those waiting that `wanted` accepts (every
// one without a test), its age set; those before it that it does not want are dropped. False
// when none waits. The screen that runs calls it once every frame, pressed or not.
bool takeFramePress(Press& p, bool (*wanted)(const Press&) = nullptr);

// The presses waiting.
int pressesWaiting();
// Every waiting press forgotten, and no frame begun yet.
void dropPresses();

// Connects the window's mouse-button and key callbacks to windowButton; each passes the event to
// the graphics library's own callback first, which keeps what is held down.
void catchWindowPresses();
