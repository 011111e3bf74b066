// lighting.h -- the world's light level, eased by the frame loop toward day or night.
#pragma once

constexpr float NIGHT_LIGHT = 0.42f;  // the light of night, and of a game's start
constexpr float DAY_LIGHT = 1.0f;     // full day

extern float light;

// The light of a game's start.
void resetLight();
