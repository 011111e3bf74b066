// The program's end when its display goes away: the handler Xlib calls runs the close once and
// ends the program with its status, and a close that finds the connection gone again ends it
// at once with 1, without running the close a second time; a write to a display that has gone
// fails instead of ending the program. While the window is made, a crash at a moment the
// display's server has closed the display's connection ends the program with the status fixed
// for it and its message alone; with that connection open or not made yet (whatever else of the
// program's has lost its other end), after the window's making, or for a SIGSEGV sent from
// outside, a crash stays a crash. Each case ends a child process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/display_lost.h"

#if defined(__unix__) && !defined(__APPLE__)
#include <X11/Xlib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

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

// A connection of the program's whose other end (the server) is closed when serverGone, but not
// the display's: one end of a connected pair.
int connection(bool serverGone) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
    if (serverGone) close(ends[1]);
    return ends[0];
}

// The display's server, as each kind of DISPLAY names it: a number (served on the local socket
// under /tmp/.X11-unix, here its abstract name, as the X library tries first), the path of the
// server's socket, or a host and a number (on TCP).
enum class Served { NUMBER, PATH, HOST };
const char* servedName(Served kind) {
    return kind == Served::NUMBER ? "DISPLAY=:number" : kind == Served::PATH ? "DISPLAY=path" : "DISPLAY=host:number";
}

// A display's server of the kind, named in DISPLAY, with the program's connection to it made as
// the window library makes it; serverEnds closes the server's end. Only in a child: it ends the
// process with 99 when no server can be stood up.
class TestDisplay {
public:
    explicit TestDisplay(Served kind) {
        for (int n = 3000 + getpid() % 2000, tries = 0; connection < 0 && tries < 100; n++, tries++) serve(kind, n);
        if (connection < 0) _exit(99);
    }

    // The server ends, and the program's end of the connection then holds the hang-up.
    void serverEnds() {
        close(server);
        pollfd p = {connection, POLLRDHUP, 0};
        if (poll(&p, 1, 5000) != 1) _exit(99);
    }

private:
    int server = -1, connection = -1;

    void serve(Served kind, int number) {
        sockaddr_storage address = {};
        socklen_t length = 0;
        std::string display = kind == Served::HOST ? "localhost:" : ":";
        display += std::to_string(number) + ".0";
        char folder[] = "/tmp/umbravale_display.XXXXXX";
        if (kind == Served::HOST) {
            auto& in = reinterpret_cast<sockaddr_in&>(address);
            in.sin_family = AF_INET;
            in.sin_port = htons((uint16_t)(6000 + number));
            in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof in;
        } else {
            auto& un = reinterpret_cast<sockaddr_un&>(address);
            un.sun_family = AF_UNIX;
            std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
            if (kind == Served::PATH) {
                if (!mkdtemp(folder)) _exit(99);
                name = display = std::string(folder) + "/X0";
            }
            std::memcpy(un.sun_path + (kind == Served::NUMBER), name.data(), name.size());
            length = (socklen_t)(offsetof(sockaddr_un, sun_path) + (kind == Served::NUMBER) + name.size());
        }
        int listening = socket(address.ss_family, SOCK_STREAM, 0);
        const auto* at = reinterpret_cast<const sockaddr*>(&address);
        if (bind(listening, at, length) == 0 && listen(listening, 1) == 0) {
            int ours = socket(address.ss_family, SOCK_STREAM, 0);
            if (connect(ours, at, length) == 0) {
                connection = ours;
                server = accept(listening, nullptr, nullptr);
                setenv("DISPLAY", display.c_str(), 1);
            } else {
                close(ours);
            }
        }
        close(listening);
        if (kind == Served::PATH) {  // the connection keeps the address it was made to
            unlink(reinterpret_cast<sockaddr_un&>(address).sun_path);
            rmdir(folder);
        }
    }
};

// Standard input is a descriptor whose other end has gone: a connected socket whose peer has
// closed (a launcher that passed it and went away), or a pipe whose writer has closed.
enum class Input { SOCKET, PIPE };
void standardInputHungUp(Input kind) {
    int ends[2];
    if (kind == Input::SOCKET ? socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0 : pipe(ends) != 0) std::abort();
    close(ends[1]);
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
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
    for (Served kind : {Served::NUMBER, Served::PATH, Served::HOST}) {
        SCOPED_TRACE(servedName(kind));
        // The server closed the display's connection: the fixed status and the message, nothing else.
        for (const char* message : {"the display went away\n", ""}) {
            SCOPED_TRACE(message);
            EXPECT_EXIT(
                {
                    TestDisplay display(kind);
                    display.serverEnds();
                    setWindowMakingEnd(3, message);
                    guardWindowMaking();
                    crash();
                },
                testing::ExitedWithCode(3), testing::Eq(message));
        }
        // The display is there: the crash is not the display's.
        EXPECT_EXIT(
            {
                TestDisplay display(kind);
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                crash();
            },
            endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
    }
}

TEST(DisplayLost, ACrashWhileTheWindowIsMadeStaysACrashWhenOnlySomethingElseHasLostItsOtherEnd) {
    // The display is there, or its connection is not made yet; standard input has lost its other
    // end.
    for (Input input : {Input::SOCKET, Input::PIPE}) {
        for (bool connected : {true, false}) {
            SCOPED_TRACE(std::string(input == Input::SOCKET ? "a socket" : "a pipe") +
                         (connected ? " on standard input, the display there" : " on standard input, no display yet"));
            EXPECT_EXIT(
                {
                    std::optional<TestDisplay> display;
                    if (connected) display.emplace(Served::NUMBER);
                    else setenv("DISPLAY", ":0", 1);
                    standardInputHungUp(input);
                    setWindowMakingEnd(3, "the display went away\n");
                    guardWindowMaking();
                    crash();
                },
                endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
        }
    }
}

TEST(DisplayLost, ACrashAfterTheWindowIsMadeOrASegfaultSentFromOutsideStaysACrash) {
    // Once the window is made a crash is a crash, the display gone or not.
    for (bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "the display gone" : "the display there");
        EXPECT_EXIT(
            {
                TestDisplay display(Served::NUMBER);
                if (gone) display.serverEnds();
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                endWindowMakingGuard();
                crash();
            },
            endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
        // While the window is made, a SIGSEGV sent by another process (or the program itself)
        // stays that signal.
        EXPECT_EXIT(
            {
                TestDisplay display(Served::NUMBER);
                if (gone) display.serverEnds();
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                kill(getpid(), SIGSEGV);
                std::exit(4);
            },
            endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
    }
    // Before an end is set a window's making is not guarded.
    EXPECT_EXIT(
        {
            TestDisplay display(Served::NUMBER);
            display.serverEnds();
            guardWindowMaking();
            crash();
        },
        endedByTheCrash, testing::_);
}
#endif
