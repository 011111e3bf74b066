// save_lock.h -- one game at a time in a folder. A game that will write the save holds an
// advisory lock on a file beside it ("save.txt.lock"); a second game started there finds it
// held and does not play, so two games never save over each other's progress or collide on
// the save's temporary file. The system drops the lock when the process ends, however it
// ends, so a crashed or killed game never blocks the next start.
#pragma once

enum SaveLockResult : int {
    SAVE_LOCK_TAKEN,      // this game holds the lock
    SAVE_LOCK_HELD,       // another game running in this folder holds it
    SAVE_LOCK_NONE,       // no lock could be made (a folder that cannot be written): play on
};

// Takes the lock beside SAVE_FILE.
int lockSaveFolder();

// Gives the lock up and removes its file (nothing when it is not held).
void unlockSaveFolder();
