// save_backups.h -- copies of a save the game could not use whole, made before anything can
// write over it: "save.txt.bak", or the first free of "save.txt.bak.1" to "save.txt.bak.9". An
// existing backup is never written over; with all ten names taken the oldest copy gives way to
// the new one. A file that a backup holds byte for byte already is not copied again.
#pragma once

#include <string>

#include "shell/save_disk.h"

// The save whose copy is still owed (it could not be made at load), or empty. No save replaces
// that file until its copy exists.
extern std::string backupOwed;

// The scratch name a copy of save is written under before it takes a backup name.
std::string backupScratch(const std::string& save);

// Keeps the save file as it is on disk now under a backup name: the name used, or the failure.
// Where a backup holds the same bytes already, that one is the copy.
FileError makeBackup(std::string& name);

// Keeps a copy of bytes (the save file as it was read), which was not used whole, and tells the
// player where it is ("<kept> <name>."), or that none could be made ("<notKept> (<cause>), so
// ..."). When no copy can be made the save is not written over until one can.
void keepCopy(const std::string& bytes, const std::string& kept, const std::string& notKept);
