// display_lost.cpp -- the program's end when its display goes away. Xlib tells of a lost
// connection through its I/O error handler, which must not return (Xlib would end the program
// itself): the handler runs what a close does and ends the program with its status. It runs on
// the thread that made the call that found the connection gone, the main thread, between two
// frames, while the window opens or in its closing, with the game's state whole.
//
// The GL library speaks to the display without Xlib too, and while a window is being made a
// reply it waits for from a server that has gone can crash it before Xlib hears of the loss. The
// guard round the window's making ends such a crash with the status fixed beforehand; it only
// reads and writes what a signal handler may.
#include "shell/display_lost.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#if defined(__unix__) && !defined(__APPLE__)
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/socket.h>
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
    // A request written to a display that has gone must fail and come to the handler above;
    // by default the write would end the program on the spot with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}

namespace {

volatile std::sig_atomic_t guarding = 0;
int guardStatus = 1;
char guardMessage[512];
size_t guardLength = 0;
int guardFds = 0;  // the file numbers looked at for the display's connection
struct sigaction beforeGuard;

// Whether a connection of the program's has been closed by the other end. While the window is
// made the program holds no connection but the display's. Only calls a signal handler may make.
bool aConnectionClosed() {
#ifdef POLLRDHUP
    const short closed = POLLHUP | POLLRDHUP;
#else
    const short closed = POLLHUP;
#endif
    for (int fd = 0; fd < guardFds; fd++) {
        sockaddr_storage peer;
        socklen_t length = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        pollfd p = {fd, closed, 0};
        if (poll(&p, 1, 0) == 1 && (p.revents & closed)) return true;
    }
    return false;
}

void onCrash(int sig, siginfo_t* info, void*) {
    if (guarding && aConnectionClosed()) {
        if (guardLength > 0) (void)!write(STDERR_FILENO, guardMessage, guardLength);
        _exit(guardStatus);
    }
    // Not the display: the crash it is, under the handling it had before. A fault comes again
    // as the instruction runs again; a signal sent from outside is sent anew.
    sigaction(sig, &beforeGuard, nullptr);
    if (info == nullptr || info->si_code <= 0) raise(sig);
}

}  // namespace

void setWindowMakingEnd(int status, const char* message) {
    guardStatus = status;
    guardLength = std::strlen(message);
    if (guardLength >= sizeof guardMessage) guardLength = sizeof guardMessage - 1;
    std::memcpy(guardMessage, message, guardLength);
    long open = sysconf(_SC_OPEN_MAX);
    guardFds = open > 0 && open < 4096 ? (int)open : 4096;
}

void guardWindowMaking() {
    if (guarding || guardFds == 0) return;  // no end set yet: nothing is guarded
    struct sigaction crash = {};
    crash.sa_sigaction = onCrash;
    crash.sa_flags = SA_SIGINFO;
    sigemptyset(&crash.sa_mask);
    if (sigaction(SIGSEGV, &crash, &beforeGuard) == 0) guarding = 1;
}

void endWindowMakingGuard() {
    if (!guarding) return;
    guarding = 0;
    sigaction(SIGSEGV, &beforeGuard, nullptr);
}
#else
void watchDisplay(int (*)()) {}
void setWindowMakingEnd(int, const char*) {}
void guardWindowMaking() {}
void endWindowMakingGuard() {}
#endif
