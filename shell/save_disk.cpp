// save_disk.cpp -- the save's files on disk: new files written whole, scratch names cleared,
// whole files renamed over old ones, and the folder the save is kept in.
#include "shell/save_disk.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "core/chat.h"
#include "core/file_write.h"
#include "core/palette.h"

namespace fs = std::filesystem;

// A zero error number becomes EIO, so the result always tests true and a failure can never pass as
// a success.
FileError fileFailure(int err, const std::string& path, bool reading) {
    return FileError{err ? err : EIO, path, reading};
}

FileError writeNewFile(const std::string& path, const std::string& text) {
    int err = writeWholeFile(path, text, FILE_CREATE_NEW);
    return err ? fileFailure(err, path) : FileError{};
}

FileError clearScratch(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at a link itself, so a link at the scratch name is removed and its
    // target is left as it is; an error while looking counts as nothing there.
    fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return {};
    if (fs::is_directory(st)) return fileFailure(EISDIR, path);
    // If remove returns false with no error, the name was already gone, which counts as cleared.
    if (!fs::remove(path, ec) && ec) return fileFailure(ec.value(), path);
    return {};
}

FileError replaceWhole(const std::string& scratch, const std::string& path, const std::string& text) {
    if (FileError e = clearScratch(scratch)) return e;
    if (FileError e = writeNewFile(scratch, text)) return e;
    std::error_code ec;
    // The rename puts the whole new file at path in one step; on failure the scratch file is
    // removed and the failure is reported against path.
    fs::rename(scratch, path, ec);
    if (!ec) return {};
    std::remove(scratch.c_str());
    return fileFailure(ec.value(), path);
}

std::string fileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string causeOf(const FileError& e) {
    // Only a read refused for lack of permission gets its own words; every other failure, read or
    // write, is worded by writeFailureText.
    if (e.reading && (e.err == EACCES || e.err == EPERM))
        return "the game has no permission to read " + fileNameOf(e.path);
    return writeFailureText(e.err, e.path);
}

bool isSaveFile(const std::string& path) {
    std::error_code ec;
    // Unlike clearScratch, this check follows links, and any error while looking at path counts as
    // no save file.
    return fs::is_regular_file(path, ec);
}

const char* SAVE_FILE = "save.txt";

std::string saveFolder() {
    // A bare file name has an empty parent path, so "save.txt" gives ".".
    std::string folder = fs::path(SAVE_FILE).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool warnIfCannotSave() {
    std::string folder = saveFolder();
#if defined(_WIN32)
    bool writable = _access(folder.c_str(), 2) == 0;
#else
    // Making new files in the folder needs both write and search permission; AT_EACCESS checks
    // them for the effective user and group.
    bool writable = faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
#endif
    if (writable) return false;
    // errno is read at once, before any other call can change it.
    int err = errno;
    say("Your progress cannot be saved: " + causeOf(fileFailure(err, folder)) +
            ". Until it can, nothing you do in this game is kept when you quit.",
        RED_TEXT);
    return true;
}
