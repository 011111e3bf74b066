// lighting.cpp -- the world's light level.
#include "core/lighting.h"

float light = 0.42f;
