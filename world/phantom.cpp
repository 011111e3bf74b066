// phantom.cpp -- summoning the phantom, its choice of target, its strikes and its movement.
#include "world/phantom.h"

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/damage.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/projectiles.h"
#include "world/special_attacks.h"
#include "world/spells.h"

Phantom phantom;

void resetPhantom() { phantom = Phantom{}; }

// A second phantom is refused before any essence is spent or experience given. The fresh record
// clears the last one's target, fade and yaw, and the new one appears 0.9 units from the player
// along (cos yaw, -sin yaw).
void summonPhantom(int spell) {
    if (!spellReady(spell, true)) return;
    if (phantom.active) {
        say("Your phantom is already out haunting things.", BLACK_TEXT);
        return;
    }
    const SpellDef& s = spells[spell];
    spendStack(ITEM_ESSENCE, s.cost, 0);
    giveXp(SKILL_BLOODBENDING, s.xp);
    phantom = Phantom{};
    phantom.active = true;
    phantom.life = 100;
    phantom.cooldown = 2;
    phantom.pos = {P.pos.x + 0.9f * std::cos(P.yaw), 0.0f, P.pos.z - 0.9f * std::sin(P.yaw)};
    rings.push_back({phantom.pos, 0.0f, 2.4f, s.col});
    Vector3 low = {phantom.pos.x, 0.3f, phantom.pos.z};
    burst(low, s.col, 50);
    burst(low, {40, 10, 60, 255}, 30);
    specBanner = "PHANTOM!";
    specBannerT = 1.2f;
    setCameraShake(0.2f);
    sfx("spec", 0.1f);
    say("A grinning phantom rises out of your shadow!", s.col);
}

// The player's own living attack target comes first; otherwise the first character in list order
// that is aggressive, an awake fighter and within 8 cells of the player, so a nearer one later in
// the list loses.
static int chooseTarget() {
    if (P.action == ACTION_ATTACK && P.target >= 0 && npcs[P.target].alive) return P.target;
    for (int i = 0; i < (int)npcs.size(); i++) {
        const NPC& c = npcs[i];
        if (c.aggressive && awakeFighter(c) && cheb(c.tileX, c.tileZ, P.tileX, P.tileZ) <= 8) return i;
    }
    return -1;
}

void phantomTick() {
    if (!phantom.active) return;
    // Life is counted down before the test, so a life of 100 ends on the hundredth tick.
    if (--phantom.life <= 0) {
        phantom.active = false;
        burst({phantom.pos.x, 1.0f, phantom.pos.z}, PHANTOM_COL, 30);
        say("Your phantom cackles one last time and fades into the dark.", PHANTOM_COL);
        return;
    }
    phantom.target = chooseTarget();
    if (phantom.target < 0) return;
    // The cooldown falls only on ticks with a target and keeps falling out of reach, so the strike
    // comes at once when the phantom reaches its target.
    if (--phantom.cooldown > 0) return;
    NPC& n = npcs[phantom.target];
    float dx = n.pos.x - phantom.pos.x, dz = n.pos.z - phantom.pos.z;
    // Reach is 2.2 units from the position the frame step moves.
    if (std::sqrt(dx * dx + dz * dz) > 2.2f) return;
    // At Bloodbending 60 the hit is 1 to 60 / 12 + 3 = 8, capped at the target's hitpoints so
    // experience (twice the damage) is never given for overkill.
    int maxHit = lvl(SKILL_BLOODBENDING) / 12 + 3;
    int dmg = std::min(rnd(1, maxHit), n.hp);
    n.curseT = std::max(n.curseT, 8);
    burst({n.pos.x, 1.2f, n.pos.z}, PHANTOM_COL, 12);
    giveXp(SKILL_BLOODBENDING, 2 * dmg);
    phantom.cooldown = 3;
    hurtNpc(n, phantom.target, dmg);
}

float phantomHeight(float fade, float time) { return 0.12f * std::sin(3.0f * time) + 0.95f - 1.3f * (1.0f - fade); }

void stepPhantom(float dt, float time) {
    if (!phantom.active) return;
    Vector3 aim;
    int t = phantom.target;
    // The target is checked again here because the list can change between the tick and the frame.
    if (t >= 0 && t < (int)npcs.size() && npcs[t].alive) {
        const NPC& n = npcs[t];
        // Circles the target at 1.1 units, 1.5 radians a second.
        aim = {n.pos.x + 1.1f * std::cos(1.5f * time), 0.0f, n.pos.z + 1.1f * std::sin(1.5f * time)};
        phantom.yaw = std::atan2(n.pos.x - phantom.pos.x, n.pos.z - phantom.pos.z);
    } else {
        aim = {P.pos.x - 0.9f * std::sin(P.yaw) + 0.7f * std::cos(P.yaw), 0.0f,
               P.pos.z - 0.9f * std::cos(P.yaw) - 0.7f * std::sin(P.yaw)};
        phantom.yaw = P.yaw;
    }
    Vector3 d = {aim.x - phantom.pos.x, aim.y - phantom.pos.y, aim.z - phantom.pos.z};
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > 0.01f) {
        // Closes 3.5 * dt of the gap each frame, about 6% at 60 frames a second, capped at all of
        // it so a long frame lands on the aim instead of past it.
        float k = std::min(3.5f * dt, 1.0f);
        phantom.pos = {phantom.pos.x + d.x * k, phantom.pos.y + d.y * k, phantom.pos.z + d.z * k};
    }
    phantom.fade = std::min(phantom.fade + 1.4f * dt, 1.0f);
    if (rnd(0, 4) == 0) {
        float y = phantomHeight(phantom.fade, time);
        float vx = rnd(-20, 20) / 100.0f;
        float vz = rnd(-20, 20) / 100.0f;
        parts.push_back({{phantom.pos.x, y - 0.4f, phantom.pos.z}, {vx, 0.4f, vz}, 0.6f, {150, 70, 230, 180}});
    }
}
