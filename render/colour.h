// colour.h -- the two colour functions of every drawing: darkening by the world's light level
// and shifting brightness.
#pragma once

#include "raylib.h"

// The colour darkened by the light level: red and green by light, blue by min(light + 0.14, 1),
// so night scenes turn bluish. At light 1 the colour comes back unchanged.
Color lit(Color c);

// delta added to red, green and blue, each clamped to 0..255; alpha 255.
Color shadeC(Color c, int delta);
