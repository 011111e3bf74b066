// effects_update.h -- the per-frame half of combat: delayed hits land, lightning columns, ground
// rings and special-attack shapes run down.
//
// Once per frame the frame step, right after the projectiles, steps the records (due hits land
// and are removed, everything else ages) and scatters the bends of the lightning; the pass draws
// them, and the next step removes those that ran out: a bolt, ring or shape is drawn one last time
// in the frame it runs out. The step needs no window.
#pragma once

#include "world/effect_shapes.h"
#include "world/projectiles.h"

// Counts the dragon's breath down, lands due hits, and ages bolts, rings and shapes by dt
// seconds. Records that ran out in an earlier step are removed first.
void stepSpecFx(float dt);

// Removes the bolts, rings and shapes that ran out, keeping the order of the others.
void removeExpiredEffects();

// New bends for one lightning column (eight, up to 0.35 sideways) and one lightning shape (six,
// up to 0.3 each way).
void scatterBolt(Bolt& b);
void scatterLightningShape(SpecFx& f);

// The frame's bends of every lightning column and lightning shape, the columns first, each in
// list order.
void scatterLightning();
