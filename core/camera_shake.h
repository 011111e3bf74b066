// camera_shake.h -- the one camera-shake request. A rule either sets the shake outright (a new,
// smaller shake replaces a larger one still running) or raises it to a floor (a request never
// cuts a stronger shake short); each rule says which. The frame loop applies the shake to the
// camera and lowers it by the frame time.
#pragma once

extern float shakeT;  // seconds of shake left; written only through the functions below and by the camera

// Shakes the camera for exactly this many seconds from now, whatever was running.
void setCameraShake(float seconds);

// Shakes the camera for at least this many seconds from now: a longer shake running stays.
void raiseCameraShake(float seconds);

// No shake: the start of a game, or a developer scene that holds the camera still.
void resetCameraShake();
