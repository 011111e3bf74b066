// colour.h -- the two colour functions of every drawing: darkening by the world's light level
// (lit, kept with the light level in core/lighting.h) and shifting brightness.
#pragma once

#include "core/lighting.h"
#include "raylib.h"

// delta added to red, green and blue, each clamped to 0..255; alpha 255.
Color shadeC(Color c, int delta);
