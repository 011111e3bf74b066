// effects_update.h -- the per-frame half of combat: delayed hits land, lightning columns, ground
// rings and special-attack shapes run down and are drawn.
//
// Once per frame in the 3D pass, right after the projectiles, the records are stepped (due hits
// land, everything ages, what ran out is removed) and then drawn; the step needs no window. A
// record removed in its last frame would have been drawn fully faded, that is invisibly.
#pragma once

// Counts the dragon's breath down, lands due hits, ages bolts, rings and shapes by dt seconds
// and removes those that ran out.
void stepSpecFx(float dt);

