// effect_drawing.h -- drawing the effect lists the rules fill: the particles, the special-attack
// shapes, lightning columns and ground rings.
#pragma once

#include "raylib.h"
#include "world/effect_shapes.h"
#include "world/particles.h"

// Draws every particle as a glowing cube of edge particleSize at its position.
void drawParticles();

// The frame loop's particle step: move, draw, then drop the spent ones.
void stepParticles(float dt);

// Draws one shape by its kind at progress min(t / dur, 1). Lightning draws fresh random offsets.
void drawSpecFx(const SpecFx& fx);

// The short-lived marks of landing spells: a lightning column at (x, z) with life left, and
// a ground ring of the given radius at growth t (0..1).
void drawBolt(float x, float z, float life, Color col);
void drawRing(float x, float z, float radius, float t, Color col);
