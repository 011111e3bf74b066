// screen_input.cpp -- presses and screen pictures for the screens before play.
#include "shell/screen_input.h"

#include "core/file_write.h"
#include "raylib.h"
#include "rlgl.h"
#include "shell/press_queue.h"

static bool keyOrLeftButton(const Press& p) { return !p.mouse || p.code == MOUSE_BUTTON_LEFT; }

bool anyPress() {
    Press p;
    return takeFramePress(p, keyOrLeftButton);
}

void swallowInput() {
    // Polling once more brings in what the window still holds; then nothing is left waiting.
    PollInputEvents();
    dropPresses();
}

bool saveScreen(const char* fileName, int* err) {
    rlDrawRenderBatchActive();  // what was drawn so far this frame reaches the screen first
    Image img = LoadImageFromScreen();
    int failure = writePng(img, fileName);
    UnloadImage(img);
    if (err) *err = failure;
    return failure == 0;
}
