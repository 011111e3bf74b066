// startup.cpp -- start-up in its fixed order, the command-line dispatch, the new game and the
// loop of play.
#include "shell/startup.h"

#include <cstdio>
#include <cstring>

#include "audio/music_player.h"
#include "audio/sfx_synth.h"
#include "audio/sounds.h"
#include "content/armour_file.h"
#include "content/item_text.h"
#include "content/items_file.h"
#include "content/metals.h"
#include "content/possessions.h"
#include "content/weapons_file.h"
#include "core/chat.h"
#include "core/log.h"
#include "core/side_tabs.h"
#include "devmodes/capture_runner.h"
#include "devmodes/dumps.h"
#include "devmodes/selftest.h"
#include "dialogue/tutorial.h"
#include "shell/camera.h"
#include "shell/cheat_panel.h"
#include "shell/frame_loop.h"
#include "shell/main_menu.h"
#include "shell/save_file.h"
#include "shell/splash.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/world_gen.h"

RenderTexture2D talkHead = {};

Launch parseLaunch(int argc, const char* const* argv) {
    Launch l;
    if (argc < 2 || !argv[1]) return l;
    static const struct {
        const char* arg;
        int mode;
    } MODES[] = {
        {"--sfxdump", LAUNCH_SFXDUMP}, {"--selftest", LAUNCH_SELFTEST}, {"--swordsheet", LAUNCH_SWORDSHEET},
        {"--mapdump", LAUNCH_MAPDUMP}, {"--splash", LAUNCH_SPLASH},     {"--menushot", LAUNCH_MENUSHOT},
        {"--tour", LAUNCH_TOUR},       {"--cover", LAUNCH_COVER},       {"--trailer", LAUNCH_TRAILER},
    };
    l.mode = LAUNCH_PLAY;
    for (const auto& m : MODES)
        if (strcmp(argv[1], m.arg) == 0) l.mode = m.mode;
    // An empty prefix is a prefix too: it matches every robe piece and cape.
    if (strcmp(argv[1], "--shot") == 0 && argc >= 3 && argv[2]) {
        l.mode = LAUNCH_SHOT;
        l.shotPrefix = std::string(argv[2], strnlen(argv[2], SHOT_PREFIX_MAX));
    }
    return l;
}

bool modeNeedsWindow(int launchMode) {
    switch (launchMode) {
        case LAUNCH_SFXDUMP:
        case LAUNCH_SELFTEST:
        case LAUNCH_MAPDUMP:
        case LAUNCH_SWORDSHEET: return false;
        default: return true;
    }
}

volatile std::sig_atomic_t termSignal = 0;

static void onTermSignal(int sig) { termSignal = sig; }

void catchTermSignals() {
    std::signal(SIGTERM, onTermSignal);
#ifdef SIGHUP
    std::signal(SIGHUP, onTermSignal);
#endif
}

bool closeRequested() { return termSignal != 0 || WindowShouldClose(); }

int captureModeOf(int launchMode) {
    switch (launchMode) {
        case LAUNCH_SHOT: return CAPTURE_SHOT;
        case LAUNCH_TOUR: return CAPTURE_TOUR;
        case LAUNCH_COVER: return CAPTURE_COVER;
        case LAUNCH_TRAILER: return CAPTURE_TRAILER;
        default: return CAPTURE_NONE;
    }
}

bool openGameWindow() {
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_MSAA_4X_HINT | FLAG_WINDOW_RESIZABLE);
    InitWindow(1280, 760, "Umbravale");
    SetWindowMinSize(MIN_SCREEN_W, MIN_SCREEN_H);
    ChangeDirectory(GetApplicationDirectory());
    if (!IsWindowReady()) return false;
    if (FileExists("umbravale_icon.png")) {
        Image icon = LoadImage("umbravale_icon.png");
        ImageFormat(&icon, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        SetWindowIcon(icon);
        UnloadImage(icon);
    }
    SetTargetFPS(60);
    SetExitKey(KEY_NULL);
    return true;
}

void closeGameWindow() {
    if (IsWindowReady()) CloseWindow();
}

void buildPlayerStart() {
    buildXp();
    P.hp = 10;
    skXp[SKILL_HITPOINTS] = xpTable[10];
}

void buildSoundsAndMusic(bool dump) {
    sfxgen::dumpWav = dump;
    InitAudioDevice();
    loadSounds();
    loadMusic();
}

void buildWorldAndContent() {
    genMap();
    spawnAll();
    loadWeapons();
    loadArmour();
    loadItems();
    forgeAll();
    buildShop();
    buildEastShops();
    buildAdminList();
}

void newGame() {
    startTutorial();
    quietLoot = true;
    for (const char* w : {"Bone dagger", "Bronze axe", "Oxidite pickaxe"}) giveWeapon(w);
    for (const char* m : {"Small net", "Tinderbox"})
        if (findMisc(m) >= 0) giveMiscNamed(m);
    for (const char* a : {"Bronze full helm", "Bronze platebody", "Bronze platelegs"}) giveArmourNamed(a);
    if (findMisc("Bread") >= 0)
        for (int i = 0; i < 3; i++) giveMiscNamed("Bread");
    for (int p = 0; p < (int)potions.size(); p++)
        if (potions[p].effect == "heal") giveItem({ITEM_POTION, p, 4}, itemName({ITEM_POTION, p, 4}));
    giveCoins(50);
    quietLoot = false;
    say("Welcome to Umbravale.", {0, 0, 0, 255});
    say("Feed on villagers by night. Fear the sun. Hunters hate you.", {120, 0, 0, 255});
    say("Sleep in your coffin to skip the day.", {120, 0, 0, 255});
    say("Igor packed your old kit. Check the Items and Gear tabs.", {0, 110, 0, 255});
    say("Igor is waiting nearby. He's got a job for you.", {0, 0, 170, 255});
}

static void makeTalkHead() {
    if (IsWindowReady() && talkHead.id == 0) talkHead = LoadRenderTexture(140, 140);
}

void beginPlay() {
    if (loadGame()) {
        makeTalkHead();
        say("Welcome back to Umbravale.", {0, 0, 0, 255});
        say("Your progress was loaded. The game autosaves every minute and when you quit.", {0, 110, 0, 255});
    } else {
        newGame();
        makeTalkHead();
    }
    resetCamera();
    resetFrameLoop();
    sideTab = TAB_SKILLS;
}

// The name of a mode in messages: its option, or "the game" for play.
static const char* modeName(int mode, const char* const* argv) {
    return mode == LAUNCH_MENU || mode == LAUNCH_PLAY ? "the game" : argv[1];
}

// The dumps and the screens that write pictures, after the whole build; -1 for play.
static int runDevMode(int mode) {
    switch (mode) {
        case LAUNCH_SWORDSHEET: return runSwordSheet();
        case LAUNCH_MAPDUMP: return runMapDump();
        case LAUNCH_SELFTEST: return runSelfTest();
        case LAUNCH_SPLASH: {
            int written = runSplash(true);
            if (written == SPLASH_SHOTS) return 0;
            fprintf(stderr, "--splash: %d of the %d pictures splash_0.png to splash_%d.png were written\n", written,
                    SPLASH_SHOTS, SPLASH_SHOTS - 1);
            return 1;
        }
        case LAUNCH_MENUSHOT:
            menuShot = true;
            menuShotSaved = false;
            runMainMenu();
            if (menuShotSaved) return 0;
            fprintf(stderr, "--menushot: menu.png was not written\n");
            return 1;
        default: return -1;
    }
}

int runGame(int argc, const char* const* argv) {
    routeLibraryLog();
    Launch launch = parseLaunch(argc, argv);
    bool window = openGameWindow();
    if (!window && modeNeedsWindow(launch.mode)) {
        fprintf(stderr, "Umbravale could not open its window (no display?): %s needs one.\n",
                modeName(launch.mode, argv));
        return 1;
    }
    // Without a window the graphics library warns at every clock read; the modes that work
    // headless report their own failures.
    if (!window) SetTraceLogLevel(LOG_ERROR);
    if (modeNeedsWindow(launch.mode)) catchTermSignals();
    buildPlayerStart();
    buildSoundsAndMusic(launch.mode == LAUNCH_SFXDUMP);
    if (launch.mode == LAUNCH_SFXDUMP) {
        closeGameWindow();
        if (sfxgen::dumpFailed == 0) return 0;
        fprintf(stderr, "--sfxdump: %d sound file(s) could not be written\n", sfxgen::dumpFailed);
        return 1;
    }
    buildWorldAndContent();

    int rc = runDevMode(launch.mode);
    if (rc >= 0) {
        closeGameWindow();
        return rc;
    }
    if (launch.mode == LAUNCH_MENU) {
        runSplash(false);
        if (!runMainMenu()) {
            closeGameWindow();
            return 0;
        }
    }
    beginPlay();
    if (launch.mode == LAUNCH_SHOT) {
        if (shotPictureName(launch.shotPrefix) == SHOT_DEFAULT_PICTURE && launch.shotPrefix != "shot")
            printf("--shot: the prefix makes no file name of its own; the picture is saved as %s\n",
                   SHOT_DEFAULT_PICTURE);
        prepareShot(launch.shotPrefix);
    }
    int capture = captureModeOf(launch.mode);
    if (capture != CAPTURE_NONE && capture != CAPTURE_SHOT && !prepareScenes(capture)) {
        closeGameWindow();
        return 1;
    }
    while (playFrame()) {
    }
    closeGameWindow();
    return captureExit >= 0 ? captureExit : 0;
}
