// camera_shake.cpp -- the camera-shake request.
#include "core/camera_shake.h"

#include <algorithm>

float shakeT = 0.0f;

void setCameraShake(float seconds) { shakeT = seconds; }

// Keeps the longer of the shake still running and the one asked for: with 0.5 s left, a 0.2 s
// request leaves 0.5 s.
void raiseCameraShake(float seconds) { shakeT = std::max(shakeT, seconds); }

void resetCameraShake() { shakeT = 0.0f; }
