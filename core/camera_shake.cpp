// camera_shake.cpp -- the camera-shake request.
#include "core/camera_shake.h"

float shakeT = 0.0f;
