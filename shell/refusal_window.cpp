// refusal_window.cpp -- the refusal's window: the heading, the message and an OK button.
#include "shell/refusal_window.h"

#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "shell/display_lost.h"
#include "shell/press_queue.h"
#include "shell/startup.h"
#include "shell/term_signals.h"

static constexpr int MARGIN = 20, TEXT_SIZE = 16, HEADING_SIZE = 20;

Rectangle refusalOkButton() { return {REFUSAL_W - MARGIN - 90.0f, REFUSAL_H - MARGIN - 30.0f, 90, 30}; }

std::vector<std::string> refusalRows(const std::string& message) {
    return wrapText(message, REFUSAL_W - 2 * MARGIN, TEXT_SIZE);
}

bool closesRefusal(const Press& p) {
    // A press read at the end of the window's first frame may have been made before the window
    // showed anything (the second click of the double click that started the game).
    if (p.arrived < 2) return false;
    if (p.mouse) return p.code == MOUSE_BUTTON_LEFT && CheckCollisionPointRec(p.at, refusalOkButton());
    return p.code == KEY_ENTER || p.code == KEY_KP_ENTER || p.code == KEY_ESCAPE || p.code == KEY_SPACE;
}

void showRefusal(const char* title, const char* heading, const std::string& message) {
    SetConfigFlags(FLAG_VSYNC_HINT);
    guardWindowMaking();
    InitWindow(REFUSAL_W, REFUSAL_H, title);
    endWindowMakingGuard();
    if (!IsWindowReady()) return;  // no display: the standard error output has said it
    SetTargetFPS(30);
    SetExitKey(KEY_NULL);
    // A minimised window's frame waits for a window event: a signal must wake it.
    startSignalWake();
    catchWindowPresses();
    dropPresses();
    std::vector<std::string> rows = refusalRows(message);
    Rectangle ok = refusalOkButton();
    Press p;
    while (!closeRequested() && !takeFramePress(p, closesRefusal)) {
        BeginDrawing();
        ClearBackground({62, 53, 41, 255});
        drawRectangleLinesEx({0, 0, REFUSAL_W, REFUSAL_H}, 3, UI_CELL_LINE);
        txt(heading, MARGIN, MARGIN, HEADING_SIZE, UI_ORANGE);
        for (size_t k = 0; k < rows.size(); k++)
            drawText(rows[k].c_str(), MARGIN, REFUSAL_TEXT_Y + 20 * (int)k, TEXT_SIZE, UI_TEXT);
        drawRectangleRec(ok, CheckCollisionPointRec(GetMousePosition(), ok) ? UI_BUTTON_ON : UI_BUTTON);
        txt("OK", (int)(ok.x + (ok.width - textWidth("OK", 18)) / 2), (int)ok.y + 6, 18, UI_LABEL);
        EndDrawing();
    }
    stopSignalWake();
    CloseWindow();
}
