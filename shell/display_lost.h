// display_lost.h -- a display that goes away (the X server ends, the session logs out) makes the
// window library end the program on the spot, with nothing saved. watchDisplay has the program
// end through lost instead, which does what a close does and gives the exit status.
#pragma once

// From now on (set before the window is made, so that a display gone while it opens is caught
// too): when the display's connection is lost, lost runs once and the program ends at once with
// the status it returns. A request written to a display that has gone fails (and is caught)
// instead of ending the program with SIGPIPE.
void watchDisplay(int (*lost)());

// While a window is being made the system's GL library may crash (SIGSEGV) on a display whose
// server ended in the middle of it, before the window library hears of the loss. From
// setWindowMakingEnd on, between guardWindowMaking and endWindowMakingGuard (set round the making
// of each window), such a crash, at a moment when the connection the window's making opened to
// the display (to the server DISPLAY names) has been closed by its server, ends the program at
// once with status, after writing message (may be empty) on the standard error output; it writes
// nothing else and runs nothing of the program, so it is only for a time when nothing is loaded.
// Any other crash stays the crash it is, also when a connection of the program's made before
// (another one to the display's server among them) has been closed, and a SIGSEGV sent from
// outside stays that signal.
void setWindowMakingEnd(int status, const char* message);
void guardWindowMaking();
void endWindowMakingGuard();
