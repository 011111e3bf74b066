// world_characters.cpp -- the characters the 3D pass draws (world/view_window.h), and their
// status marks.
#include "render/world_characters.h"

#include <cmath>
#include <cstdlib>

#include "render/colour.h"
#include "render/creatures.h"
#include "render/draw.h"
#include "render/view_culling.h"
#include "render/world_figures.h"
#include "render/world_pass.h"
#include "world/player.h"

namespace {

// The lamplighter's lantern at her side, swinging a little.
void lantern(const NPC& n, float t) {
    // Adding π/2 to the yaw puts the lantern 0.35 to her side. The sway w moves it up to 0.03
    // along x only.
    float a = n.yaw + 1.5707964f;
    float w = 0.03f * std::sin(2 * t);
    Vector3 c = {n.pos.x + 0.35f * std::sin(a) + w, 0.6f, n.pos.z + 0.35f * std::cos(a)};
    drawBox(c, 0.16f, 0.2f, 0.16f, litRgb(40, 35, 30));
    // The glow box is narrower and lower than the frame but 0.01 deeper, so it shows through the
    // frame's front and back faces.
    drawBox(c, 0.12f, 0.15f, 0.17f, glowRgb(120, 200, 255));
}

}  // namespace

void drawCharacter(const NPC& n, float t, const BreathFire* breath) {
    FigureCall c = figureCallOf(n);
    // Only a scorchwing receives the breath, so other figures never draw it.
    c.breath = n.type == NPC_SCORCHWING ? breath : nullptr;
    drawFigureOf(c, t);
    if (n.type == NPC_YSOLDE) lantern(n, t);
}

void drawStatusMarks(const NPC& n, float t) {
    float x = n.pos.x, z = n.pos.z;
    if (n.stunT > 0) {
        for (int i = 0; i < 3; i++) {
            // The three stun cubes circle 120 degrees apart at 4 radians per second, at height 1.6
            // above the feet.
            float a = 4 * t + 2.09f * i;
            drawCube({x + 0.3f * std::cos(a), 1.6f, z + 0.3f * std::sin(a)}, 0.08f, glowRgb(255, 230, 80));
        }
    }
    if (n.bindT > 0) {
        for (int i = 0; i < 6; i++)
            for (int j = 0; j < 4; j++) {
                // Six columns 60 degrees apart each stack four boxes 0.18 apart from height 0.1.
                // Each step up twists 0.5 radians further, and the whole cage turns at 1.5 radians
                // per second.
                float a = 1.5f * t + 1.047f * i + 0.5f * j;
                drawBox({x + 0.35f * std::cos(a), 0.1f + 0.18f * j, z + 0.35f * std::sin(a)}, 0.06f, 0.16f, 0.06f,
                        glowRgb(170, 10, 40));
            }
    }
    if (n.confuseT > 0) {
        for (int i = 0; i < 3; i++) {
            // The confusion cubes circle the opposite way from the stun cubes (-5t), bobbing 0.05
            // with a phase offset per cube.
            float a = 2.09f * i - 5 * t;
            drawCube({x + 0.25f * std::cos(a), 1.75f + 0.05f * std::sin(6 * t + i), z + 0.25f * std::sin(a)}, 0.07f,
                     glowRgb(190, 60, 200));
        }
    }
    if (n.curseT > 0)
        drawCircle3D({x, 0.03f, z}, 0.45f + 0.06f * std::sin(4 * t), {1, 0, 0}, 90.0f, glowRgb(120, 0, 40));
}

void drawWorldCharacters(float t, bool cinematic) {
    for (int k = 0; k < (int)npcs.size(); k++) {
        const NPC& n = npcs[k];
        // Characters that npcDrawn rejects are skipped before their bounds are touched, so their
        // kept bounds stay as they were.
        if (!npcDrawn(n, P.tileX, P.tileZ, cinematic)) continue;
        // A character's bounds stand for its kind and what changes its shape: fainting, the
        // dragon's breath and the status marks round it.
        const BreathFire* breath = n.type == NPC_SCORCHWING ? breathFireOf(k) : nullptr;
        // Stun and confusion share a slot because both only add marks above the head. Flipping any
        // slot renews the bounds, so a fainted pose or a new breath is never culled by a box
        // gathered without it.
        int key[SEEN_KEY_LEN] = {n.type,      n.faintT > 0, breath != nullptr, n.stunT > 0 || n.confuseT > 0,
                                 n.bindT > 0, n.curseT > 0};
        // The bounds are kept relative to n.pos, so they follow the character as it walks. They
        // are squared so that turning stays inside them, and grown by 0.3 when tested.
        drawSeen(characterSeen(k), key, n.pos, 0.3f, true, [&] {
            drawCharacter(n, t, breath);
            drawStatusMarks(n, t);
        });
    }
}
