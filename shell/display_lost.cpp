// display_lost.cpp -- the program's end when its display goes away. Xlib tells of a lost
// connection through its I/O error handler, which must not return (Xlib would end the program
// itself): the handler runs what a close does and ends the program with its status. It runs on
// the thread that made the call that found the connection gone, the main thread, between two
// frames, while the window opens or in its closing, with the game's state whole.
//
// The GL library speaks to the display without Xlib too, and while a window is being made a
// reply it waits for from a server that has gone can crash it before Xlib hears of the loss. The
// guard round the window's making ends such a crash with the status fixed beforehand; it knows
// the display's connection as a socket the window's making opened (none of those open when the
// guard began) whose other end is the display's server, since it may not ask Xlib (nor could
// before the connection is made), and only reads and writes what a signal handler may.
#include "shell/display_lost.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#if defined(__unix__) && !defined(__APPLE__)
#include <X11/Xlib.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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
bool endSet = false;
int guardStatus = 1;
char guardMessage[512];
size_t guardLength = 0;
// The file numbers open when the guard began, sorted: not the window's making's. Where the system's
// list of them could not be read then, only the numbers below scanned were tried, and only those
// are known.
std::vector<int> openBefore;
bool openBeforeWhole = false;
// Where the system's list of open files cannot be read (no /proc, or no file number left to read
// it with), the numbers below the open-file limit are tried instead, up to a bound: the limit may
// be 2^20 or more.
constexpr int MOST_SCANNED = 1 << 16;
int scanned = 0;
struct sigaction beforeGuard;

// One record of the list getdents64 reads, as the kernel lays it out; only the length and the name
// are read, from the bytes.
struct DirectoryRecord {
    uint64_t inode;
    int64_t next;
    unsigned short length;
    unsigned char type;
    char name[1];
};
static_assert(offsetof(DirectoryRecord, length) == 16 && offsetof(DirectoryRecord, name) == 19);

// Runs each(fd) for every file number open now, however high, but the one the list is read with:
// from /proc/self/fd (returning true), or where that cannot be read by trying the numbers below
// scanned (returning false; a list that failed part-way is completed so, some numbers coming
// twice). Only calls a signal handler may make.
template <typename Each>
bool forEachOpenFile(Each each) {
#if defined(__linux__) && defined(SYS_getdents64)
    int list = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (list >= 0) {
        alignas(8) char records[4096];
        long got;
        while ((got = syscall(SYS_getdents64, list, records, sizeof records)) > 0) {
            unsigned short length = 0;
            for (long at = 0; at + (long)offsetof(DirectoryRecord, name) < got; at += length) {
                std::memcpy(&length, records + at + offsetof(DirectoryRecord, length), sizeof length);
                if (length == 0) break;
                const char* name = records + at + offsetof(DirectoryRecord, name);
                int fd = 0;
                bool number = name[0] != '\0';  // "." and ".." are no numbers
                for (const char* c = name; *c != '\0' && number; c++) {
                    number = *c >= '0' && *c <= '9' && fd <= (INT_MAX - 9) / 10;
                    if (number) fd = fd * 10 + (*c - '0');
                }
                if (number && fd != list) each(fd);
            }
        }
        close(list);
        if (got == 0) return true;
    }
#endif
    for (int fd = 0; fd < scanned; fd++)
        if (fcntl(fd, F_GETFD) != -1) each(fd);
    return false;
}

// Whether the file number was opened after the guard began (as far as that is known).
bool openedSinceTheGuard(int fd) {
    if (!openBeforeWhole && fd >= scanned) return false;
    return !std::binary_search(openBefore.data(), openBefore.data() + openBefore.size(), fd);
}

// The address of the display's server, read from DISPLAY as the X library reads it, before the
// window is made: the handler may not read the environment.
struct DisplayServer {
    char path[sizeof(sockaddr_un{}.sun_path)];  // its local socket, a path or an abstract name
    size_t pathLength = 0;                      // 0: none
    int port = -1;                              // its TCP port, -1: none
};
DisplayServer server;

// DISPLAY is "[protocol/][host]:number[.screen]", served on the local socket "/tmp/.X11-unix/X"
// and the number or on TCP port 6000 and the number, or the path of the server's socket itself
// (the screen's number after a dot when the path with it is no file).
DisplayServer serverNamed(const char* display) {
    DisplayServer s;
    if (display == nullptr) return s;
    std::string path;
    if (display[0] == '/') {
        path = display;
        struct stat file;
        size_t dot = path.rfind('.');
        if (stat(path.c_str(), &file) != 0 && dot != std::string::npos && dot + 1 < path.size() &&
            path.find_first_not_of("0123456789", dot + 1) == std::string::npos)
            path.resize(dot);
    } else {
        const char* colon = std::strrchr(display, ':');
        if (colon == nullptr || !std::isdigit((unsigned char)colon[1])) return s;
        char* end = nullptr;
        long number = std::strtol(colon + 1, &end, 10);
        if ((*end != '\0' && *end != '.') || number > 65535 - 6000) return s;
        path = "/tmp/.X11-unix/X" + std::to_string(number);
        s.port = 6000 + (int)number;
    }
    if (path.size() > sizeof s.path) return s;
    std::memcpy(s.path, path.data(), path.size());
    s.pathLength = path.size();
    return s;
}

// Whether a socket whose other end has the address peer is a connection to the display's server:
// its local socket by the whole name, or its TCP port (on the host the X library has just
// connected to, the socket being one the window's making opened).
bool toTheDisplay(const sockaddr_storage& peer, socklen_t length) {
    if (peer.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port) == server.port;
    if (peer.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port) == server.port;
    if (peer.ss_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path)) return false;
    const char* name = reinterpret_cast<const sockaddr_un&>(peer).sun_path;
    size_t size = length - offsetof(sockaddr_un, sun_path);
    if (name[0] == '\0') {  // an abstract name: the bytes after the first, all of them
        name++;
        size--;
    } else {
        size = strnlen(name, size);
    }
    return size > 0 && size == server.pathLength && std::memcmp(name, server.path, size) == 0;
}

// Whether the display's connection, the one the window's making opened, has been closed by its
// server. Only that connection counts: another socket or pipe of the program's whose other end
// has closed (a standard input a launcher left, another connection to the display's server or to
// its port on another host) was open before the window's making and is not it; before the
// connection is made there is none. Only calls a signal handler may make.
bool displayClosed() {
#ifdef POLLRDHUP
    const short closed = POLLHUP | POLLRDHUP;
#else
    const short closed = POLLHUP;
#endif
    bool found = false;
    forEachOpenFile([&](int fd) {
        if (found || !openedSinceTheGuard(fd)) return;
        sockaddr_storage peer;
        socklen_t length = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || !toTheDisplay(peer, length)) return;
        pollfd p = {fd, closed, 0};
        found = poll(&p, 1, 0) == 1 && (p.revents & closed);
    });
    return found;
}

void onCrash(int sig, siginfo_t* info, void*) {
    // A fault the kernel tells of; SIGSEGV sent by kill, raise or sigqueue comes with a code of 0
    // or below and is never the GL library's crash.
    bool sent = info == nullptr || info->si_code <= 0;
    if (guarding && !sent && displayClosed()) {
        if (guardLength > 0) (void)!write(STDERR_FILENO, guardMessage, guardLength);
        _exit(guardStatus);
    }
    // Not the display: the crash it is, under the handling it had before. A fault comes again
    // as the instruction runs again; a signal sent from outside is sent anew.
    sigaction(sig, &beforeGuard, nullptr);
    if (sent) raise(sig);
}

}  // namespace

void setWindowMakingEnd(int status, const char* message) {
    guardStatus = status;
    guardLength = std::strlen(message);
    if (guardLength >= sizeof guardMessage) guardLength = sizeof guardMessage - 1;
    std::memcpy(guardMessage, message, guardLength);
    endSet = true;
}

void guardWindowMaking() {
    if (guarding || !endSet) return;  // no end set yet: nothing is guarded
    server = serverNamed(std::getenv("DISPLAY"));
    long limit = sysconf(_SC_OPEN_MAX);
    scanned = limit > 0 && limit < MOST_SCANNED ? (int)limit : MOST_SCANNED;
    openBefore.clear();
    openBeforeWhole = forEachOpenFile([](int fd) { openBefore.push_back(fd); });
    std::sort(openBefore.begin(), openBefore.end());
    openBefore.erase(std::unique(openBefore.begin(), openBefore.end()), openBefore.end());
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
