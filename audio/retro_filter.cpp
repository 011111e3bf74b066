// retro_filter.cpp -- the retro music filter. Its one state lives here and is touched only by
// the audio library's mixing thread through retroFx; the main thread only attaches and
// detaches the processor, which the library does under its own audio lock.
#include "audio/retro_filter.h"

#include <cmath>

static RetroFilter retroState;

void retroRun(RetroFilter& f, float* samples, unsigned int frames) {
    for (unsigned int i = 0; i < frames; i++) {
        float* frame = samples + 2 * i;
        if ((f.count & 3u) == 0) {
            for (int c = 0; c < 2; c++) f.hold[c] = std::round(frame[c] * 24.0f) / 24.0f;
        }
        for (int c = 0; c < 2; c++) {
            f.lp[c] = f.lp[c] + (f.hold[c] - f.lp[c]) * 0.45f;
            frame[c] = f.lp[c];
        }
        f.count = f.count + 1u;
    }
}

void retroFx(void* buffer, unsigned int frames) { retroRun(retroState, (float*)buffer, frames); }
