// screen_input.cpp -- presses and screen pictures for the screens before play.
#include "shell/screen_input.h"

#include "core/file_write.h"
#include "raylib.h"
#include "rlgl.h"

bool anyPress() { return GetKeyPressed() != 0 || IsMouseButtonPressed(MOUSE_BUTTON_LEFT); }

void swallowInput() {
    // Polling once more makes every held key and button "down before": no longer pressed.
    PollInputEvents();
    while (GetKeyPressed() != 0) {
    }
    while (GetCharPressed() != 0) {
    }
}

bool saveScreen(const char* fileName, int* err) {
    rlDrawRenderBatchActive();  // what was drawn so far this frame reaches the screen first
    Image img = LoadImageFromScreen();
    int failure = writePng(img, fileName);
    UnloadImage(img);
    if (err) *err = failure;
    return failure == 0;
}
