// save_lock.cpp -- the lock file beside the save, held while a game may write the save.
#include "shell/save_lock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#include <share.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

#include "shell/save_file.h"

static int lockFd = -1;
static std::string lockPath;

#if defined(_WIN32)

// A file opened without sharing cannot be opened again until its holder closes it or ends.
int lockSaveFolder() {
    if (lockFd >= 0) return SAVE_LOCK_TAKEN;
    std::string path = std::string(SAVE_FILE) + ".lock";
    int fd = -1;
    if (_sopen_s(&fd, path.c_str(), _O_RDWR | _O_CREAT | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE) != 0) {
        struct _stat st;
        return errno == EACCES && _stat(path.c_str(), &st) == 0 ? SAVE_LOCK_HELD : SAVE_LOCK_NONE;
    }
    lockFd = fd;
    lockPath = path;
    return SAVE_LOCK_TAKEN;
}

void unlockSaveFolder() {
    if (lockFd < 0) return;
    _close(lockFd);
    _unlink(lockPath.c_str());
    lockFd = -1;
}

#else

// Whether fd is still the file at path: the game that held the lock removes the file as it
// closes, and a lock on the removed file would keep no one out.
static bool stillAt(int fd, const std::string& path) {
    struct stat open = {}, named = {};
    return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int lockSaveFolder() {
    if (lockFd >= 0) return SAVE_LOCK_TAKEN;
    std::string path = std::string(SAVE_FILE) + ".lock";
    for (int tries = 0; tries < 8; tries++) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        // In a folder that cannot be written an existing lock file still tells of a game there.
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return SAVE_LOCK_NONE;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int err = errno;
            ::close(fd);
            return err == EWOULDBLOCK ? SAVE_LOCK_HELD : SAVE_LOCK_NONE;
        }
        if (stillAt(fd, path)) {
            lockFd = fd;
            lockPath = path;
            return SAVE_LOCK_TAKEN;
        }
        ::close(fd);  // the file went away under us: try the one that stands there now
    }
    return SAVE_LOCK_NONE;
}

void unlockSaveFolder() {
    if (lockFd < 0) return;
    // Removed while still held, so that whoever opened it meanwhile sees it gone and tries again.
    ::unlink(lockPath.c_str());
    ::close(lockFd);
    lockFd = -1;
}

#endif
