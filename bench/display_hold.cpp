// display_hold.cpp -- kept apart from the game's headers: Xlib's names clash with raylib's.
#include "bench/display_hold.h"

#include <X11/Xlib.h>

static Display* held = nullptr;

bool holdDisplay() {
    if (!held) held = XOpenDisplay(nullptr);
    return held != nullptr;
}

void releaseDisplay() {
    if (held) XCloseDisplay(held);
    held = nullptr;
}
