// save_lock.h -- one game at a time in a folder. A game that will write the save holds an
// advisory lock on the folder that holds it; a second game started there finds it held and does
// not play, so two games never save over each other's progress or collide on the save's
// temporary file. The lock is the folder's own, not a file's in it, so nothing planted at or
// removed from a name in the folder can take it away. The system drops the lock when the process
// ends, however it ends, so a crashed or killed game never blocks the next start.
#pragma once

enum SaveLockResult : int {
    SAVE_LOCK_TAKEN,  // this game holds the lock
    SAVE_LOCK_HELD,   // another game running in this folder holds it
    SAVE_LOCK_NONE,   // no lock could be had (a folder the game cannot open): play on
};

// Takes the lock on the folder of SAVE_FILE.
int lockSaveFolder();

// Gives the lock up (nothing when it is not held). Nothing in the folder is removed.
void unlockSaveFolder();

// Runs between opening the folder and locking it; null in the game. A test sets it to change the
// folder in between.
extern void (*saveFolderOpened)();
