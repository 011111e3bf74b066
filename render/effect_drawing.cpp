// effect_drawing.cpp -- drawing the particles, the special-attack shapes, lightning columns
// and ground rings. All of it glows: none of it darkens at night.
#include "render/effect_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/palette.h"
#include "render/draw.h"
#include "render/figure_colours.h"
#include "world/effect_shapes.h"
#include "world/particles.h"

namespace {

constexpr float PI_F = 3.14159265f;

// Alpha is 1 - p clamped to 0..1: p = 0.25 gives 0.75, and any p past 1 gives 0.
Color faded(Color c, float p) { return ColorAlpha(c, std::clamp(1.0f - p, 0.0f, 1.0f)); }

// A jagged line of segments: a coloured cylinder with a white core each.
void jagged(const Vector3* pts, int n, float r, float core, Color c, float opacity) {
    // n points make n - 1 segments, and none for n below 2. The thin white core is drawn after the
    // thicker coloured cylinder so it shows inside it.
    for (int i = 0; i + 1 < n; i++) {
        drawCylinderEx(pts[i], pts[i + 1], r, r, 4, glow(ColorAlpha(c, opacity)));
        drawCylinderEx(pts[i], pts[i + 1], core, core, 4, glow(ColorAlpha(PURE_WHITE, opacity)));
    }
}

void iceSpikes(const SpecFx& f, float p) {
    for (int i = 0; i < 9; i++) {
        // g grows the spikes to full height by p = 0.2 (g = min(5p, 1)). Past p = 0.75 they shrink
        // to nothing; at p = 0.875 they are half height.
        float g = std::min(5 * p, 1.0f);
        float a = 0.698f * i + f.seed;
        float r = 0.45f + 0.2f * (i % 3);
        float h = (0.5f + 0.35f * (i % 4)) * g;
        if (p > 0.75f) h *= 4 * (1 - p);
        // Nine spikes 0.698 rad (40 degrees) apart on radii 0.45, 0.65 and 0.85, with the ring
        // turned by the seed. Each tip leans 0.15 outward.
        Vector3 b = {f.from.x + r * std::cos(a), 0, f.from.z + r * std::sin(a)};
        drawCylinderEx(b, {b.x + 0.15f * std::cos(a), h, b.z + 0.15f * std::sin(a)}, 0.14f, 0.0f, 5,
                       glow(ColorAlpha(f.col, 0.85f)));
        drawCylinderEx(b, {b.x, 0.7f * h, b.z}, 0.06f, 0.0f, 4, glow(ColorAlpha(PURE_WHITE, 0.8f)));
    }
}

void flames(const SpecFx& f, float p) {
    for (int i = 0; i < 14; i++) {
        // Each block climbs 4 units a second and wraps at 3.2, so it rises and restarts. Its width
        // shrinks with height and with p, and never drops below 0.05.
        float h = std::fmod(4 * f.t + 0.23f * i, 3.2f);
        float s = (0.55f - 0.12f * h) * (1 - p) + 0.05f;
        Color c = i % 3 == 0 ? Color{255, 240, 150, 255} : i % 3 == 1 ? f.col : Color{220, 50, 10, 255};
        drawBox({f.from.x + 0.15f * std::sin(9 * f.t + i), h, f.from.z + 0.15f * std::cos(7 * f.t + i)}, s, 0.35f, s,
                glow(faded(c, p)));
    }
}

void bats(const SpecFx& f, float p) {
    for (int i = 0; i < 14; i++) {
        // Fourteen bats circle at radii 0.6..1.26 and speeds of 3.5..5.5 rad/s. Their wings flap
        // 0.12 up and down.
        float a = ((i % 3) + 3.5f) * f.t + 0.45f * i + f.seed;
        float rad = 0.6f + 0.22f * (i % 4);
        Vector3 b = {f.from.x + std::cos(a) * rad, 0.7f + 0.25f * (i % 5) + 0.15f * std::sin(6 * f.t + i),
                     f.from.z + std::sin(a) * rad};
        drawBox(b, 0.1f, 0.08f, 0.1f, glow(faded({25, 15, 25, 255}, p)));
        float w = 0.12f * std::sin(30 * f.t + i);
        drawBox({b.x - 0.12f, b.y + w, b.z}, 0.16f, 0.02f, 0.08f, glow(faded(f.col, p)));
        drawBox({b.x + 0.12f, b.y + w, b.z}, 0.16f, 0.02f, 0.08f, glow(faded(f.col, p)));
        drawBox({b.x, b.y + 0.02f, b.z + 0.05f}, 0.04f, 0.02f, 0.01f, glow(faded({255, 40, 40, 255}, p)));
    }
}

void clone(const SpecFx& f, float p) {
    // The clone slides from `from` to `to` over the first 1/2.2 of the effect (about 45%) and then
    // stops. Its opacity fades from 0.65 to 0.1, and the slash shows from arrival until p = 0.8.
    float m = std::min(2.2f * p, 1.0f);
    Vector3 q = {f.from.x + (f.to.x - f.from.x) * m, 0, f.from.z + (f.to.z - f.from.z) * m};
    Paint c = glow(ColorAlpha(f.col, 0.55f * (1 - p) + 0.1f));
    drawBox({q.x, 0.75f, q.z}, 0.4f, 0.5f, 0.25f, c);
    drawCube({q.x, 1.2f, q.z}, 0.28f, c);
    drawBox({q.x, 0.25f, q.z}, 0.3f, 0.5f, 0.2f, c);
    drawBox({q.x - 0.07f, 1.21f, q.z}, 0.06f, 0.04f, 0.3f, glow(faded(VAMPIRE_EYES, p)));
    if (m >= 1.0f && p < 0.8f)
        drawCylinderEx({q.x - 0.6f, 1.4f, q.z}, {q.x + 0.6f, 0.4f, q.z}, 0.05f, 0.05f, 4, glow(faded(PURE_WHITE, p)));
}

void soulOrbs(const SpecFx& f, float p) {
    for (int i = 0; i < 10; i++) {
        // Each orb trails the one before it by 0.1. Each makes 1.6 trips along the line over the
        // effect, wrapping back to the start, on an arc 0.8 high at the midpoint.
        float q = std::fmod(1.6f * p + 0.1f * i, 1.0f);
        Vector3 c = {f.from.x + (f.to.x - f.from.x) * q,
                     1.1f + 0.8f * std::sin(PI_F * q) + 0.1f * std::sin(8 * f.t + i),
                     f.from.z + (f.to.z - f.from.z) * q};
        drawSphere(c, 0.09f + 0.04f * std::sin(10 * f.t + i), 6, 8, glow(faded(f.col, p)));
    }
}

void bloodRing(const SpecFx& f, float p) {
    // 24 pillars 15 degrees apart on a ring that grows from radius 0.3 to 2.9. Each pillar is
    // centred at half its height, so its base stays on the ground as it shrinks with p.
    float R = 0.3f + 2.6f * p;
    for (int i = 0; i < 24; i++) {
        float a = 0.2618f * i;
        float h = (0.7f + 0.3f * std::sin(12 * f.t + i)) * (1 - p) * 0.5f;
        drawBox({f.from.x + R * std::cos(a), h / 2, f.from.z + R * std::sin(a)}, 0.25f, h, 0.25f,
                glow(faded(f.col, p)));
    }
}

void lightning(const SpecFx& f, float p) {
    Vector3 pts[8];
    pts[0] = {f.from.x, 1.1f, f.from.z};
    pts[7] = {f.to.x, 1.1f, f.to.z};
    // The end points stay fixed at height 1.1. The six inner points are evenly spaced along the
    // line and pushed off it by the first six kinks.
    for (int k = 1; k < 7; k++) {
        float u = k / 7.0f;
        const Vector3& d = f.kinks[k - 1];
        pts[k] = {f.from.x + (f.to.x - f.from.x) * u + d.x, 1.1f + d.y, f.from.z + (f.to.z - f.from.z) * u + d.z};
    }
    jagged(pts, 8, 0.07f, 0.025f, f.col, 1 - p);
}

}  // namespace

void drawParticles() {
    for (const Part& p : parts)
        if (p.moved) drawCube(p.pos, particleSize(p), glow(p.col));
}

void drawSpecFx(const SpecFx& fx) {
    // A duration of zero or less counts as finished (p = 1), so the division never sees zero.
    float p = fx.dur > 0 ? std::min(fx.t / fx.dur, 1.0f) : 1.0f;
    switch (fx.kind) {
        case FX_ICE_SPIKES: iceSpikes(fx, p); break;
        case FX_FLAMES: flames(fx, p); break;
        case FX_BATS: bats(fx, p); break;
        case FX_CLONE: clone(fx, p); break;
        case FX_SOUL_ORBS: soulOrbs(fx, p); break;
        case FX_BLOOD_RING: bloodRing(fx, p); break;
        case FX_LIGHTNING: lightning(fx, p); break;
        default: break;
    }
}

void drawBolt(const Bolt& b) {
    float x = b.pos.x, z = b.pos.z, life = b.life;
    Color col = b.col;
    Vector3 pts[10];
    pts[0] = {x, 9.0f, z};
    // Eight inner points, one unit apart on the way down from 9 to 0. Each kink's x and y offset
    // its point in x and z.
    for (int k = 1; k < 9; k++) pts[k] = {x + b.kinks[k - 1].x, 9.0f - k, z + b.kinks[k - 1].y};
    pts[9] = {x, 0, z};
    jagged(pts, 10, 0.09f, 0.035f, col, 1.0f);
    // The ground flash is 2.7 * life wide, with alpha 2 * life. Both are held at zero once life
    // runs out, and the alpha stays full while life is 0.5 or more.
    float w = std::max(2.7f * life, 0.0f);
    drawBox({x, 0.2f, z}, w, 0.05f, w, glow(ColorAlpha(PURE_WHITE, std::clamp(2 * life, 0.0f, 1.0f))));
}

void drawRing3D(float x, float z, float radius, float t, Color col) {
    for (int i = 0; i < 3; i++) {
        // Ring i sits 0.12 inside the ring before it and is drawn only once radius * t passes
        // 0.12i. For example, radius 2 at t = 0.1 gives 0.2, 0.08 and -0.04, so two rings show;
        // each ring is set 0.03 higher than the last.
        float r = radius * t - 0.12f * i;
        if (r > 0)
            drawCircle3D({x, 0.05f + 0.03f * i, z}, r, {1, 0, 0}, 90.0f,
                         glow(faded(col, t)));  // inner rings appear as it grows
    }
}

void drawEffects() {
    // Drawn in this order, so rings and special shapes land over the bolts.
    for (const Bolt& b : bolts) drawBolt(b);
    for (const Ring& r : rings) drawRing3D(r.pos.x, r.pos.z, r.radius, r.t, r.col);
    for (const SpecFx& f : specFx) drawSpecFx(f);
}
