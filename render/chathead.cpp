// chathead.cpp -- the talking heads.
//
// The shoulders and neck sway with the portrait but do not nod; the head and everything on it
// nods, tilts and blinks. Colours are drawn as they are (marked glowing): no night darkens them.
// The camera frames a bare head; a portrait whose hair, hat or beard reaches beyond it is drawn
// smaller and lower, so the whole head stays in the picture.
#include "render/chathead.h"

#include <cmath>

#include "render/draw.h"
#include "render/figure_colours.h"
#include "world/npc.h"

namespace {

// Shorthand for the fixed colours of small face details (fangs, cheeks, lips, gems, eyes) that no
// palette constant names.
Paint c3(int r, int g, int b) { return glowRgb(r, g, b); }

// Draws one box mirrored across x = 0, at -x and +x. Callers pass the positive offset, so
// pair(0.03f, ...) puts the fangs at x -0.03 and 0.03.
void pair(float x, float y, float z, float w, float h, float d, Paint p) {
    drawBox({-x, y, z}, w, h, d, p);
    drawBox({x, y, z}, w, h, d, p);
}

// Adds the hair, hats, beards and face marks for a type. drawChathead calls it after the nod and
// tilt, so every piece moves with the head. The bare head is 0.28 x 0.3 x 0.28 about the origin:
// its top is at y 0.15 and its face at z 0.14. That is why hats start near y 0.165 and face marks
// sit at z 0.141 to 0.143. open (0..1) is used only by the player's fangs. A type with no case
// gets nothing.
void accessories(int type, float open) {
    switch (type) {
        case CHATHEAD_PLAYER:
            // The fangs drop with the mouth. At open 0 their centre is at y -0.095; at open 1 it
            // is at -0.11, keeping them under the mouth's lower edge as that edge moves from
            // -0.086 to -0.106.
            pair(0.03f, -0.095f - 0.015f * open, 0.143f, 0.015f, 0.025f, 0.01f, c3(255, 255, 255));  // fangs
            drawBox({0, 0.165f, 0}, 0.3f, 0.05f, 0.3f, glow(VAMPIRE_HAIR));
            drawBox({0, 0.13f, 0.13f}, 0.07f, 0.06f, 0.04f, glow(VAMPIRE_HAIR));
            drawBox({0, 0.06f, -0.14f}, 0.3f, 0.2f, 0.04f, glow(VAMPIRE_HAIR));
            break;
        case NPC_VILLAGER: drawBox({0, 0.165f, 0}, 0.3f, 0.05f, 0.3f, c3(90, 60, 30)); break;
        case NPC_HUNTER:
            drawBox({0, 0.17f, 0}, 0.55f, 0.03f, 0.55f, glow(HUNTER_HAT));
            drawBox({0, 0.27f, 0}, 0.28f, 0.2f, 0.28f, glow(HUNTER_HAT));
            break;
        // The hood is a box slightly larger than the head (0.34 x 0.37 against 0.28 x 0.3) shifted
        // back by 0.03. Its front is at z 0.11, behind the face plane at 0.14, so the face shows
        // through while the hood wraps the crown and sides.
        case NPC_PRIEST: drawBox({0, 0.02f, -0.03f}, 0.34f, 0.37f, 0.28f, glow(PRIEST_ROBE)); break;
        case NPC_IGOR:
            drawBox({-0.08f, 0.18f, 0}, 0.07f, 0.08f, 0.07f, glow(IGOR_HAIR));
            drawBox({0.07f, 0.19f, -0.04f}, 0.06f, 0.1f, 0.06f, glow(IGOR_HAIR));
            drawBox({0.02f, 0.1f, 0.142f}, 0.16f, 0.012f, 0.01f, c3(90, 40, 40));
            break;
        case NPC_BERTHA:
            drawBox({0, 0.165f, 0}, 0.31f, 0.06f, 0.31f, glow(BERTHA_BONNET));
            drawBox({0, 0.18f, -0.13f}, 0.13f, 0.12f, 0.1f, glow(BERTHA_BONNET));
            pair(0.09f, -0.045f, 0.141f, 0.04f, 0.025f, 0.01f, c3(230, 140, 140));
            break;
        case NPC_MORTIMER:
            drawBox({0, 0.17f, 0.02f}, 0.32f, 0.06f, 0.34f, glow(MORTIMER_CAP));
            drawBox({0, 0.15f, 0.17f}, 0.3f, 0.02f, 0.08f, glow(MORTIMER_CAP));
            drawBox({0, -0.14f, 0.13f}, 0.24f, 0.08f, 0.05f, glow(MORTIMER_BEARD));
            break;
        case NPC_BANKER:
            drawBox({0, 0.165f, -0.01f}, 0.3f, 0.05f, 0.3f, glow(BANKER_HAIR));
            drawBox({0, 0.13f, -0.14f}, 0.3f, 0.1f, 0.04f, glow(BANKER_HAIR));
            // The monocle is drawn as wires rather than a solid, so the right eye behind it at x
            // 0.065 stays visible.
            drawBoxWires({0.065f, 0.04f, 0.145f}, 0.08f, 0.08f, 0.01f, glow(GILT));  // monocle
            drawBox({0, -0.21f, 0.14f}, 0.1f, 0.04f, 0.02f, glow(BANKER_TIE));
            break;
        case NPC_ZOLA:
            drawBox({0, 0.16f, -0.01f}, 0.32f, 0.09f, 0.32f, glow(ZOLA_SCARF));
            drawBox({0, 0.04f, -0.16f}, 0.2f, 0.28f, 0.06f, glow(ZOLA_SCARF));
            // At x ±0.15 the earrings hang just outside the head's half width of 0.14.
            pair(0.15f, -0.06f, 0.02f, 0.03f, 0.06f, 0.03f, glow(GILT));
            drawBox({0, 0.1f, 0.142f}, 0.04f, 0.04f, 0.01f, c3(80, 200, 220));
            break;
        case NPC_ROLF:
            drawBox({0, 0.14f, 0}, 0.32f, 0.12f, 0.32f, glow(ROLF_HELM));
            drawBox({0, 0.27f, -0.02f}, 0.05f, 0.16f, 0.26f, glow(ROLF_CREST));
            drawBox({0, -0.055f, 0.143f}, 0.16f, 0.025f, 0.012f, c3(110, 70, 40));
            pair(0.08f, -0.07f, 0.143f, 0.03f, 0.03f, 0.012f, c3(110, 70, 40));
            break;
        case NPC_VELKOR:
            drawBox({0, 0.16f, 0}, 0.44f, 0.04f, 0.44f, glow(VELKOR_HAT_BRIM));
            // A top radius of 0 makes this a cone, based at y 0.17 and tipped at 0.17 + 0.45 =
            // 0.62.
            drawCylinder({0, 0.17f, 0}, 0.0f, 0.16f, 0.45f, 8, glow(VELKOR_HAT));
            drawBox({0, -0.13f, 0.13f}, 0.24f, 0.2f, 0.05f, glow(VELKOR_BEARD));
            drawBox({0, -0.26f, 0.13f}, 0.14f, 0.1f, 0.05f, glow(VELKOR_BEARD));
            pair(0.06f, 0.09f, 0.142f, 0.08f, 0.02f, 0.01f, glow(VELKOR_BEARD));
            break;
        case NPC_APPRENTICE:
            drawBox({0, 0.16f, 0}, 0.34f, 0.03f, 0.34f, glow(APPRENTICE_HAT_BRIM));
            drawCylinder({0, 0.17f, 0}, 0.0f, 0.12f, 0.28f, 6, glow(APPRENTICE_HAT));
            drawBox({0.08f, 0.09f, 0.142f}, 0.06f, 0.02f, 0.01f, c3(60, 40, 30));
            break;
        case NPC_ODO:
        // Odo and Ilsa share the straw hat; only Odo also gets the beard below.
        case NPC_ILSA:
            drawBox({0, 0.16f, -0.02f}, 0.38f, 0.04f, 0.42f, glow(STRAW_HAT));
            drawBox({0, 0.21f, 0}, 0.28f, 0.08f, 0.28f, glow(STRAW_HAT));
            if (type == NPC_ODO) drawBox({0, -0.12f, 0.13f}, 0.22f, 0.1f, 0.05f, c3(120, 110, 100));
            break;
        // Types without accessories, such as NPC_GUARD, are drawn as a bare head.
        default: break;
    }
}

}  // namespace

// The frame values follow how far each type's accessories reach beyond the bare head. Velkor's
// cone tip stands at 0.62 against the bare top at 0.15, and his beard hangs to about -0.31, so he
// gets the smallest scale, 0.49.
ChatheadFraming chatheadFraming(int type) {
    switch (type) {
        case CHATHEAD_PLAYER:
        case NPC_VILLAGER:
        case NPC_PRIEST:
        case NPC_IGOR:
        case NPC_BERTHA:
        case NPC_ZOLA: return {0.95f, 0.04f};  // hair, hood or scarf over the crown
        case NPC_MORTIMER:
        case NPC_BANKER: return {0.88f, 0.03f};  // Mortimer's fringe and beard, the banker's bow tie
        case NPC_ODO:
        case NPC_ILSA: return {0.83f, 0.04f};         // the straw hat's brim
        case NPC_ROLF: return {0.79f, 0.085f};        // Rolf's crest
        case NPC_APPRENTICE: return {0.69f, 0.105f};  // the Apprentice's cone
        case NPC_HUNTER: return {0.58f, 0.03f};       // the hunter's wide brim and crown
        case NPC_VELKOR: return {0.49f, 0.095f};      // Velkor's tall cone and long beard
        // With 1 and 0, drawChathead skips the framing transform entirely.
        default: return {1.0f, 0.0f};                 // a bare head fills the frame as it is
    }
}

// Priest and Rolf share PRIEST_SKIN, and Ilsa's skin is a literal opaque colour. Any type not
// listed, including unknown ones, falls back to VILLAGER_SKIN.
Color chatheadSkin(int type) {
    switch (type) {
        case CHATHEAD_PLAYER: return PLAYER_SKIN;
        case NPC_HUNTER: return HUNTER_SKIN;
        case NPC_PRIEST:
        case NPC_ROLF: return PRIEST_SKIN;
        case NPC_GUARD: return GUARD_SKIN;
        case NPC_IGOR: return IGOR_SKIN;
        case NPC_BERTHA: return BERTHA_SKIN;
        case NPC_MORTIMER: return MORTIMER_SKIN;
        case NPC_ZOLA: return ZOLA_SKIN;
        case NPC_VELKOR: return VELKOR_SKIN;
        case NPC_ILSA: return {190, 140, 105, 255};
        default: return VILLAGER_SKIN;
    }
}

// The phase repeats every 3.7 s, and the 0.7-per-type offset keeps portraits from blinking in
// step. Eyes close while the phase is under 0.13, so each blink lasts about 0.13 s. Example: type
// 2 at time 3.0 gives fmod(4.4, 3.7) = 0.7, so the eyes are open.
float chatheadBlinkPhase(int type, float time) { return std::fmod(0.7f * type + time, 3.7f); }

// Everything is built under one pushed matrix, in nested frames. The framing comes first. The sway
// about y follows, and the shoulders, collar and neck are drawn under it. Then come the nod about
// x and the tilt about z, and the head, nose, eyes, mouth and accessories are drawn under those.
// Each rotation applies to everything drawn after it, so moving a draw above a rotation detaches
// it from that motion.
void drawChathead(int type, Color colour, bool talking, float time, float turn) {
    Paint skin = glow(chatheadSkin(type));
    Paint mouth = c3(45, 20, 20);
    // Only the player's portrait gets red eyes; every other type has near-black eyes.
    Paint eye = type == CHATHEAD_PLAYER ? c3(230, 20, 20) : c3(25, 20, 20);

    matPush();
    ChatheadFraming f = chatheadFraming(type);
    // The translation comes before the scale, so the drop is in unscaled units and is not shrunk
    // by it. Velkor, for example, is lowered by the full 0.095 and then drawn at 0.49 size.
    if (f.scale != 1.0f || f.drop != 0.0f) {
        matTranslate(0, -f.drop, 0);
        matScale(f.scale);
    }
    // The sway adds 0.08 rad at 1.3 rad/s to turn. The sum is in radians, and multiplying by
    // 57.2958 converts it to the degrees matRotate expects.
    matRotate((turn + 0.08f * std::sin(1.3f * time)) * 57.2958f, 0, 1, 0);
    // The shoulders take the caller's colour, and their top sits at -0.25 + 0.08 = -0.17. The neck
    // box, centred there, bridges up to the head's underside at -0.15.
    drawBox({0, -0.25f, -0.02f}, 0.5f, 0.16f, 0.26f, glow(colour));
    if (type == CHATHEAD_PLAYER) drawBox({0, -0.14f, -0.12f}, 0.5f, 0.2f, 0.04f, glow(VAMPIRE_COLLAR));
    drawBox({0, -0.17f, 0}, 0.12f, 0.1f, 0.12f, skin);
    // The nod is 6° at 9 rad/s while talking and a slow 1.5° at 2 rad/s while idle.
    matRotate(talking ? 6.0f * std::sin(9.0f * time) : 1.5f * std::sin(2.0f * time), 1, 0, 0);
    // Igor's head stays tilted 14° at all times. A 3° wobble at 5 rad/s is added only while
    // talking.
    matRotate((type == NPC_IGOR ? 14.0f : 0.0f) + (talking ? 3.0f * std::sin(5.0f * time) : 0.0f), 0, 0, 1);
    drawBox({0, 0, 0}, 0.28f, 0.3f, 0.28f, skin);
    // The nose is the skin colour darkened by 15%, wrapped in glow again so it is not darkened by
    // the world's light.
    drawBox({0, -0.01f, 0.15f}, 0.045f, 0.07f, 0.03f, glow(ColorBrightness(skin.col, -0.15f)));
    bool closed = chatheadBlinkPhase(type, time) < 0.13f;
    for (int s = -1; s <= 1; s += 2) {
        float w = 0.045f, h = closed ? 0.008f : 0.04f;
        // Igor's left eye (s < 0, at x -0.065) is enlarged to 0.07 x 0.065, but only while open.
        // During a blink it takes the same slit as the other eye.
        if (!closed && type == NPC_IGOR && s < 0) {
            w = 0.07f;
            h = 0.065f;
        }
        drawBox({s * 0.065f, 0.04f, 0.141f}, w, h, 0.01f, eye);
    }
    // open is |sin 15t|, running 0..1 while talking and 0 otherwise. The mouth's height goes from
    // 0.012 closed to 0.052 fully open. Because it stays centred at y -0.08, it grows both up and
    // down.
    float open = talking ? std::fabs(std::sin(15.0f * time)) : 0.0f;
    drawBox({0, -0.08f, 0.141f}, 0.1f, 0.012f + 0.04f * open, 0.01f, mouth);
    accessories(type, open);
    // This matches the matPush at the start, and no path returns early, so the caller's matrix
    // stack is left as it was.
    matPop();
}
