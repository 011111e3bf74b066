// run_game.cpp -- the program's run: start-up in its fixed order, then the developer mode the
// command line names, or the splash, the menu and the loop of play.
#include "app/run_game.h"

#include <cstdio>
#include <string>

#include "app/connect_layers.h"
#include "audio/sfx_synth.h"
#include "core/log.h"
#include "devmodes/capture_runner.h"
#include "devmodes/dumps.h"
#include "devmodes/selftest.h"
#include "raylib.h"
#include "shell/display_lost.h"
#include "shell/frame_loop.h"
#include "shell/press_queue.h"
#include "shell/refusal_window.h"
#include "shell/save_lock.h"
#include "shell/startup.h"
#include "shell/term_signals.h"
#include "shell/title_screens.h"
#include "ui/main_menu.h"
#include "ui/splash.h"

int captureModeOf(int launchMode) {
    switch (launchMode) {
        case LAUNCH_SHOT: return CAPTURE_SHOT;
        case LAUNCH_TOUR: return CAPTURE_TOUR;
        case LAUNCH_COVER: return CAPTURE_COVER;
        case LAUNCH_TRAILER: return CAPTURE_TRAILER;
        default: return CAPTURE_NONE;
    }
}

// The name of a mode in messages: its option, or "the game" for play.
static const char* modeName(int mode, const char* const* argv) {
    return mode == LAUNCH_MENU || mode == LAUNCH_PLAY ? "the game" : argv[1];
}

// The pictures a picture mode makes: the splash's six, the menu's one.
static int picturesDue(int mode) { return mode == LAUNCH_SPLASH ? SPLASH_SHOTS : 1; }

// Whether the mode's work is pictures of the title screens and all of them have been tried: its
// status then stands, whatever becomes of the display.
static bool picturesTried(int mode) {
    return (mode == LAUNCH_SPLASH || mode == LAUNCH_MENUSHOT) && titlePictures.tried == picturesDue(mode);
}

// The status of a picture mode at its end: 0 when every picture was written, else 1, saying how
// many were.
static int picturesStatus(int mode) {
    if (titlePictures.written == picturesDue(mode)) return 0;
    if (mode == LAUNCH_SPLASH)
        fprintf(stderr, "--splash: %d of the %d pictures splash_0.png to splash_%d.png were written\n",
                titlePictures.written, SPLASH_SHOTS, SPLASH_SHOTS - 1);
    else fprintf(stderr, "--menushot: menu.png was not written\n");
    return 1;
}

// The dumps and the screens that write pictures, after the whole build; -1 for play.
static int runDevMode(int mode) {
    switch (mode) {
        case LAUNCH_SWORDSHEET: return runSwordSheet();
        case LAUNCH_MAPDUMP: return runMapDump();
        case LAUNCH_SELFTEST: return runSelfTest();
        case LAUNCH_SPLASH: runSplash(true); return picturesStatus(mode);
        case LAUNCH_MENUSHOT:
            mainMenu.shot = true;
            runMainMenu();
            return picturesStatus(mode);
        default: return -1;
    }
}

// Play, with or without the menu, is the one mode that writes the save.
static bool writesSave(int mode) { return mode == LAUNCH_MENU || mode == LAUNCH_PLAY; }

// The folder's lock, given up on every way out of the run.
struct SaveLockHeld {
    ~SaveLockHeld() { unlockSaveFolder(); }
};

// A close before play begins ends play, the menu and the capture modes with 0: nothing is
// loaded yet, so no save is due. The picture modes say what they could not write.
static bool closesCleanBeforePlay(int mode) { return writesSave(mode) || captureModeOf(mode) != CAPTURE_NONE; }

// A close request before play begins (a termination signal during start-up) ends those modes
// at the next step; the picture modes see it in their own loops.
static bool closedBeforePlay(int mode) { return termSignal != 0 && closesCleanBeforePlay(mode); }

// The status at the end of play: a closing save that failed says so (the chat that said it has
// closed with the window) and gives 1, a capture mode its own status, play 0.
static int endOfPlay() {
    if (!loop.closingSaveFailure.empty()) {
        fprintf(stderr, "The game could not be saved: %s.\n", loop.closingSaveFailure.c_str());
        return 1;
    }
    return runner.captureExit >= 0 ? runner.captureExit : 0;
}

// What runs when the display goes away, as a close would: during play the game is saved (or a
// capture mode ends) and play's status given; once play has ended (the window closing), its
// status; once a developer mode has done its work (its last picture tried, or the window
// closing), the status of that work; before, the status of a close request then, and a mode that
// could not finish says so.
static int launchedMode = LAUNCH_MENU;
static const char* launchedName = "the game";
static bool playBegun = false, playEnded = false;
static int devModeStatus = -1;  // set once a developer mode's work is done

// The end of a mode whose display goes away before play and before its work is done: play, the
// menu and the capture modes end with 0, as at a close request (nothing is loaded yet); the others
// end with 1 and say why in message.
static int lostBeforeWork(std::string& message) {
    if (closesCleanBeforePlay(launchedMode)) return 0;
    message = std::string(launchedName) + ": the display went away before the work was done\n";
    return 1;
}

static int closeForLostDisplay() {
    if (devModeStatus >= 0) return devModeStatus;
    if (picturesTried(launchedMode)) return picturesStatus(launchedMode);
    if (!playBegun) {
        std::string message;
        int status = lostBeforeWork(message);
        fputs(message.c_str(), stderr);
        return status;
    }
    if (!playEnded) closePlay();
    return endOfPlay();
}

// A refused game's end when its display goes away.
static int refusedGameEnds() { return 1; }

// A developer mode's work is done: its status stands, whatever becomes of the display while the
// window closes.
static int endDevMode(int status) {
    devModeStatus = status;
    closeGameWindow();
    return status;
}

int runGame(int argc, const char* const* argv) {
    Launch launch = parseLaunch(argc, argv);
    launchedMode = launch.mode;
    launchedName = modeName(launch.mode, argv);
    // The modes without a window never ask whether to close: a signal ends them on the spot.
    if (!modeNeedsWindow(launch.mode)) releaseTermSignals();
    connectLayers();
    routeLibraryLog();
    enterGameFolder();
    SaveLockHeld lock;
    if (writesSave(launch.mode) && lockSaveFolder() == SAVE_LOCK_HELD) {
        const char* why =
            "Umbravale is already running in this folder: close that game first (two games here would save over "
            "each other's progress).";
        fprintf(stderr, "%s\n", why);
        // Started from a desktop there is no terminal to read it on. The refused game ends with 1
        // however its display goes, having said why.
        watchDisplay(refusedGameEnds);
        setWindowMakingEnd(1, "");
        showRefusal("Umbravale: already running", "Umbravale is already running", why);
        return 1;
    }
    auto endedEarly = [&] {
        if (!closedBeforePlay(launch.mode)) return false;
        closeGameWindow();
        return true;
    };
    if (endedEarly()) return 0;
    // Watched from before the window is made: a display gone while it opens ends the game as a
    // close would, not through the X library's own end, nor through the crash the system's GL
    // library may have when its display goes in the middle of the window's making.
    watchDisplay(closeForLostDisplay);
    std::string lostMessage;
    int lostStatus = lostBeforeWork(lostMessage);
    setWindowMakingEnd(lostStatus, lostMessage.c_str());
    bool window = openGameWindow();
    if (!window && modeNeedsWindow(launch.mode)) {
        fprintf(stderr, "Umbravale could not open its window (no display?): %s needs one.\n", launchedName);
        return 1;
    }
    // Without a window the graphics library warns at every clock read; the modes that work
    // headless report their own failures.
    if (!window) SetTraceLogLevel(LOG_ERROR);
    if (window) catchWindowPresses();
    if (endedEarly()) return 0;
    buildPlayerStart();
    buildSoundsAndMusic(launch.mode == LAUNCH_SFXDUMP);
    if (launch.mode == LAUNCH_SFXDUMP) {
        if (sfxgen::dumpFailed == 0) return endDevMode(0);
        fprintf(stderr, "--sfxdump: %d sound file(s) could not be written\n", sfxgen::dumpFailed);
        return endDevMode(1);
    }
    if (endedEarly()) return 0;
    buildWorldAndContent();
    if (endedEarly()) return 0;

    int rc = runDevMode(launch.mode);
    if (rc >= 0) return endDevMode(rc);
    if (launch.mode == LAUNCH_MENU) {
        runSplash(false);
        if (!runMainMenu()) {
            closeGameWindow();
            return 0;
        }
    }
    int capture = captureModeOf(launch.mode);
    beginPlay(capture == CAPTURE_NONE ? LOAD_FOR_PLAY : LOAD_TO_SHOW);
    playBegun = true;
    if (launch.mode == LAUNCH_SHOT) {
        if (shotPictureName(launch.shotPrefix) == SHOT_DEFAULT_PICTURE && launch.shotPrefix != "shot")
            printf("--shot: the prefix makes no file name of its own; the picture is saved as %s\n",
                   SHOT_DEFAULT_PICTURE);
        prepareShot(launch.shotPrefix);
    }
    if (capture != CAPTURE_NONE && capture != CAPTURE_SHOT && !prepareScenes(capture)) {
        closeGameWindow();
        return 1;
    }
    while (playFrame()) {
    }
    playEnded = true;
    closeGameWindow();
    return endOfPlay();
}
