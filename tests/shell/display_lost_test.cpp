// The program's end when its display goes away: the handler Xlib calls runs the close once and
// ends the program with its status, and a close that finds the connection gone again ends it
// at once with 1, without running the close a second time; a write to a display that has gone
// fails instead of ending the program. While the window is made, a crash at a moment the
// display's server has closed the connection ends the program with the status fixed for it and
// its message alone; with the connection open, or after the window's making, a crash stays a
// crash. Each case ends a child process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/display_lost.h"

#if defined(__unix__) && !defined(__APPLE__)
#include <X11/Xlib.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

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

int noClose() { return 0; }

// A connection like the display's: the program's end of a connected pair, whose other end (the
// server) is closed when serverGone.
int connection(bool serverGone) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
    if (serverGone) close(ends[1]);
    return ends[0];
}

// A crash as the GL library has it: a read where no memory may be read (a page without access,
// so that the sanitizers let the read through to the fault).
void crash() {
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    std::printf("%d", *static_cast<volatile int*>(page));
}

// The end of a crash that stays a crash: killed by SIGSEGV, or under the address sanitizer the
// sanitizer's own report and end (an exit, or an abort where it is told to abort).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif
bool endedByTheCrash(int status) {
    if (SANITIZED) return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 3);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV;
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

TEST(DisplayLost, AWriteToADisplayThatHasGoneFails) {
    EXPECT_EXIT(
        {
            // Without the game's own ignore the write would end the process: whatever ran before
            // in this process (the recorder ignores SIGPIPE too) must not stand in for it.
            std::signal(SIGPIPE, SIG_DFL);
            watchDisplay(noClose);
            int fd = connection(true);
            char byte = 'x';
            std::exit(write(fd, &byte, 1) < 0 && errno == EPIPE ? 7 : 8);
        },
        testing::ExitedWithCode(7), testing::Eq(""));
}

TEST(DisplayLost, ACrashWhileTheWindowIsMadeEndsTheProgramOnlyWhenTheDisplayHasGone) {
    // The server closed the connection: the fixed status and the message, nothing else.
    for (const char* message : {"the display went away\n", ""}) {
        SCOPED_TRACE(message);
        EXPECT_EXIT(
            {
                connection(true);
                setWindowMakingEnd(3, message);
                guardWindowMaking();
                crash();
            },
            testing::ExitedWithCode(3), testing::Eq(message));
    }
    // The display is there: the crash is not the display's.
    EXPECT_EXIT(
        {
            connection(false);
            setWindowMakingEnd(3, "the display went away\n");
            guardWindowMaking();
            crash();
        },
        endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
    // Once the window is made a crash is a crash, the display gone or not.
    EXPECT_EXIT(
        {
            connection(true);
            setWindowMakingEnd(3, "the display went away\n");
            guardWindowMaking();
            endWindowMakingGuard();
            crash();
        },
        endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
    // Before an end is set a window's making is not guarded.
    EXPECT_EXIT(
        {
            connection(true);
            guardWindowMaking();
            crash();
        },
        endedByTheCrash, testing::_);
}
