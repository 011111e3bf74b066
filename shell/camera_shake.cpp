// camera_shake.cpp -- the camera-shake request.
#include "shell/camera_shake.h"

float shakeT = 0.0f;
