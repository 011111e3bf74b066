// main.cpp -- the program's entry point: the termination signals are caught first of all (a
// signal in the program's first moment is a close request too), then everything happens in
// runGame.
#include "app/run_game.h"
#include "shell/term_signals.h"

int main(int argc, char** argv) {
    catchTermSignals();
    return runGame(argc, argv);
}
