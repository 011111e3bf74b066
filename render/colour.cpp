// colour.cpp -- shadeC.
#include "render/colour.h"

#include <algorithm>

Color shadeC(Color c, int delta) {
    // v + delta is worked out in int, so 250 + 10 clamps to 255 instead of wrapping to 4.
    auto shift = [delta](unsigned char v) { return (unsigned char)std::clamp(v + delta, 0, 255); };
    return Color{shift(c.r), shift(c.g), shift(c.b), 255};
}
