// preload_hooks.c -- preloaded into the game (LD_PRELOAD) by the end-to-end tests, to reach
// moments that no test can hit from outside:
//   UMB_SIGNAL_AT_LOAD=TERM, INT or HUP: the game sends itself that signal while it is being
//     loaded, after the loader's first call into the program and before the program's own
//     static start-up and main run;
//   UMB_STOP_AFTER=PATTERN: the game stops itself (SIGSTOP) once the first file whose name
//     matches PATTERN (as the shell matches it) has been written through to the disk, so that a
//     test can act at that moment before it lets the game go on (SIGCONT);
//   UMB_STOP_AT_DISPLAY_WRITE=N: the game stops itself just before its Nth write to its display
//     (a socket whose other end is an X server's), so that a test can end the display there: the
//     write then finds it gone;
//   UMB_STOP_AT_GL_REPLY=N: the game stops itself just before its Nth wait for a reply that the
//     system's GL library asks of the display through the X protocol library (xcb_wait_for_reply;
//     Xlib waits through another call), so that a test can end the display while the GL library
//     waits on it;
//   UMB_CRASH_AT_GL_REPLY=N, UMB_CRASH_AT_DISPLAY_WRITE=N: the game crashes (SIGSEGV, from a read
//     where no memory may be read, as the GL library's crash) just before that wait or write,
//     after the stop when the stop's variable names the same moment.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fnmatch.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

__attribute__((constructor)) static void signalAtLoad(void) {
    const char* name = getenv("UMB_SIGNAL_AT_LOAD");
    if (!name) return;
    int sig = strcmp(name, "INT") == 0 ? SIGINT : strcmp(name, "HUP") == 0 ? SIGHUP : SIGTERM;
    raise(sig);
}

// The name of the file open as fd, without its folder; false when it has none.
static int fileName(int fd, char* name, size_t size) {
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    const char* base = strrchr(path, '/');
    snprintf(name, size, "%s", base ? base + 1 : path);
    return 1;
}

int fsync(int fd) {
    static int (*realFsync)(int) = NULL;
    static int stopped = 0;
    if (!realFsync) *(void**)&realFsync = dlsym(RTLD_NEXT, "fsync");
    int rc = realFsync(fd);
    int err = errno;  // the caller reads why a sync failed
    const char* pattern = getenv("UMB_STOP_AFTER");
    char name[4096];
    if (pattern && !stopped && fileName(fd, name, sizeof name) && fnmatch(pattern, name, 0) == 0) {
        stopped = 1;
        raise(SIGSTOP);
    }
    errno = err;
    return rc;
}

// Whether the variable names the number n.
static int namesCount(const char* variable, long n) {
    const char* at = getenv(variable);
    return at && atol(at) == n;
}

// A crash: a read of a page without access, a fault the kernel tells of as any crash's.
static void crash(void) {
    void* page = mmap(NULL, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED) printf("%d", *(volatile int*)page);
    abort();
}

// At the count's next moment: stops the game when the stop's variable names it, and then crashes
// it when the crash's variable does.
static void atCount(const char* stop, const char* crashAt, long* count) {
    ++*count;
    if (namesCount(stop, *count)) raise(SIGSTOP);
    if (namesCount(crashAt, *count)) crash();
}

// Whether fd is a connection to an X server: a local socket under the X servers' socket folder.
static int toDisplay(int fd) {
    struct sockaddr_un peer;
    socklen_t size = sizeof peer;
    memset(&peer, 0, sizeof peer);
    if (getpeername(fd, (struct sockaddr*)&peer, &size) != 0 || peer.sun_family != AF_UNIX) return 0;
    const char* path = peer.sun_path[0] ? peer.sun_path : peer.sun_path + 1;  // or an abstract name
    return strstr(path, "/.X11-unix/X") != NULL;
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    static ssize_t (*realWritev)(int, const struct iovec*, int) = NULL;
    static long writes = 0;
    if (!realWritev) *(void**)&realWritev = dlsym(RTLD_NEXT, "writev");
    if ((getenv("UMB_STOP_AT_DISPLAY_WRITE") || getenv("UMB_CRASH_AT_DISPLAY_WRITE")) && toDisplay(fd))
        atCount("UMB_STOP_AT_DISPLAY_WRITE", "UMB_CRASH_AT_DISPLAY_WRITE", &writes);
    return realWritev(fd, parts, count);
}

void* xcb_wait_for_reply(void* connection, unsigned int request, void** error) {
    static void* (*realWait)(void*, unsigned int, void**) = NULL;
    static long waits = 0;
    if (!realWait) *(void**)&realWait = dlsym(RTLD_NEXT, "xcb_wait_for_reply");
    atCount("UMB_STOP_AT_GL_REPLY", "UMB_CRASH_AT_GL_REPLY", &waits);
    return realWait(connection, request, error);
}
