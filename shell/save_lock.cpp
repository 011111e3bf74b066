// save_lock.cpp -- the lock on the save's folder, held while a game may write the save.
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

void (*saveFolderOpened)() = nullptr;

static int lockFd = -1;

#if defined(_WIN32)

static std::string lockPath;

// A file opened without sharing can be neither opened again nor deleted until its holder closes
// it or ends; a folder or anything else at its name counts as held.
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
    _unlink(lockPath.c_str());  // no one else can have opened it meanwhile
    lockFd = -1;
}

#else

// Whether fd is still the folder at path: one renamed away and replaced between the open and
// the lock would keep no one out of the folder the saves go to.
static bool stillAt(int fd, const std::string& path) {
    struct stat open = {}, named = {};
    return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int lockSaveFolder() {
    if (lockFd >= 0) return SAVE_LOCK_TAKEN;
    std::string folder = saveFolder();
    for (int tries = 0; tries < 8; tries++) {
        // Reading a folder needs no right to write in it: a read-only folder is locked as well.
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return SAVE_LOCK_NONE;
        if (saveFolderOpened) saveFolderOpened();
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int err = errno;
            ::close(fd);
            return err == EWOULDBLOCK ? SAVE_LOCK_HELD : SAVE_LOCK_NONE;
        }
        if (stillAt(fd, folder)) {
            lockFd = fd;
            return SAVE_LOCK_TAKEN;
        }
        ::close(fd);  // another folder stands there now: lock that one
    }
    return SAVE_LOCK_NONE;
}

void unlockSaveFolder() {
    if (lockFd < 0) return;
    ::close(lockFd);
    lockFd = -1;
}

#endif
