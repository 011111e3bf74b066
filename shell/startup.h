// startup.h -- the application shell: the command line, opening the window and the audio
// device, building every table of the game, and the new game with its kit. The program itself
// (app/run_game.h) runs these in order, then a developer mode or the loop of play.
#pragma once

#include <csignal>
#include <string>

#include "raylib.h"
#include "shell/save_file.h"

// What the first command-line argument asks for.
enum LaunchMode : int {
    LAUNCH_MENU = 0,    // no argument: splash, main menu, play
    LAUNCH_PLAY,        // any other argument: play at once
    LAUNCH_SFXDUMP,     // "--sfxdump"
    LAUNCH_SELFTEST,    // "--selftest"
    LAUNCH_SWORDSHEET,  // "--swordsheet"
    LAUNCH_MAPDUMP,     // "--mapdump"
    LAUNCH_SPLASH,      // "--splash"
    LAUNCH_MENUSHOT,    // "--menushot"
    LAUNCH_SHOT,        // "--shot" with a name prefix
    LAUNCH_TOUR,        // "--tour"
    LAUNCH_COVER,       // "--cover"
    LAUNCH_TRAILER,     // "--trailer"
};

constexpr int SHOT_PREFIX_MAX = 200;  // longest name prefix kept from the command line

struct Launch {
    int mode = LAUNCH_MENU;
    std::string shotPrefix;  // "--shot" only; cut to SHOT_PREFIX_MAX bytes
};

// Only the first argument counts, compared exactly; "--shot" without a prefix plays.
Launch parseLaunch(int argc, const char* const* argv);

// Whether a launch mode needs a window: all but the sound dump, the self-test, the map dump and
// the weapon sheet, which do their work without a display.
bool modeNeedsWindow(int launchMode);

// The last termination signal caught (SIGTERM, SIGINT or SIGHUP), 0 while none came.
extern volatile std::sig_atomic_t termSignal;

// From now on SIGTERM, SIGINT and SIGHUP (a shutdown, Ctrl+C in the terminal, a logout) ask the
// game to close as the window's close button does: play saves and ends, the splash and the menu
// end, a capture mode ends without saving. SIGINT and SIGHUP stay ignored when they were at the
// start (a game run in the background by a script, or under nohup).
void catchTermSignals();

// The window was asked to close, or a termination signal came.
bool closeRequested();

// The program's own folder becomes the working directory: the save and the content files live
// there.
void enterGameFolder();

// The window: hints, size, title, the program's folder as working directory, the icon, 60
// frames per second and no exit key. False when no window could be opened (no display); the
// working directory is the program's folder either way.
bool openGameWindow();

// Closes the window if one is open, with the interface's kept texture and the drawing's shader
// made for it.
void closeGameWindow();

// The experience table and the player's starting Hitpoints.
void buildPlayerStart();

// The audio device, the sound effects (also written out as WAV files with dump) and the music list.
void buildSoundsAndMusic(bool dump);

// The map, the characters, the content tables and the metal gear, and the shops.
void buildWorldAndContent();

// A new game: the tutorial's kit in the bag and the welcome lines.
void newGame();

// Loads the saved game, or starts a new one when there is none; then the talking-head picture
// (with a window) and the start of the frame loop's state. For play the chat says at once when
// the save's folder cannot be written; a game loaded only to be shown writes nothing beside
// the save.
void beginPlay(LoadPurpose purpose = LOAD_FOR_PLAY);
