// run_game.h -- the program: the command line dispatched into play or a developer mode.
#pragma once

// The CaptureMode a LaunchMode runs, CAPTURE_NONE for the others.
int captureModeOf(int launchMode);

// The whole program: connects the layers, builds the game and runs the mode the command line
// asks for; returns the process exit code.
int runGame(int argc, const char* const* argv);
