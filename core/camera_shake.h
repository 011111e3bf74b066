// camera_shake.h -- the one camera-shake request. A rule asks for a shake of so many seconds; a
// request never cuts short a stronger shake still running, so the larger one stands. The frame
// loop applies the shake to the camera and lowers it by the frame time.
#pragma once

extern float shakeT;  // seconds of shake left; written only through the functions below and by the camera

// Shakes the camera for at least this many seconds from now.
void shakeCamera(float seconds);

// No shake: the start of a game, or a developer scene that holds the camera still.
void resetCameraShake();
