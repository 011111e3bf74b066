// frame_loop.h -- the frame loop of play: one iteration per displayed frame until the window is
// asked to close. It takes the frame time, handles the global keys, drives the rules in fixed
// ticks of 0.6 s, eases the drawn positions, finds what the mouse points at, routes exactly one
// click and steps what moves at frame rate (frameUpdate: every change of a frame), then draws the
// 3D world and the 2D interface (drawFrame: nothing but the picture).
//
// The decisions of a frame live in functions that take their inputs (FrameInput), so a whole
// frame's logic runs in tests without a window; playFrame only gathers the input and calls them.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"
#include "ui/options.h"
#include "ui/side_panel.h"

constexpr float TICK_SECONDS = 0.6f;
constexpr float AUTOSAVE_SECONDS = 60.0f;

// The smallest window in which every panel, tab and window fits: the side panel's tallest tab
// (the skills and their total, to y 687) and the cheat panel above the chat box in height; the
// smithing window of ten forge kinds (760 pixels) and the chat box left of the side panel in
// width.
constexpr int MIN_SCREEN_W = 1024;
constexpr int MIN_SCREEN_H = 720;

// The frame loop's state, read by the code that draws or takes input during play. The loop owns
// it; resetFrameLoop puts it back by assigning a fresh record.
struct FrameLoop {
    float frameDt = 0.0f;                      // the current frame's time
    float animClock = 0.0f;                    // seconds of frame time since play began
    int panelX = 1280 - PANEL_W;               // left edge of the side panel: the screen width less PANEL_W
    int screenH = 760;                         // the screen's height in the current frame
    float tickAcc = 0.0f;                      // frame time not yet run as ticks
    float autosaveT = 0.0f;                    // frame time since the last autosave
    float bannerT = 0.0f;                      // seconds the region banner still shows
    const char* prevRegion = nullptr;          // last frame's region, compared by identity (null at first)
    std::vector<Opt> opts;                     // the options under the mouse, rebuilt every frame
    bool overUi = false;                       // the mouse is over the interface
    int pickNpc = -1, pickX = -1, pickY = -1;  // the character and the ground cell under the mouse
    bool cinematic = false;                    // a capture mode hides the 2D interface
    bool captureRun = false;                   // a capture mode runs: no autosave, and closing does not save
    // Why the save at the close request failed; empty when it was written (or none was due).
    std::string closingSaveFailure;
};

extern FrameLoop loop;

// One frame's input, read from the window by readFrameInput. A frame has at most one press, of
// a mouse button or of one of the keys below (shell/press_queue.h).
struct FrameInput {
    float dt = 0.0f;
    int screenW = 1280, screenH = 760;
    Vector2 mouse = {0, 0};  // where this frame's mouse press was made, else where the mouse is
    Vector2 mouseDelta = {0, 0};
    float wheel = 0.0f;
    bool left = false, right = false, up = false, down = false;  // arrow keys held
    bool middleHeld = false;
    bool leftPressed = false, rightPressed = false;
    bool keyR = false, keyEscape = false;  // pressed this frame
    bool keyF1 = false, keyF5 = false;
    bool keySpace = false;
    bool digit[9] = {};  // the keys 1 to 9
    int pressAge = 0;    // frames drawn since the one at whose end the press was read (0: the last)
};

// The time of a frame: exactly 1/30 s while a trailer is recorded, so that the video does not
// depend on how fast frames are drawn; otherwise the measured time, never clamped.
float frameTime(float measured);

// The frame's press, the first that play has a use for of those waiting in the press queue:
// a left or right mouse button, R, Escape, F1, F5, the space bar or a digit 1 to 9. A mouse press
// brings in.mouse to where it was made. Presses that came together wait for the next frames, one
// a frame, so that one press does one thing and two presses count twice.
void takePlayPress(FrameInput& in);

FrameInput readFrameInput();

// Adds dt to loop.tickAcc and runs tick once for every whole 0.6 s in it, without limit; returns
// the number of ticks run.
int runTicks(float dt, void (*tick)());

// Adds dt to the autosave timer; true (and the timer back to 0) once 60 s have gathered. Never
// true while a capture mode runs.
bool autosaveDue(float dt);

// Escape closes the cheat panel, the bank, the shop, the smithing window, the conversation (its
// end action does not run) and the option menu.
void escapeCloses();

// The region banner shows for 3.5 s whenever the player's region is another entry of the region
// table than last frame's.
void regionStep();

// The window steps after the ticks, before the mouse is tested, and again after the frame's
// press, before drawing: one window at a time (oneWindowAtATime, world/open_windows.h), the
// smithing window closed when no anvil stands next to the player, and the Items tab shown while
// the bank or a shop is open, so that no frame shows another tab beside them.
void settleWindows();

// Whether the mouse is over the interface: the side panel, the chat box, the open windows, the
// cheat panel and the tutorial box. Only asks; settleWindows has already put the windows right.
bool mouseOverUi(Vector2 m, int screenH);

// World picking for the mouse: the character and the ground cell under it, all -1 over the
// interface.
void pickWorld(const Ray& ray);

// The interface's own timers, by the frame time, first of a frame's steps (while a capture mode
// hides the interface they stand still): the special-attack banner, the hit splats, the click
// mark, the region banner (not while the bank is open), the quest pop-up and the experience
// drops, in the order they are drawn. What they time, born later in the frame, shows whole in its
// first picture; what has run out is removed before the frame is drawn.
void ageInterfaceTimers(float dt);

// The first shown rows of the scrolled lists (the bank's and the shop's grid, the music tab's
// tracks, the quest journal) kept within their lists as the frame leaves them, on a screen whose
// side panel starts at panelX and that is screenH high: a withdrawal, a quest that moved on or a
// taller window may have shortened one. The last step of a frame's update, so that the rows drawn
// are the rows kept.
void keepListRows(int panelX, int screenH);

// Every step of a frame, in order, before anything is drawn: the world's frame-rate step
// (world/frame_step.h), then the lists' rows kept.
void frameUpdate(const FrameInput& in);

// The 2D interface over the finished 3D scene, in its fixed order from the quest markers to the
// option menu, which comes last. The panels between the region banner and the tab bar go
// through the interface layer (ui/interface_layer.h): from its kept texture while they hold
// still, drawn straight in a frame in which anything they draw changed.
void drawInterface(const FrameInput& in);

// The frame's picture, opened and closed here: the talking head into its own picture, then
// between BeginDrawing and EndDrawing the 3D pass and the 2D interface (or a capture mode's
// overlays) and the frame-drawn hook.
void drawFrame(const FrameInput& in);

// The end of a frame: the options are released, the interface drawn is remembered for the next
// frame's press, the region becomes last frame's.
void frameEnd();

// What closing does to play: a capture mode ends without saving (its closed hook), play saves,
// and a save that fails leaves its cause in loop.closingSaveFailure. A close request, and a
// display that goes away, both come here.
void closePlay();

// One whole frame; false when the window was asked to close (the game is then saved unless a
// capture mode runs, and the caller closes the window; a save that fails leaves its cause in
// loop.closingSaveFailure) or when a capture mode has ended.
bool playFrame();

// The loop's state back to the start of play: a fresh record, nothing drawn remembered, no press
// waiting. The interface's own values are its own (ui/interface_state.h).
void resetFrameLoop();
