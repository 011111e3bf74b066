// projectile_drawing.h -- arrows and spell bolts in flight, drawn after the rules have moved
// them this frame: an arrow with its shaft, head and fletching along its arc, a spell as a
// fading trail with a head shaped by its kind.
#pragma once

#include "world/projectiles.h"

// The unit direction of an arrow at flight progress c, from a point a little behind it.
Vector3 arrowDirection(const Proj& p, float c);

// Draws one projectile; nothing while it waits to leave (t below 0). T is the animation clock.
void drawProjectile(const Proj& p, float T);

// Draws every projectile of projs.
void drawProjectiles(float T);
