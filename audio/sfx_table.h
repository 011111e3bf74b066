// sfx_table.h -- the game's 41 sound effects: name, synthesis parameters and generator.
#pragma once

#include <vector>

#include "audio/sfx_synth.h"

struct SfxDef {
    const char* name = "";
    float dur = 0.0f;       // seconds the generator runs
    float gain = 1.0f;      // drive into the soft clip
    float wet = 0.0f;       // reverb mix, 0 = dry
    float feedback = 0.0f;  // reverb comb feedback; also sets the tail length
    // Builds the effect's generator with fresh state. The bow's maker fills its string with
    // noise draws, so makers are called in table order, each just before its effect renders.
    sfxgen::Gen (*make)() = nullptr;
    bool drawsNoise = true;  // the generator draws random numbers
};

constexpr int SFX_COUNT = 41;

// The effects in their order of creation.
extern const SfxDef SFX_TABLE[SFX_COUNT];

// Renders every effect of the table, in table order as far as the random draws go: the effects
// that draw noise are rendered one after another on this thread, while those that draw none,
// whose samples do not depend on when they are made, are rendered on two helper threads.
std::vector<std::vector<short>> renderTable();
