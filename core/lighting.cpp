// lighting.cpp -- the world's light level.
#include "core/lighting.h"

float light = NIGHT_LIGHT;

void resetLight() { light = NIGHT_LIGHT; }
