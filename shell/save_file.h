// save_file.h -- the save file: the whole progress of a game in one plain-text file of keyword
// lines (skills, the player's cell and meters, the day clock, every quest counter, the tutorial
// step, the settings, and every possession by name).
//
// saveGame writes a new temporary file beside SAVE_FILE and renames it over the old one only when
// every byte reached the disk, so a failed save never damages the last good one. loadGame reads
// SAVE_FILE once at start-up; a file it cannot use whole (foreign, damaged, naming items that no
// longer exist, more than the bag holds, going on past its end) is first copied to a backup
// ("save.txt.bak", then "save.txt.bak.1" up to "save.txt.bak.9", each written under a scratch
// name and renamed; a file that a backup already holds byte for byte is not copied again), and
// nothing is saved over it before that copy exists. Items are stored by
// name, so saves survive content changes. The last line of every save is "end": a file without
// it was cut short (or is older than the mark) and loads as far as it goes, with a backup; in a
// file with it, the shapes that only versions older than the mark wrote are damage.
//
// The lines both sides know are shell/save_lines.h; the writer is shell/save_write.cpp, the
// reader shell/save_read.cpp, what a read says shell/save_report.cpp, the files on disk
// shell/save_disk.h and the backups shell/save_backups.h.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "shell/save_disk.h"

extern bool saveWarned;  // a failed save has been reported and no save has worked since

// Writes the game to SAVE_FILE, replacing it: true when it was written. A failure leaves the old
// file as it was, says one warning naming the cause in the chat (again only after a save has
// succeeded in between), and hands the cause back ("the disk is full").
bool saveGame(std::string* cause = nullptr);

// What a game is loaded for: play, which saves over the file later, or only to be shown (the
// capture modes), which never writes the save or anything beside it.
enum LoadPurpose : int { LOAD_FOR_PLAY, LOAD_TO_SHOW };

// Reads SAVE_FILE: true when it exists and begins with the magic word, or with a copy cut within
// it before a whole save (the game is then loaded), false otherwise with nothing changed. Says in the chat what it
// could not use, where the backup went (for play only), and when a folder stands where the save belongs.
bool loadGame(LoadPurpose purpose = LOAD_FOR_PLAY);

// What a read could not take as it was written. A report that is not whole means the save is
// copied before it is first saved over.
struct LoadReport {
    int skipped = 0;          // item lines naming what no longer exists, or no item at all
    int damaged = 0;          // lines the writer could not have written: a field that is no number (or too
                              // large a one), more or fewer fields, a number written otherwise, a value
                              // brought into its range, a keyword the game does not know, a coins or
                              // essence line under another name, gear that cannot be worn, an empty stack;
                              // in a file with the end mark also a shape of a line that only versions
                              // older than the mark wrote, and a repeated bag stack
    int missing = 0;          // plain lines every save holds that this one lacks
    int displaced = 0;        // worn items that shared a slot and went to the bag or bank
    int overflow = 0;         // bag lines past the bag's places, moved to the bank
    bool cut = false;         // the end mark is missing: the file may have lost its last lines
    int afterEnd = 0;         // the first line that was not read: past the end mark, or a second save
    bool secondSave = false;  // that line is a second magic line
    int wholeAfterCut = 0;    // the line where the whole copy that was read begins, after a cut one
    bool whole() const {
        return skipped + damaged + missing + displaced + overflow == 0 && !cut && afterEnd == 0 && wholeAfterCut == 0;
    }
};

// The same over streams, for tests and tools. readSave says in the chat what it skipped,
// displaced, moved to the bank or found damaged (naming the damaged lines) or missing, that the
// save may be incomplete or goes on past its end, and why the player wakes elsewhere than the save
// left him, but keeps no backup. A line feed, a carriage return and the pair of them each end a
// line; a UTF-8 byte-order mark before the first is skipped; reading stops at the end mark and at
// a second magic line, and a save cut short there (or within its first line) by a whole one after
// it gives way to that one.
void writeSave(std::ostream& out);
bool readSave(std::istream& in, LoadReport& report);
bool readSave(std::istream& in, int* skipped = nullptr);

// Forgets the failed-save warning and any backup still owed: the start of a game.
void resetSaveFile();
