// effect_drawing.h -- drawing the effect lists the rules fill: the particles, the special-attack
// shapes, lightning columns and ground rings.
#pragma once

#include "raylib.h"
#include "world/effect_shapes.h"
#include "world/particles.h"
#include "world/projectiles.h"

// Draws every particle the frame step has moved as a glowing cube of edge particleSize at its
// position (one born since waits for its first move).
void drawParticles();

// Draws one shape by its kind at progress min(t / dur, 1); lightning bends as the frame step
// scattered it.
void drawSpecFx(const SpecFx& fx);

// The short-lived marks of landing spells: a lightning column with its life left, bent as the
// frame step scattered it, and a ground ring of the given radius at growth t (0..1).
void drawBolt(const Bolt& b);
void drawRing3D(float x, float z, float radius, float t, Color col);

// Every lightning column, ground ring and special-attack shape of the effect lists, in that order.
void drawEffects();
