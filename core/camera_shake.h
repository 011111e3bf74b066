// camera_shake.h -- the one camera-shake request. The rules set it outright or raise it to a
// floor with max; the frame loop applies it to the camera and lowers it by the frame time.
#pragma once

extern float shakeT;  // seconds of shake left
