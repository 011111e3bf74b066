// particles.h -- particles: small coloured cubes that fly up, fall and shrink. Every hit, spell,
// skill action, teleport and several objects shed them. No rule reads them.
#pragma once

#include <vector>

#include "raylib.h"

struct Part {
    Vector3 pos = {0, 0, 0};
    Vector3 vel = {0, 0, 0};  // units per second
    float life = 0.0f;        // seconds left; also sets the drawn size
    Color col = {0, 0, 0, 0};
};

extern std::vector<Part> parts;  // in order of emission

// No particles.
void resetParticles();

// n particles at pos with random upward velocities and lives of 0.5 to 1 s; none for n < 1.
void burst(Vector3 pos, Color col, int n);

// 13 particles on an arc in front of from, facing to, flying toward it: a slash.
void crescent(Vector3 from, Vector3 to, Color col);

// Moves every particle by one frame (velocity, then gravity, then life) and returns; the
// frame loop draws them and then calls compactParticles.
void moveParticles(float dt);

// Removes the particles whose life has run out, keeping the others in order.
void compactParticles();

// The edge of a particle's cube: 0.09 times its life, never negative.
float particleSize(const Part& p);
