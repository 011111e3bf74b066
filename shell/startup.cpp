// startup.cpp -- the command line read, the window, start-up's building steps in their fixed
// order, the new game and the beginning of play.
#include "shell/startup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#define GLFW_INCLUDE_NONE
#include "GLFW/glfw3.h"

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
#include "core/palette.h"
#include "dialogue/tutorial.h"
#include "render/draw.h"
#include "shell/camera.h"
#include "shell/display_lost.h"
#include "shell/frame_loop.h"
#include "shell/save_file.h"
#include "ui/cheat_panel.h"
#include "ui/dialogue_box.h"
#include "ui/interface_layer.h"
#include "ui/interface_state.h"
#include "ui/side_panel.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/world_gen.h"

// With no first argument, the Launch comes back as built. Any other first argument that no table
// entry names starts play.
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

void enterGameFolder() { ChangeDirectory(GetApplicationDirectory()); }

// With no work-area size, the window keeps the start size and goes just inside the frame at the
// area's corner. Otherwise the room is the area less the frame; a 1920 by 1040 area with frame 1,
// 30, 1, 1 gives 1918 by 1009. Each side is clamped between the minimum and the start size and
// centred in what is left. When the room is below the minimum, max keeps the window at the frame's
// corner.
ScreenRect fitGameWindow(ScreenRect area, WindowFrame frame) {
    if (area.w <= 0 || area.h <= 0) return {area.x + frame.left, area.y + frame.top, START_SCREEN_W, START_SCREEN_H};
    int roomW = area.w - frame.left - frame.right, roomH = area.h - frame.top - frame.bottom;
    ScreenRect r;
    r.w = std::clamp(roomW, MIN_SCREEN_W, START_SCREEN_W);
    r.h = std::clamp(roomH, MIN_SCREEN_H, START_SCREEN_H);
    r.x = area.x + frame.left + std::max(0, (roomW - r.w) / 2);
    r.y = area.y + frame.top + std::max(0, (roomH - r.h) / 2);
    return r;
}

// The window was opened hidden at the start size, centred on its monitor whatever the monitor's
// size; it is fitted to the monitor's work area before it is first shown.
static void fitToMonitor() {
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    int m = GetCurrentMonitor();
    ScreenRect area;
    // If the current monitor is not in the list, the area stays as ScreenRect builds it.
    if (monitors && m >= 0 && m < count) glfwGetMonitorWorkarea(monitors[m], &area.x, &area.y, &area.w, &area.h);
    WindowFrame frame;
    glfwGetWindowFrameSize((GLFWwindow*)GetWindowHandle(), &frame.left, &frame.top, &frame.right, &frame.bottom);
    ScreenRect r = fitGameWindow(area, frame);
    if (r.w != GetScreenWidth() || r.h != GetScreenHeight()) SetWindowSize(r.w, r.h);
    SetWindowPosition(r.x, r.y);
}

bool openGameWindow() {
    // The window is hidden, so it is never seen at the start size before it is fitted.
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_MSAA_4X_HINT | FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_HIDDEN);
    guardWindowMaking();
    InitWindow(START_SCREEN_W, START_SCREEN_H, "Umbravale");
    endWindowMakingGuard();
    SetWindowMinSize(MIN_SCREEN_W, MIN_SCREEN_H);
    // This runs before the ready check, so the icon and every later relative file name are looked
    // up in the program's folder.
    enterGameFolder();
    if (!IsWindowReady()) return false;
    startSignalWake();
    fitToMonitor();
    ClearWindowState(FLAG_WINDOW_HIDDEN);
    PollInputEvents();  // the fitted size reaches the renderer before the first frame is drawn
    if (FileExists("umbravale_icon.png")) {
        Image icon = LoadImage("umbravale_icon.png");
        ImageFormat(&icon, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        SetWindowIcon(icon);
        UnloadImage(icon);
    }
    SetTargetFPS(60);
    // Escape no longer closes the window, as it does by default in raylib.
    SetExitKey(KEY_NULL);
    return true;
}

void closeGameWindow() {
    // Closing a window that was never opened does nothing.
    if (!IsWindowReady()) return;
    // What was made for this window's drawing goes with it.
    releaseInterfaceLayer();
    releaseDrawShaders();
    stopSignalWake();
    CloseWindow();
}

void buildPlayerStart() {
    // buildXp comes first, since the level-10 entry of xpTable is read below. That gives the
    // Hitpoints skill the level that matches the 10 hit points.
    buildXp();
    P.hp = 10;
    skXp[SKILL_HITPOINTS] = xpTable[10];
}

void buildSoundsAndMusic(bool dump) {
    sfxgen::dumpWav = dump;
    // The audio device is opened before any sound or music is loaded.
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
    // quietLoot is on only while the starting kit is handed out, and off again before the welcome
    // lines.
    quietLoot = true;
    for (const char* w : {"Bone dagger", "Bronze axe", "Oxidite pickaxe"}) giveWeapon(w);
    // Miscellaneous items are given only when the item list has them. Weapons and armour are given
    // by name unchecked.
    for (const char* m : {"Small net", "Tinderbox"})
        if (findMisc(m) >= 0) giveMiscNamed(m);
    for (const char* a : {"Bronze full helm", "Bronze platebody", "Bronze platelegs"}) giveArmourNamed(a);
    if (findMisc("Bread") >= 0)
        for (int i = 0; i < 3; i++) giveMiscNamed("Bread");
    // Every potion whose effect is "heal" is given as a stack of 4.
    for (int p = 0; p < (int)potions.size(); p++)
        if (potions[p].effect == "heal") giveItem({ITEM_POTION, p, 4}, itemName({ITEM_POTION, p, 4}));
    giveCoins(50);
    quietLoot = false;
    say("Welcome to Umbravale.", BLACK_TEXT);
    say("Feed on villagers by night. Fear the sun. Hunters hate you.", BLOOD_RED);
    say("Sleep in your coffin to skip the day.", BLOOD_RED);
    say("Igor packed your old kit. Check the Items and Gear tabs.", GREEN_TEXT);
    say("Igor is waiting nearby. He's got a job for you.", BLUE_TEXT);
}

void beginPlay(LoadPurpose purpose) {
    bool loaded = loadGame(purpose);
    // The save check runs only for LOAD_FOR_PLAY, and after the load, whether or not the load
    // succeeded.
    bool cannotSave = purpose == LOAD_FOR_PLAY && warnIfCannotSave();
    if (loaded) {
        makeTalkHead();
        say("Welcome back to Umbravale.", BLACK_TEXT);
        // Where nothing can be saved the chat has just said so: no word of autosaves.
        say(cannotSave ? "Your progress was loaded."
                       : "Your progress was loaded. The game autosaves every minute and when you quit.",
            GREEN_TEXT);
    } else {
        // When no save could be loaded, a new game starts in its place.
        newGame();
        makeTalkHead();
    }
    // Camera, frame loop and interface are reset after either branch.
    resetCamera();
    resetFrameLoop();
    resetInterface();
}
