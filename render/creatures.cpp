// creatures.cpp -- the creature models.
//
// Four-legged models draw their legs at the corners in the order front right, front left, back
// right, back left, each turned by sx·sz·A·sin(walk) so diagonal legs move together (a trot).
#include "render/creatures.h"

#include <cmath>

#include "core/palette.h"
#include "render/colour.h"
#include "render/draw.h"
#include "render/figure_colours.h"

namespace {

// The number of degrees per radian: yaw arrives in radians, but matRotate takes degrees.
constexpr float RAD2DEG_F = 57.29578f;

// Pushes a matrix that the caller must pop with matPop. Every model using it ends with exactly one
// matPop. pos.y is ignored, so the model stands at y 0.
void standFrame(Vector3 pos, float yaw) {
    matPush();
    matTranslate(pos.x, 0, pos.z);
    matRotate(yaw * RAD2DEG_F, 0, 1, 0);
}

// Calls leg(sx, sz) for each corner in its own frame at the hip, turned about the axis.
template <class Leg>
void fourLegs(float hipX, float hipY, float hipZ, float amp, float walk, Vector3 axis, Leg leg) {
    // Diagonal corners share the sign of sx·sz. (-1, 1) and (1, -1) give -1, while (1, 1) and (-1,
    // -1) give +1, so each diagonal pair swings together, opposite to the other pair.
    static const int corners[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (const auto& c : corners) {
        int sx = c[0], sz = c[1];
        matPush();
        matTranslate(sx * hipX, hipY, sz * hipZ);
        // amp is in degrees. With amp 30 and sin(walk) = 1, one diagonal turns +30° and the other
        // -30°.
        matRotate(sx * sz * amp * std::sin(walk), axis.x, axis.y, axis.z);
        leg(sx, sz);
        matPop();
    }
}

// Builds a raw, unlit colour with an optional alpha. The wraith passes it through ColorAlpha
// before glow.
Color rgb(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a};
}

}  // namespace

// |sin 3t| repeats every π/3 ≈ 1.05 s and exceeds 0.95 for about 0.21 s of that. The jaw therefore
// snaps open 12° for a fifth of each cycle and stays shut the rest of the time.
float gatorJaw(float t) { return std::fabs(std::sin(3.0f * t)) > 0.95f ? 12.0f : 0.0f; }

// Clamping the sine at 0 leaves the head up for half of each 2π/2.3 ≈ 2.73 s cycle. Any nonzero
// walk phase, even a tiny one, stops the pecking.
float chickenPeck(float walk, float t) { return walk == 0.0f ? std::fmax(std::sin(2.3f * t), 0.0f) : 0.0f; }

// The legs fan from -25° for pair 0 to +26° for pair 3, in 17° steps. Even and odd pairs swing
// opposite ways by up to 14°. Example: j 1 at walk 0 gives -25 + 17 = -8°.
float spiderLegYaw(int j, float walk) {
    float w = 14.0f * std::sin(1.8f * walk);
    return -25.0f + 17.0f * j + (j % 2 == 0 ? -w : w);
}

// Swings between 0.10 and 0.60 at 3 rad/s. drawDragon uses it as the blend factor toward orange
// while not breathing.
float dragonThroatGlow(float t) { return 0.35f + 0.25f * std::sin(3.0f * t); }

// The scale is applied after standFrame, so pos and yaw stay in world units while the body, jaw,
// legs and tail all grow with scale.
void drawGator(Vector3 pos, float yaw, float walk, float t, float scale) {
    const Paint bodyC = litRgb(70, 95, 50), belly = litRgb(150, 150, 100);
    standFrame(pos, yaw);
    matScale(scale);
    drawBox({0, 0.2f, 0}, 0.45f, 0.22f, 0.9f, bodyC);
    drawBox({0, 0.1f, 0}, 0.4f, 0.04f, 0.85f, belly);
    // Five dark ridges along the back, from z -0.35 to 0.29.
    for (int i = 0; i < 5; i++) drawBox({0, 0.33f, -0.35f + 0.16f * i}, 0.12f, 0.06f, 0.08f, litRgb(45, 65, 35));
    matPush();
    // The hinge sits at the front of the body. The upper snout is drawn before the jaw rotation
    // and stays fixed; only the lower, belly-coloured jaw turns by gatorJaw.
    matTranslate(0, 0.22f, 0.45f);
    drawBox({0, 0.02f, 0.18f}, 0.3f, 0.1f, 0.42f, bodyC);
    matRotate(gatorJaw(t), 1, 0, 0);
    drawBox({0, -0.06f, 0.16f}, 0.27f, 0.06f, 0.38f, belly);
    matPop();
    for (int s = -1; s <= 1; s += 2) {
        drawCube({s * 0.1f, 0.33f, 0.5f}, 0.07f, glowRgb(230, 200, 40));
        drawBox({s * 0.1f, 0.33f, 0.53f}, 0.03f, 0.06f, 0.02f, glow(EYE_BLACK));
    }
    // The gator's legs turn about y, sweeping forward and back low to the ground. Each foot is
    // pushed outward by sx·0.06.
    fourLegs(0.25f, 0.13f, 0.28f, 30.0f, walk, {0, 1, 0},
             [&](int sx, int) { drawBox({sx * 0.06f, -0.06f, 0}, 0.14f, 0.1f, 0.1f, bodyC); });
    // The second tail segment is translated to the end of the first and turned by the same w
    // again. Its angle therefore doubles: at w 25° the tip points 50° off the body axis.
    float w = 25.0f * std::sin(2.5f * t + walk);
    matPush();
    matTranslate(0, 0.18f, -0.45f);
    matRotate(w, 0, 1, 0);
    drawBox({0, 0, -0.25f}, 0.22f, 0.15f, 0.5f, bodyC);
    matTranslate(0, 0, -0.5f);
    matRotate(w, 0, 1, 0);
    drawBox({0, -0.02f, -0.2f}, 0.12f, 0.1f, 0.4f, bodyC);
    matPop();
    matPop();
}

void drawChicken(Vector3 pos, float yaw, float walk, float t) {
    const Paint white = litRgb(235, 230, 220), red = litRgb(210, 30, 30), yellow = litRgb(230, 140, 30);
    standFrame(pos, yaw);
    drawBox({0, 0.3f, 0}, 0.26f, 0.24f, 0.34f, white);
    drawBox({0, 0.36f, -0.2f}, 0.16f, 0.2f, 0.08f, white);
    drawBox({-0.14f, 0.31f, 0}, 0.03f, 0.14f, 0.22f, litRgb(215, 210, 200));
    drawBox({0.14f, 0.31f, 0}, 0.03f, 0.14f, 0.22f, litRgb(215, 210, 200));
    float k = chickenPeck(walk, t);
    matPush();
    // At full peck (k 1) the head drops 0.12 and moves 0.072 forward.
    matTranslate(0, 0.45f - 0.12f * k, 0.16f + 0.072f * k);
    drawBox({0, 0, 0}, 0.14f, 0.16f, 0.14f, white);
    drawBox({0, 0.1f, 0}, 0.04f, 0.06f, 0.1f, red);
    drawBox({0, -0.08f, 0.07f}, 0.03f, 0.05f, 0.03f, red);
    drawBox({0, -0.02f, 0.09f}, 0.05f, 0.04f, 0.06f, yellow);
    drawBox({-0.045f, 0.03f, 0.071f}, 0.025f, 0.025f, 0.01f, glow(EYE_BLACK));
    drawBox({0.045f, 0.03f, 0.071f}, 0.025f, 0.025f, 0.01f, glow(EYE_BLACK));
    matPop();
    for (int s = -1; s <= 1; s += 2) {
        matPush();
        matTranslate(s * 0.07f, 0.18f, 0);
        // The two legs swing 30° about x, in opposite directions through s.
        matRotate(s * 30.0f * std::sin(walk), 1, 0, 0);
        drawBox({0, -0.09f, 0}, 0.03f, 0.18f, 0.03f, yellow);
        drawBox({0, -0.18f, 0.03f}, 0.07f, 0.02f, 0.08f, yellow);
        matPop();
    }
    matPop();
}

void drawHound(Vector3 pos, float yaw, float walk, float t) {
    const Paint fur = litRgb(60, 30, 25);
    standFrame(pos, yaw);
    drawBox({0, 0.55f, 0}, 0.36f, 0.3f, 0.8f, fur);
    drawBox({0, 0.72f, 0.48f}, 0.28f, 0.26f, 0.3f, fur);
    drawBox({-0.09f, 0.9f, 0.42f}, 0.06f, 0.1f, 0.06f, fur);
    drawBox({0.09f, 0.9f, 0.42f}, 0.06f, 0.1f, 0.06f, fur);
    drawBox({0, 0.66f, 0.66f}, 0.16f, 0.12f, 0.12f, litRgb(45, 25, 20));
    drawBox({-0.08f, 0.78f, 0.631f}, 0.05f, 0.04f, 0.01f, glowRgb(255, 200, 0));
    drawBox({0.08f, 0.78f, 0.631f}, 0.05f, 0.04f, 0.01f, glowRgb(255, 200, 0));
    fourLegs(0.13f, 0.42f, 0.3f, 30.0f, walk, {1, 0, 0},
             [&](int, int) { drawBox({0, -0.2f, 0}, 0.09f, 0.4f, 0.09f, fur); });
    // Five flame boxes run along the back from z -0.3 to 0.22, their green rising from 110 to 210
    // toward the head. Each bobs with its own phase i.
    for (int i = 0; i < 5; i++)
        drawBox({0, 0.71f + 0.03f * std::sin(9.0f * t + i), -0.3f + 0.13f * i}, 0.08f, 0.04f, 0.08f,
                glowRgb(255, 110 + 25 * i, 0));
    drawBox({0, 0.75f + 0.04f * std::sin(14.0f * t), -0.5f}, 0.08f, 0.2f, 0.08f, glowRgb(255, 150, 20));
    matPop();
}

void drawScorpion(Vector3 pos, float yaw, float walk, float t) {
    const Paint shell = litRgb(125, 85, 40), dark = litRgb(80, 52, 25);
    standFrame(pos, yaw);
    drawBox({0, 0.32f, 0.1f}, 0.55f, 0.24f, 0.7f, shell);
    drawBox({0, 0.3f, 0.5f}, 0.38f, 0.2f, 0.22f, shell);
    drawBox({0, 0.45f, 0.1f}, 0.35f, 0.06f, 0.55f, dark);
    drawBox({-0.08f, 0.4f, 0.62f}, 0.05f, 0.05f, 0.02f, glowRgb(20, 10, 5));
    drawBox({0.08f, 0.4f, 0.62f}, 0.05f, 0.05f, 0.02f, glowRgb(20, 10, 5));
    for (int s = -1; s <= 1; s += 2) {
        for (int j = 0; j < 4; j++) {
            // The value is the same for every leg of the frame. Even and odd legs take 35° minus
            // or plus it, so neighbouring legs move in opposite directions.
            float swing = 15.0f * std::sin(1.6f * walk);
            matPush();
            matTranslate(s * 0.28f, 0.28f, -0.15f + 0.17f * j);
            // Turned down from the hip, so the feet reach the ground.
            matRotate(-s * (j % 2 == 0 ? 35.0f - swing : 35.0f + swing), 0, 0, 1);
            drawBox({s * 0.18f, -0.05f, 0}, 0.36f, 0.05f, 0.05f, dark);
            matPop();
        }
    }
    for (int s = -1; s <= 1; s += 2) {
        drawBox({s * 0.25f, 0.3f, 0.72f}, 0.1f, 0.1f, 0.35f, shell);
        drawBox({s * 0.28f, 0.3f, 0.98f}, 0.22f, 0.14f, 0.22f, shell);
        // The pincer halves part by 0.05 to 0.10 either side of the claw's centre. The two claws
        // are 2 rad out of phase, so they snap at different moments.
        float o = 0.05f + 0.05f * std::fabs(std::sin(3.0f * t + (s < 0 ? -1.0f : 1.0f)));
        drawBox({s * 0.28f - o, 0.3f, 1.14f}, 0.06f, 0.08f, 0.16f, dark);
        drawBox({s * 0.28f + o, 0.3f, 1.14f}, 0.06f, 0.08f, 0.16f, dark);
    }
    // The tail is six cylinders chained end to start, so the joints always meet. Angle th climbs
    // by 0.42 per joint, and beyond joint 3 each point is pushed 0.12 further forward, curling the
    // tail over the back. Example: joint 6 at sway 0 has th 2.52, which gives y ≈ 0.80 and z ≈
    // 0.39.
    Vector3 prev = {0, 0.36f, -0.25f};
    for (int k = 1; k <= 6; k++) {
        float th = 0.42f * k + 0.08f * std::sin(2.2f * t);
        Vector3 pk = {0, 0.36f + 0.75f * std::sin(th),
                      -0.25f - 0.35f * std::cos(th) + (k > 3 ? 0.12f * (k - 3) : 0.0f)};
        // Each segment narrows by 0.008, and the segments alternate shell and dark.
        drawCylinderEx(prev, pk, 0.1f - 0.008f * k, 0.09f - 0.008f * k, 6, k % 2 == 1 ? shell : dark);
        prev = pk;
    }
    // An end radius of 0 tapers the stinger to a point, bent 0.18 down and 0.16 forward from the
    // last joint.
    drawCylinderEx(prev, {prev.x, prev.y - 0.18f, prev.z + 0.16f}, 0.06f, 0.0f, 5, litRgb(40, 25, 15));
    matPop();
}

// Pushes no matrix: every part is placed directly in world coordinates around c.
void drawWisp(Vector3 pos, Color colour, float t) {
    // pos.y is ignored, and the wisp hovers around y 1, bobbing by 0.18.
    Vector3 c = {pos.x, 1.0f + 0.18f * std::sin(2.3f * t), pos.z};
    float q = 1.0f + 0.12f * std::sin(5.0f * t);
    // Core, motes and eyes first: the translucent shells drawn after them must not hide them.
    drawCube(c, 0.2f, glow(ColorLerp(colour, PURE_WHITE, 0.6f)));
    for (int i = 0; i < 4; i++) {
        float a = 1.57f * i + 2.6f * t;
        drawCube({c.x + 0.42f * std::cos(a), c.y + 0.15f * std::sin(1.7f * a), c.z + 0.42f * std::sin(a)}, 0.06f,
                 glow(ColorLerp(colour, PURE_WHITE, 0.4f)));
    }
    drawBox({c.x - 0.06f, c.y + 0.03f, c.z + 0.17f}, 0.04f, 0.06f, 0.01f, glowRgb(20, 20, 40));
    drawBox({c.x + 0.06f, c.y + 0.03f, c.z + 0.17f}, 0.04f, 0.06f, 0.01f, glowRgb(20, 20, 40));
    // A translucent tail hangs below the core.
    drawBox({c.x, c.y - 0.3f, c.z}, 0.12f, 0.25f, 0.12f, glow(ColorAlpha(colour, 0.35f)));
    // q pulses the two shells between 0.88 and 1.12 of their size.
    drawCube(c, 0.36f * q, glow(ColorAlpha(colour, 0.55f)));
    drawCube(c, 0.55f * q, glow(ColorAlpha(colour, 0.25f)));
}

// Uses its own push instead of standFrame because the bat flies: it hovers around y 1.1, bobbing
// by 0.15.
void drawBat(Vector3 pos, float yaw, float t) {
    const Paint fur = litRgb(45, 30, 40);
    matPush();
    matTranslate(pos.x, 1.1f + 0.15f * std::sin(3.0f * t), pos.z);
    matRotate(yaw * RAD2DEG_F, 0, 1, 0);
    drawBox({0, 0, 0}, 0.22f, 0.22f, 0.3f, fur);
    drawBox({-0.06f, 0.15f, 0.08f}, 0.05f, 0.1f, 0.05f, fur);
    drawBox({0.06f, 0.15f, 0.08f}, 0.05f, 0.1f, 0.05f, fur);
    drawBox({-0.05f, 0.03f, 0.151f}, 0.04f, 0.04f, 0.01f, glowRgb(230, 41, 55));
    drawBox({0.05f, 0.03f, 0.151f}, 0.04f, 0.04f, 0.01f, glowRgb(230, 41, 55));
    for (int s = -1; s <= 1; s += 2) {
        matPush();
        matTranslate(s * 0.11f, 0, 0);
        // The wings flap ±45° at 18 rad/s, mirrored by s so they rise and fall together.
        matRotate(s * 45.0f * std::sin(18.0f * t), 0, 0, 1);
        drawBox({s * 0.3f, 0, 0}, 0.6f, 0.03f, 0.35f, fur);
        matPop();
    }
    matPop();
}

// cat gives a shorter snout, short ears, and a longer tail raised upward instead of drooping.
void drawBeast(Vector3 pos, float yaw, float walk, float t, Color fur, Color eyes, float scale, bool cat) {
    Paint f = lit(fur), dark = lit(ColorBrightness(fur, -0.35f));
    // The body bobs up to 0.03 at twice the walk rate, once per diagonal step. It is added to the
    // body and head boxes but not to the legs.
    float b = 0.03f * std::sin(2.0f * walk);
    standFrame(pos, yaw);
    matScale(scale);
    drawBox({0, 0.55f + b, 0}, 0.34f, 0.3f, 0.85f, f);
    drawBox({0, 0.68f + b, -0.15f}, 0.36f, 0.12f, 0.5f, dark);
    drawBox({0, 0.72f + b, 0.5f}, 0.28f, 0.26f, 0.3f, f);
    drawBox({0, 0.64f + b, 0.7f}, 0.16f, 0.12f, cat ? 0.1f : 0.18f, dark);
    drawBox({-0.08f, 0.78f + b, 0.651f}, 0.05f, 0.04f, 0.01f, glow(eyes));
    drawBox({0.08f, 0.78f + b, 0.651f}, 0.05f, 0.04f, 0.01f, glow(eyes));
    drawBox({-0.09f, 0.9f + b, 0.44f}, 0.06f, cat ? 0.07f : 0.12f, 0.06f, f);
    drawBox({0.09f, 0.9f + b, 0.44f}, 0.06f, cat ? 0.07f : 0.12f, 0.06f, f);
    fourLegs(0.12f, 0.42f, 0.3f, 32.0f, walk, {1, 0, 0},
             [&](int, int) { drawBox({0, -0.2f, 0}, 0.09f, 0.4f, 0.09f, dark); });
    matPush();
    matTranslate(0, 0.62f, -0.42f);
    matRotate(20.0f * std::sin(3.0f * t + walk), 0, 1, 0);
    // A positive turn about x lifts a tail pointing along -z. The cat's tail rises 20°; the other
    // kind droops 25°.
    matRotate(cat ? 20.0f : -25.0f, 1, 0, 0);
    drawBox({0, 0, -0.25f}, 0.08f, 0.08f, cat ? 0.6f : 0.4f, f);
    matPop();
    matPop();
}

void drawSpider(Vector3 pos, float yaw, float walk, float t, float scale, bool brood) {
    Paint bodyC = brood ? litRgb(60, 30, 70) : litRgb(45, 55, 35);
    Paint stripe = brood ? litRgb(220, 40, 60) : litRgb(150, 220, 60);
    standFrame(pos, yaw);
    matScale(scale);
    drawSphere({0, 0.45f, -0.3f}, 0.38f, 6, 8, bodyC);
    drawBox({0, 0.82f, -0.3f}, 0.12f, 0.04f, 0.3f, stripe);  // on top of the abdomen, not inside it
    drawSphere({0, 0.38f, 0.18f}, 0.22f, 5, 7, bodyC);
    // Six glowing eyes in a 3 x 2 grid on the front of the head.
    for (float x : {-0.1f, 0.0f, 0.1f})
        for (float y : {0.48f, 0.54f}) drawBox({x, y, 0.38f}, 0.04f, 0.04f, 0.01f, glowRgb(255, 40, 40));
    // The fangs part between 0.06 and 0.10 from the centre line, snapping twice per 2π/4 s.
    float fang = 0.06f + 0.04f * std::fabs(std::sin(4.0f * t));
    drawBox({-fang, 0.28f, 0.4f}, 0.04f, 0.12f, 0.06f, litRgb(30, 25, 20));
    drawBox({fang, 0.28f, 0.4f}, 0.04f, 0.12f, 0.06f, litRgb(30, 25, 20));
    for (int s = -1; s <= 1; s += 2) {
        for (int j = 0; j < 4; j++) {
            matPush();
            // Four leg pairs, set from z 0.25 at the front back to -0.23.
            matTranslate(s * 0.15f, 0.42f, 0.25f - 0.16f * j);
            // The yaw about y is applied first, then a fixed 30° lift about z. The upper leg then
            // reaches outward, and the lower leg hangs down from its far end at s·0.52.
            matRotate(spiderLegYaw(j, walk), 0, 1, 0);
            matRotate(s * 30.0f, 0, 0, 1);
            drawBox({s * 0.25f, 0.06f, 0}, 0.5f, 0.05f, 0.05f, bodyC);
            drawBox({s * 0.52f, -0.18f, 0}, 0.05f, 0.5f, 0.05f, bodyC);
            matPop();
        }
    }
    matPop();
}

// Pushes no matrix: the stack is placed in world coordinates, and the whole figure bobs by b.
void drawWraith(Vector3 pos, float t) {
    float b = 0.12f * std::sin(2.0f * t);
    for (int i = 0; i < 6; i++) {
        // Each layer is wider and more opaque than the one below. Layer 0 is 0.2 wide at alpha
        // 0.25; layer 5 is 0.45 wide at alpha 0.75.
        drawBox({pos.x + 0.04f * std::sin(3.0f * t + i), 0.35f + 0.2f * i + b, pos.z}, 0.2f + 0.05f * i, 0.22f,
                0.16f + 0.04f * i, glow(ColorAlpha(rgb(190, 225, 250), 0.25f + 0.1f * i)));
    }
    drawBox({pos.x, 1.6f + b, pos.z}, 0.4f, 0.36f, 0.38f, glow(ColorAlpha(rgb(220, 240, 255), 0.9f)));
    drawBox({pos.x, 1.56f + b, pos.z + 0.18f}, 0.26f, 0.24f, 0.05f, glowRgb(20, 30, 50));
    drawBox({pos.x - 0.06f, 1.6f + b, pos.z + 0.21f}, 0.05f, 0.03f, 0.01f, glowRgb(150, 240, 255));
    drawBox({pos.x + 0.06f, 1.6f + b, pos.z + 0.21f}, 0.05f, 0.03f, 0.01f, glowRgb(150, 240, 255));
}
