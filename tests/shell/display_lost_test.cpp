// The program's end when its display goes away: the handler Xlib calls runs the close once and
// ends the program with its status, and a close that finds the connection gone again ends it
// at once with 1, without running the close a second time. Each case ends a child process.
#include <gtest/gtest.h>

#include "shell/display_lost.h"

#if defined(__unix__) && !defined(__APPLE__)
#include <X11/Xlib.h>

#include <cstdio>

namespace {

// What Xlib does when it finds the connection gone: it calls the handler watchDisplay set.
void loseDisplay() {
    XIOErrorHandler handler = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(handler);
    handler(nullptr);
}

int closeStatus = 0;

int closeGiving() {
    std::fputs("closing\n", stderr);
    return closeStatus;
}

// Its window's closing touches the display again (only in the first run, so that a close run
// anew ends instead of recursing until the stack runs out).
int closeRuns = 0;
int closeLosingTheDisplayAgain() {
    std::fputs("closing\n", stderr);
    if (++closeRuns == 1) loseDisplay();
    std::fputs("the close went on\n", stderr);
    return 0;
}

}  // namespace

TEST(DisplayLost, TheCloseRunsOnceAndGivesTheStatus) {
    for (int status : {0, 1, 3}) {
        SCOPED_TRACE("the close gives " + std::to_string(status));
        EXPECT_EXIT(
            {
                closeStatus = status;
                watchDisplay(closeGiving);
                loseDisplay();
            },
            testing::ExitedWithCode(status), testing::Eq("closing\n"));
    }
    // The close found the connection gone again: it is not run anew and has not finished.
    EXPECT_EXIT(
        {
            watchDisplay(closeLosingTheDisplayAgain);
            loseDisplay();
        },
        testing::ExitedWithCode(1), testing::Eq("closing\n"));
}
#endif
