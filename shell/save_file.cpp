// save_file.cpp -- saving the game and loading it, keeping the player's progress safe while doing
// so: a save is written whole beside the old one and renamed over it, and a file the game could
// not use whole is copied before anything writes over it.
#include "shell/save_file.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "content/content_lines.h"
#include "core/chat.h"
#include "core/palette.h"
#include "shell/save_backups.h"
#include "shell/save_disk.h"

namespace fs = std::filesystem;

bool saveWarned = false;

void resetSaveFile() {
    saveWarned = false;
    forgetOwedCopy();
}

static bool saveFailed(const std::string& why, std::string* cause) {
    if (cause) *cause = why;
    if (saveWarned) return false;
    saveWarned = true;
    std::string text = "The game could not be saved: " + why + ".";
    text += isSaveFile(SAVE_FILE) ? " Your last save is unchanged." : " There is no earlier save to fall back on.";
    say(text, RED_TEXT);
    return false;
}

bool saveGame(std::string* cause) {
    std::string path = SAVE_FILE;
    if (FileError e = keepOwedCopy())
        return saveFailed("a copy of the old save has to be kept first, and it could not be made (" + causeOf(e) + ")",
                          cause);
    std::ostringstream text;
    writeSave(text);
    if (FileError e = replaceWhole(path + ".tmp", path, text.str())) return saveFailed(causeOf(e), cause);
    saveWarned = false;
    return true;
}

bool loadGame(LoadPurpose purpose) {
    std::string path = SAVE_FILE;
    // Only a game that will save over the file keeps a copy of it; one that only shows the game
    // writes nothing beside it (and owes the copy, should it ever save).
    bool keeps = purpose == LOAD_FOR_PLAY;
    forgetOwedCopy();
    // A copy whose scratch name a kill left beside its backup name: the copy is whole under that
    // name (or, cut short, not yet made, and the save it copies is still as it was).
    if (keeps) clearScratch(backupScratch(path));
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (fs::is_directory(st)) {
        // Nothing could ever be saved: say so now, not at the first autosave.
        say("A folder named " + fileNameOf(path) +
                " stands where the game keeps its save, so your progress cannot be saved. Move or rename "
                "that folder to save.",
            RED_TEXT);
        return false;
    }
    if (!fs::is_regular_file(st)) return false;  // no save yet
    std::string bytes;
    if (int err = readWholeFile(path, bytes)) {
        oweCopy();  // it may hold a game: nothing is written over it unread
        say("Your save file could not be read (" + causeOf(fileFailure(err, path, true)) +
                "), so a new game begins. The game will not save over it until it can keep a copy of it.",
            RED_TEXT);
        return false;
    }
    if (bytes.empty()) {  // it holds nothing to keep, but the player should know why all is new
        say("Your save file is empty, so a new game begins.", RED_TEXT);
        return false;
    }
    std::istringstream in(bytes);
    LoadReport report;
    if (!readSave(in, report)) {
        if (keeps) {
            keepCopy(bytes, "Your save file could not be read, so a new game begins. It was kept as",
                     "Your save file could not be read, so a new game begins. No copy of it could be made");
        } else {
            oweCopy();
            say("Your save file could not be read, so a new game begins.", RED_TEXT);
        }
        return false;
    }
    if (!report.whole()) {
        if (keeps)
            keepCopy(bytes, "A copy of the save as it was is kept as", "No copy of the save as it was could be made");
        else oweCopy();
    }
    return true;
}
