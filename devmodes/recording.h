// recording.h -- the recording clock that animations follow while a trailer is recorded.
#pragma once

// -1 while no recording runs; otherwise the animation time of the recorded frames in seconds.
extern double recClock;

// The animation clock of figures, capes and projectiles: recClock while recording, else the
// graphics library's time since start-up.
double animTime();
