// save_file.h -- the save file: the whole progress of a game in one plain-text file of keyword
// lines (skills, the player's cell and meters, the day clock, every quest counter, the tutorial
// step, the settings, and every possession by name).
//
// saveGame writes a temporary file beside SAVE_FILE and renames it over the old one only when
// every byte reached the disk, so a failed save never damages the last good one. loadGame reads
// SAVE_FILE once at start-up; a file it cannot use is kept as SAVE_FILE + ".bak" before the new
// game's first save can replace it. Items are stored by name, so saves survive content changes.
#pragma once

#include <istream>
#include <ostream>
#include <string>

extern const char* SAVE_FILE;  // "save.txt"; the self-test points it elsewhere and back
extern bool saveWarned;        // a failed save has been reported and no save has worked since

// Writes the game to SAVE_FILE, replacing it. A failure leaves the old file as it was and says
// one warning in the chat (again only after a save has succeeded in between).
void saveGame();

// Reads SAVE_FILE: true when it exists and begins with the magic word (the game is then
// loaded), false otherwise with nothing changed.
bool loadGame();

// The same over streams, for tests and tools. readSave reports skipped item lines in the chat
// (and their number through skipped) but keeps no backup.
void writeSave(std::ostream& out);
bool readSave(std::istream& in, int* skipped = nullptr);

// Save letters of the item kinds: "WAFJPCER"[kind], and back (-1 for any other letter).
char kindChar(int kind);
int kindOf(char letter);

// The first definition of a kind with exactly this name; coins and essence are 0 for any name.
int idByName(int kind, const std::string& name);
