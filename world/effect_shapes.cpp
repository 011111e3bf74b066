// effect_shapes.cpp -- the list of special-attack shapes.
#include "world/effect_shapes.h"

#include <algorithm>

#include "core/random.h"

std::vector<SpecFx> specFx;

void resetEffectShapes() { specFx.clear(); }

void addFx(int kind, Vector3 from, Vector3 to, float dur, Color col) {
    // The shape starts at age 0 with all six bends at zero; a lightning shape gets real bends only
    // at the next scatterLightning.
    specFx.push_back({kind, from, to, 0.0f, dur, col, rnd(0, 1000) / 100.0f});
}

bool effectShapesRunning() {
    return std::any_of(specFx.begin(), specFx.end(), [](const SpecFx& f) { return f.t < f.dur; });
}
