// character_looks.h -- what the characters round the player shed and show between their pictures:
// the frost wraiths' trailing wisps, the fire of the Scorchwing's breath, whose puffs scatter anew
// every frame, and the drops of a rotting character.
//
// The frame step runs it over the characters the pass draws (world/view_window.h), in list
// order, whether the view can see them or not; the pass's drawing of them only reads what it
// leaves.
#pragma once

#include <vector>

#include "raylib.h"
#include "world/npc.h"

constexpr int BREATH_PUFFS = 16;  // puffs along the cone of fire, two boxes each

// This frame's fire of one breathing Scorchwing: for box k (0, 1) of puff i, at [2 i + k], its
// sideways and upward scatter (-1..1) and its extra size (0..0.6 of the puff's).
struct BreathFire {
    int npc = -1;
    float sideways[2 * BREATH_PUFFS] = {};
    float upward[2 * BREATH_PUFFS] = {};
    float grow[2 * BREATH_PUFFS] = {};
};

extern std::vector<BreathFire> breathFires;  // this frame's, in list order

// The fire the frame step scattered for character npc this frame, or null while it does not
// breathe (or was not in the window).
const BreathFire* breathFireOf(int npc);

// The scatter of a Scorchwing's breath for this frame.
BreathFire scatterBreath(int npc);

// One frame's chance (one in 6) of a wisp falling from a frost wraith at pos, clock t its own.
void wraithWisp(Vector3 pos, float t);

// One frame's chance (one in 7) of a drop from a rotting character.
void rotDrop(const NPC& n);

// Every character of the window: a wraith's wisp or the Scorchwing's breath while it breathes,
// then the rot's drop.
void stepCharacterLooks(float clock, bool cinematic);

// No fire scattered.
void resetCharacterLooks();
