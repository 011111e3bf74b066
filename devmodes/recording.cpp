// recording.cpp -- the recording clock.
#include "devmodes/recording.h"

#include "raylib.h"

double recClock = -1.0;

double animTime() { return recClock >= 0.0 ? recClock : GetTime(); }
