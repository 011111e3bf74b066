// term_signals.h -- SIGTERM, SIGINT and SIGHUP (a shutdown, Ctrl+C in the terminal, a log-out)
// as a close request, caught from the first code of the program's own that runs, and the wake-up
// of a window that waits for its events: a minimised window's frame waits until the window gets
// one, and a signal is then acted on at once, not at the window's next event.
#pragma once

#include <csignal>

// The last termination signal caught (SIGTERM, SIGINT or SIGHUP), 0 while none came.
extern volatile std::sig_atomic_t termSignal;

// From now on SIGTERM, SIGINT and SIGHUP ask the game to close as the window's close button
// does: play saves and ends, the splash and the menu end, a capture mode ends without saving.
// The program installs them before anything else runs. SIGINT and SIGHUP stay ignored when
// they were at the start (a game run in the background by a script, or under nohup).
void catchTermSignals();

// The window was asked to close, or a termination signal came.
bool closeRequested();

// Gives the signals back to the system, for the modes that run without a window and never ask
// whether to close: a signal ends them as it ends any program. One that came meanwhile does so
// now.
void releaseTermSignals();

// While the window is open: every termination signal also wakes the window's wait for events
// (a helper thread does, as a signal handler may not), so that the frame that waits goes on to
// the close. Started when the window opens, stopped before it closes.
void startSignalWake();
void stopSignalWake();
