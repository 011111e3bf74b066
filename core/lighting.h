// lighting.h -- the world's light level, eased by the frame loop toward day or night, and the
// colours it darkens.
#pragma once

#include "raylib.h"

constexpr float NIGHT_LIGHT = 0.42f;  // the light of night, and of a game's start
constexpr float DAY_LIGHT = 1.0f;     // full day

extern float light;

// The light of a game's start.
void resetLight();

// The colour darkened by the light level: red and green by light, blue by min(light + 0.14, 1),
// so night scenes turn bluish. At light 1 the colour comes back unchanged.
Color lit(Color c);
