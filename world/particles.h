// particles.h -- particles: small coloured cubes that fly up, fall and shrink. Every hit, spell,
// skill action, teleport and several objects shed them. No rule reads them.
//
// The frame step moves them once a frame (stepParticles) at a fixed point of its order: those born
// before it, in the ticks or by the cells and characters of the window, move and are drawn in the
// same frame; those born after it (the player's, the projectiles', the hits', the phantom's) are
// drawn from the next frame on, after their first move. One that runs out is drawn once more, at
// size 0, and goes at the next move.
#pragma once

#include <vector>

#include "core/palette.h"
#include "raylib.h"

struct Part {
    Vector3 pos = {0, 0, 0};
    Vector3 vel = {0, 0, 0};  // units per second
    float life = 0.0f;        // seconds left; also sets the drawn size
    Color col = NO_COLOUR;
    bool moved = false;  // moved by a frame step at least once: drawn from then on
};

extern std::vector<Part> parts;  // in order of emission

// No particles.
void resetParticles();

// n particles at pos with random upward velocities and lives of 0.5 to 1 s; none for n < 1.
void burst(Vector3 pos, Color col, int n);

// 13 particles on an arc in front of from, facing to, flying toward it: a slash.
void crescent(Vector3 from, Vector3 to, Color col);

// Moves every particle by one frame (velocity, then gravity, then life).
void moveParticles(float dt);

// Removes the particles whose life has run out, keeping the others in order.
void compactParticles();

// The frame step's particle step: what ran out in the last move goes, then every particle moves.
void stepParticles(float dt);

// The edge of a particle's cube: 0.09 times its life, never negative.
float particleSize(const Part& p);
