// display_lost.cpp -- the program's end when its display goes away. Xlib tells of a lost
// connection through its I/O error handler, which must not return (Xlib would end the program
// itself): the handler runs what a close does and ends the program with its status. It runs on
// the thread that made the call that found the connection gone, the main thread, between two
// frames, while the window opens or in its closing, with the game's state whole.
#include "shell/display_lost.h"

#include <cstdio>

#if defined(__unix__) && !defined(__APPLE__)
#include <X11/Xlib.h>
#include <unistd.h>

static int (*onLost)() = nullptr;

[[noreturn]] static int displayLost(Display*) {
    static bool ending = false;  // what lost does found the connection gone again: end at once
    int status = 1;
    if (!ending && onLost) {
        ending = true;
        status = onLost();
    }
    std::fflush(nullptr);
    _exit(status);
}

void watchDisplay(int (*lost)()) {
    onLost = lost;
    XSetIOErrorHandler(displayLost);
}
#else
void watchDisplay(int (*)()) {}
#endif
