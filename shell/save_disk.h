// save_disk.h -- the save's files on disk: its path and folder, a failure of one file and its
// cause in the player's words, whole new files, the scratch names they are written under, and
// renaming one whole over the old.
//
// Every file the save writes (the temporary save, the backups) is created new: never an existing
// file and never through a link, so a link planted at one of its names cannot redirect a write.
// save.txt itself is only ever replaced by renaming a whole new file over it.
#pragma once

#include <string>

extern const char* SAVE_FILE;  // "save.txt"; the self-test points it elsewhere and back

// The folder that holds SAVE_FILE: "." for a plain file name.
std::string saveFolder();

// At the start of play: says in the chat at once when the save's folder cannot be written, so
// that nothing can be saved (rather than at the first autosave, a minute in); true when it said so.
bool warnIfCannotSave();

// A failure of one file: the system's error number and the file it concerns.
struct FileError {
    int err = 0;
    std::string path;
    bool reading = false;  // the file could not be read, rather than written
    explicit operator bool() const { return err != 0; }
};

// The failure of path: err, or EIO when the system gave no number.
FileError fileFailure(int err, const std::string& path, bool reading = false);

// Creates path as a new file and writes text into it, through to the disk. A file that was
// started but not finished is removed again.
FileError writeNewFile(const std::string& path, const std::string& text);

// Clears the way for a new scratch file: a leftover of an interrupted save, or a link planted
// there, is removed (a link, never what it points to). A folder is left alone and reported.
FileError clearScratch(const std::string& path);

// Writes text to scratch and renames it to path: path is either all old or all new.
FileError replaceWhole(const std::string& scratch, const std::string& path, const std::string& text);

// The last part of a path: the file's own name.
std::string fileNameOf(const std::string& path);

// Why a file could not be written or read, in the player's words.
std::string causeOf(const FileError& e);

// A plain file stands at path.
bool isSaveFile(const std::string& path);
