// frame_hooks.h -- the frame loop's per-frame hooks, which the developer modes (the capture
// runner and the trailer's recorder) register at start-up; the loop itself knows nothing of
// them. A hook left empty is not called: the loop then plays as without any developer mode.
#pragma once

struct FrameHooks {
    // A trailer is being recorded: frames take exactly 1/30 s and the splash runs silent.
    bool (*recording)() = nullptr;
    // The splash's finished frame, before it is shown, into the recording.
    void (*recordFrame)() = nullptr;
    // In place of the 2D interface while the loop is cinematic, over a screen of w x h pixels.
    void (*drawOverlays)(int w, int h) = nullptr;
    // The end of a frame's drawing, just before it is shown.
    void (*frameDrawn)() = nullptr;
    // After the frame is shown: the exit code once a developer mode has ended, else -1.
    int (*step)() = nullptr;
    // A close request while a capture mode runs (nothing is saved then).
    void (*closed)() = nullptr;
    // Resetting the game: the developer modes' own state back to its start.
    void (*reset)() = nullptr;
};

extern FrameHooks frameHooks;

// A trailer is being recorded (the recording hook says so).
bool recordingFrames();
