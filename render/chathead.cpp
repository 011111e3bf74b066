// chathead.cpp -- the talking heads.
//
// The shoulders and neck sway with the portrait but do not nod; the head and everything on it
// nods, tilts and blinks. Colours are drawn as they are (marked glowing): no night darkens them.
// The camera frames a bare head; a portrait whose hair, hat or beard reaches beyond it is drawn
// smaller and lower, so the whole head stays in the picture.
#include "render/chathead.h"

#include <cmath>

#include "render/draw.h"
#include "world/npc.h"

namespace {

Paint c3(int r, int g, int b) { return glowRgb(r, g, b); }

void pair(float x, float y, float z, float w, float h, float d, Paint p) {
    drawBox({-x, y, z}, w, h, d, p);
    drawBox({x, y, z}, w, h, d, p);
}

void accessories(int type, float open) {
    switch (type) {
    case CHATHEAD_PLAYER:
        pair(0.03f, -0.095f - 0.015f * open, 0.143f, 0.015f, 0.025f, 0.01f, c3(255, 255, 255));  // fangs
        drawBox({0, 0.165f, 0}, 0.3f, 0.05f, 0.3f, c3(20, 15, 20));
        drawBox({0, 0.13f, 0.13f}, 0.07f, 0.06f, 0.04f, c3(20, 15, 20));
        drawBox({0, 0.06f, -0.14f}, 0.3f, 0.2f, 0.04f, c3(20, 15, 20));
        break;
    case NPC_VILLAGER: drawBox({0, 0.165f, 0}, 0.3f, 0.05f, 0.3f, c3(90, 60, 30)); break;
    case NPC_HUNTER:
        drawBox({0, 0.17f, 0}, 0.55f, 0.03f, 0.55f, c3(35, 25, 20));
        drawBox({0, 0.27f, 0}, 0.28f, 0.2f, 0.28f, c3(35, 25, 20));
        break;
    case NPC_PRIEST: drawBox({0, 0.02f, -0.03f}, 0.34f, 0.37f, 0.28f, c3(225, 225, 215)); break;
    case NPC_IGOR:
        drawBox({-0.08f, 0.18f, 0}, 0.07f, 0.08f, 0.07f, c3(55, 55, 45));
        drawBox({0.07f, 0.19f, -0.04f}, 0.06f, 0.1f, 0.06f, c3(55, 55, 45));
        drawBox({0.02f, 0.1f, 0.142f}, 0.16f, 0.012f, 0.01f, c3(90, 40, 40));
        break;
    case NPC_BERTHA:
        drawBox({0, 0.165f, 0}, 0.31f, 0.06f, 0.31f, c3(190, 190, 195));
        drawBox({0, 0.18f, -0.13f}, 0.13f, 0.12f, 0.1f, c3(190, 190, 195));
        pair(0.09f, -0.045f, 0.141f, 0.04f, 0.025f, 0.01f, c3(230, 140, 140));
        break;
    case NPC_MORTIMER:
        drawBox({0, 0.17f, 0.02f}, 0.32f, 0.06f, 0.34f, c3(90, 80, 60));
        drawBox({0, 0.15f, 0.17f}, 0.3f, 0.02f, 0.08f, c3(90, 80, 60));
        drawBox({0, -0.14f, 0.13f}, 0.24f, 0.08f, 0.05f, c3(170, 170, 165));
        break;
    case NPC_BANKER:
        drawBox({0, 0.165f, -0.01f}, 0.3f, 0.05f, 0.3f, c3(150, 150, 155));
        drawBox({0, 0.13f, -0.14f}, 0.3f, 0.1f, 0.04f, c3(150, 150, 155));
        drawBoxWires({0.065f, 0.04f, 0.145f}, 0.08f, 0.08f, 0.01f, c3(225, 185, 60));  // monocle
        drawBox({0, -0.21f, 0.14f}, 0.1f, 0.04f, 0.02f, c3(130, 20, 30));
        break;
    case NPC_ZOLA:
        drawBox({0, 0.16f, -0.01f}, 0.32f, 0.09f, 0.32f, c3(170, 40, 90));
        drawBox({0, 0.04f, -0.16f}, 0.2f, 0.28f, 0.06f, c3(170, 40, 90));
        pair(0.15f, -0.06f, 0.02f, 0.03f, 0.06f, 0.03f, c3(225, 185, 60));
        drawBox({0, 0.1f, 0.142f}, 0.04f, 0.04f, 0.01f, c3(80, 200, 220));
        break;
    case NPC_ROLF:
        drawBox({0, 0.14f, 0}, 0.32f, 0.12f, 0.32f, c3(170, 170, 180));
        drawBox({0, 0.27f, -0.02f}, 0.05f, 0.16f, 0.26f, c3(200, 30, 40));
        drawBox({0, -0.055f, 0.143f}, 0.16f, 0.025f, 0.012f, c3(110, 70, 40));
        pair(0.08f, -0.07f, 0.143f, 0.03f, 0.03f, 0.012f, c3(110, 70, 40));
        break;
    case NPC_VELKOR:
        drawBox({0, 0.16f, 0}, 0.44f, 0.04f, 0.44f, c3(100, 15, 30));
        drawCylinder({0, 0.17f, 0}, 0.0f, 0.16f, 0.45f, 8, c3(120, 20, 40));
        drawBox({0, -0.13f, 0.13f}, 0.24f, 0.2f, 0.05f, c3(235, 235, 235));
        drawBox({0, -0.26f, 0.13f}, 0.14f, 0.1f, 0.05f, c3(235, 235, 235));
        pair(0.06f, 0.09f, 0.142f, 0.08f, 0.02f, 0.01f, c3(235, 235, 235));
        break;
    case NPC_APPRENTICE:
        drawBox({0, 0.16f, 0}, 0.34f, 0.03f, 0.34f, c3(40, 50, 120));
        drawCylinder({0, 0.17f, 0}, 0.0f, 0.12f, 0.28f, 6, c3(50, 60, 140));
        drawBox({0.08f, 0.09f, 0.142f}, 0.06f, 0.02f, 0.01f, c3(60, 40, 30));
        break;
    case NPC_ODO:
    case NPC_ILSA:
        drawBox({0, 0.16f, -0.02f}, 0.38f, 0.04f, 0.42f, c3(220, 180, 40));
        drawBox({0, 0.21f, 0}, 0.28f, 0.08f, 0.28f, c3(220, 180, 40));
        if (type == NPC_ODO) drawBox({0, -0.12f, 0.13f}, 0.22f, 0.1f, 0.05f, c3(120, 110, 100));
        break;
    default: break;
    }
}

}  // namespace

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
    case NPC_ILSA: return {0.83f, 0.04f};  // the straw hat's brim
    case NPC_ROLF: return {0.79f, 0.085f};  // Rolf's crest
    case NPC_APPRENTICE: return {0.69f, 0.105f};  // the Apprentice's cone
    case NPC_HUNTER: return {0.58f, 0.03f};    // the hunter's wide brim and crown
    case NPC_VELKOR: return {0.49f, 0.095f};  // Velkor's tall cone and long beard
    default: return {1.0f, 0.0f};     // a bare head fills the frame as it is
    }
}

Color chatheadSkin(int type) {
    switch (type) {
    case CHATHEAD_PLAYER: return {225, 220, 232, 255};
    case NPC_HUNTER: return {200, 160, 120, 255};
    case NPC_PRIEST:
    case NPC_ROLF: return {210, 170, 135, 255};
    case NPC_GUARD: return {205, 165, 125, 255};
    case NPC_IGOR: return {170, 185, 140, 255};
    case NPC_BERTHA: return {225, 190, 170, 255};
    case NPC_MORTIMER: return {200, 160, 130, 255};
    case NPC_ZOLA: return {200, 150, 110, 255};
    case NPC_VELKOR: return {225, 200, 180, 255};
    case NPC_ILSA: return {190, 140, 105, 255};
    default: return {215, 170, 130, 255};
    }
}

float chatheadBlinkPhase(int type, float time) { return std::fmod(0.7f * type + time, 3.7f); }

void drawChathead(int type, Color colour, bool talking, float time, float turn) {
    Paint skin = glow(chatheadSkin(type));
    Paint mouth = c3(45, 20, 20);
    Paint eye = type == CHATHEAD_PLAYER ? c3(230, 20, 20) : c3(25, 20, 20);

    matPush();
    ChatheadFraming f = chatheadFraming(type);
    if (f.scale != 1.0f || f.drop != 0.0f) {
        matTranslate(0, -f.drop, 0);
        matScale(f.scale);
    }
    matRotate((turn + 0.08f * std::sin(1.3f * time)) * 57.2958f, 0, 1, 0);
    drawBox({0, -0.25f, -0.02f}, 0.5f, 0.16f, 0.26f, glow(colour));
    if (type == CHATHEAD_PLAYER) drawBox({0, -0.14f, -0.12f}, 0.5f, 0.2f, 0.04f, c3(130, 0, 10));
    drawBox({0, -0.17f, 0}, 0.12f, 0.1f, 0.12f, skin);
    matRotate(talking ? 6.0f * std::sin(9.0f * time) : 1.5f * std::sin(2.0f * time), 1, 0, 0);
    matRotate((type == NPC_IGOR ? 14.0f : 0.0f) + (talking ? 3.0f * std::sin(5.0f * time) : 0.0f), 0, 0, 1);
    drawBox({0, 0, 0}, 0.28f, 0.3f, 0.28f, skin);
    drawBox({0, -0.01f, 0.15f}, 0.045f, 0.07f, 0.03f, glow(ColorBrightness(skin.col, -0.15f)));
    bool closed = chatheadBlinkPhase(type, time) < 0.13f;
    for (int s = -1; s <= 1; s += 2) {
        float w = 0.045f, h = closed ? 0.008f : 0.04f;
        if (!closed && type == NPC_IGOR && s < 0) {
            w = 0.07f;
            h = 0.065f;
        }
        drawBox({s * 0.065f, 0.04f, 0.141f}, w, h, 0.01f, eye);
    }
    float open = talking ? std::fabs(std::sin(15.0f * time)) : 0.0f;
    drawBox({0, -0.08f, 0.141f}, 0.1f, 0.012f + 0.04f * open, 0.01f, mouth);
    accessories(type, open);
    matPop();
}
