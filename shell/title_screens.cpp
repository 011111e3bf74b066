// title_screens.cpp -- the splash's and the main menu's loops: pacing, presses, sounds, pictures.
#include "shell/title_screens.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "audio/sounds.h"
#include "core/random.h"
#include "core/rec_clock.h"
#include "raylib.h"
#include "shell/frame_hooks.h"
#include "shell/press_queue.h"
#include "shell/save_file.h"
#include "shell/screen_input.h"
#include "shell/startup.h"
#include "shell/term_signals.h"
#include "ui/main_menu.h"
#include "ui/splash.h"

TitlePictures titlePictures;

// The splash and menu captures share this one counter; each capture zeroes it when it starts.
int runSplash(bool capture) {
    // The screen size is read once, so the splash is laid out and drawn at its starting size even
    // if the window changes later.
    int sw = GetScreenWidth(), sh = GetScreenHeight();
    SplashShow show = startSplash(sw, sh);
    const bool recording = recordingFrames();  // the trailer records it: fixed steps, silent, every frame
    float t = 0.0f;
    bool first = true, impacted = false, skipped = false;
    // Zeroing tried first makes splashShotDue see 0, so the capture always begins at picture 0.
    if (capture) titlePictures = TitlePictures{};
    while (!closeRequested() && t < SPLASH_SECONDS) {
        // Outside recording, a long stall counts as at most a thirtieth of a second. A 0.5 s hitch
        // adds only 0.033 to t, so no timed beat of the splash is jumped over.
        float dt = recording ? RECORD_DT : std::min(GetFrameTime(), 1.0f / 30.0f);
        t += dt;
        if (splashSkips(t, capture, recording, anyPress())) {
            skipped = true;
            break;
        }
        // The whoosh plays on the first frame that is not skipped, and is left out when recording.
        if (first && !recording) sfx("whoosh", 0.0f);
        first = false;
        // The impact sound and the sparks happen once, on the first frame where t reaches
        // SPLASH_IMPACT.
        if (!impacted && t >= SPLASH_IMPACT) {
            impacted = true;
            if (!recording) sfx("impact", 0.0f);
            makeSparks(show);
        }
        float amp = splashShake(t, impacted);
        // Each axis gets its own random fraction of amp, in hundredths.
        Vector2 shake = {rnd(-100, 100) / 100.0f * amp, rnd(-100, 100) / 100.0f * amp};
        stepSparks(show, dt);

        BeginDrawing();
        drawSplash(show, t, impacted, shake, sw, sh);
        if (capture) {
            // The picture index follows tried, not written, so a save that fails moves on to the
            // next picture and does not retry the same one.
            int shot = splashShotDue(t, titlePictures.tried);
            if (shot >= 0) {
                char name[32];
                snprintf(name, sizeof name, "splash_%d.png", shot);
                if (saveScreen(name)) titlePictures.written++;
                titlePictures.tried++;
            }
        }
        // The recorder runs before EndDrawing, so it takes the frame that has just been drawn.
        if (frameHooks.recordFrame) frameHooks.recordFrame();
        EndDrawing();
    }
    if (skipped) swallowInput();
    return capture ? titlePictures.written : 0;
}

bool saveToContinue() {
    // A folder in the save's place is no save to continue (loadGame says why nothing can be saved).
    std::error_code err;
    // The error_code overload does not throw; any error reading the path counts as no save.
    return std::filesystem::is_regular_file(SAVE_FILE, err);
}

static bool startsOrClicks(const Press& p) {
    // A mouse press counts only for the left button, and a key only for Enter or the space bar.
    return p.mouse ? p.code == MOUSE_BUTTON_LEFT : p.code == KEY_ENTER || p.code == KEY_SPACE;
}

int menuInput(Vector2 mouse, int sw, int sh, int& hovered) {
    Press p;
    bool pressed = takeFramePress(p, startsOrClicks);
    hovered = menuHovered(mouse, sw, sh);
    bool click = pressed && p.mouse;
    // A click acts on the button under the point where it was pressed (p.at), not under the mouse
    // now. Keys act on the hovered button.
    return menuPress(pressed && !p.mouse, click, click ? menuHovered(p.at, sw, sh) : hovered);
}

bool runMainMenu() {
    // The save is checked once, when the menu opens, not on every frame.
    bool saveExists = saveToContinue();
    std::vector<Ember> embers = makeEmbers(GetScreenWidth(), GetScreenHeight());
    float T = 0.0f;
    if (mainMenu.shot) titlePictures = TitlePictures{};
    while (true) {
        if (closeRequested()) return false;
        float dt = GetFrameTime();
        int sw = GetScreenWidth(), sh = GetScreenHeight();
        int hovered = -1;
        int result = menuInput(GetMousePosition(), sw, sh, hovered);
        if (result >= 0) {
            swallowInput();
            return result == 1;
        }
        T += dt;
        stepEmbers(embers, T, dt, sw, sh);
        BeginDrawing();
        drawMainMenu(T, sw, sh, embers, hovered, saveExists);
        // The picture is taken once the menu has run for more than one second. Returning after
        // EndDrawing lets that frame be shown first.
        bool shot = mainMenu.shot && T > 1.0f;
        if (shot) {
            titlePictures.written = saveScreen("menu.png") ? 1 : 0;
            titlePictures.tried = 1;
        }
        EndDrawing();
        if (shot) return false;
    }
}
