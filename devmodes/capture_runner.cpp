// capture_runner.cpp -- the scene runner, the preparation of the capture modes and their
// overlays.
#include "devmodes/capture_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "content/items.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/file_write.h"
#include "core/lighting.h"
#include "devmodes/cover_scenes.h"
#include "devmodes/recording.h"
#include "devmodes/tour_scenes.h"
#include "devmodes/trailer_shots.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "raylib.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "shell/screen_input.h"
#include "shell/startup.h"
#include "shell/title_screens.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/spells.h"

// The film's black: the frames it settles on, the letterbox bars, the fade, the captions' shadow.
static const Color FILM_BLACK = {0, 0, 0, 255};

// A picture that cannot be written ends the mode after this frame, as a failure.
std::function<void(const std::string&)> captureScreenshot = [](const std::string& name) {
    int err = 0;
    if (saveScreen(name.c_str(), &err)) return;
    fprintf(stderr, "%s could not be written (%s)\n", name.c_str(), writeFailureText(err, name).c_str());
    runner.captureExit = 1;
};

std::string scenePictureName(int idx, const char* name) {
    char buf[160];
    snprintf(buf, sizeof buf, "tour_%02d_%.120s.png", idx, name ? name : "");
    return buf;
}

std::string shotPictureName(const std::string& prefix) {
    // Separators and control characters are dropped; every run of dots shrinks to one, so no
    // ".." survives. The result is a plain name in the working folder.
    std::string clean;
    for (char c : prefix) {
        unsigned char u = (unsigned char)c;
        if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) continue;
        if (c == '.' && !clean.empty() && clean.back() == '.') continue;
        clean += c;
    }
    // Nothing but dots (or nothing at all) left: no name of its own, so the default one.
    if (clean.find_first_not_of('.') == std::string::npos) return SHOT_DEFAULT_PICTURE;
    char name[SHOT_PREFIX_MAX + 8];
    snprintf(name, sizeof name, "%.*s.png", SHOT_PREFIX_MAX, clean.c_str());
    return name;
}

// ---- Preparation ----

void prepareShot(const std::string& prefix) {
    runner.captureMode = CAPTURE_SHOT;
    loop.captureRun = true;
    runner.shotActive = true;
    runner.shotPrefix = prefix;
    runner.shotFrames = 0;

    quietLoot = true;
    emptyBag();
    for (int i = 0; i < (int)armours.size(); i++) {
        const Armour& a = armours[i];
        if ((a.robe || a.slot == SLOT_CAPE) && startsWith(a.name, prefix)) wearPiece(i);
    }
    std::string weapon = "Blood wand";
    for (const Weapon& w : weapons)
        if (startsWith(w.name, prefix)) {
            weapon = w.name;
            break;
        }
    // Only what was really given is wielded: a full bag would otherwise put its last piece on.
    size_t before = inv.size();
    giveWeapon(weapon);
    if (inv.size() > before) equipLast();
    for (int i = 0; i < (int)armours.size(); i++)
        if (armours[i].name == "Sanguine Codex") wearPiece(i);
    quietLoot = false;

    dayTick = 100;
    P.tileX = 16;
    P.tileZ = 9;
    P.pos = {16.5f, 0.0f, 9.5f};
    P.yaw = 0.4f;
    tutorial.tut = TUT_FINISHED;
    camState.camDist = 4.0f;
    camState.camPitch = 0.3f;
    camState.camYaw =
        wornItem[SLOT_CAPE].kind == ITEM_ARMOUR ? 4.0340705f : 1.5207964f;  // the cape is seen from behind
    light = 1.0f;
}

static void raiseSkills(int level) {
    for (int& xp : skXp) xp = std::max(xp, xpTable[level]);
}

void prepareSceneModes() {
    loop.captureRun = true;
    godMode = true;
    tutorial.tut = TUT_FINISHED;
    raiseSkills(CAPTURE_LEVEL_FLOOR);
}

// Why the recording failed, on the standard output; outcome says what became of the video.
static void reportRecordingFailure(const char* outcome) {
    if (recFailure.empty()) printf("%s stopped taking frames; %s %s\n", ENCODER_PROGRAM, TRAILER_FILE, outcome);
    else printf("%s; %s %s\n", recFailure.c_str(), TRAILER_FILE, outcome);
    fflush(stdout);
}

// The trailer: the window at its recorded size, the encoder started and the splash recorded.
static bool startTrailer() {
    raiseSkills(TRAILER_LEVEL_FLOOR);
    quests.qWiz = QWIZ_DONE;
    P.hp = lvl(SKILL_HITPOINTS);
    runner.scenes = trailerScenes();
    for (int i = 0; i < SETTLE_FRAMES; i++) {
        BeginDrawing();
        ClearBackground(FILM_BLACK);
        EndDrawing();
    }
    // The settled size is the one the encoder is told; the player may not change it while it
    // records (a frame of another size that comes anyway is scaled to it).
    if (IsWindowReady()) ClearWindowState(FLAG_WINDOW_RESIZABLE);
    int w = GetScreenWidth(), h = GetScreenHeight();
    if (!openRecorder(encoderArgs(w, h), w, h)) {
        printf("could not start %s\n", ENCODER_PROGRAM);
        fflush(stdout);
        return false;
    }
    runSplash(false);
    if (recFailed) {
        closeRecorder();
        reportRecordingFailure("was not written");
        return false;
    }
    // The frame loop's first frame, drawn before shot 0 is set up, shows the game as loaded:
    // it stays black, as the splash ended and as shot 0 begins.
    runner.fadeAlpha = 1.0f;
    loop.cinematic = true;
    return true;
}

bool prepareScenes(int mode) {
    runner.captureMode = mode;
    prepareSceneModes();
    runner.sceneIdx = -1;
    runner.sceneFrame = 0;
    switch (mode) {
        case CAPTURE_TOUR: runner.scenes = tourScenes(); return true;
        case CAPTURE_COVER:
            if (IsWindowReady()) SetWindowSize(CAPTURE_W, CAPTURE_H);
            runner.scenes = coverScenes();
            loop.cinematic = true;
            return true;
        case CAPTURE_TRAILER:
            if (IsWindowReady()) SetWindowSize(CAPTURE_W, CAPTURE_H);
            return startTrailer();
        default: return false;
    }
}

// ---- The runner ----

// Whether the frame being finished is the last one of the running scene or of "--shot".
static bool pictureDue() {
    if (!runner.scenes.empty() && runner.sceneIdx >= 0 && runner.sceneIdx < (int)runner.scenes.size())
        return !recPipe && runner.sceneFrame + 1 >= runner.scenes[runner.sceneIdx].frames;
    return runner.shotActive && runner.shotFrames + 1 >= SHOT_FRAMES;
}

void captureFrameDrawn() {
    recordFrame();
    if (!pictureDue()) return;
    if (runner.shotActive) captureScreenshot(shotPictureName(runner.shotPrefix));
    else captureScreenshot(scenePictureName(runner.sceneIdx, runner.scenes[runner.sceneIdx].name));
}

static int endCapture(int code) {
    if (recPipe) {
        int status = closeRecorder();
        if (recFailed) {  // also when the encoder would not finish and had to be ended
            reportRecordingFailure("is incomplete");
            code = 1;
        } else if (status != 0) {
            printf("%s failed (status %d); %s is incomplete\n", ENCODER_PROGRAM, status, TRAILER_FILE);
            fflush(stdout);
            code = 1;
        }
    }
    runner.captureExit = code;
    return code;
}

int captureStep() {
    if (runner.captureExit >= 0) return runner.captureExit;
    if (recPipe && recFailed) {
        closeRecorder();
        reportRecordingFailure("is incomplete");
        runner.captureExit = 1;
        return runner.captureExit;
    }
    if (!runner.scenes.empty()) {
        if (runner.sceneIdx >= 0) {
            const Scene& s = runner.scenes[runner.sceneIdx];
            if (s.tick) s.tick((float)runner.sceneFrame / (float)s.frames);
            runner.sceneFrame++;
            if (runner.sceneFrame < s.frames) return -1;
        }
        runner.sceneIdx++;
        if (runner.sceneIdx >= (int)runner.scenes.size()) return endCapture(0);
        runner.scenes[runner.sceneIdx].setup();
        runner.sceneFrame = 0;
    }
    if (runner.shotActive) {
        runner.shotFrames++;
        if (runner.shotFrames >= SHOT_FRAMES) return endCapture(0);
    }
    return -1;
}

void captureClosed() {
    if (recPipe) closeRecorder();
    runner.captureExit = 0;
}

// ---- Overlays ----

static void drawCaption(int w, int h) {
    const Caption& caption = runner.caption;
    const float a = caption.alpha;
    Font font = GetFontDefault();
    bool sub = !caption.subtitle.empty();
    if (!caption.title.empty()) {
        float size = sub ? 110.0f : 64.0f, spacing = size / 8;
        const char* t = caption.title.c_str();
        Vector2 m = MeasureTextEx(font, t, size, spacing);
        float c = caption.y >= 0 ? caption.y : (sub ? 0.38f : 0.78f);
        float x = (w - m.x) / 2, y = h * c - m.y / 2;
        for (int r = 3; r >= 1; r--)
            for (int k = 0; k < 8; k++) {
                Vector2 at = {x + cosf(0.785f * k) * 3 * r, y + sinf(0.785f * k) * 3 * r};
                DrawTextEx(font, t, at, size, spacing, ColorAlpha({170, 0, 20, 255}, 0.12f * a));
            }
        DrawTextEx(font, t, {x + 4, y + 4}, size, spacing, ColorAlpha(FILM_BLACK, 0.8f * a));
        Color col = sub ? Color{230, 30, 50, 255} : Color{240, 230, 220, 255};
        DrawTextEx(font, t, {x, y}, size, spacing, ColorAlpha(col, a));
    }
    if (sub) {
        const char* s = caption.subtitle.c_str();
        Vector2 m = MeasureTextEx(font, s, 34, 6);
        float x = (w - m.x) / 2;
        float y = caption.y >= 0 ? h * (caption.y + 0.12f) : h * 0.52f;
        DrawTextEx(font, s, {x + 3, y + 3}, 34, 6, ColorAlpha(FILM_BLACK, 0.8f * a));
        DrawTextEx(font, s, {x, y}, 34, 6, ColorAlpha({225, 210, 190, 255}, a));
    }
}

void drawCaptureOverlays(int w, int h) {
    if (runner.letterbox > 0) {
        int bar = (int)runner.letterbox;
        DrawRectangle(0, 0, w, bar, FILM_BLACK);
        DrawRectangle(0, h - bar, w, bar, FILM_BLACK);
    }
    if (runner.fadeAlpha > 0) DrawRectangle(0, 0, w, h, ColorAlpha(FILM_BLACK, runner.fadeAlpha));
    if (runner.caption.alpha > 0) drawCaption(w, h);
}

void resetCapture() {
    if (recPipe) closeRecorder();
    recFailed = false;
    recClock = -1.0;
    runner = CaptureRunner{};
}
