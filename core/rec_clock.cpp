// rec_clock.cpp -- the recording clock.
#include "core/rec_clock.h"

#include "raylib.h"

double recClock = -1.0;

double animTime() { return recClock >= 0.0 ? recClock : GetTime(); }
