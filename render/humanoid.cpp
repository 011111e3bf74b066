// humanoid.cpp -- the humanoid figure: skeleton, gear, held items, strokes and the walk cycle.
//
// Drawing order matters for what overlaps: legs, gown and skirt, torso, the two arms with what
// they hold, the slash trail, head and neck, the head slot, eyes, cape, then the kind's own
// decorations, all in one pushed frame that turns, lies, scales and lunges with the figure.
#include "render/humanoid.h"

#include <algorithm>
#include <cmath>

#include "content/possessions.h"
#include "core/palette.h"
#include "core/rec_clock.h"
#include "core/settings.h"
#include "render/colour.h"
#include "render/draw.h"
#include "render/figure_colours.h"
#include "render/figure_kinds.h"
#include "render/gear_figures.h"

namespace {

constexpr float PI_F = 3.14159265f;
constexpr float VOXEL_CELL = 0.045f;

// A null gear array means nothing is worn; otherwise a zero alpha marks an empty slot.
bool slotWorn(const Color* gear, int slot) { return gear && gear[slot].a > 0; }

// Lays the bow out in the hand's frame: upright along y, bulging forward (+z), at rest, or turned
// to lie along z, bulging toward -y, while aiming or shooting. bulge is 0.13 at the middle and 0
// at the tips u = ±0.48.
void drawBow(const Weapon& w, bool turned, float e, bool withArrow) {
    auto bulge = [](float u) { return 0.13f * (1.0f - (u / 0.48f) * (u / 0.48f)); };
    auto limbPoint = [&](float u) { return turned ? Vector3{0, -bulge(u), u} : Vector3{0, u, bulge(u)}; };
    Paint limb = lit(w.partCol[0]);
    for (int k = 0; k < 12; k++) {
        // Twelve segments of 0.08 span the limbs; the radius peaks at 0.028 for k = 5 and thins to
        // 0.016 at k = 11.
        float r = 0.028f - 0.002f * std::abs(k - 5);
        drawCylinderEx(limbPoint(-0.48f + 0.08f * k), limbPoint(-0.48f + 0.08f * (k + 1)), r, r, 5, limb);
    }
    Vector3 grip = turned ? Vector3{0, -0.13f, 0} : Vector3{0, 0, 0.13f};
    drawCube(grip, 0.07f, lit(w.partCol[1]));
    // Both string halves meet at the nock, drawn out along +y by 0.22 * e, away from the grip;
    // with e = 0 the string runs straight between the tips.
    Vector3 nock = {0, 0.22f * e, 0};
    Paint string = lit(w.partCol[2]);
    drawCylinderEx(limbPoint(-0.48f), nock, 0.006f, 0.006f, 3, string);
    drawCylinderEx(limbPoint(0.48f), nock, 0.006f, 0.006f, 3, string);
    if (w.partCol[3].a > 0) {
        Vector3 forward = turned ? Vector3{0, -1, 0} : Vector3{0, 0, 1};
        drawCube(blend2(grip, 1.0f, forward, 0.04f), 0.05f, lit(w.partCol[3]));  // just before the grip
    }
    // The arrow shows only while the string is drawn; its head takes the colour of the arrow type
    // in the inventory's arrow slot when that slot holds a known type, and grey otherwise.
    if (!withArrow || e <= 0) return;
    Vector3 tail = {0, nock.y - 0.62f, 0};
    drawCylinderEx(nock, tail, 0.012f, 0.012f, 4, lit(ARROW_SHAFT));
    int slot = arrowSlot();
    Color head = {150, 150, 160, 255};
    if (slot >= 0 && inv[slot].id >= 0 && inv[slot].id < (int)arrowTypes.size()) head = arrowTypes[inv[slot].id].col;
    drawCylinderEx(tail, {0, tail.y - 0.08f, 0}, 0.035f, 0.0f, 4, glow(head));
    drawCube({0, nock.y - 0.05f, 0}, 0.05f, lit(ARROW_FLETCHING));
}

// The lash is sixteen cylinders chained from the handle end at y = -0.18 through whipPoint,
// thinning from 0.025 to 0.01; while cracking and 0.45 < p < 0.62, a white flash and a tinted halo
// mark the tip.
void drawWhip(const Weapon& w, bool cracking, float p, float T) {
    drawBox({0, -0.08f, 0}, 0.06f, 0.22f, 0.06f, lit(w.partCol[1]));
    Paint lash = lit(w.partCol[0]);
    Vector3 prev = {0, -0.18f, 0};
    for (int i = 1; i <= 16; i++) {
        Vector3 pt = whipPoint(i, cracking, p, T);
        float r = 0.026f - 0.016f * (i / 16.0f);
        drawCylinderEx(prev, pt, r, r, 4, lash);
        prev = pt;
    }
    if (cracking && p > 0.45f && p < 0.62f) {
        drawCube(prev, 0.12f, glow(PURE_WHITE));
        drawCube(prev, 0.26f, glow(ColorAlpha(w.partCol[0], 0.45f)));
    }
}

void drawHeldWeapon(const Weapon& w, int mode, float attack, bool aiming, bool withArrow, float T) {
    // p is the stroke's progress: 0 when attack is 1, rising as attack falls.
    float p = 1.0f - attack;
    matPush();
    matTranslate(0, -0.45f, 0.03f);  // the grip point
    if (w.bowTier > 0) {
        bool shooting = mode == POSE_SHOOT && attack > 0;
        bool turned = shooting || aiming;
        // The string is drawn back only during a shot; aiming alone turns the bow with e = 0.
        drawBow(w, turned, turned ? bowDraw(shooting, p) : 0.0f, withArrow);
    } else if (w.anim == ANIM_LASH) {
        drawWhip(w, attack > 0 && mode == POSE_LASH, p, T);
    } else {
        drawVoxelWeapon(w, VOXEL_CELL);
    }
    matPop();
    // The cast orb is placed after the pop, in the arm's frame, 0.53 forward. During a stroke it
    // swells with sin(p·π) from 0.08 to 0.18 and back; idle, it breathes between 0.065 and 0.095.
    if (w.anim == ANIM_CAST) {
        float e = attack > 0 ? 0.08f + 0.1f * std::sin(p * PI_F) : 0.08f + 0.015f * std::sin(3.0f * T);
        drawCube({0, 0.05f, 0.53f}, e, glow(w.glow));
    }
}

void drawPlainShield(Color c) {
    drawBox({0.09f, -0.28f, 0}, 0.04f, 0.46f, 0.36f, c);
    drawBox({0.115f, -0.25f, 0}, 0.01f, 0.16f, 0.06f, litRgb(240, 240, 250));
    drawBox({0.115f, -0.25f, 0}, 0.01f, 0.06f, 0.16f, litRgb(240, 240, 250));
    drawBoxWires({0.09f, -0.28f, 0}, 0.045f, 0.46f, 0.36f, glow(GILT));
}

// Six bands narrow downward from 0.42 to 0.11, 0.085 apart with 0.088-high boxes so neighbours
// overlap; each band's edges carry a lighter stud, and the cross uses the emblem colour when it
// has alpha, red otherwise.
void drawKiteshield(Color c, Color emblem) {
    static const float widths[6] = {0.42f, 0.42f, 0.38f, 0.31f, 0.22f, 0.11f};
    Color stud = ColorBrightness(c, 0.3f);
    for (int i = 0; i < 6; i++) {
        float y = -0.06f - 0.085f * i;
        drawBox({0.09f, y, 0}, 0.04f, 0.088f, widths[i], c);
        drawBox({0.095f, y, -widths[i] / 2}, 0.05f, 0.088f, 0.035f, stud);
        drawBox({0.095f, y, widths[i] / 2}, 0.05f, 0.088f, 0.035f, stud);
    }
    drawBox({0.095f, -0.02f, 0}, 0.05f, 0.04f, 0.44f, stud);
    Paint cross = emblem.a > 0 ? Paint(emblem) : litRgb(190, 30, 40);
    drawBox({0.114f, -0.27f, 0}, 0.012f, 0.4f, 0.06f, cross);
    drawBox({0.114f, -0.17f, 0}, 0.012f, 0.06f, 0.28f, cross);
    drawBox({0.112f, -0.27f, 0}, 0.012f, 0.1f, 0.1f, ColorBrightness(c, -0.3f));
}

void drawTome(Color c, float T) {
    drawBox({0.02f, -0.5f, 0.1f}, 0.07f, 0.22f, 0.18f, c);
    drawBox({0.065f, -0.5f, 0.1f}, 0.02f, 0.2f, 0.16f, litRgb(235, 225, 200));
    drawBox({-0.016f, -0.5f, 0.1f}, 0.005f, 0.06f, 0.06f, glow(GILT));
    drawCube({0.02f, -0.36f, 0.1f}, 0.04f + 0.01f * std::sin(4.0f * T),
             glow(ColorAlpha(ColorBrightness(c, 0.6f), 0.8f)));
}

// An item in use (a drink's glass and contents, or a plain box) is drawn whenever useT > 0, even
// without a shield. Everything else needs the shield slot worn: a tome colour takes precedence
// over a kite shield, which takes precedence over the plain board.
void drawShieldHandItems(const Color* gear, const PoseFx* fx, float T) {
    if (fx && fx->useT > 0) {
        if (fx->drinking) {
            drawBox({0, -0.55f, 0.02f}, 0.09f, 0.13f, 0.09f, litRgb(200, 225, 235, 200));
            drawCube({0, -0.58f, 0.02f}, 0.07f, lit(fx->useCol));
        } else {
            drawBox({0, -0.55f, 0.02f}, 0.12f, 0.1f, 0.12f, lit(fx->useCol));
        }
    }
    if (!slotWorn(gear, SLOT_SHIELD)) return;
    Color c = gear[SLOT_SHIELD];
    if (fx && fx->tomeCol.a > 0) {
        drawTome(fx->tomeCol, T);
    } else if (fx && fx->kiteshield) {
        drawKiteshield(c, fx->emblemCol);
    } else {
        drawPlainShield(c);
    }
}

// One arm in its own frame from the shoulder: sleeve, cuff or pauldron, hand.
void drawArm(float x, ArmPose pose, Color body, Color skin, const Color* gear, bool robeTop, Color robeTrim) {
    // drawArm does not push, so callers wrap it and what the hand holds in matPush and matPop. Yaw
    // turns about y first, then pitch about x in the turned frame: pitch -90 swings the hanging
    // arm to point straight forward along +z.
    matTranslate(x, 0.98f, pose.shoulderZ);
    matRotate(pose.yaw, 0, 1, 0);
    matRotate(pose.pitch, 1, 0, 0);
    drawBox({0, -0.2f, 0}, 0.12f, 0.42f, 0.14f, body);
    if (slotWorn(gear, SLOT_BODY)) {
        if (robeTop) {
            drawBox({0, -0.35f, 0}, 0.17f, 0.12f, 0.19f, body);
            drawBox({0, -0.4f, 0}, 0.175f, 0.04f, 0.195f, robeTrim);
        } else {
            drawBox({x < 0 ? -0.02f : 0.02f, 0, 0}, 0.18f, 0.1f, 0.2f, ColorBrightness(body, 0.15f));
        }
    }
    if (slotWorn(gear, SLOT_HANDS)) {
        drawBox({0, -0.43f, 0}, 0.13f, 0.14f, 0.13f, gear[SLOT_HANDS]);
    } else {
        drawCube({0, -0.45f, 0}, 0.1f, skin);
    }
}

void drawSlashTrail(float p, float armYaw) {
    for (int i = 0; i < 12; i++) {
        // Twelve steps sweep from 70° back to the arm's current yaw, three boxes each at radii
        // 0.55, 0.75 and 0.95 about the weapon shoulder (x = -0.29, y = 0.98). Alpha rises toward
        // the arm and fades with p: the newest step is 210 at p = 0.3 and 74 at p = 0.8.
        float a = (70.0f - (70.0f - armYaw) * i / 11.0f) * PI_F / 180.0f;
        int alpha = (int)(170.0f * (i / 11.0f) * (1.0f - 1.6f * (p - 0.3f)) + 40.0f);
        Paint c = glowRgb(255, 250, 235, std::clamp(alpha, 0, 255));
        for (float r : {0.55f, 0.75f, 0.95f})
            drawBox({std::sin(a) * r - 0.29f, 0.98f, std::cos(a) * r}, 0.05f, 0.03f, 0.05f, c);
    }
}

void drawHeadSlot(Color head, bool robeHat, Color trim) {
    // A robe hat is a brim, a tall cone with a trim band at its base, and a bent tip; otherwise
    // the slot is a helmet box with a dark visor slit in front and a lighter crest running front
    // to back.
    if (robeHat) {
        drawBox({0, 1.35f, 0}, 0.52f, 0.04f, 0.52f, head);
        drawCylinder({0, 1.37f, 0}, 0.06f, 0.17f, 0.5f, 8, head);
        drawCylinder({0, 1.37f, 0}, 0.172f, 0.175f, 0.07f, 8, trim);
        drawBox({-0.05f, 1.9f, -0.05f}, 0.07f, 0.12f, 0.07f, head);
        drawBox({-0.1f, 1.95f, -0.1f}, 0.05f, 0.06f, 0.05f, trim);
    } else {
        drawBox({0, 1.2f, 0}, 0.32f, 0.34f, 0.32f, head);
        drawBox({0, 1.21f, 0.161f}, 0.24f, 0.05f, 0.01f, litRgb(15, 10, 10));
        drawBox({0, 1.39f, 0}, 0.06f, 0.06f, 0.24f, ColorBrightness(head, 0.25f));
    }
}

}  // namespace

// Fast start, slow finish: easeOut(0.5) = 0.75; the input is clamped to 0..1 first.
float easeOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

Vector3 blend2(Vector3 a, float u, Vector3 b, float v) {
    return {a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v};
}

// Weapon-arm angles in degrees. At rest the arm swings ±24° with the walk, or holds straight
// forward while aiming; during a stroke each mode plays its phases over p. Unknown or negative
// modes use the cast swing.
ArmPose weaponArmPose(int mode, float attack, bool aiming, float walk) {
    ArmPose a;
    if (attack <= 0) {
        if (aiming) {
            a.yaw = -12;
            a.pitch = -90;
        } else {
            a.pitch = 40.0f * 0.6f * std::sin(walk);
        }
        return a;
    }
    float p = 1.0f - attack;
    if (mode > POSE_LASH || mode < 0) mode = POSE_CAST;
    switch (mode) {
        case POSE_SLASH:
            // Slash: raise and cock to yaw 70 by p = 0.3, sweep across to yaw -80 (70 - 150) by
            // 0.65, then return to rest.
            if (p < 0.3f) {
                float t = p / 0.3f;
                a.pitch = -95 * t;
                a.yaw = 70 * t;
            } else if (p < 0.65f) {
                a.pitch = -95;
                a.yaw = 70 - 150 * easeOut((p - 0.3f) / 0.35f);
            } else {
                float v = 1 - (p - 0.65f) / 0.35f;
                a.pitch = -95 * v;
                a.yaw = -80 * v;
            }
            break;
        case POSE_STAB:
            // Stab: pull the shoulder back to -0.14, thrust it to 0.32 (0.46 - 0.14) by p = 0.55,
            // then ease back.
            if (p < 0.35f) {
                float t = p / 0.35f;
                a.pitch = -80 * t;
                a.shoulderZ = -0.14f * t;
            } else if (p < 0.55f) {
                a.pitch = -90;
                a.shoulderZ = 0.46f * easeOut((p - 0.35f) / 0.2f) - 0.14f;
            } else {
                float v = 1 - (p - 0.55f) / 0.45f;
                a.pitch = -90 * v;
                a.shoulderZ = 0.32f * v;
            }
            break;
        case POSE_CRUSH:
            // Crush: lift past overhead to -195° by 0.4, chop down to -30° by 0.55, then settle.
            if (p < 0.4f) {
                a.pitch = -195 * easeOut(p / 0.4f);
            } else if (p < 0.55f) {
                a.pitch = 165 * (p - 0.4f) / 0.15f - 195;
            } else {
                a.pitch = -30 * (1 - (p - 0.55f) / 0.45f);
            }
            break;
        case POSE_CAST: a.pitch = -85 * std::sin(std::min(1.4f * p, 1.0f) * PI_F); break;
        case POSE_TOOL:
            if (p < 0.3f) {
                float e = easeOut(p / 0.3f);
                a.pitch = -130 * e;
                a.yaw = 40 * e;
            } else if (p < 0.5f) {
                float u = (p - 0.3f) / 0.2f;
                a.pitch = 85 * u * u - 130;
                a.yaw = 40 - 55 * u;
            } else {
                float v = 1 - 2 * (p - 0.5f);
                a.pitch = -45 * v;
                a.yaw = -15 * v;
            }
            break;
        case POSE_SHOOT:
            // Shoot: the arm is up within the first quarter of the stroke, holds, and lowers over
            // the last 0.2.
            a.pitch = -90 * easeOut(std::min(4 * p, 1.0f));
            if (p > 0.8f) a.pitch *= (1 - p) / 0.2f;
            a.yaw = -12;
            break;
        case POSE_LASH:
            if (p < 0.35f) {
                float e = easeOut(p / 0.35f);
                a.pitch = -165 * e;
                a.yaw = 25 * e;
            } else if (p < 0.5f) {
                float u = (p - 0.35f) / 0.15f;
                a.pitch = 100 * u - 165;
                a.yaw = 25 - 35 * u;
            } else {
                float v = 1 - 2 * (p - 0.5f);
                a.pitch = -65 * v;
                a.yaw = -10 * v;
            }
            break;
    }
    return a;
}

ArmPose shieldArmPose(int mode, float attack, bool aiming, float walk, float useT, ArmPose weaponArm) {
    ArmPose a;
    float p = 1.0f - attack;
    if (mode > POSE_LASH || mode < 0) mode = POSE_CAST;
    if (attack > 0 && mode == POSE_CAST) {
        a.pitch = -70 * std::sin(std::min(1.4f * p, 1.0f) * PI_F);
    } else if (attack > 0 && mode == POSE_SHOOT) {
        a.yaw = 30;
        a.pitch = weaponArm.pitch;
        if (p < 0.5f) {
            a.shoulderZ = -0.4f * p;
        } else if (p < 0.58f) {
            a.shoulderZ = -0.2f + 0.25f * (p - 0.5f) / 0.08f;
        } else {
            a.shoulderZ = 0.05f * (1 - p);
        }
    } else if (aiming && attack <= 0) {
        a.yaw = 30;
        a.pitch = -90;
        a.shoulderZ = -0.16f;
    } else {
        a.pitch = -40.0f * 0.6f * std::sin(walk);
    }
    if (useT > 0) {
        a.yaw = -25;
        a.pitch = -150 * std::sin(useT * PI_F);
    }
    return a;
}

float bowDraw(bool shooting, float p) {
    // easeOut(2p) while p < 0.5, so p = 0.25 gives 0.75; from p = 0.5 on, the string is released
    // to 0.
    if (!shooting) return 0.0f;  // aiming between shots holds the string slack
    return p < 0.5f ? easeOut(std::min(2 * p, 1.0f)) : 0.0f;
}

// Point i of 16 along the lash in the handle's frame. Idle, it hangs 0.55 with a 0.18 forward sag
// and a 0.08 wiggle. Cracking winds it to 0.8, lashes out to 2.2 between p = 0.35 and 0.55 (p =
// 0.45 gives 1.5) with the wiggle cut to 0.03 from 0.45, then draws back to 0.55 by p = 1.
Vector3 whipPoint(int i, bool cracking, float p, float T) {
    float L = 0.55f, A = 0.08f;
    if (cracking) {
        if (p < 0.35f) {
            L = 0.8f;
            A = 0.14f;
        } else if (p < 0.55f) {
            L = 0.8f + 1.4f * (p - 0.35f) / 0.2f;
            A = p < 0.45f ? 0.14f : 0.03f;
        } else {
            L = 2.2f - 1.65f * (p - 0.55f) / 0.45f;
            A = 0.03f;
        }
    }
    float f = i / 16.0f;
    float x = std::sin(0.7f * i + 7.0f * T) * A * f;
    float y = -0.18f - f * L;
    float z = std::cos(i + 5.0f * T) * A * 0.5f * f + (cracking ? 0.0f : 0.18f * std::sin(PI_F * f));
    return {x, y, z};
}

// yaw arrives in radians and is turned to degrees. gown keeps the caller's body colour before worn
// body gear replaces body, so gowned kinds show it under armour. A null fx means the slash mode
// and no lunge, arrow, trail or cape.
void drawHumanoid(Vector3 pos, float yaw, Color body, Color legs, Color skin, float walk, int kind, bool lying,
                  const Weapon* weapon, float attack, const Color* gear, const PoseFx* fx) {
    float T = (float)animTime();
    const Color gown = body;
    if (slotWorn(gear, SLOT_BODY)) body = gear[SLOT_BODY];
    if (slotWorn(gear, SLOT_LEGS)) legs = gear[SLOT_LEGS];
    const bool robeHead = fx && fx->robeCol[SLOT_HEAD].a > 0;
    const bool robeTop = fx && fx->robeCol[SLOT_BODY].a > 0;
    const bool robeLegs = fx && fx->robeCol[SLOT_LEGS].a > 0;
    const bool aiming = fx && fx->aiming;

    matPush();
    matTranslate(pos.x, pos.y, pos.z);
    matRotate(yaw * 57.29578f, 0, 1, 0);
    // Lying lifts the figure 0.15, moves it 0.6 along z and tips its up axis over to -z.
    if (lying) {
        matTranslate(0, 0.15f, 0.6f);
        matRotate(-90, 1, 0, 0);
    }
    // The kind's scale is applied before the tall-bodies stretch, so the two multiply.
    float sc = kindScale(kind);
    if (sc != 1.0f) matScale(sc);
    if (tallBodies) matScale(0.88f, 1.1f, 0.88f);

    int mode = fx ? (fx->casting ? POSE_CAST : fx->mode) : POSE_SLASH;
    float p = 1.0f - attack;
    // The body lunges forward, up to 0.09 at mid-stroke (p = 0.5).
    if (fx && attack > 0) matTranslate(0, 0, 0.09f * std::sin(p * PI_F));
    float s = 0.6f * std::sin(walk);

    for (int side = -1; side <= 1; side += 2) {
        matPush();
        matTranslate(0.11f * side, 0.48f, 0);
        // The legs swing opposite ways, up to ±24°, by side = ±1.
        matRotate(40.0f * side * s, 1, 0, 0);
        drawBox({0, -0.24f, 0}, 0.15f, 0.48f, 0.17f, legs);
        if (slotWorn(gear, SLOT_LEGS) && !robeLegs)
            drawBox({0, -0.22f, 0.09f}, 0.11f, 0.08f, 0.02f, ColorBrightness(legs, 0.25f));
        if (slotWorn(gear, SLOT_FEET)) drawBox({0, -0.44f, 0.03f}, 0.18f, 0.1f, 0.24f, gear[SLOT_FEET]);
        matPop();
    }

    if (kindHasGown(kind)) drawBox({0, 0.45f, 0}, 0.46f, 0.6f, 0.3f, gown);
    if (slotWorn(gear, SLOT_LEGS) && robeLegs) {
        Color trim = fx->robeCol[SLOT_LEGS];
        drawBox({0, 0.31f, 0}, 0.42f, 0.56f, 0.29f, legs);
        drawBox({0, 0.05f, 0}, 0.44f, 0.05f, 0.31f, trim);
        drawBox({0, 0.31f, 0.146f}, 0.05f, 0.54f, 0.01f, trim);
    }

    drawBox({0, 0.75f, 0}, 0.42f, 0.5f, 0.25f, body);
    if (slotWorn(gear, SLOT_BODY)) {
        if (robeTop) {
            Color trim = fx->robeCol[SLOT_BODY];
            drawBox({0, 0.75f, 0.126f}, 0.06f, 0.48f, 0.01f, trim);
            drawBox({0, 0.97f, 0.11f}, 0.26f, 0.05f, 0.05f, trim);
            drawBox({0, 0.53f, 0}, 0.44f, 0.05f, 0.27f, trim);
        } else {
            drawBox({0, 0.82f, 0.13f}, 0.3f, 0.26f, 0.02f, ColorBrightness(body, 0.2f));
            drawBox({0, 0.53f, 0}, 0.44f, 0.05f, 0.27f, ColorBrightness(body, -0.4f));
        }
    }

    float useT = fx ? fx->useT : 0.0f;
    ArmPose weaponArm = weaponArmPose(mode, attack, aiming, walk);
    ArmPose shieldArm = shieldArmPose(mode, attack, aiming, walk, useT, weaponArm);
    Color robeTrim = fx ? fx->robeCol[SLOT_BODY] : NO_COLOUR;

    // Each arm's frame is pushed, so its held items follow the arm and are dropped before the
    // other arm is drawn.
    matPush();
    drawArm(-0.29f, weaponArm, body, skin, gear, robeTop, robeTrim);
    if (weapon) drawHeldWeapon(*weapon, mode, attack, aiming, fx != nullptr, T);
    matPop();

    matPush();
    drawArm(0.29f, shieldArm, body, skin, gear, robeTop, robeTrim);
    drawShieldHandItems(gear, fx, T);
    matPop();

    // The trail spans the slash's sweep (p 0.3 to 0.65) and its fade up to 0.8.
    if (fx && attack > 0 && weapon && mode == POSE_SLASH && p > 0.3f && p < 0.8f) drawSlashTrail(p, weaponArm.yaw);

    drawBox({0, 1.18f, 0}, 0.28f, 0.3f, 0.28f, skin);
    if (slotWorn(gear, SLOT_NECK)) {
        drawBox({0, 0.99f, 0.13f}, 0.18f, 0.02f, 0.01f, glow(GILT));
        drawBox({0, 0.93f, 0.135f}, 0.07f, 0.08f, 0.02f, gear[SLOT_NECK]);
    }
    bool helmet = slotWorn(gear, SLOT_HEAD) && !robeHead;
    if (slotWorn(gear, SLOT_HEAD)) drawHeadSlot(gear[SLOT_HEAD], robeHead, fx ? fx->robeCol[SLOT_HEAD] : Color{});

    if (kind == FIG_VAMPIRE) {
        // A helmet's front face lies at 0.16, so the vampire's eyes move to 0.163 to stay visible
        // over it.
        float z = helmet ? 0.163f : 0.141f;
        drawBox({-0.07f, 1.21f, z}, 0.06f, 0.04f, 0.01f, glow(VAMPIRE_EYES));
        drawBox({0.07f, 1.21f, z}, 0.06f, 0.04f, 0.01f, glow(VAMPIRE_EYES));
        drawBox({0, 1.33f, 0}, 0.3f, 0.06f, 0.3f, lit(VAMPIRE_HAIR));
    } else {
        drawBox({-0.07f, 1.21f, 0.141f}, 0.04f, 0.04f, 0.01f, EYE_BLACK);
        drawBox({0.07f, 1.21f, 0.141f}, 0.04f, 0.04f, 0.01f, EYE_BLACK);
    }

    if (slotWorn(gear, SLOT_CAPE)) {
        // A worn cape needs fx for its trim and element; the vampire's own cloak shows only when
        // no cape is worn.
        if (fx) drawCape(gear[SLOT_CAPE], fx->capeTrim, fx->capeKind, walk);
    } else if (kind == FIG_VAMPIRE) {
        drawBox({0, 0.62f, -0.17f}, 0.5f, 0.95f, 0.04f, litRgb(18, 10, 15));
        drawBox({0, 1.04f, -0.12f}, 0.54f, 0.22f, 0.06f, lit(VAMPIRE_COLLAR));
    }

    // Kind decorations come last, still in the figure's frame, so they overlap everything drawn
    // before.
    drawKindDecor(kind, body, skin, walk, T);
    matPop();
}
