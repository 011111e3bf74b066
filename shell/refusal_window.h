// refusal_window.h -- a small window that shows a desktop user why the game will not play: a game
// started from a desktop has no terminal, so a refusal said only on the standard error output is
// never seen. The window opens only where a display is; it writes nothing.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"
#include "shell/press_queue.h"

constexpr int REFUSAL_W = 560, REFUSAL_H = 180;
constexpr int REFUSAL_TEXT_Y = 52;  // the message's first row; the rows stand 20 apart

// The window's OK button.
Rectangle refusalOkButton();
// The message's rows as the window shows them, wrapped to its width (the font must be there).
std::vector<std::string> refusalRows(const std::string& message);

// Whether a press closes the window: OK clicked with the left button (where it went down), or
// Enter, Escape or the space bar; none read before the window's second frame began, which may
// have been made before it showed anything.
bool closesRefusal(const Press& p);

// Opens a window titled `title` showing the heading and the message until the player presses OK,
// Enter, Escape or the space bar on it (a press made before it was drawn does not count), closes
// the window, or a termination signal comes (at once, minimised or not); then closes it. Nothing
// when no window can be opened. The GL library's crash while the window is made on a display that
// has gone ends the program as set by setWindowMakingEnd (shell/display_lost.h).
void showRefusal(const char* title, const char* heading, const std::string& message);
