// figure_kinds.cpp -- scales and decorations of the humanoid figure kinds.
//
// Positions are in the figure's frame before its scale (head centred at y 1.18, face at z 0.14).
// Colours darken at night unless they glow: eyes, flames, gold and magic.
#include "render/figure_kinds.h"

#include <cmath>

#include "render/colour.h"
#include "render/draw.h"
#include "render/figure_colours.h"

namespace {

// The trims' gold is drawn with glow, so it keeps its brightness at night.
constexpr Color TRIM_GOLD = {255, 203, 0, 255};

// Casts each int straight to unsigned char; every call in this file passes components within
// 0..255.
Color rgb(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a};
}

// Two eyes over the default black ones.
void eyes(Paint p, float w = 0.06f, float h = 0.04f, float z = 0.142f) {
    // Centred at z 0.142, 0.002 in front of the face at 0.14. The mummy, pharaoh and revenant pass
    // 0.143 to sit a little further out.
    drawBox({-0.07f, 1.21f, z}, w, h, 0.01f, p);
    drawBox({0.07f, 1.21f, z}, w, h, 0.01f, p);
}

// Horns, a tail in the skin colour and glowing eyes.
void impSet(Color skin, Color horn, Color eye) {
    // The horns at x = -0.1 and 0.1 reach from 1.31 to 1.45. The tail runs 0.35 out behind the
    // waist in the skin colour as given, without passing through lit.
    drawBox({-0.1f, 1.38f, 0}, 0.05f, 0.14f, 0.05f, lit(horn));
    drawBox({0.1f, 1.38f, 0}, 0.05f, 0.14f, 0.05f, lit(horn));
    drawBox({0, 0.55f, -0.25f}, 0.05f, 0.05f, 0.35f, skin);
    eyes(glow(eye));
}

// Three flickering tongues above the head; col(i) gives each tongue's colour.
template <class ColourOf>
void flameCrown(float T, ColourOf col) {
    for (int i = 0; i < 3; i++) {
        // h is a half-height of 0.05..0.11, with each tongue 2 rad out of phase. The box is 2h
        // tall and centred at 1.42 + h, so its base stays at 1.42 and only the top flickers.
        float h = 0.08f + 0.03f * std::sin(2.0f * i + 12.0f * T);
        drawBox({(i - 1) * 0.08f, 1.42f + h, 0}, 0.07f, 2 * h, 0.07f, glow(col(i)));
    }
}

void demonHorns() {
    // On each side, a horn base and a smaller tip set 0.04 further out and 0.03 further back.
    for (int s = -1; s <= 1; s += 2) {
        drawBox({s * 0.13f, 1.38f, 0}, 0.06f, 0.14f, 0.06f, litRgb(60, 50, 45));
        drawBox({s * 0.17f, 1.47f, -0.03f}, 0.05f, 0.1f, 0.05f, litRgb(60, 50, 45));
    }
}

void wings(float angle, float w, float h, Paint p) {
    for (int s = -1; s <= 1; s += 2) {
        // Each wing hinges at its shoulder point (±0.15, 1.0, -0.15). It is translated there,
        // turned by ±angle about y so the two wings open as mirror images, and drawn w/2 outward
        // so its inner edge lies on the hinge. The push and pop keep one side's transform off the
        // other.
        matPush();
        matTranslate(s * 0.15f, 1.0f, -0.15f);
        matRotate(s * angle, 0, 1, 0);
        drawBox({s * w / 2, 0.05f, -0.05f}, w, h, 0.03f, p);
        matPop();
    }
}

// A thin panel on the front of the chest at z 0.13.
void apron(Color c) { drawBox({0, 0.66f, 0.13f}, 0.34f, 0.45f, 0.02f, lit(c)); }

void hatBrimCrown(float brimY, float brimW, float crownY, float crownW, float crownH, Color c) {
    // A flat brim 0.03 thick, with the crown centred above it. The hunter's crown is centred at
    // 1.45 and 0.2 tall, so it spans 1.35..1.55 and stands on its brim.
    drawBox({0, brimY, 0}, brimW, 0.03f, brimW, lit(c));
    drawBox({0, crownY, 0}, crownW, crownH, crownW, lit(c));
}

}  // namespace

float kindScale(int kind) {
    // A uniform size factor for the whole figure; every kind not listed gets 1.
    switch (kind) {
        case FIG_WINGED_DEMON: return 1.7f;
        case FIG_IMP_MINION: return 0.55f;
        case FIG_ASH_IMP: return 0.75f;
        case FIG_LAVA_FIEND: return 1.25f;
        case FIG_PYRRHAX: return 2.3f;
        case FIG_GOBLIN: return 0.72f;
        case FIG_FIRE_IMP: return 0.75f;
        case FIG_FROST_IMP: return 0.75f;
        case FIG_VOID_IMP: return 0.75f;
        case FIG_PHARAOH: return 1.9f;
        case FIG_TROLL: return 1.55f;
        case FIG_ARCHON: return 2.2f;
        default: return 1.0f;
    }
}

bool kindHasGown(int kind) { return kind == FIG_PRIEST || kind == FIG_ARCHMAGE || kind == FIG_APPRENTICE; }

float kindWingAngle(int kind, float T, float walk) {
    // The result is in degrees for matRotate. The two demon kinds beat between 13 and 37 degrees,
    // with a phase that also moves with walk; the archon beats between 15 and 45. Wingless kinds
    // get 0.
    if (kind == FIG_WINGED_DEMON || kind == FIG_PYRRHAX) return 25.0f + 12.0f * std::sin(2.0f * T + 0.3f * walk);
    if (kind == FIG_ARCHON) return 30.0f + 15.0f * std::sin(2.5f * T);
    return 0.0f;
}

void drawKindDecor(int kind, Color body, Color skin, float walk, float T) {
    // The horn and eye colours shared by the minion, ash and fire imps.
    const Color hornRed = rgb(50, 30, 25);
    const Color impEye = rgb(255, 220, 0);
    switch (kind) {
        case FIG_HUNTER:
            hatBrimCrown(1.35f, 0.55f, 1.45f, 0.28f, 0.2f, HUNTER_HAT);
            drawBox({0.3f, 0.6f, 0.12f}, 0.05f, 0.5f, 0.05f, litRgb(170, 130, 80));  // the stake
            break;
        case FIG_PRIEST:
            drawBox({0, 0.82f, 0.13f}, 0.05f, 0.24f, 0.01f, glow(TRIM_GOLD));
            drawBox({0, 0.86f, 0.13f}, 0.16f, 0.05f, 0.01f, glow(TRIM_GOLD));
            break;
        case FIG_IGOR:
            // The hump takes body as given, so it matches the clothes.
            drawBox({0, 1.0f, -0.16f}, 0.32f, 0.26f, 0.2f, body);  // the hump
            drawBox({-0.08f, 1.36f, 0}, 0.07f, 0.08f, 0.07f, lit(IGOR_HAIR));
            drawBox({0.07f, 1.37f, -0.04f}, 0.06f, 0.1f, 0.06f, lit(IGOR_HAIR));
            break;
        case FIG_BERTHA:
            drawBox({0, 1.34f, 0}, 0.3f, 0.06f, 0.3f, lit(BERTHA_BONNET));
            drawBox({0, 1.33f, -0.17f}, 0.14f, 0.14f, 0.1f, lit(BERTHA_BONNET));
            break;
        case FIG_CAPPED_ELDER:
            drawBox({0, 1.35f, 0.02f}, 0.32f, 0.06f, 0.34f, lit(MORTIMER_CAP));
            drawBox({0, 1.08f, 0.15f}, 0.22f, 0.12f, 0.04f, lit(MORTIMER_BEARD));
            break;
        case FIG_GUARD:
            drawBox({0, 1.3f, 0}, 0.32f, 0.16f, 0.32f, litRgb(150, 150, 160));
            drawBox({0, 0.72f, 0.13f}, 0.26f, 0.4f, 0.02f, litRgb(140, 25, 30));
            // The shaft is 1.8 tall from the ground. The blade is centred at 1.75, near the
            // shaft's top, and sits 0.05 further forward.
            drawBox({0.38f, 0.9f, 0.12f}, 0.05f, 1.8f, 0.05f, litRgb(100, 70, 40));  // halberd
            drawBox({0.38f, 1.75f, 0.17f}, 0.04f, 0.25f, 0.14f, litRgb(180, 180, 190));
            break;
        case FIG_BANKER:
            drawBox({0, 1.34f, 0}, 0.3f, 0.05f, 0.3f, lit(BANKER_HAIR));
            drawBox({0, 0.86f, 0.13f}, 0.12f, 0.24f, 0.01f, litRgb(235, 235, 230));
            drawBox({0, 0.97f, 0.14f}, 0.1f, 0.04f, 0.01f, lit(BANKER_TIE));
            break;
        case FIG_WINGED_DEMON:
            demonHorns();
            // The angle comes from kindWingAngle, as it does for the other winged kinds.
            wings(kindWingAngle(kind, T, walk), 0.7f, 0.5f, litRgb(70, 10, 15));
            eyes(glowRgb(255, 200, 0), 0.07f);
            break;
        case FIG_ZOLA:
            drawBox({0, 1.32f, -0.01f}, 0.31f, 0.1f, 0.31f, lit(ZOLA_SCARF));
            drawBox({0, 1.22f, -0.16f}, 0.18f, 0.24f, 0.06f, lit(ZOLA_SCARF));
            // The earrings glow, so they keep their gold at night.
            drawBox({-0.15f, 1.1f, 0}, 0.03f, 0.06f, 0.03f, glow(TRIM_GOLD));
            drawBox({0.15f, 1.1f, 0}, 0.03f, 0.06f, 0.03f, glow(TRIM_GOLD));
            break;
        case FIG_ROLF:
            drawBox({0, 1.3f, 0}, 0.32f, 0.16f, 0.32f, lit(ROLF_HELM));
            drawBox({0, 1.44f, -0.02f}, 0.05f, 0.14f, 0.26f, lit(ROLF_CREST));
            drawBox({-0.28f, 1.0f, 0}, 0.14f, 0.04f, 0.16f, glow(TRIM_GOLD));
            drawBox({0.28f, 1.0f, 0}, 0.14f, 0.04f, 0.16f, glow(TRIM_GOLD));
            break;
        case FIG_ARCHMAGE:
            drawBox({0, 1.35f, 0}, 0.46f, 0.04f, 0.46f, lit(VELKOR_HAT_BRIM));
            drawCylinder({0, 1.37f, 0}, 0.0f, 0.17f, 0.6f, 8, lit(VELKOR_HAT));
            drawBox({0, 1.0f, 0.15f}, 0.2f, 0.32f, 0.05f, lit(VELKOR_BEARD));
            drawBox({0, 0.88f, 0.15f}, 0.12f, 0.12f, 0.05f, lit(VELKOR_BEARD));
            break;
        case FIG_APPRENTICE:
            drawBox({0, 1.34f, 0}, 0.36f, 0.03f, 0.36f, lit(APPRENTICE_HAT_BRIM));
            drawCylinder({0, 1.35f, 0}, 0.0f, 0.13f, 0.35f, 6, lit(APPRENTICE_HAT));
            break;
        case FIG_IMP_MINION:
            impSet(skin, hornRed, impEye);
            drawBox({0, 0.8f, 0.28f}, 0.3f, 0.25f, 0.2f, litRgb(120, 85, 50));  // belly sack
            break;
        case FIG_ASH_IMP:
            impSet(skin, hornRed, impEye);
            // Tongue green runs 120, 170, 220 from left to right.
            flameCrown(T, [](int i) { return rgb(255, 120 + 50 * i, 20); });
            break;
        case FIG_LAVA_FIEND:
            for (int i = 0; i < 5; i++)
                drawBox({0.075f * i - 0.15f, 0.6f + 0.15f * (i % 3), 0.13f}, 0.03f, 0.14f, 0.01f,
                        glowRgb(255, 140 + 20 * i, 0));
            for (int i = 0; i < 4; i++) {
                // Four taller tongues: h runs 0.05..0.15, and each box is 2.4h tall.
                float h = 0.1f + 0.05f * std::sin(1.7f * i + 10.0f * T);
                drawBox({(i - 1.5f) * 0.07f, 1.38f + h, 0}, 0.08f, 2.4f * h, 0.08f, glowRgb(255, 90 + 40 * i, 10));
            }
            break;
        case FIG_PYRRHAX:
            for (int i = 0; i < 5; i++) {
                // A crown of five spikes, alternating between 0.1 and 0.16 tall.
                float h = (i % 2 == 0) ? 0.1f : 0.16f;
                drawBox({-0.12f + 0.06f * i, 1.4f, 0.06f}, 0.04f, h, 0.04f, glowRgb(255, 160, 20));
            }
            demonHorns();
            wings(kindWingAngle(kind, T, walk), 0.7f, 0.5f, litRgb(70, 10, 15));
            eyes(glowRgb(255, 200, 0), 0.07f);
            break;
        case FIG_FERRY:
            drawBox({0, 1.34f, -0.02f}, 0.38f, 0.04f, 0.42f, lit(STRAW_HAT));
            drawBox({0, 1.4f, 0}, 0.28f, 0.1f, 0.28f, lit(STRAW_HAT));
            break;
        case FIG_GOBLIN:
            // Ears at face height stick out 0.2 on each side in the skin colour as given. The nose
            // is that skin 20% darker.
            drawBox({-0.2f, 1.22f, -0.02f}, 0.16f, 0.07f, 0.05f, skin);
            drawBox({0.2f, 1.22f, -0.02f}, 0.16f, 0.07f, 0.05f, skin);
            drawBox({0, 1.36f, 0}, 0.3f, 0.1f, 0.3f, litRgb(110, 105, 95));
            drawBox({0, 1.1f, 0.15f}, 0.05f, 0.08f, 0.04f, ColorBrightness(skin, -0.2f));
            drawBox({0.3f, 0.55f, 0.15f}, 0.07f, 0.4f, 0.07f, litRgb(100, 70, 40));  // club
            break;
        case FIG_FIRE_IMP:
            impSet(skin, hornRed, impEye);
            flameCrown(T, [](int i) { return rgb(255, 160 + 40 * i, 30 + 30 * i); });
            break;
        case FIG_FROST_IMP:
            impSet(skin, rgb(190, 225, 245), rgb(170, 240, 255));
            // An ice crown of three glowing spikes; the middle one is tallest at 0.28, reaching
            // 1.70.
            drawBox({-0.08f, 1.52f, 0}, 0.07f, 0.2f, 0.07f, glowRgb(160, 225, 255));
            drawBox({0, 1.56f, 0}, 0.07f, 0.28f, 0.07f, glowRgb(190, 235, 255));
            drawBox({0.08f, 1.52f, 0}, 0.07f, 0.2f, 0.07f, glowRgb(220, 245, 255));
            break;
        case FIG_VOID_IMP: {
            impSet(skin, rgb(30, 15, 45), rgb(230, 130, 255));
            flameCrown(T, [](int i) { return rgb(120 + 50 * i, 30, 190 + 25 * i); });
            // The core first, so it shows through the translucent halo drawn after it.
            Vector3 orb = {0.32f, 0.75f + 0.05f * std::sin(3.0f * T), 0.18f};
            float e = 0.09f + 0.02f * std::sin(6.0f * T);
            drawCube(orb, e, glowRgb(40, 0, 60));
            // The halo's edge is 1.6 times the core's, with alpha 90. The orb bobs 0.05 at 3
            // rad/s.
            drawCube(orb, 1.6f * e, glowRgb(190, 90, 255, 90));
            break;
        }
        case FIG_BANDIT:
            drawBox({0, 1.38f, 0}, 0.34f, 0.14f, 0.34f, litRgb(200, 180, 140));
            drawBox({0, 1.47f, -0.02f}, 0.28f, 0.1f, 0.28f, litRgb(200, 180, 140));
            drawBox({0, 1.11f, 0.13f}, 0.3f, 0.12f, 0.05f, litRgb(120, 40, 35));
            drawBox({0.31f, 0.5f, 0.12f}, 0.05f, 0.5f, 0.12f, litRgb(190, 195, 210));
            break;
        case FIG_MUMMY:
            // Seven body bands 0.12 apart from 0.55 to 1.27, then three head bands from 1.08.
            for (int i = 0; i < 7; i++) drawBox({0, 0.55f + 0.12f * i, 0}, 0.44f, 0.03f, 0.27f, litRgb(170, 160, 130));
            for (int i = 0; i < 3; i++) drawBox({0, 1.08f + 0.1f * i, 0}, 0.3f, 0.025f, 0.3f, litRgb(170, 160, 130));
            drawBox({0.05f, 0.3f, 0.09f}, 0.08f, 0.35f, 0.02f, litRgb(170, 160, 130));
            eyes(glowRgb(120, 255, 120), 0.06f, 0.04f, 0.143f);
            break;
        case FIG_PHARAOH: {
            Paint gold = glowRgb(235, 190, 60), blue = glowRgb(40, 70, 170);
            drawBox({0, 1.36f, -0.02f}, 0.36f, 0.12f, 0.34f, gold);
            // Four stripes down each side of the headdress, 0.08 apart from 1.25, alternating gold
            // and blue; both colours glow.
            for (int i = 0; i < 4; i++) {
                float y = 1.25f - 0.08f * i;
                drawBox({-0.17f, y, 0.02f}, 0.05f, 0.08f, 0.2f, i % 2 == 0 ? gold : blue);
                drawBox({0.17f, y, 0.02f}, 0.05f, 0.08f, 0.2f, i % 2 == 0 ? gold : blue);
            }
            drawBox({0, 1.44f, 0.13f}, 0.06f, 0.08f, 0.03f, glowRgb(255, 230, 120));  // cobra
            drawBox({0, 0.98f, 0.1f}, 0.46f, 0.08f, 0.1f, gold);
            drawBox({0, 0.92f, 0.11f}, 0.4f, 0.04f, 0.1f, blue);
            eyes(glowRgb(255, 220, 60), 0.06f, 0.04f, 0.143f);
            drawBox({0.32f, 0.75f, 0.15f}, 0.04f, 0.9f, 0.04f, gold);  // crook
            drawBox({0.37f, 1.2f, 0.15f}, 0.12f, 0.04f, 0.04f, gold);
            break;
        }
        case FIG_KHABUB:
            drawBox({0, 1.44f, 0}, 0.34f, 0.24f, 0.34f, litRgb(120, 115, 110));
            for (int i = 0; i < 6; i++)
                drawCube({-0.15f + 0.06f * i, 1.55f, 0.18f}, 0.04f, litRgb(90, 85, 80));  // proud of the hat
            drawBox({0, 1.08f, 0.13f}, 0.3f, 0.16f, 0.06f, litRgb(25, 20, 18));
            drawBox({0, 1.0f, 0.12f}, 0.2f, 0.08f, 0.05f, litRgb(25, 20, 18));
            break;
        case FIG_ZAYNAB:
            drawBox({0, 1.3f, -0.03f}, 0.32f, 0.22f, 0.32f, litRgb(200, 60, 100));
            drawBox({0, 1.17f, -0.1f}, 0.32f, 0.3f, 0.12f, litRgb(200, 60, 100));
            drawBox({-0.15f, 1.12f, 0.02f}, 0.03f, 0.05f, 0.03f, glowRgb(240, 200, 70));
            drawBox({0.15f, 1.12f, 0.02f}, 0.03f, 0.05f, 0.03f, glowRgb(240, 200, 70));
            break;
        case FIG_REVENANT:
            for (int i = 0; i < 5; i++)
                drawBox({-0.16f + 0.08f * i, i % 2 == 0 ? 0.45f : 0.39f, 0.1f}, 0.06f, 0.18f, 0.02f, body);
            eyes(glowRgb(255, 30, 40), 0.07f, 0.05f, 0.143f);
            drawBox({0, 1.09f, 0.142f}, 0.14f, 0.05f, 0.01f, glowRgb(150, 0, 15));
            drawBox({0, 1.34f, 0}, 0.3f, 0.05f, 0.3f, litRgb(30, 25, 28));
            break;
        case FIG_REAVER:
            drawBox({0, 1.32f, -0.02f}, 0.34f, 0.18f, 0.34f, litRgb(90, 60, 45));
            drawBox({0, 1.1f, 0.13f}, 0.28f, 0.1f, 0.04f, litRgb(60, 35, 30));
            drawBox({0.32f, 0.6f, 0.14f}, 0.04f, 0.45f, 0.04f, litRgb(100, 70, 40));
            drawBox({0.36f, 0.82f, 0.14f}, 0.12f, 0.1f, 0.03f, litRgb(160, 160, 170));
            break;
        case FIG_TROLL:
            drawBox({-0.07f, 1.08f, 0.15f}, 0.04f, 0.1f, 0.04f, litRgb(240, 240, 225));
            drawBox({0.07f, 1.08f, 0.15f}, 0.04f, 0.1f, 0.04f, litRgb(240, 240, 225));
            // Three ice cones on each shoulder, taller toward the outside, with tips at 1.18, 1.22
            // and 1.26.
            for (int s = -1; s <= 1; s += 2) {
                drawCylinderEx({s * 0.18f, 1.0f, 0}, {s * 0.2f, 1.18f, 0}, 0.04f, 0.0f, 4, glowRgb(200, 235, 255));
                drawCylinderEx({s * 0.22f, 1.0f, 0}, {s * 0.24f, 1.22f, 0}, 0.04f, 0.0f, 4, glowRgb(200, 235, 255));
                drawCylinderEx({s * 0.26f, 1.0f, 0}, {s * 0.28f, 1.26f, 0}, 0.04f, 0.0f, 4, glowRgb(200, 235, 255));
            }
            drawBox({0, 1.3f, 0.05f}, 0.32f, 0.06f, 0.28f, litRgb(200, 230, 250));
            break;
        case FIG_VINECALLER:
            drawBox({0, 1.22f, 0.15f}, 0.3f, 0.32f, 0.04f, litRgb(90, 140, 60));
            // The eyes at z 0.172 stand just in front of the mask's face at 0.17.
            drawBox({-0.07f, 1.24f, 0.172f}, 0.05f, 0.04f, 0.01f, glowRgb(200, 255, 120));
            drawBox({0.07f, 1.24f, 0.172f}, 0.05f, 0.04f, 0.01f, glowRgb(200, 255, 120));
            for (int i = 0; i < 4; i++)
                drawBox({-0.15f + 0.1f * i, i % 2 == 0 ? 1.42f : 1.48f, 0}, 0.06f, 0.16f, 0.04f, litRgb(70, 150, 60));
            drawBox({0.34f, 0.8f, 0.12f}, 0.05f, 1.5f, 0.05f, litRgb(80, 110, 50));
            // The staff's orb sits at its top, 1.55, with a radius pulsing between 0.055 and
            // 0.085.
            drawSphere({0.34f, 1.6f, 0.12f}, 0.07f + 0.015f * std::sin(4.0f * T), 6, 8, glowRgb(150, 255, 120));
            break;
        case FIG_SENTINEL:
            drawBox({0, 1.3f, 0}, 0.33f, 0.18f, 0.33f, litRgb(35, 30, 40));
            drawBox({0, 1.45f, -0.02f}, 0.05f, 0.14f, 0.28f, litRgb(170, 15, 30));
            drawBox({0.38f, 0.95f, 0.12f}, 0.05f, 1.9f, 0.05f, litRgb(30, 25, 30));
            drawBox({0.38f, 1.95f, 0.12f}, 0.04f, 0.25f, 0.1f, litRgb(170, 170, 185));
            break;
        case FIG_VARRICK:
            // A high red collar standing behind the head.
            drawBox({0, 1.12f, -0.12f}, 0.5f, 0.38f, 0.05f, litRgb(140, 10, 25));
            drawBox({0, 1.34f, -0.01f}, 0.3f, 0.06f, 0.3f, litRgb(15, 10, 15));
            drawBox({0, 1.31f, 0.13f}, 0.08f, 0.06f, 0.04f, litRgb(15, 10, 15));
            drawBox({0, 0.86f, 0.135f}, 0.08f, 0.08f, 0.01f, glowRgb(230, 20, 40));
            eyes(glowRgb(255, 40, 40));
            break;
        case FIG_BRAKK:
            drawBox({0, 1.36f, 0}, 0.34f, 0.12f, 0.34f, litRgb(220, 180, 40));
            drawBox({0, 1.45f, 0.12f}, 0.04f, 0.08f, 0.04f, glowRgb(255, 230, 140));
            drawBox({0, 1.1f, 0.15f}, 0.26f, 0.05f, 0.04f, litRgb(90, 60, 35));
            break;
        case FIG_MORWEN:
            drawBox({0, 1.3f, -0.05f}, 0.36f, 0.3f, 0.36f, litRgb(100, 10, 25));  // framing the face, behind the eyes
            for (int i = 0; i < 6; i++) {
                float x = -0.1f + 0.04f * i;
                bool low = (i == 1 || i == 4);  // x = -0.06 and +0.06 hang lower
                drawBox({x, low ? 0.89f : 0.92f, 0.135f}, 0.03f, 0.03f, 0.01f, litRgb(235, 230, 210));
            }
            break;
        case FIG_INGRID:
            drawBox({0, 1.33f, -0.02f}, 0.36f, 0.16f, 0.36f, litRgb(230, 230, 235));
            drawBox({-0.15f, 0.95f, 0.08f}, 0.05f, 0.4f, 0.05f, litRgb(200, 225, 245));
            drawBox({0.15f, 0.95f, 0.08f}, 0.05f, 0.4f, 0.05f, litRgb(200, 225, 245));
            break;
        case FIG_KELEWA:
            drawBox({0, 1.38f, 0}, 0.32f, 0.16f, 0.32f, litRgb(230, 140, 40));
            for (int i = 0; i < 5; i++)
                drawBox({-0.08f + 0.04f * i, 0.95f, 0.135f}, 0.03f, 0.03f, 0.01f,
                        i % 2 == 0 ? glowRgb(240, 200, 60) : glowRgb(60, 200, 90));
            break;
        case FIG_GREVANE:
            apron(rgb(110, 75, 45));
            drawBox({0.34f, 0.6f, 0.14f}, 0.05f, 0.5f, 0.05f, litRgb(100, 70, 40));
            drawBox({0.34f, 0.88f, 0.14f}, 0.16f, 0.12f, 0.12f, litRgb(90, 90, 100));
            break;
        case FIG_SANGUINA:
            apron(rgb(225, 215, 205));
            drawBox({-0.06f, 0.7f, 0.142f}, 0.12f, 0.1f, 0.01f, litRgb(150, 10, 25));
            drawBox({0, 1.34f, -0.02f}, 0.32f, 0.12f, 0.32f, litRgb(20, 15, 20));
            break;
        case FIG_CORVINA:
            drawBox({0, 1.42f, -0.06f}, 0.16f, 0.18f, 0.16f, litRgb(20, 15, 25));
            drawBox({0.3f, 0.75f, 0.15f}, 0.06f, 0.16f, 0.06f, litRgb(235, 225, 200));
            // The flame flickers between 0.055 and 0.085 tall at 12 rad/s.
            drawBox({0.3f, 0.87f, 0.15f}, 0.04f, 0.07f + 0.015f * std::sin(12.0f * T), 0.04f, glowRgb(255, 200, 80));
            break;
        case FIG_FENNICK:
            hatBrimCrown(1.35f, 0.5f, 1.42f, 0.26f, 0.12f, rgb(90, 70, 45));
            drawBox({0, 0.8f, -0.22f}, 0.36f, 0.42f, 0.18f, litRgb(120, 95, 60));
            break;
        case FIG_ARCHON: {
            static const float tips[5][2] = {{-0.2f, 1.55f}, {-0.1f, 1.63f}, {0, 1.55f}, {0.1f, 1.63f}, {0.2f, 1.55f}};
            // Five horns fan out: the bases are 0.07 apart from -0.14 to 0.14, and the tips 0.1
            // apart from -0.2 to 0.2. The tips alternate between heights 1.55 and 1.63 and lean
            // 0.03 back.
            for (int i = 0; i < 5; i++)
                drawCylinderEx({-0.14f + 0.07f * i, 1.35f, 0}, {tips[i][0], tips[i][1], -0.03f}, 0.03f, 0.0f, 4,
                               litRgb(40, 10, 15));
            eyes(glowRgb(255, 60, 60), 0.07f);
            // These wings are larger than the demons', at 0.9 by 0.6.
            wings(kindWingAngle(kind, T, walk), 0.9f, 0.6f, litRgb(110, 0, 20));
            break;
        }
        default: break;  // kinds 0 and 1, and unknown kinds
    }
}
