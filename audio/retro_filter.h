// retro_filter.h -- the retro music filter: holds every fourth frame, quantises the amplitude
// to steps of 1/24 and smooths the steps. It runs as an audio stream processor on the audio
// library's mixing thread; the music player attaches it to its tracks (setRetro,
// audio/music_player.h).
#pragma once

#include <cstdint>

// The filter's state, carried across calls so the hold pattern has no seam at buffer edges.
struct RetroFilter {
    uint32_t count = 0;            // frame counter; only its two lowest bits matter
    float hold[2] = {0.0f, 0.0f};  // held quantised sample, left and right
    float lp[2] = {0.0f, 0.0f};    // smoothed output, left and right
};

// Filters frames of interleaved stereo floats in place.
void retroRun(RetroFilter& f, float* samples, unsigned int frames);

// The processor the library calls: retroRun over the one filter state of the program, which
// only the mixing thread touches.
void retroFx(void* buffer, unsigned int frames);
