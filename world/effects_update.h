// effects_update.h -- the per-frame half of combat: delayed hits land, lightning columns, ground
// rings and special-attack shapes run down and are drawn.
//
// Once per frame in the 3D pass, right after the projectiles, the records are stepped (due hits
// land and are removed, everything else ages), drawn, and those that ran out are removed: a bolt,
// ring or shape is drawn one last time in the frame it runs out. The step needs no window.
#pragma once

// Counts the dragon's breath down, lands due hits, and ages bolts, rings and shapes by dt
// seconds. Records that ran out in an earlier step are removed first.
void stepSpecFx(float dt);

// Removes the bolts, rings and shapes that ran out, keeping the order of the others; the frame
// calls it once they have been drawn.
void removeExpiredEffects();

