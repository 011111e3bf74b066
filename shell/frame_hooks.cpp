// frame_hooks.cpp -- the frame loop's hooks for the developer modes.
#include "shell/frame_hooks.h"

FrameHooks frameHooks;

bool recordingFrames() { return frameHooks.recording && frameHooks.recording(); }
