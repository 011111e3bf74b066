// character_looks.cpp -- the wisps, the breath's fire and the rot of the characters in the window.
#include "world/character_looks.h"

#include <cmath>

#include "core/random.h"
#include "world/npc_behaviour.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/view_window.h"

// This is rebuilt from empty every frame by stepCharacterLooks, holding at most one entry per
// drawn breathing Scorchwing.
std::vector<BreathFire> breathFires;

void resetCharacterLooks() { breathFires.clear(); }

const BreathFire* breathFireOf(int npc) {
    // This is a linear search returning the first match. The pointer refers into breathFires and
    // stops being usable once the vector is cleared or grown, as the next frame step does.
    for (const BreathFire& f : breathFires)
        if (f.npc == npc) return &f;
    return nullptr;
}

BreathFire scatterBreath(int npc) {
    BreathFire f;
    f.npc = npc;
    // There are 2 × BREATH_PUFFS = 32 boxes, each getting three fresh draws per frame, so the fire
    // never holds a shape between frames.
    for (int b = 0; b < 2 * BREATH_PUFFS; b++) {
        f.sideways[b] = rnd(-100, 100) / 100.0f;
        f.upward[b] = rnd(-100, 100) / 100.0f;
        f.grow[b] = rnd(0, 60) / 100.0f;
    }
    return f;
}

void wraithWisp(Vector3 pos, float t) {
    if (rnd(0, 5) != 0) return;
    // The wisp starts at height 0.4 plus the wraith's bob, so it ranges over 0.28..0.52 and then
    // sinks at 0.2 per second.
    float b = 0.12f * std::sin(2.0f * t);  // the wraith's bob
    Part p;
    p.pos = {pos.x, 0.4f + b, pos.z};
    p.vel.x = rnd(-30, 30) / 100.0f;
    p.vel.y = -0.2f;
    p.vel.z = rnd(-30, 30) / 100.0f;
    p.life = 0.6f;
    p.col = {230, 245, 255, 255};
    parts.push_back(p);
}

void rotDrop(const NPC& n) {
    if (n.dotT > 0 && rnd(0, 6) == 0)
        parts.push_back({{n.pos.x, 1.0f, n.pos.z}, {0, -0.5f, 0}, 0.5f, {120, 150, 40, 255}});
}

void stepCharacterLooks(float clock, bool cinematic) {
    // Clearing first means a Scorchwing that stopped breathing or left the window has no fire this
    // frame.
    breathFires.clear();
    for (int k = 0; k < (int)npcs.size(); k++) {
        const NPC& n = npcs[k];
        if (!npcDrawn(n, P.tileX, P.tileZ, cinematic)) continue;
        // Adding n.homeX to the clock offsets each wraith's bob, so wraiths with different home
        // columns do not bob in unison.
        if (n.type == NPC_WRAITH) wraithWisp(n.pos, clock + n.homeX);
        // The index k pushed here is the npcs index that breathFireOf later searches by.
        if (n.type == NPC_SCORCHWING && dragonBreathT > 0) breathFires.push_back(scatterBreath(k));
        rotDrop(n);
    }
}
