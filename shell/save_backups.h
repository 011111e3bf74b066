// save_backups.h -- copies of a save the game could not use whole, made before anything can
// write over it: "save.txt.bak", or the first free of "save.txt.bak.1" to "save.txt.bak.9". An
// existing backup is never written over; with all ten names taken the oldest copy gives way to
// the new one. A file that a backup holds byte for byte already is not copied again.
#pragma once

#include <string>

#include "shell/save_disk.h"

// The copy a save is owed: SAVE_FILE as it stands could not be read whole (or only shown), and no
// save replaces it until its copy exists. oweCopy marks SAVE_FILE so, forgetOwedCopy drops the
// mark: a new game, or a new load.
void oweCopy();
void forgetOwedCopy();

// Before a save replaces SAVE_FILE: the copy owed to it is made (and the chat says where it went),
// or it is not owed, or the file is gone and there is nothing to keep. The failure when the copy
// could not be made; it is still owed then.
FileError keepOwedCopy();

// The scratch name a copy of save is written under before it takes a backup name.
std::string backupScratch(const std::string& save);

// Keeps a copy of bytes (the save file as it was read), which was not used whole, and tells the
// player where it is ("<kept> <name>."), or that none could be made ("<notKept> (<cause>), so
// ..."). When no copy can be made the save is not written over until one can.
void keepCopy(const std::string& bytes, const std::string& kept, const std::string& notKept);
