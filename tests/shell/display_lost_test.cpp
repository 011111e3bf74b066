// The program's end when its display goes away: the handler Xlib calls runs the close once and
// ends the program with its status, and a close that finds the connection gone again ends it
// at once with 1, without running the close a second time; a write to a display that has gone
// fails instead of ending the program. While the window is made, a crash at a moment the
// display's server has closed the connection the window's making opened to it ends the program
// with the status fixed for it and its message alone, whatever form DISPLAY has, however many
// files were open before (its number past them all), also with no file left to open; with that
// connection open or not made yet (whatever else of the program's has lost its other end: its
// standard input, another connection to the display's server from before, or a connection to a
// socket or port that is not the display's), after the window's making, or for a SIGSEGV sent
// from outside, a crash stays a crash. Each case ends a child process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/display_lost.h"

#if defined(__unix__) && !defined(__APPLE__)
#include <X11/Xlib.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

// An address of a local socket (an abstract name when it begins with '\0', else a path) or of a
// TCP port on a host named by its number (IPv4 or IPv6).
struct Address {
    sockaddr_storage at = {};
    socklen_t length = 0;
};
Address localAddress(const std::string& name) {
    Address a;
    auto& un = reinterpret_cast<sockaddr_un&>(a.at);
    un.sun_family = AF_UNIX;
    std::memcpy(un.sun_path, name.data(), std::min(name.size(), sizeof un.sun_path));
    a.length = (socklen_t)(offsetof(sockaddr_un, sun_path) + std::min(name.size(), sizeof un.sun_path));
    return a;
}
Address tcpAddress(const char* host, int port) {
    Address a;
    auto& in = reinterpret_cast<sockaddr_in&>(a.at);
    auto& in6 = reinterpret_cast<sockaddr_in6&>(a.at);
    if (inet_pton(AF_INET, host, &in.sin_addr) == 1) {
        in.sin_family = AF_INET;
        in.sin_port = htons((uint16_t)port);
        a.length = sizeof in;
    } else if (inet_pton(AF_INET6, host, &in6.sin6_addr) == 1) {
        in6.sin6_family = AF_INET6;
        in6.sin6_port = htons((uint16_t)port);
        a.length = sizeof in6;
    }
    return a;
}

// A server listening at the address; -1 when none can be stood up there. A TCP port whose
// connections of an earlier run are still closing (TIME_WAIT) can be listened at again.
int listenAt(const Address& a) {
    int listening = socket(a.at.ss_family, SOCK_STREAM, 0);
    int reuse = 1;
    if (listening >= 0 && a.at.ss_family != AF_UNIX)
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    if (listening >= 0 && bind(listening, reinterpret_cast<const sockaddr*>(&a.at), a.length) == 0 &&
        listen(listening, 4) == 0)
        return listening;
    if (listening >= 0) close(listening);
    return -1;
}

// A connection of the program's to the listening server: the program's end, and the server's in
// theirs. Only in a child: it ends the process with 99 when the connection cannot be made.
int connectTo(int listening, int& theirs) {
    Address a;
    a.length = sizeof a.at;
    getsockname(listening, reinterpret_cast<sockaddr*>(&a.at), &a.length);
    int ours = socket(a.at.ss_family, SOCK_STREAM, 0);
    if (connect(ours, reinterpret_cast<const sockaddr*>(&a.at), a.length) != 0) _exit(99);
    theirs = accept(listening, nullptr, nullptr);
    return ours;
}

// The server closes its end, and the program's end then holds the hang-up.
void hangUp(int ours, int theirs) {
    close(theirs);
    pollfd p = {ours, POLLRDHUP, 0};
    if (poll(&p, 1, 5000) != 1) _exit(99);
}

// Takes a local socket's file away (an abstract name has none).
void removeSocketFile(const Address& a) {
    const auto& un = reinterpret_cast<const sockaddr_un&>(a.at);
    if (a.at.ss_family == AF_UNIX && un.sun_path[0] != '\0') unlink(un.sun_path);
}

// Whether a server can be stood up on the IPv6 loopback (a machine may have no IPv6).
bool hasIpv6Loopback() {
    int listening = listenAt(tcpAddress("::1", 0));
    if (listening < 0) return false;
    close(listening);
    return true;
}

// How DISPLAY reaches the display's server: by a number, on its local socket under
// /tmp/.X11-unix (here its abstract name, as the X library tries first); by the path of the
// server's socket; or by a host and a number, on TCP over IPv4 or IPv6 (a named host here on
// 127.0.0.1).
enum class Reached { NUMBERED_SOCKET, SOCKET_PATH, TCP4, TCP6 };
struct Form {
    const char* display;  // DISPLAY, N standing for the display's number and PATH for the socket's path
    Reached reached;
    const char* socketFile = "X0";  // the name of a socket path's file in its folder
};
// clang-format off
const Form FORMS[] = {
    {":N",              Reached::NUMBERED_SOCKET},
    {":N.0",            Reached::NUMBERED_SOCKET},
    {"unix:N",          Reached::NUMBERED_SOCKET},
    {"localhost:N",     Reached::TCP4},
    {"127.0.0.1:N",     Reached::TCP4},
    {"tcp/localhost:N", Reached::TCP4},
    {"::1:N",           Reached::TCP6},
    {"PATH",            Reached::SOCKET_PATH},
    {"PATH.0",          Reached::SOCKET_PATH},          // the path and the screen's number
    {"PATH",            Reached::SOCKET_PATH, "X0.0"},  // a socket whose own name ends as a screen's number does
};
// clang-format on
const Form& formNamed(const char* display) {
    for (const Form& form : FORMS)
        if (std::strcmp(form.display, display) == 0) return form;
    std::abort();
}

// A second server a test needs beside the display's, at an address that follows from the
// display's: its TCP port on another host (127.0.0.2); a local socket named as the display's with
// a character more, one less, or its last one changed; another TCP port of its host.
enum class Beside { NOTHING, OTHER_HOST, LONGER_NAME, SHORTER_NAME, SAME_LENGTH_NAME, OTHER_PORT };

// A display's server of the form, named in DISPLAY: connections to it are made as the window
// library makes one. Its number is one of 3000 to 4999 (TCP ports 9000 to 10999); one whose
// server, or the one beside it, cannot be stood up (another process has it) moves the display to
// the next. Only in a child: it ends the process with 99 when no number is free.
class TestDisplay {
public:
    explicit TestDisplay(const Form& form, Beside beside = Beside::NOTHING) : form(form), beside(beside) {
        for (int first = getpid() % 2000, tries = 0; listening < 0 && tries < 2000; tries++)
            serve(3000 + (first + tries) % 2000);
        if (listening < 0) _exit(99);
    }

    // A connection of the program's to the server beside the display's, which that server has
    // closed (and gone: its address is free again).
    int closedConnectionBeside() {
        int theirs = -1;
        int ours = connectTo(besideListening, theirs);
        close(std::exchange(besideListening, -1));
        removeSocketFile(besideAddress());
        hangUp(ours, theirs);
        return ours;
    }

    // A connection of the program's to the server, made before the window's making (as another part
    // of the program may hold one).
    int connectBefore() {
        int theirs = -1;
        int ours = connectTo(listening, theirs);
        links.push_back({ours, theirs});
        return ours;
    }

    // The connection the window's making makes, its last to the server; the socket's file is taken
    // away then (the connection keeps the address it was made to).
    void connect() {
        connectBefore();
        if (!folder.empty()) {
            unlink(socketName().c_str());
            rmdir(folder.c_str());
        }
    }

    // The server closes the connection.
    void closes(int ours) {
        for (auto& [mine, theirs] : links)
            if (mine == ours && theirs >= 0) hangUp(mine, std::exchange(theirs, -1));
    }

    // The server ends: it closes every connection.
    void ends() {
        close(listening);
        for (auto& [ours, theirs] : links)
            if (theirs >= 0) hangUp(ours, std::exchange(theirs, -1));
    }

    int number = 0;  // the display's
    // The server's local socket: its abstract name ('\0' first) or its path.
    std::string socketName() const {
        if (form.reached == Reached::NUMBERED_SOCKET)
            return std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(number);
        return folder + "/" + form.socketFile;
    }
    // The server's TCP host.
    const char* host() const { return form.reached == Reached::TCP6 ? "::1" : "127.0.0.1"; }

private:
    const Form& form;
    Beside beside;
    int listening = -1;
    int besideListening = -1;
    std::vector<std::pair<int, int>> links;  // each connection's ends, the program's and the server's
    std::string folder;

    Address besideAddress() const {
        std::string name = socketName();
        switch (beside) {
            case Beside::OTHER_HOST: return tcpAddress("127.0.0.2", 6000 + number);
            case Beside::LONGER_NAME: return localAddress(name + "1");
            case Beside::SHORTER_NAME: return localAddress(name.substr(0, name.size() - 1));
            case Beside::SAME_LENGTH_NAME: name.back() = name.back() == '0' ? '1' : '0'; return localAddress(name);
            case Beside::OTHER_PORT: return tcpAddress(host(), 0);
            case Beside::NOTHING: break;
        }
        std::abort();
    }

    void serve(int n) {
        number = n;
        std::string display = form.display;
        size_t at = display.find('N');
        if (at != std::string::npos) display.replace(at, 1, std::to_string(n));
        if (form.reached == Reached::SOCKET_PATH) {
            char made[] = "/tmp/umbravale_display.XXXXXX";
            if (!mkdtemp(made)) _exit(99);
            folder = made;
            display.replace(display.find("PATH"), 4, socketName());
            listening = listenAt(localAddress(socketName()));
        } else if (form.reached == Reached::NUMBERED_SOCKET) {
            listening = listenAt(localAddress(socketName()));
        } else {
            listening = listenAt(tcpAddress(host(), 6000 + n));
        }
        if (listening >= 0 && beside != Beside::NOTHING) {
            besideListening = listenAt(besideAddress());
            if (besideListening < 0) close(std::exchange(listening, -1));
        }
        if (listening >= 0) {
            setenv("DISPLAY", display.c_str(), 1);
        } else if (!folder.empty()) {
            unlink(socketName().c_str());
            if (beside != Beside::NOTHING) removeSocketFile(besideAddress());
            rmdir(folder.c_str());
            folder.clear();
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

// What DISPLAY is in a trace: the form, and the socket's own name where it is a path.
std::string formName(const Form& form) {
    std::string name = std::string("DISPLAY=") + form.display;
    if (form.reached == Reached::SOCKET_PATH) name += std::string(" (the socket's file ") + form.socketFile + ")";
    return name;
}

TEST(DisplayLost, ACrashWhileTheWindowIsMadeEndsTheProgramOnlyWhenTheDisplayHasGone) {
    bool ipv6 = hasIpv6Loopback();
    for (const Form& form : FORMS) {
        if (form.reached == Reached::TCP6 && !ipv6) continue;  // no server can be stood up there
        SCOPED_TRACE(formName(form));
        // The server closed the connection the window's making opened: the fixed status and the
        // message, nothing else; also when the program held another connection to the server
        // from before.
        for (const char* message : {"the display went away\n", ""}) {
            for (bool another : {false, true}) {
                SCOPED_TRACE(std::string(message) + (another ? " (another connection from before)" : ""));
                EXPECT_EXIT(
                    {
                        TestDisplay display(form);
                        if (another) display.connectBefore();
                        setWindowMakingEnd(3, message);
                        guardWindowMaking();
                        display.connect();
                        display.ends();
                        crash();
                    },
                    testing::ExitedWithCode(3), testing::Eq(message));
            }
        }
        // The display is there: the crash is not the display's.
        EXPECT_EXIT(
            {
                TestDisplay display(form);
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                display.connect();
                crash();
            },
            endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
    }
}

// A launcher's files left open in the game (under a limit it raised), so many that every file the
// program opens after them has a number past 4096. Only in a child: it ends the process with 99
// when they cannot be opened.
constexpr int INHERITED = 4200;
constexpr rlim_t INHERITED_ROOM = INHERITED + 100;  // the open-file limit they need, with the test's own
bool roomForInherited() {
    rlimit limit;
    return getrlimit(RLIMIT_NOFILE, &limit) == 0 &&
           (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= INHERITED_ROOM);
}
void inheritManyFiles() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(99);
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < INHERITED_ROOM) {
        limit.rlim_cur = INHERITED_ROOM;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(99);
    }
    // Each dup takes the lowest free number: once one is past the rest, every number below is taken.
    int null = open("/dev/null", O_RDONLY);
    for (int fd = null; fd < INHERITED;) {
        fd = dup(null);
        if (fd < 0) _exit(99);
    }
}

TEST(DisplayLost, ACrashWhileTheWindowIsMadeFindsTheDisplaysConnectionPastThousandsOfFilesOpenBefore) {
    if (!roomForInherited()) GTEST_SKIP() << "the open-file limit cannot be raised to " << INHERITED_ROOM;
    for (const char* display : {":N", "127.0.0.1:N", "PATH"}) {
        const Form& form = formNamed(display);
        SCOPED_TRACE(formName(form) + ", " + std::to_string(INHERITED) + " files open before the window's making");
        // The server closed the connection the window's making opened, numbered past them all.
        EXPECT_EXIT(
            {
                inheritManyFiles();
                TestDisplay display(form);
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                display.connect();
                display.ends();
                crash();
            },
            testing::ExitedWithCode(3), testing::Eq("the display went away\n"));
        // The display is there; or only a connection to it from before, numbered past them too, has
        // been closed by the server: the crash is not the display's.
        for (bool closedBefore : {false, true}) {
            SCOPED_TRACE(closedBefore ? "another connection from before closed by the server" : "the display there");
            EXPECT_EXIT(
                {
                    inheritManyFiles();
                    TestDisplay display(form);
                    if (closedBefore) display.closes(display.connectBefore());
                    setWindowMakingEnd(3, "the display went away\n");
                    guardWindowMaking();
                    display.connect();
                    crash();
                },
                endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
        }
    }
}

// The window's making on a display that is gone, or there with only a connection of the program's
// from before closed by its server, and a crash with every file number below the open-file limit
// (lowered to a few hundred) taken, so that no file can be opened then. Only in a child.
void crashWithNoFileLeftToOpen(bool gone) {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(99);
    limit.rlim_cur = 256;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(99);
    TestDisplay display(formNamed(":N"));
    if (!gone) display.closes(display.connectBefore());
    setWindowMakingEnd(3, "the display went away\n");
    guardWindowMaking();
    display.connect();
    if (gone) display.ends();
    int null = open("/dev/null", O_RDONLY);
    while (dup(null) >= 0) {
    }
    crash();
}

TEST(DisplayLost, ACrashWhileTheWindowIsMadeFindsTheDisplaysConnectionWithNoFileLeftToOpen) {
    EXPECT_EXIT(crashWithNoFileLeftToOpen(true), testing::ExitedWithCode(3), testing::Eq("the display went away\n"));
    EXPECT_EXIT(crashWithNoFileLeftToOpen(false), endedByTheCrash,
                testing::Not(testing::HasSubstr("the display went away")));
}

// What of the program's has lost its other end at a crash while the window is made on a display
// that is there: on standard input, held from before the window's making, or a connection the
// window's making made that is not to the display's server.
enum class Closed {
    INPUT_SOCKET,
    INPUT_PIPE,
    INPUT_OTHER_HOST,
    SECOND_CONNECTION,
    LONGER_NAME,
    SHORTER_NAME,
    SAME_LENGTH_NAME,
    OTHER_PORT
};
// clang-format off
const char* const CLOSED_NAMES[] = {
    "standard input a socket whose other end has closed (a launcher that went away)",
    "standard input a pipe whose writer has closed",
    "standard input a TCP connection to the display's port on another host (127.0.0.2), closed by it",
    "another connection to the display's server, from before, closed by the server",
    "a connection the window's making made to a socket whose name begins with the display's, closed",
    "a connection the window's making made to a socket whose name the display's begins with, closed",
    "a connection the window's making made to a socket named as the display's but for its last character, closed",
    "a connection the window's making made to another TCP port of the display's host, closed",
};
const struct {
    const char* display;
    Closed closed;
} ELSE_CLOSED[] = {
    {":N",          Closed::INPUT_SOCKET},
    {":N",          Closed::INPUT_PIPE},
    {":N",          Closed::INPUT_OTHER_HOST},
    {"127.0.0.1:N", Closed::INPUT_OTHER_HOST},
    {"::1:N",       Closed::INPUT_OTHER_HOST},
    {":N",          Closed::SECOND_CONNECTION},
    {"PATH",        Closed::SECOND_CONNECTION},
    {"127.0.0.1:N", Closed::SECOND_CONNECTION},
    {"::1:N",       Closed::SECOND_CONNECTION},
    {":N",          Closed::LONGER_NAME},
    {"PATH",        Closed::LONGER_NAME},
    {":N",          Closed::SHORTER_NAME},
    {"PATH",        Closed::SHORTER_NAME},
    {":N",          Closed::SAME_LENGTH_NAME},
    {"PATH",        Closed::SAME_LENGTH_NAME},
    {"127.0.0.1:N", Closed::OTHER_PORT},
    {"::1:N",       Closed::OTHER_PORT},
};
// clang-format on

// The server beside the display's that a row's closed connection is to.
Beside besideFor(Closed closed) {
    switch (closed) {
        case Closed::INPUT_OTHER_HOST: return Beside::OTHER_HOST;
        case Closed::LONGER_NAME: return Beside::LONGER_NAME;
        case Closed::SHORTER_NAME: return Beside::SHORTER_NAME;
        case Closed::SAME_LENGTH_NAME: return Beside::SAME_LENGTH_NAME;
        case Closed::OTHER_PORT: return Beside::OTHER_PORT;
        default: return Beside::NOTHING;
    }
}

TEST(DisplayLost, ACrashWhileTheWindowIsMadeStaysACrashWhenOnlySomethingElseHasLostItsOtherEnd) {
    bool ipv6 = hasIpv6Loopback();
    for (const auto& row : ELSE_CLOSED) {
        const Form& form = formNamed(row.display);
        if (form.reached == Reached::TCP6 && !ipv6) continue;  // no server can be stood up there
        SCOPED_TRACE(formName(form) + ", " + CLOSED_NAMES[(int)row.closed]);
        EXPECT_EXIT(
            {
                Beside beside = besideFor(row.closed);
                TestDisplay display(form, beside);
                if (row.closed == Closed::INPUT_SOCKET) standardInputHungUp(Input::SOCKET);
                if (row.closed == Closed::INPUT_PIPE) standardInputHungUp(Input::PIPE);
                if (row.closed == Closed::INPUT_OTHER_HOST) dup2(display.closedConnectionBeside(), STDIN_FILENO);
                if (row.closed == Closed::SECOND_CONNECTION) display.closes(display.connectBefore());
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                if (beside != Beside::NOTHING && row.closed != Closed::INPUT_OTHER_HOST)
                    display.closedConnectionBeside();
                display.connect();
                crash();
            },
            endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
    }
    // The display's connection is not made yet; standard input has lost its other end.
    for (Input input : {Input::SOCKET, Input::PIPE}) {
        SCOPED_TRACE(std::string(input == Input::SOCKET ? "a socket" : "a pipe") +
                     " on standard input, no display yet");
        EXPECT_EXIT(
            {
                setenv("DISPLAY", ":0", 1);
                standardInputHungUp(input);
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                crash();
            },
            endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
    }
}

TEST(DisplayLost, ACrashAfterTheWindowIsMadeOrASegfaultSentFromOutsideStaysACrash) {
    // Once the window is made a crash is a crash, the display gone or not.
    for (bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "the display gone" : "the display there");
        EXPECT_EXIT(
            {
                TestDisplay display(formNamed(":N"));
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                display.connect();
                endWindowMakingGuard();
                if (gone) display.ends();
                crash();
            },
            endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
        // While the window is made, a SIGSEGV sent by another process (or the program itself)
        // stays that signal.
        EXPECT_EXIT(
            {
                TestDisplay display(formNamed(":N"));
                setWindowMakingEnd(3, "the display went away\n");
                guardWindowMaking();
                display.connect();
                if (gone) display.ends();
                kill(getpid(), SIGSEGV);
                std::exit(4);
            },
            endedByTheCrash, testing::Not(testing::HasSubstr("the display went away")));
    }
    // Before an end is set a window's making is not guarded.
    EXPECT_EXIT(
        {
            TestDisplay display(formNamed(":N"));
            guardWindowMaking();
            display.connect();
            display.ends();
            crash();
        },
        endedByTheCrash, testing::_);
}
#endif
