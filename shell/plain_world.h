// plain_world.h -- a plain drawing of the world round the player for the 3D pass: flat ground
// tiles, low blocks for what stands on the ground, the characters and the player as figures,
// and the frame-rate effect steps (projectiles, special attacks, the phantom, particles). It
// stands in until the full world pass with its objects, lighting and overlays is drawn instead.
#pragma once

#include "raylib.h"

// The 3D pass, between BeginMode3D and EndMode3D; dt is the frame time, clock the animation clock.
void drawPlainWorld(const Camera3D& cam, float dt, float clock);
