// dragon.cpp -- the Scorchwing: body, legs, swaying neck and head, tail, flapping wings and,
// while it breathes, a cone of fire puffs from its mouth toward the ground ahead, scattered as
// the frame step scattered them (world/character_looks.h).
#include <cmath>

#include "render/colour.h"
#include "render/creatures.h"
#include "render/draw.h"

namespace {

// Each puff draws two boxes, reading the sideways, upward and grow tables at index 2i + k. f steps
// by 1/15 from the mouth outward and sets each puff's place, size and colour.
void breathFire(float h, float t, const BreathFire& fire) {
    for (int i = 0; i < BREATH_PUFFS; i++) {
        float f = i / 15.0f;
        // The puff size factor grows from 0.12 at the mouth to 0.87 at f 1.
        float e = 0.12f + 0.75f * f;
        // The colour runs pale yellow near the mouth, then orange, then red. The red's alpha fades
        // as 200 - 120f, down to 80 at f 1.
        Color c = f < 0.25f  ? Color{255, 245, 170, 230}
                  : f < 0.6f ? Color{255, 160, 30, 210}
                             : Color{220, 50, 10, (unsigned char)(int)(200 - 120 * f)};
        for (int k = 0; k < 2; k++) {
            float r1 = fire.sideways[2 * i + k];
            float r2 = fire.upward[2 * i + k];
            float m = (0.7f + fire.grow[2 * i + k]) * e;
            // Puffs start at z 2.45, just ahead of the snout, and run 3 further forward while
            // dropping 1.5 toward the ground. They wobble sideways with sin(23t + i), with the
            // random offsets scaled by e.
            Vector3 at = {h + 1.2f * f * std::sin(23.0f * t + i) + 0.4f * e * r1, 1.9f - 1.5f * f + 0.4f * e * r2,
                          2.45f + 3.0f * f};
            drawBox(at, m, m, 0.8f * m, glow(c));
        }
    }
}

}  // namespace

void drawDragon(Vector3 pos, float yaw, float walk, float t, const BreathFire* breath) {
    const Color bodyRaw = {140, 25, 20, 255};
    const Paint bodyC = lit(bodyRaw), dark = litRgb(80, 12, 12);
    matPush();
    matTranslate(pos.x, 0, pos.z);
    matRotate(yaw * 57.29578f, 0, 1, 0);
    // The scale comes after the yaw, so pos stays in world units while every part below is 1.6
    // times its listed size.
    matScale(1.6f);
    drawBox({0, 1, 0}, 0.9f, 0.7f, 1.6f, bodyC);
    drawBox({0, 0.72f, 0.05f}, 0.7f, 0.18f, 1.3f, litRgb(215, 150, 70));
    for (int i = 0; i < 6; i++) drawBox({0, 1.4f, -0.6f + 0.24f * i}, 0.08f, 0.16f, 0.1f, dark);

    // The legs use the same corner order and sign as fourLegs, so diagonal legs swing together,
    // ±25° about x.
    static const int corners[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (const auto& c : corners) {
        matPush();
        matTranslate(c[0] * 0.4f, 0.8f, c[1] * 0.55f);
        matRotate(c[0] * c[1] * 25.0f * std::sin(walk), 1, 0, 0);
        drawBox({0, -0.35f, 0}, 0.22f, 0.7f, 0.26f, bodyC);
        drawBox({0, -0.72f, 0.08f}, 0.26f, 0.08f, 0.36f, dark);
        matPop();
    }

    // Each of the four neck segments shifts sideways by n·i. The head at h = 4n continues that
    // line, so the whole neck sways as one curve.
    float n = 0.08f * std::sin(1.1f * t);
    for (int i = 0; i < 4; i++)
        drawBox({n * i, 1.25f + 0.2f * i, 0.85f + 0.18f * i}, 0.4f - 0.04f * i, 0.32f, 0.32f, bodyC);
    float h = 4 * n;
    drawBox({h, 2.05f, 1.75f}, 0.46f, 0.36f, 0.6f, bodyC);
    drawBox({h, 1.97f, 2.15f}, 0.34f, 0.2f, 0.4f, bodyC);
    drawBox({h, 1.83f, 2.1f}, 0.3f, 0.08f, 0.45f, dark);
    for (int s = -1; s <= 1; s += 2) {
        drawBox({h + s * 0.16f, 2.33f, 1.55f}, 0.07f, 0.3f, 0.07f, litRgb(230, 215, 180));
        drawBox({h + s * 0.18f, 2.43f, 1.41f}, 0.06f, 0.08f, 0.2f, litRgb(230, 215, 180));
        drawBox({h + s * 0.235f, 2.12f, 1.87f}, 0.01f, 0.07f, 0.12f, glowRgb(255, 210, 40));
    }
    // While breathing, the throat and mouth glow and the fire is drawn. Otherwise the throat is
    // the lit body colour blended toward orange by dragonThroatGlow, so it still darkens at night.
    if (breath) {
        drawBox({h, 1.6f, 1.35f}, 0.26f, 0.2f, 0.26f, glowRgb(255, 170, 40));
        drawBox({h, 1.93f, 2.37f}, 0.22f, 0.12f, 0.12f, glowRgb(255, 220, 90));
        breathFire(h, t, *breath);
    } else {
        drawBox({h, 1.6f, 1.35f}, 0.26f, 0.2f, 0.26f,
                ColorLerp(lit(bodyRaw), Color{255, 170, 40, 255}, dragonThroatGlow(t)));
    }

    // x5 keeps the last tail segment's sideways offset, so the tail tip follows it.
    float x5 = 0;
    for (int i = 0; i < 6; i++) {
        float x = 0.12f * i * std::sin(1.5f * t + 0.6f * i);
        drawBox({x, 0.95f - 0.08f * i, -0.95f - 0.3f * i}, 0.36f - 0.05f * i, 0.3f - 0.03f * i, 0.34f, bodyC);
        x5 = x;
    }
    drawBox({x5, 0.55f, -2.6f}, 0.34f, 0.06f, 0.3f, dark);

    for (int s = -1; s <= 1; s += 2) {
        matPush();
        matTranslate(s * 0.42f, 1.35f, 0.2f);
        // The wings flap between -8° and 48° about z, mirrored by s.
        matRotate(s * (20.0f + 28.0f * std::sin(1.8f * t)), 0, 0, 1);
        drawBox({s * 0.9f, 0.05f, 0}, 1.8f, 0.06f, 0.08f, dark);
        for (int j = 0; j < 4; j++)
            drawBox({s * (0.35f + 0.42f * j), 0, -0.45f + 0.02f * j}, 0.4f, 0.03f, 0.9f - 0.15f * j,
                    litRgb(110, 20, 25));
        matPop();
    }
    matPop();
}
