// phantom_figure.h -- the phantom ally's figure: a small ghost of cubes with flapping arms, a
// swaying tail, red eyes and a grin, risen to its height and fading out over its last ticks.
// world/phantom.cpp moves the phantom and sheds its particles; this only draws it, from the
// fields of its record.
#pragma once

#include "raylib.h"

// The body alpha: 215 until the last 8 ticks of life, then fading.
int phantomAlpha(int life);

// Draws the phantom's body at pos, raised to phantomHeight (fade, time).
void drawPhantomBody(Vector3 pos, float fade, float yaw, int life, float time);

// The phantom ally's figure while it is out (time is the animation clock).
void drawPhantom(float time);
