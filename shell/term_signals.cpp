// term_signals.cpp -- the termination signals' handler, the close request they make with the
// window's close button, and the thread that wakes the window.
//
// The handler only stores the signal and writes one byte into a pipe, which is all a handler may
// safely do. A helper thread waits on the pipe and posts an empty event to the window, which
// the window library allows from any thread; the frame waiting for events then returns and the
// next one sees the close request.
#include "shell/term_signals.h"

#include <atomic>
#include <cerrno>
#include <thread>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

#define GLFW_INCLUDE_NONE
#include "GLFW/glfw3.h"
#include "raylib.h"

volatile std::sig_atomic_t termSignal = 0;

bool closeRequested() { return termSignal != 0 || WindowShouldClose(); }

namespace {

// The pipe's write end for the handler, -1 until the pipe is made. Once made the pipe stays
// open for the program's life, so the handler never writes into a number that names another
// file by then.
volatile std::sig_atomic_t wakeWrite = -1;
int wakeRead = -1;
std::thread* waker = nullptr;  // never destroyed while it runs, however the program ends
std::atomic<bool> stopping{false};

const char WAKE = 's', STOP = 'q';

void onTermSignal(int sig) {
    termSignal = sig;
#if !defined(_WIN32)
    int fd = wakeWrite;
    if (fd >= 0) {
        int saved = errno;
        (void)!::write(fd, &WAKE, 1);  // a full pipe holds wake-ups enough
        errno = saved;
    }
#endif
}

}  // namespace

// Puts handler on SIGTERM, and on Ctrl+C and a hang-up unless they are ignored: a game that was
// started ignoring one (in the background by a script, under nohup) keeps to that.
static void handleTermSignals(void (*handler)(int)) {
    std::signal(SIGTERM, handler);
    if (std::signal(SIGINT, handler) == SIG_IGN) std::signal(SIGINT, SIG_IGN);
#ifdef SIGHUP
    if (std::signal(SIGHUP, handler) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
#endif
}

void catchTermSignals() { handleTermSignals(onTermSignal); }

void releaseTermSignals() {
    handleTermSignals(SIG_DFL);
    if (termSignal != 0) std::raise(termSignal);
}

void startSignalWake() {
#if !defined(_WIN32)
    if (waker) return;
    if (wakeRead < 0) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        for (int fd : fds) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fds[1], F_SETFL, O_NONBLOCK);  // the handler never waits
        wakeRead = fds[0];
        wakeWrite = fds[1];
    }
    stopping = false;
    waker = new std::thread([] {
        char byte = 0;
        for (;;) {
            ssize_t n = ::read(wakeRead, &byte, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || stopping) return;
            glfwPostEmptyEvent();
        }
    });
#endif
}

void stopSignalWake() {
#if !defined(_WIN32)
    if (!waker) return;
    stopping = true;
    (void)!::write(wakeWrite, &STOP, 1);  // a full pipe wakes the thread as well
    waker->join();
    delete waker;
    waker = nullptr;
#endif
}
