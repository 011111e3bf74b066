// effect_shapes.h -- special-attack shapes: records that live for a fixed time. The special
// attacks create them; the per-frame effect update ages and expires them, and render/ draws them.
#pragma once

#include <vector>

#include "core/palette.h"
#include "raylib.h"

// The shape a special attack leaves (SpecFx.kind).
enum SpecFxKind : int {
    FX_ICE_SPIKES = 0,
    FX_FLAMES = 1,
    FX_BATS = 2,
    FX_CLONE = 3,
    FX_SOUL_ORBS = 4,
    FX_BLOOD_RING = 5,
    FX_LIGHTNING = 6,
};

struct SpecFx {
    int kind = FX_ICE_SPIKES;
    Vector3 from = {0, 0, 0};  // the player's side
    Vector3 to = {0, 0, 0};    // the target's side
    float t = 0.0f;            // seconds since creation
    float dur = 0.0f;
    Color col = NO_COLOUR;
    float seed = 0.0f;      // 0.00..10.00, varies the animation
    Vector3 kinks[6] = {};  // lightning: this frame's offsets of its six bends, 0.3 at most
};

extern std::vector<SpecFx> specFx;

// No special-attack shapes.
void resetEffectShapes();

void addFx(int kind, Vector3 from, Vector3 to, float dur, Color col);

// Whether any special-attack shape still runs (one that ran out waits only for its last picture).
bool effectShapesRunning();
