// lighting.cpp -- the world's light level.
#include "core/lighting.h"

#include <algorithm>

float light = NIGHT_LIGHT;

void resetLight() { light = NIGHT_LIGHT; }

Color lit(Color c) {
    // At night's light of 0.42, blue keeps 0.56 of itself while red and green keep 0.42.
    float blue = std::min(light + 0.14f, 1.0f);
    return Color{(unsigned char)(int)(c.r * light), (unsigned char)(int)(c.g * light), (unsigned char)(int)(c.b * blue),
                 c.a};
}
