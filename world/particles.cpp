// particles.cpp -- the particle list, its emitters and its motion.
#include "world/particles.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"

std::vector<Part> parts;

void resetParticles() { parts.clear(); }

// Horizontal speeds fall within -2.5 to 2.5 and upward speeds within 1 to 4 units per second.
void burst(Vector3 pos, Color col, int n) {
    for (int i = 0; i < n; i++) {
        Part p;
        p.pos = pos;
        p.vel.x = rnd(-100, 100) / 40.0f;
        p.vel.y = rnd(50, 200) / 50.0f;
        p.vel.z = rnd(-100, 100) / 40.0f;
        p.life = rnd(50, 100) / 100.0f;
        p.col = col;
        parts.push_back(p);
    }
}

// The 13 points run across the direction at 0.7 * g for g from -1 to 1, bulging forward by 0.35 *
// (1 - g * g): the middle one sits 0.35 ahead of from, the ends none. A zero-length direction
// stays zero, so all of them start at from and rise at 0.3.
void crescent(Vector3 from, Vector3 to, Color col) {
    Vector3 d = {to.x - from.x, to.y - from.y, to.z - from.z};
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len != 0.0f) d = {d.x / len, d.y / len, d.z / len};
    for (int i = -6; i <= 6; i++) {
        float g = i / 6.0f;
        float h = 0.35f * (1.0f - g * g);
        Part p;
        p.pos = {from.x + 0.7f * g * d.z + h * d.x, 1.0f + 0.15f * g, from.z - 0.7f * g * d.x + h * d.z};
        p.vel = {7 * d.x, 7 * d.y + 0.3f, 7 * d.z};
        p.life = 0.35f;
        p.col = col;
        parts.push_back(p);
    }
}

void moveParticles(float dt) {
    for (Part& p : parts) {
        p.pos.x += p.vel.x * dt;
        p.pos.y += p.vel.y * dt;
        p.pos.z += p.vel.z * dt;
        // Gravity comes after the position, so a particle's first move uses its launch velocity.
        p.vel.y -= 7.0f * dt;
        p.life -= dt;
        p.moved = true;
    }
}

void compactParticles() {
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const Part& p) { return p.life <= 0.0f; }), parts.end());
}

void stepParticles(float dt) {
    // Removing before moving lets a particle that runs out in this move stay one more frame.
    compactParticles();
    moveParticles(dt);
}

// Life can be negative after that last move, hence the clamp.
float particleSize(const Part& p) { return 0.09f * std::max(p.life, 0.0f); }
