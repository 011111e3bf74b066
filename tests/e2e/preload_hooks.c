// preload_hooks.c -- preloaded into the game (LD_PRELOAD) by the end-to-end tests, to reach
// moments that no test can hit from outside:
//   UMB_SIGNAL_AT_LOAD=TERM, INT or HUP: the game sends itself that signal while it is being
//     loaded, after the loader's first call into the program and before the program's own
//     static start-up and main run;
//   UMB_STOP_AFTER=PATTERN: the game stops itself (SIGSTOP) once the first file whose name
//     matches PATTERN (as the shell matches it) has been written through to the disk, so that a
//     test can act at that moment before it lets the game go on (SIGCONT).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fnmatch.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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
