// main.cpp -- the program's entry point: the termination signals are caught first of all (a
// signal from the first moment the program's own code runs is a close request too; one while the
// system still loads the program ends it as any program), then everything happens in runGame.
#include "app/run_game.h"
#include "shell/term_signals.h"

#if defined(__linux__)
// The program's static start-up (its tables, the libraries' own set-up) takes a while on a loaded
// machine, and a signal then would end the game outright. The loader runs this before any of it.
static void catchTermSignalsAtLoad(int, char**, char**) { catchTermSignals(); }
[[gnu::section(".preinit_array"), gnu::used]] static void (*const catchAtLoad)(int, char**,
                                                                               char**) = catchTermSignalsAtLoad;
#endif

int main(int argc, char** argv) {
#if !defined(__linux__)
    catchTermSignals();
#endif
    return runGame(argc, argv);
}
