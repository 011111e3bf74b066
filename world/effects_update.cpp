// effects_update.cpp -- landing delayed hits and ageing the effect records.
#include "world/effects_update.h"

#include <algorithm>
#include <vector>

#include "audio/sounds.h"
#include "core/random.h"
#include "world/combat.h"
#include "world/damage.h"
#include "world/effect_shapes.h"
#include "world/npc.h"
#include "world/npc_behaviour.h"
#include "world/particles.h"
#include "world/projectiles.h"

static void landPendingHits(float dt) {
    // Landing a hit may kill and so give loot, but never queues another hit; indices stay valid.
    for (size_t i = 0; i < pendingHits.size(); i++) {
        // A reference is safe here because landing a hit never adds to pendingHits, so the vector
        // is not reallocated during the loop.
        PendingHit& h = pendingHits[i];
        h.delay -= dt;
        // A hit that is not yet due only counts down; the erase_if at the end removes only hits
        // whose delay has reached 0 or less.
        if (h.delay > 0.0f) continue;
        // A due hit whose target index is out of range or whose target is dead is skipped, but its
        // delay is spent, so it is still removed at the end.
        if (h.npc < 0 || h.npc >= (int)npcs.size()) continue;
        NPC& n = npcs[h.npc];
        if (!n.alive) continue;
        Vector3 at = {n.pos.x, 1.0f, n.pos.z};
        if (h.dmg > 0) {
            burst(at, h.col, 10);
            burst(at, HIT_FLASH, 5);
            sfx("hit", 0.08f);
        } else {
            burst(at, MISS_PUFF, 4);
            sfx("miss", 0.08f);
        }
        // Damage is capped at the remaining hitpoints, e.g. a hit of 12 on a target with 5 hp
        // deals 5.
        hurtNpc(n, h.npc, std::min(h.dmg, n.hp));
    }
    std::erase_if(pendingHits, [](const PendingHit& h) { return h.delay <= 0.0f; });
}

static void ageRecords(float dt) {
    for (Bolt& b : bolts) b.life -= dt;
    // Rings age 2.2 units a second and are removed at 1, so a ring lasts about 0.45 s.
    for (Ring& r : rings) r.t += 2.2f * dt;
    for (SpecFx& f : specFx) f.t += dt;
}

void removeExpiredEffects() {
    std::erase_if(bolts, [](const Bolt& b) { return b.life <= 0.0f; });
    std::erase_if(rings, [](const Ring& r) { return r.t >= 1.0f; });
    std::erase_if(specFx, [](const SpecFx& f) { return f.t >= f.dur; });
}

void scatterBolt(Bolt& b) {
    for (Vector2& k : b.kinks) {
        float dx = rnd(-35, 35) / 100.0f, dz = rnd(-35, 35) / 100.0f;
        k = {dx, dz};
    }
}

void scatterLightningShape(SpecFx& f) {
    for (Vector3& k : f.kinks) {
        float dx = rnd(-30, 30) / 100.0f, dy = rnd(-30, 30) / 100.0f, dz = rnd(-30, 30) / 100.0f;
        k = {dx, dy, dz};
    }
}

void scatterLightning() {
    for (Bolt& b : bolts) scatterBolt(b);
    for (SpecFx& f : specFx)
        if (f.kind == FX_LIGHTNING) scatterLightningShape(f);
}

void stepSpecFx(float dt) {
    removeExpiredEffects();
    if (dragonBreathT > 0.0f) dragonBreathT -= dt;
    // Hits land before the records age, so a hit whose delay reaches zero in this step lands in
    // this same step.
    landPendingHits(dt);
    ageRecords(dt);
}
