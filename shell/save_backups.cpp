// save_backups.cpp -- the backup copies of a save: their names, the one to give way when all are
// taken, and a copy named only once it is whole.
#include "shell/save_backups.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "content/content_lines.h"
#include "core/chat.h"
#include "core/palette.h"

namespace fs = std::filesystem;

constexpr int BACKUP_NAMES = 10;

// The save whose copy is still owed, or empty. Kept by name: a save that points elsewhere (the
// self-test's) owes nothing for it.
static std::string owedFor;

void oweCopy() { owedFor = SAVE_FILE; }

void forgetOwedCopy() { owedFor.clear(); }

static std::string backupName(const std::string& save, int i) {
    return save + ".bak" + (i > 0 ? "." + std::to_string(i) : std::string());
}

std::string backupScratch(const std::string& save) { return save + ".bak.tmp"; }

// Gives the scratch file the name of a backup, unless that name is taken (by anything, a link
// or a folder too): 0, EEXIST, or the system's error number.
static int nameBackup(const std::string& scratch, const std::string& name) {
#if defined(_WIN32)
    if (std::rename(scratch.c_str(), name.c_str()) == 0) return 0;  // never replaces a file here
    std::error_code ec;
    return fs::exists(fs::symlink_status(name, ec)) ? EEXIST : errno;
#else
    // A second name for the scratch file, made only where no name stands, then the scratch
    // name dropped.
    if (::link(scratch.c_str(), name.c_str()) == 0) {
        ::unlink(scratch.c_str());
        return 0;
    }
    int err = errno;
    if (err != EPERM && err != ENOTSUP && err != EOPNOTSUPP) return err;
    // A file system without hard links: the name is looked at first (the lock keeps other
    // games out of the folder meanwhile).
    struct stat st;
    if (::lstat(name.c_str(), &st) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::rename(scratch.c_str(), name.c_str()) == 0 ? 0 : errno;
#endif
}

// The oldest backup that is a plain file, or empty.
static std::string oldestBackup(const std::string& save) {
    std::error_code ec;
    fs::file_time_type oldest = fs::file_time_type::max();
    std::string name;
    for (int i = 0; i < BACKUP_NAMES; i++) {
        std::string n = backupName(save, i);
        if (!fs::is_regular_file(fs::symlink_status(n, ec))) continue;
        fs::file_time_type t = fs::last_write_time(n, ec);
        if (!ec && t < oldest) {
            oldest = t;
            name = n;
        }
    }
    return name;
}

// The backup that already holds exactly these bytes, or empty: a start that ended after its copy
// and before its first save meets the same file again at the next start.
static std::string sameBackup(const std::string& save, const std::string& bytes) {
    for (int i = 0; i < BACKUP_NAMES; i++) {
        std::string n = backupName(save, i), held;
        std::error_code ec;
        if (!fs::is_regular_file(fs::symlink_status(n, ec)) || fs::file_size(n, ec) != bytes.size() || ec) continue;
        if (readWholeFile(n, held) == 0 && held == bytes) return n;
    }
    return {};
}

// Keeps bytes (the save file as it was read) under a backup name; the name used, or the
// failure. Where a backup holds the same bytes already, that one is the copy. A new copy is
// written whole under a scratch name first, so that no backup name ever holds a part of a copy.
static FileError makeBackup(const std::string& bytes, std::string& name) {
    std::string save = SAVE_FILE, scratch = backupScratch(save);
    name = sameBackup(save, bytes);
    if (!name.empty()) return {};
    if (FileError e = clearScratch(scratch)) return e;
    if (FileError e = writeNewFile(scratch, bytes)) return e;
    for (int i = 0; i < BACKUP_NAMES; i++) {
        name = backupName(save, i);
        int err = nameBackup(scratch, name);
        if (err == 0) return {};
        if (err != EEXIST) {
            std::remove(scratch.c_str());
            return fileFailure(err, name);
        }
    }
    // Every name is taken: the oldest copy that is a plain file makes room.
    name = oldestBackup(save);
    std::error_code ec;
    if (!name.empty()) fs::rename(scratch, name, ec);
    if (!name.empty() && !ec) return {};
    std::remove(scratch.c_str());
    return name.empty() ? fileFailure(EEXIST, backupName(save, 0)) : fileFailure(ec.value(), name);
}

FileError keepOwedCopy() {
    std::string save = SAVE_FILE;
    if (owedFor != save) return {};
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(save, ec))) {  // gone: nothing to keep
        owedFor.clear();
        return {};
    }
    std::string bytes, name;
    if (int err = readWholeFile(save, bytes)) return fileFailure(err, save, true);
    if (FileError e = makeBackup(bytes, name)) return e;
    owedFor.clear();
    say("A copy of the save as it was is kept as " + name + ".", RED_TEXT);
    return {};
}

void keepCopy(const std::string& bytes, const std::string& kept, const std::string& notKept) {
    std::string name;
    if (FileError e = makeBackup(bytes, name)) {
        oweCopy();
        say(notKept + " (" + causeOf(e) + "), so the game will not save over it until one can.", RED_TEXT);
        return;
    }
    owedFor.clear();
    say(kept + " " + name + ".", RED_TEXT);
}
