// press_fixtures.h -- presses as the window gives them, and frames of play in the game's order
// (playFrame): a frame takes its press from the queue, steps, draws its picture and ends the
// drawing, which swaps the picture in, waits for the screen and only then reads the window's
// events, whose callbacks add the presses made since the last read to the queue; last the frame
// remembers what its picture showed. So a press added while frame k ends was made while picture
// k - 1 was still shown or after picture k came: the next frame takes it at age 0 and judges it
// by both.
#pragma once

#include <vector>

#include "raylib.h"
#include "shell/frame_loop.h"
#include "shell/press_queue.h"

constexpr int WINDOW_RELEASED = 0, WINDOW_PRESSED = 1, WINDOW_REPEATED = 2;  // what the window reports

// One press as the window reports it: a mouse button at a point, or a key.
struct WindowPress {
    bool mouse = true;
    int code = MOUSE_BUTTON_LEFT;
    Vector2 at = {0, 0};
};
inline WindowPress leftAtPoint(Vector2 at) { return {true, MOUSE_BUTTON_LEFT, at}; }
inline WindowPress rightAtPoint(Vector2 at) { return {true, MOUSE_BUTTON_RIGHT, at}; }
inline WindowPress keyPress(int code) { return {false, code, {0, 0}}; }

// Down and up at once: a quick press, whole between two reads of the window's events.
inline void deliverQuickly(const WindowPress& p) {
    windowButton(p.mouse, p.code, WINDOW_PRESSED, p.at);
    windowButton(p.mouse, p.code, WINDOW_RELEASED, p.at);
}

// One frame of play in the game's order, the mouse where it is now: the frame's press taken from
// the queue, the step, then the presses the window delivers where its events are read, then the
// picture remembered. The presses a test gives between two frames are delivered at that place
// of the frame before. The screen is FrameInput's unless a size is given.
inline void frameInGameOrder(Vector2 mouse, float dt, const std::vector<WindowPress>& events = {},
                             int screenW = FrameInput{}.screenW, int screenH = FrameInput{}.screenH) {
    FrameInput in;
    in.dt = dt;
    in.screenW = screenW;
    in.screenH = screenH;
    in.mouse = mouse;
    takePlayPress(in);
    frameUpdate(in);
    for (const WindowPress& p : events) deliverQuickly(p);
    frameEnd();
}
