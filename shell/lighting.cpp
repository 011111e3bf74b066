// lighting.cpp -- the world's light level.
#include "shell/lighting.h"

float light = 0.42f;
