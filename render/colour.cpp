// colour.cpp -- lit and shadeC.
#include "render/colour.h"

#include <algorithm>

#include "core/lighting.h"

Color lit(Color c) {
    float blue = std::min(light + 0.14f, 1.0f);
    return Color{(unsigned char)(int)(c.r * light), (unsigned char)(int)(c.g * light), (unsigned char)(int)(c.b * blue), c.a};
}

Color shadeC(Color c, int delta) {
    auto shift = [delta](unsigned char v) { return (unsigned char)std::clamp(v + delta, 0, 255); };
    return Color{shift(c.r), shift(c.g), shift(c.b), 255};
}
