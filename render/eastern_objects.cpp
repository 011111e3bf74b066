// eastern_objects.cpp -- eastern tiles, objects and the fishing-spot marker.
//
// Everything follows from the cell's coordinates and the clock; per-cell variety comes from
// small integer formulas of x and z.
#include "render/eastern_objects.h"

#include <cmath>

#include "core/palette.h"
#include "render/colour.h"
#include "render/draw.h"
#include "render/figure_colours.h"
#include "render/object_shapes.h"

namespace {

constexpr float PI_F = 3.14159265f;
// Degrees per radian; furTent multiplies its atan2 angle by it before passing the angle to
// matRotate.
constexpr float RAD2DEG_F = 57.29578f;

// Each int is cast straight to unsigned char, so callers keep every component in 0..255. The
// animated ones here stay inside that range: the furnace fire's green, 120 + 50 sin(...), runs
// 70..170.
Color rgb(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a};
}

// The part of v above its floor, in [0, 1) for negative v too (-0.25 gives 0.75). The animations
// use it as a sawtooth that climbs and restarts.
float fractional(float v) { return v - std::floor(v); }

// Offsets from pos in x and z, absolute height in y.
Vector3 at(Vector3 pos, float dx, float y, float dz) { return {pos.x + dx, y, pos.z + dz}; }

void oreRock(int x, Vector3 pos, float time, const ObjCell& c) {
    // A depleted rock is squat (0.35 instead of 0.75). It keeps its stone and cap but loses every
    // crystal and glow, because the function returns right after the cap.
    float h = c.depleted ? 0.35f : 0.75f;
    Color stone = lit(shadeC(rgb(95, 90, 85), c.shade));
    drawBox(at(pos, 0, h / 2, 0), 0.85f, h, 0.8f, stone);
    drawBox(at(pos, 0.12f, h + 0.08f, -0.05f), 0.5f, 0.18f, 0.45f, ColorBrightness(stone, 0.1f));
    if (c.depleted) return;
    // Pulse phase p in 0..1, at four radians a second for metal 6 and 1.5 for the rest. The shift
    // by x keeps neighbouring rocks from pulsing in step.
    float p = 0.5f + 0.5f * std::sin((c.metal == 6 ? 4.0f : 1.5f) * time + x);
    // Metals 5 and 6 glow, blending from their colour toward the accent by up to 60% as p rises.
    // Lower metals are drawn in their plain lit colour.
    Paint crystal = c.metal >= 5 ? glow(ColorLerp(c.metalCol, c.metalAccent, 0.6f * p)) : Paint(lit(c.metalCol));
    for (int i = 0; i < 6; i++) {
        // Six crystals 1.05 rad apart, which is about one full turn, with the ring turned 0.3 rad
        // per cell of x. Their heights cycle 0.2, 0.38, 0.56 with i % 3.
        float a = 1.05f * i + 0.3f * x;
        // Out along the angle to the rock's side, so that a crystal toward a corner sits on the
        // corner instead of inside the rock.
        Vector2 on = onSquare(1.0f, a);
        drawBox(at(pos, 0.42f * on.x, 0.2f + 0.18f * (i % 3), 0.4f * on.y), 0.16f, 0.12f, 0.16f, crystal);
    }
    // This crystal sits on the cap. The cap spans 0.74..0.92 at the same (0.12, -0.05) offset, and
    // this 0.06-tall crystal spans 0.90..0.96.
    drawBox(at(pos, 0.12f, 0.93f, -0.05f), 0.22f, 0.06f, 0.2f, crystal);
    // Only metal 6 gets the translucent red halo; its radius (0.5..0.62) and alpha (0.18..0.30)
    // follow p.
    if (c.metal == 6) {
        drawSphere(at(pos, 0, 0.5f, 0), 0.5f + 0.12f * p, 6, 8, glow(ColorAlpha(rgb(255, 20, 50), 0.18f + 0.12f * p)));
    }
}

void furnace(int x, Vector3 pos, float time) {
    drawBox(at(pos, 0, 0.6f, 0), 0.95f, 1.2f, 0.95f, litRgb(110, 100, 95));
    // A slab on the body's top spanning 1.2..1.3, under a chimney that rises from 1.25 to 2.15 and
    // is set back 0.15 in z.
    drawBox(at(pos, 0, 1.25f, 0), 0.75f, 0.1f, 0.75f, litRgb(80, 72, 68));
    drawBox(at(pos, 0, 1.7f, -0.15f), 0.35f, 0.9f, 0.35f, litRgb(110, 100, 95));
    Paint fire = glowRgb(255, (int)(120 + 50 * std::sin(6 * time + x)), 20);
    // Four fire panels sit 0.48 out from the centre, just past the body's half width of 0.475.
    // Even s gives a = 0 or pi, a panel on a z face that is wide in x; odd s gives a panel on an x
    // face that is wide in z.
    for (int s = 0; s < 4; s++) {
        float a = s * PI_F / 2;
        bool across = s % 2 == 0;
        drawBox(at(pos, 0.48f * std::sin(a), 0.4f, 0.48f * std::cos(a)), across ? 0.4f : 0.02f, 0.35f,
                across ? 0.02f : 0.4f, fire);
    }
    // The smoke phase f repeats every 2 s. The puff rises from 2.2, just above the chimney top at
    // 2.15, to 3.6, grows from 0.25 to 0.65 and fades from alpha 150 to 0. The x term keeps
    // neighbouring furnaces out of step.
    float f = fractional(0.5f * time + 0.3f * x);
    drawCube(at(pos, 0, 2.2f + 1.4f * f, -0.15f), 0.25f + 0.4f * f, glowRgb(70, 65, 65, (int)(150 * (1 - f))));
}

void anvil(Vector3 pos) {
    // A stump, then the anvil's waist and its wider face spanning 0.64..0.80, and a horn along +x
    // tapering from 0.08 to 0.01. A handle 0.06 tall, centred at 0.83, lies on the face.
    drawCylinder(pos, 0.3f, 0.34f, 0.45f, 7, litRgb(95, 68, 40));
    drawBox(at(pos, 0, 0.55f, 0), 0.35f, 0.2f, 0.25f, litRgb(60, 60, 68));
    drawBox(at(pos, 0, 0.72f, 0), 0.7f, 0.16f, 0.32f, litRgb(60, 60, 68));
    drawCylinderEx(at(pos, 0.35f, 0.72f, 0), at(pos, 0.55f, 0.74f, 0), 0.08f, 0.01f, 5, litRgb(60, 60, 68));
    drawBox(at(pos, -0.1f, 0.83f, 0.05f), 0.25f, 0.06f, 0.06f, litRgb(110, 80, 50));
}

void bloodAltar(Vector3 pos, float time) {
    drawBox(at(pos, 0, 0.4f, 0), 0.95f, 0.8f, 0.7f, litRgb(40, 32, 38));
    drawBox(at(pos, 0, 0.83f, 0), 1.05f, 0.08f, 0.8f, litRgb(70, 20, 30));
    drawCylinder(at(pos, 0, 0.87f, 0), 0.18f, 0.14f, 0.1f, 8, litRgb(90, 80, 70));
    // On the bowl's top face, not level with it, where the two would fight for the same pixels.
    drawCylinder(at(pos, 0, 0.97f, 0), 0.15f, 0.15f, 0.01f, 8, glowRgb(170, 10, 30));
    // Candles stand at x = -0.38 and +0.38. Each flame's height wavers between 0.05 and 0.09, with
    // its own phase taken from s.
    for (int s = -1; s <= 1; s += 2) {
        drawBox(at(pos, s * 0.38f, 0.98f, 0), 0.06f, 0.2f, 0.06f, litRgb(230, 220, 200));
        drawBox(at(pos, s * 0.38f, 1.12f, 0), 0.04f, 0.07f + 0.02f * std::sin(11 * time + s), 0.04f,
                glowRgb(255, 190, 70));
    }
    for (int i = 0; i < 6; i++) {
        // Six motes 1.047 rad (60 degrees) apart circle at radius 0.5 and 0.6 rad/s. They bob
        // 0.05, and their alpha runs 70..230.
        float a = 1.047f * i + 0.6f * time;
        drawBox(at(pos, 0.5f * std::cos(a), 1.5f + 0.05f * std::sin(2 * time + i), 0.5f * std::sin(a)), 0.07f, 0.12f,
                0.02f, glowRgb(220, 20, 40, (int)(150 + 80 * std::sin(3 * time + i))));
    }
}

void frostpine(Vector3 pos, int shade) {
    drawCylinder(pos, 0.1f, 0.14f, 0.8f, 6, litRgb(120, 110, 105));
    // Tier i spans 0.5 + 0.55i to 1.4 + 0.55i and narrows by 0.15 at each step. Its cap spans 0.92
    // + 0.55i to 1.42 + 0.55i, so tier 0's tip at 1.4 lies just under the cap top at 1.42.
    for (int i = 0; i < 3; i++) {
        drawCylinder(at(pos, 0, 0.5f + 0.55f * i, 0), 0.0f, 0.62f - 0.15f * i, 0.9f, 7,
                     lit(shadeC(rgb(60, 95, 90), shade)));
        // Each snow cap sits high enough to cover its tier's tip instead of lying inside it.
        drawCylinder(at(pos, 0, 0.92f + 0.55f * i, 0), 0.0f, 0.42f - 0.1f * i, 0.5f, 7, litRgb(235, 240, 250));
    }
}

void vinewood(int x, Vector3 pos, float time, int shade) {
    drawCylinder(pos, 0.25f, 0.32f, 2.0f, 7, litRgb(85, 65, 40));
    drawSphere(at(pos, 0, 2.4f, 0), 1.0f, 5, 8, lit(shadeC(rgb(35, 100, 40), shade)));
    drawSphere(at(pos, 0.5f, 2.1f, 0.3f), 0.6f, 4, 6, litRgb(45, 120, 45));
    // Five vines at radius 0.75, 1.25 rad apart, with the ring turned by x for each cell. Each
    // vine is 1.3 long, hangs from 2.0 down to 0.7 and sways 0.05 in x.
    for (int i = 0; i < 5; i++) {
        float a = 1.25f * i + x;
        drawBox(at(pos, 0.75f * std::cos(a) + 0.05f * std::sin(i + 1.1f * time + x), 1.35f, 0.75f * std::sin(a)), 0.05f,
                1.3f, 0.05f, litRgb(60, 130, 50));
    }
}

void gothicWall(int x, int z, Vector3 pos, const ObjCell& c) {
    // The body leaves out the sides it shares with the next block of wall, and its top, which the
    // wider cap lying on it covers whole.
    wallBlock(CellAt{pos.x, pos.z, c.shade}, x, z, 2.6f, lit(shadeC(rgb(55, 48, 60), c.shade / 2)), TOP_HIDDEN);
    // The cap spans 2.6..2.72, starting right at the body's 2.6 top and reaching 0.02 past each
    // side.
    drawBox(at(pos, 0, 2.66f, 0), 1.04f, 0.12f, 1.04f, litRgb(35, 30, 40));
    // Spikes stand on alternate cells, where x + z is odd, so a run of wall shows a gap between
    // each pair of spikes.
    if ((x + z) % 2 != 0) drawCylinderEx(at(pos, 0, 2.7f, 0), at(pos, 0, 3.2f, 0), 0.08f, 0.0f, 4, litRgb(30, 28, 32));
    // The window band runs through the wall and shows on both faces, whichever way the wall runs.
    if ((3 * x + z) % 7 == 0)
        drawBox(at(pos, 0, 1.6f, 0), 1.03f, 0.35f, 1.03f, c.night ? glowRgb(255, 70, 60) : litRgb(80, 20, 30));
}

void blackSpire(Vector3 pos, float time) {
    // The tower is 2.4 wide and 5 tall, with a four-sided roof pyramid rising 3.5 above it.
    drawBox(at(pos, 0, 2.5f, 0), 2.4f, 5.0f, 2.4f, litRgb(30, 25, 35));
    drawCylinder(at(pos, 0, 5.0f, 0), 0.0f, 1.5f, 3.5f, 4, litRgb(45, 30, 50));
    Paint band = glowRgb(255, (int)(50 + 30 * std::sin(2 * time)), 50);
    // Two crossed bands, each 0.02 wider than the tower, so the pulsing red band (green 20..80)
    // shows on all four faces.
    drawBox(at(pos, 0, 4.2f, 0), 2.42f, 0.6f, 0.4f, band);
    drawBox(at(pos, 0, 4.2f, 0), 0.4f, 0.6f, 2.42f, band);
}

void skullPost(int x, int z, Vector3 pos) {
    drawBox(at(pos, 0, 0.8f, 0), 0.08f, 1.6f, 0.08f, litRgb(90, 70, 50));
    Paint eye = skullPostRedEyes(x, z) ? glowRgb(255, 30, 30) : Paint(EYE_BLACK);
    for (int i = 0; i < 3; i++) {
        // Three skulls at x = -0.12, 0 and 0.12; the middle one sits 0.3 higher.
        float sx = (i - 1) * 0.12f, sy = 1.2f + 0.3f * (i % 2);
        drawBox(at(pos, sx, sy, 0.05f), 0.17f, 0.15f, 0.15f, litRgb(225, 215, 190));
        // The eyes span z 0.121..0.131, just proud of the skull's front face at 0.125 (0.05 + 0.15
        // / 2).
        drawBox(at(pos, sx - 0.04f, sy + 0.01f, 0.126f), 0.04f, 0.04f, 0.01f, eye);
        drawBox(at(pos, sx + 0.04f, sy + 0.01f, 0.126f), 0.04f, 0.04f, 0.01f, eye);
    }
}

void iceBoulder(int x, int z, Vector3 pos) {
    // Height comes from a per-cell formula. (7x + 13z) % 4 is 0..3 for non-negative cells, giving
    // 0.6, 0.8, 1.0 or 1.2; cell (1, 0) gives 7 % 4 = 3 and a height of 1.2.
    float h = 0.6f + 0.2f * ((7 * x + 13 * z) % 4);
    drawBox(at(pos, 0, h / 2, 0), 0.9f, h, 0.85f, litRgb(170, 205, 230));
    drawBox(at(pos, -0.1f, h + 0.06f, 0.05f), 0.5f, 0.14f, 0.45f, litRgb(230, 245, 255));
}

void furTent(Vector3 pos) {
    // The body cone is 2.3 tall, with radius 1.5 at the ground and 0.2 at the top. A dark cone
    // above it starts at 2.0.
    drawCylinder(at(pos, 0, 0, 0), 0.2f, 1.5f, 2.3f, 6, litRgb(150, 130, 105));
    drawCylinder(at(pos, 0, 2.0f, 0), 0.0f, 0.3f, 0.6f, 6, litRgb(90, 75, 60));
    // The door flap leans back with the tent's front ridge (1.3 in over 2.3 up) and lies on it,
    // at its middle height 0.55, instead of standing upright through the sloping wall.
    matPush();
    // Worked: z = 1.5 - 1.3 * 0.55 / 2.3, about 1.19, which is where the ridge passes at height
    // 0.55. The tilt is atan2(1.3, 2.3), about 29.5 degrees.
    matTranslate(pos.x, 0.55f, pos.z + 1.5f - 1.3f * 0.55f / 2.3f);
    matRotate(-std::atan2(1.3f, 2.3f) * RAD2DEG_F, 1, 0, 0);
    // Offset by half its 0.05 depth so the flap's back face lies on the wall. matPop then undoes
    // the transform for later draws.
    drawBox({0, 0, 0.026f}, 0.6f, 1.1f, 0.05f, litRgb(50, 40, 30));
    matPop();
}

}  // namespace

Color tileColEast(int kind, int x, int z, float time) {
    switch (kind) {
        // Each kind is a fixed colour pair or a blend chosen by x and z. For kind 17, cell (1, 1)
        // gives (3 + 1) % 4 = 0 and the darker of the two colours.
        case 17: return (3 * z + x) % 4 == 0 ? rgb(222, 228, 238) : rgb(235, 240, 248);
        case 18: return ColorLerp(rgb(150, 195, 225), rgb(190, 220, 240), 0.5f + 0.5f * std::sin(0.7f * x + 0.4f * z));
        case 19: return (3 * x + 7 * z) % 5 == 0 ? rgb(38, 85, 35) : rgb(46, 98, 40);
        case 20: return (x + z) % 2 == 0 ? rgb(48, 43, 52) : rgb(58, 52, 62);
        case 21:
            // One cell in about eleven matches this formula and gets a dark red patch instead of
            // the blend.
            if ((7 * x + 13 * z) % 11 == 0) return rgb(70, 30, 30);
            return ColorLerp(rgb(88, 52, 42), rgb(110, 70, 55), 0.5f + 0.5f * std::sin(0.45f * x + 0.3f * z));
        // Kind 22 is the only kind that changes with time: its red runs 100..140, rippling along
        // x.
        case 22: return rgb((int)(120 + 20 * std::sin(1.5f * time + 0.6f * x)), 8, 20);
        case 23: return (3 * z + x) % 4 == 0 ? rgb(120, 112, 100) : rgb(136, 126, 112);
        // Magenta stands out wherever an unhandled kind reaches here.
        default: return rgb(255, 0, 255);
    }
}

// The last test amounts to z <= 9: z = 9 gives 2 * 11 = 22 > 21, while z = 10 gives 20. Red eyes
// therefore need x >= 168 and z in 1..9.
bool skullPostRedEyes(int x, int z) { return x > 167 && z >= 1 && z <= 19 && 2 * (20 - z) > 21; }

bool drawObjEastAt(int code, int x, int z, Vector3 pos, float time, const ObjCell& cell) {
    switch (code) {
        case 49: oreRock(x, pos, time, cell); return true;
        case 50: furnace(x, pos, time); return true;
        case 51: anvil(pos); return true;
        case 52: bloodAltar(pos, time); return true;
        case 53: frostpine(pos, cell.shade); return true;
        case 54: vinewood(x, pos, time, cell.shade); return true;
        case 55: gothicWall(x, z, pos, cell); return true;
        case 56: blackSpire(pos, time); return true;
        case 58: skullPost(x, z, pos); return true;
        case 59: iceBoulder(x, z, pos); return true;
        case 60: furTent(pos); return true;
        default: return false;  // 57 is the spire's filler cell
    }
}

void drawFishSpotAt(int x, int z, int spotKind, float time) {
    float cx = x + 0.5f, cz = z + 0.5f;
    Color ring = spotKind == 4 ? rgb(255, 200, 90) : spotKind == 3 ? rgb(200, 160, 255) : rgb(200, 230, 255);
    // Three ripples a third of a cycle apart, each growing from radius 0.1 to 0.55 and fading as f
    // climbs. Each ring is turned 90 degrees about x so it lies flat at y = -0.06.
    for (int i = 0; i < 3; i++) {
        float f = fractional(0.7f * time + 0.33f * i + 0.1f * x);
        drawCircle3D({cx, -0.06f, cz}, 0.1f + 0.45f * f, {1, 0, 0}, 90.0f, glow(ColorAlpha(ring, 1 - f)));
    }
    // The float rises 0.25 from -0.06 and fades, restarting every 1/1.3 s, while it drifts up to
    // 0.2 around the centre.
    float f = fractional(1.3f * time + z);
    drawCube({cx + 0.2f * std::sin(x + time), 0.25f * f - 0.06f, cz + 0.2f * std::cos(1.3f * time)}, 0.05f,
             glow(ColorAlpha(PURE_WHITE, 1 - f)));
    // The fish leaps only in the first 12% of each 4 s cycle. u runs 0..1 across that window,
    // carrying the fish from cx - 0.3 to cx + 0.3 on an arc that peaks at 0.54 when u = 0.5.
    f = fractional(0.25f * time + 0.37f * x + 0.11f * z);
    if (f < 0.12f) {
        float u = f / 0.12f;
        // Kind 3's fish shifts its red from 120 to 240 during the leap.
        Color fish = spotKind == 4   ? rgb(255, 150, 40)
                     : spotKind == 3 ? rgb((int)(120 + 120 * u), 80, 220)
                                     : rgb(150, 170, 160);
        drawBox({cx - 0.3f + 0.6f * u, 0.6f * std::sin(PI_F * u) - 0.06f, cz}, 0.2f, 0.08f, 0.06f, glow(fish));
    }
}
