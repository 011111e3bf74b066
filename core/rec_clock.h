// rec_clock.h -- the recording clock: the time that figures, capes and projectiles animate by,
// which runs in fixed frame steps while the trailer is recorded.
#pragma once

// -1 while no recording runs; otherwise the animation time of the recorded frames in seconds.
extern double recClock;

// The animation clock of figures, capes and projectiles: recClock while recording, else the
// graphics library's time since start-up.
double animTime();

// The frame time of a recorded frame: 1/30 s in single precision.
constexpr float RECORD_DT = 1.0f / 30.0f;
