// player_looks.cpp -- the figure's look record, its use timer and the particles it sheds.
#include "world/player_looks.h"

#include <algorithm>
#include <cmath>

#include "content/possessions.h"
#include "core/lighting.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/particles.h"
#include "world/player.h"

// The single look record that the frame step advances and the drawing reads; resetPlayerLooks
// replaces it whole.
PlayerLooks playerLooks;

// Assigns a default-built record, so every field goes back to its declared start, including the
// struck tree and rock cells at -1.
void resetPlayerLooks() { playerLooks = PlayerLooks{}; }

// Both flags are recomputed from kind, so a blow also clears a toolSwing or casting left over from
// an earlier stroke or cast.
void startSwing(SwingKind kind) {
    playerLooks.swingAnim = 1.0f;
    playerLooks.toolSwing = kind == SWING_TOOL;
    playerLooks.casting = kind == SWING_CAST;
}

// At 1.6 a second a look that starts at 1 ends after 0.625 s. The clamp keeps a long frame from
// pushing it below 0: useT 0.5 with dt 0.5 gives -0.3, which is held at 0.
void ageUseLook(float dt) { playerLooks.useT = std::max(0.0f, playerLooks.useT - 1.6f * dt); }

namespace {

void addPart(Vector3 pos, Vector3 vel, float life, Color col) { parts.push_back({pos, vel, life, col}); }

// One draw in hundredths; a fixed value takes no draw.
float hundredths(int lo, int hi) { return (lo == hi ? lo : rnd(lo, hi)) / 100.0f; }

// A cape's emitter, in hundredths: spreads are +- around the emission point, ranges lo..hi.
enum CapeColour { CAPE_FIXED, CAPE_TRIM, CAPE_GOLD_OR_TRIM };
// pyLo..pyHi is an absolute height above the ground, not an offset from the emission point the way
// px and pz are.
struct CapeEmitter {
    int chance;  // one in chance per frame
    int px, pyLo, pyHi, pz;
    int vx, vyLo, vyHi, vz;
    int lifeLo, lifeHi;
    int colour;  // CapeColour
    Color col;
};

// Indexed by the cape's element value. capeParticles reads only the rows above ELEMENT_NONE, up to
// ELEMENT_HOLY, so the all-zero first row is never used. Flame, for example, fires one frame in
// three at a height of 0.15..0.60, rises at 2.5..3.5 and lives 0.3..0.5 s.
const CapeEmitter CAPE_EMITTERS[8] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CAPE_FIXED, NO_COLOUR},                               // none
    {3, 25, 15, 60, 10, 30, 250, 350, 30, 30, 50, CAPE_GOLD_OR_TRIM, {255, 220, 80, 255}},  // flame
    {6, 25, 15, 30, 0, 0, -50, -50, 0, 40, 40, CAPE_FIXED, {255, 120, 20, 255}},            // lava
    {7, 25, 15, 40, 0, 0, 0, 0, 0, 45, 45, CAPE_FIXED, {170, 230, 255, 255}},               // water
    {5, 30, 20, 100, 15, 20, 300, 400, 20, 30, 60, CAPE_TRIM, NO_COLOUR},                   // void
    {8, 25, 10, 20, 0, 0, 0, 0, 0, 40, 40, CAPE_FIXED, {150, 0, 15, 255}},                  // blood
    {7, 40, 60, 130, 30, 20, 150, 250, 20, 50, 80, CAPE_FIXED, {240, 250, 255, 255}},       // frost
    {6, 30, 30, 110, 20, 0, 250, 330, 0, 30, 50, CAPE_TRIM, NO_COLOUR},                     // holy
};

}  // namespace

void bloodDrips() {
    // Each worn blood piece draws on its own, so two such pieces double the drips.
    for (int i = 0; i < ARMOUR_SLOT_COUNT; i++) {
        const Armour* a = wornAt(i);
        if (!a || a->tier != BLOOD_TIER) continue;
        if (rnd(0, 40) == 0) {
            float dx = rnd(-25, 25) / 100.0f;
            float dy = rnd(0, 80) / 100.0f;
            // The drop falls at 0.6 a second for half a second. It is offset sideways only in x,
            // and starts 0.5..1.3 above the ground.
            addPart({P.pos.x + dx, 0.5f + dy, P.pos.z}, {0, -0.6f, 0}, 0.5f, {200, 0, 30, 255});
        }
    }
}

void capeParticles(int element, Color trim) {
    // This bound keeps the table index inside the rows that have emitters; any other element sheds
    // nothing.
    if (element <= ELEMENT_NONE || element > ELEMENT_HOLY) return;
    const CapeEmitter& e = CAPE_EMITTERS[element];
    if (rnd(0, e.chance - 1) != 0) return;
    // The emission point sits 0.3 behind the player. faceCell sets yaw = atan2(dx, dz), so
    // sin(yaw) points along x and cos(yaw) along z, and subtracting them steps backwards.
    float ex = P.pos.x - 0.3f * std::sin(P.yaw), ez = P.pos.z - 0.3f * std::cos(P.yaw);
    Part p;
    p.pos.x = ex + hundredths(-e.px, e.px);
    p.pos.y = hundredths(e.pyLo, e.pyHi);
    p.pos.z = ez + hundredths(-e.pz, e.pz);
    p.vel.x = hundredths(-e.vx, e.vx);
    p.vel.y = hundredths(e.vyLo, e.vyHi);
    p.vel.z = hundredths(-e.vz, e.vz);
    p.life = hundredths(e.lifeLo, e.lifeHi);
    if (e.colour == CAPE_FIXED) p.col = e.col;
    else if (e.colour == CAPE_TRIM) p.col = trim;
    else p.col = rnd(0, 1) == 0 ? e.col : trim;
    parts.push_back(p);
}

void eatingCrumbs() {
    const PlayerLooks& L = playerLooks;
    // This covers food only, while useT is strictly between 0.4 and 0.7. Run down from 1 at 1.6 a
    // second, that window is from 0.1875 s to 0.375 s after eating starts.
    if (L.drinking || L.useT <= 0.4f || L.useT >= 0.7f) return;
    if (rnd(0, 3) != 0) return;
    // The crumbs start 0.2 in front of the player at a height of 1.1 and rise at 0.5.
    Vector3 pos = {P.pos.x + 0.2f * std::sin(P.yaw), 1.1f, P.pos.z + 0.2f * std::cos(P.yaw)};
    float vx = rnd(-50, 50) / 100.0f;
    float vz = rnd(-50, 50) / 100.0f;
    addPart(pos, {vx, 0.5f, vz}, 0.5f, lit(L.useCol));
}

void shedPlayerParticles() {
    bloodDrips();
    if (const Armour* cape = wornAt(SLOT_CAPE)) capeParticles(cape->element, cape->trim);
    eatingCrumbs();
}
