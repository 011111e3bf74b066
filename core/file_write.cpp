// file_write.cpp -- whole-file writes that check every call and leave nothing cut behind.
#include "core/file_write.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

// On Windows, _write takes an unsigned count, so the size is cast down.
static long systemWrite(int fd, const void* data, size_t size) {
#if defined(_WIN32)
    return _write(fd, data, (unsigned)size);
#else
    return (long)::write(fd, data, size);
#endif
}

// writeWholeFile writes through this pointer, which starts out pointing at systemWrite.
long (*fileWriteBytes)(int fd, const void* data, size_t size) = systemWrite;

static int openForWrite(const std::string& path, FileWriteMode mode) {
#if defined(_WIN32)
    int how = mode == FILE_CREATE_NEW ? _O_CREAT | _O_EXCL : _O_CREAT | _O_TRUNC;
    return _open(path.c_str(), _O_WRONLY | _O_BINARY | how, _S_IREAD | _S_IWRITE);
#else
    // Creating new fails if the path already exists (O_EXCL) or its last part is a symbolic link
    // (O_NOFOLLOW). The other mode empties an existing file.
    int how = mode == FILE_CREATE_NEW ? O_CREAT | O_EXCL | O_NOFOLLOW : O_CREAT | O_TRUNC;
    return ::open(path.c_str(), O_WRONLY | O_CLOEXEC | how, 0644);
#endif
}

// Through to the disk. A file that cannot be synced at all (a device) has nothing to lose.
static int syncFile(int fd) {
#if defined(_WIN32)
    return _commit(fd) == 0 ? 0 : errno;
#else
    // A file whose descriptor does not support syncing (EINVAL or ENOTSUP) counts as synced.
    if (fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP) return 0;
    return errno;
#endif
}

int writeWholeFile(const std::string& path, const std::string& bytes, FileWriteMode mode) {
    int fd = openForWrite(path, mode);
    // Falls back to EIO when errno is 0, so any failure returns a nonzero code. An existing file
    // that a create-new open refused is returned from here, before the removal below, so it is
    // left untouched.
    if (fd < 0) return errno ? errno : EIO;
    int err = 0;
    // Writes may take fewer bytes than offered; the loop sends the rest from done until every byte
    // is written.
    for (size_t done = 0; done < bytes.size();) {
        long n = fileWriteBytes(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? (errno ? errno : EIO) : ENOSPC;  // a write that takes nothing has no room left
            break;
        }
        done += (size_t)n;
    }
    // Syncs only after a full write. The descriptor is closed in every case, and a close error is
    // kept only if nothing failed earlier, so the first error is the one returned.
    if (!err) err = syncFile(fd);
#if defined(_WIN32)
    if (_close(fd) != 0 && !err) err = errno;
#else
    if (::close(fd) != 0 && !err) err = errno ? errno : EIO;
#endif
    // On any failure, including a failed sync or close, the partly written file is removed.
    if (err) std::remove(path.c_str());
    return err;
}

int writePng(Image image, const std::string& path) {
    int size = 0;
    unsigned char* png = ExportImageToMemory(image, ".png", &size);
    // A failed or empty export returns EIO before any file is opened.
    if (!png || size <= 0) {
        MemFree(png);
        return EIO;
    }
    // The bytes are copied out so the library's buffer can be freed before the write.
    std::string bytes((const char*)png, (size_t)size);
    MemFree(png);
    return writeWholeFile(path, bytes);
}

std::string writeFailureText(int err, const std::string& path) {
    // Only the last part of the path is named in the message.
    std::string name = std::filesystem::path(path).filename().string();
    switch (err) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "the disk is full";
        case EACCES:
        case EPERM:
        case EROFS: return "the game has no permission to write in its folder";
        case EISDIR:
        case EEXIST: return "a folder named " + name + " is in the way";
        case ENOTDIR:
        case ENOENT: return "its folder cannot be found";
        default: {
            std::string why = std::strerror(err);
            // The first letter is lowercased so the system's text reads like the fixed messages
            // above, which all begin in lower case.
            if (!why.empty()) why[0] = (char)std::tolower((unsigned char)why[0]);
            return why;
        }
    }
}
