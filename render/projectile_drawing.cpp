// projectile_drawing.cpp -- the look of arrows and spells in flight.
//
// Positions follow projPoint, the same path the rules fly them along, so what is drawn is where
// they land.
#include "render/projectile_drawing.h"

#include <algorithm>
#include <cmath>

#include "content/items.h"
#include "core/palette.h"
#include "raymath.h"
#include "render/colour.h"
#include "render/draw.h"
#include "render/figure_colours.h"
#include "world/npc.h"
#include "world/spells.h"

namespace {

void drawArrow(const Proj& p) {
    // Progress is capped at 1, so an arrow past the end of its flight stays at its end point.
    float c = std::min(p.t, 1.0f);
    Vector3 P = projPoint(p, c);
    Vector3 d = arrowDirection(p, c);
    // Arrows carry a negative kind. ~kind turns -1 into type 0 and -2 into type 1. A type outside
    // arrowTypes gets a grey head.
    int type = ~p.kind;
    Color head = type >= 0 && type < (int)arrowTypes.size() ? arrowTypes[type].col : Color{200, 200, 200, 255};
    // The tail lies 0.55 behind the point along the unit direction, and the fletching cube is
    // drawn there.
    Vector3 tail = Vector3Subtract(P, Vector3Scale(d, 0.55f));
    // Wood, iron and feathers darken at night like the world; only the jade glow shines.
    drawCylinderEx(tail, P, 0.018f, 0.018f, 4, lit(ARROW_SHAFT));
    // The head is a cone 0.1 long, narrowing from 0.045 to a point ahead of the shaft.
    drawCylinderEx(P, Vector3Add(P, Vector3Scale(d, 0.1f)), 0.045f, 0.0f, 4, lit(head));
    drawCube(tail, 0.07f, lit(ARROW_FLETCHING));
    if (type >= 0 && type < (int)arrowTypes.size() && arrowTypes[type].name == "Jade arrows")
        drawCube(P, 0.09f, glow(ColorAlpha(head, 0.5f)));
}

void drawSpell(const Proj& p, float T) {
    const SpellDef& s = spells[p.kind];
    // Cube 0 is the white core of the head. Cubes 1 to 5 sit 0.04 of progress further back each,
    // losing 0.03 in size and 0.15 in alpha; cube 5 is 0.07 wide at alpha 0.25. Near launch, the
    // max stacks the trail at the start point.
    for (int i = 0; i < 6; i++) {
        Vector3 q = projPoint(p, std::max(p.t - 0.04f * i, 0.0f));
        if (i == 0) drawCube(q, 0.22f, glowRgb(255, 230, 220));
        else drawCube(q, 0.22f - 0.03f * i, glow(ColorAlpha(s.col, 1.0f - 0.15f * i)));
    }
    Vector3 H = projPoint(p, p.t);
    switch (s.kind) {
        case SPELL_FIRE: drawCube(H, 0.30f, glow(ColorAlpha(s.col, 0.45f))); break;
        case SPELL_ICE:
            for (int j = 0; j < 3; j++) {
                // Three shards 2.09 radians (about 120 degrees) apart circle the head in the x-y
                // plane at 14 radians per second.
                float a = j * 2.09f + 14 * T;
                drawBox({H.x + 0.2f * std::cos(a), H.y + 0.2f * std::sin(a), H.z}, 0.06f, 0.2f, 0.06f,
                        glowRgb(235, 250, 255));
            }
            break;
        case SPELL_EARTH:
            drawBox(H, 0.36f, 0.32f, 0.34f, glowRgb(110, 85, 55));
            drawBox({H.x + 0.08f, H.y + 0.12f, H.z}, 0.2f, 0.14f, 0.2f, glow(s.col));
            break;
        case SPELL_STORM:
            for (int j = 0; j < 3; j++) {
                // The storm's three spark offsets come from the projectile's record; the first is
                // drawn white.
                const Vector3& d = p.sparks[j];
                drawCube({H.x + d.x, H.y + d.y, H.z + d.z}, 0.12f, glow(j == 0 ? PURE_WHITE : s.col));
            }
            break;
        case SPELL_VOID:
            drawCube(H, 0.42f, glow(ColorAlpha(s.col, 0.4f)));
            drawCube(H, 0.26f, glowRgb(10, 0, 20));
            break;
        default: break;
    }
}

}  // namespace

Vector3 arrowDirection(const Proj& p, float c) {
    // The direction is from the point 0.08 of progress back (not before 0) to the point at c. At c
    // = 0 both points match, so the zero vector comes back unnormalised.
    Vector3 d = Vector3Subtract(projPoint(p, c), projPoint(p, std::max(c - 0.08f, 0.0f)));
    float len = Vector3Length(d);
    return len > 0 ? Vector3Scale(d, 1.0f / len) : d;
}

void drawProjectile(const Proj& p, float T) {
    if (!projectileShown(p)) return;
    // Kinds of SPELL_COUNT or more draw nothing, which also keeps spells[p.kind] in range.
    if (p.kind < 0) drawArrow(p);
    else if (p.kind < SPELL_COUNT) drawSpell(p, T);
}

void drawProjectiles(float T) {
    for (const Proj& p : projs) drawProjectile(p, T);
}
