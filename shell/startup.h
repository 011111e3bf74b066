// startup.h -- the application shell: the command line, opening the window and the audio
// device, building every table of the game, and the new game with its kit. The program itself
// (app/run_game.h) runs these in order, then a developer mode or the loop of play.
#pragma once

#include <string>

#include "raylib.h"
#include "shell/save_file.h"
#include "shell/term_signals.h"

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

// The program's own folder becomes the working directory: the save and the content files live
// there.
void enterGameFolder();

// The window's size where the monitor has room for it.
constexpr int START_SCREEN_W = 1280;
constexpr int START_SCREEN_H = 760;

// A rectangle of the desktop in screen pixels.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The thickness of the frame (title bar and borders) the desktop draws round a window.
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where the window opens, and how large, on a monitor whose work area (the monitor less the
// desktop's panels) is area: START_SCREEN_W x START_SCREEN_H wherever that fits with the frame,
// else as large as fits but never below MIN_SCREEN_W x MIN_SCREEN_H; centred in the area, and
// where even the smallest window does not fit, at its top left, so that the title bar stays
// reachable. An unknown (empty) area keeps the start size.
ScreenRect fitGameWindow(ScreenRect area, WindowFrame frame);

// The window: hints, size, title, the program's folder as working directory, the icon, 60
// frames per second and no exit key. It opens at the size and place fitGameWindow gives on its
// monitor. False when no window could be opened (no display); the working directory is the
// program's folder either way. The GL library's crash while the window is made on a display that
// has gone ends the program as set by setWindowMakingEnd (shell/display_lost.h).
bool openGameWindow();

// Closes the window if one is open, with the interface's kept texture and the drawing's shader
// made for it. While it is open, termination signals wake its wait for events.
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
// the save's folder cannot be written (and the welcome back then says nothing of autosaves); a
// game loaded only to be shown writes nothing beside the save.
void beginPlay(LoadPurpose purpose = LOAD_FOR_PLAY);
