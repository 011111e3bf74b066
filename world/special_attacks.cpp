// special_attacks.cpp -- the 23 special-attack keywords.
//
// Every special first spends its energy, raises the banner and plays "spec"; then the keyword's
// effect runs. Delayed hits go through queueHit, so once queued they cannot miss; they land at
// frame rate in the effect update.
#include "world/special_attacks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/combat.h"
#include "world/damage.h"
#include "world/effect_shapes.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/projectiles.h"

// doSpec sets these to the special's name plus "!" and to 1.2 seconds; resetSpecials clears both.
std::string specBanner;
float specBannerT = 0.0f;

void resetSpecials() {
    specBanner.clear();
    specBannerT = 0.0f;
}

namespace {

// What a wounding or stunning blow tells in the chat, and the bleeding's burst.
constexpr Color WOUND_RED = {150, 0, 0, 255};

// The target of the special and the points its shapes start from.
struct SpecCtx {
    // This references the NPC entry itself, so stun and damage-over-time timers set through it
    // change the target directly.
    NPC& n;
    int idx;
    Vector3 T;   // the target's drawn x and z, y 0
    Vector3 T1;  // the same at y 1, where bursts and crescents meet the target
    Vector3 Pp;  // the player's drawn x and z, y 0
    // mh is computed once when the special fires with multiplier 1.0, so every hit of one special
    // uses the same maximum.
    int mh;      // melee maximum hit at this moment
};

Vector3 at(Vector3 p, float y) { return {p.x, y, p.z}; }

void ring(Vector3 p, float r, Color c) { rings.push_back({at(p, 0.0f), 0.0f, r, c}); }
void bolt(Vector3 p, float life, Color c) { bolts.push_back({at(p, 0.0f), life, c}); }
void fx(int kind, Vector3 from, Vector3 to, float dur, Color c) { addFx(kind, at(from, 0.0f), at(to, 0.0f), dur, c); }
void part(Vector3 pos, Vector3 vel, float life, Color c) { parts.push_back({pos, vel, life, c}); }
// Healing is capped at the Hitpoints level and blood at 100.
void heal(int a) { P.hp = std::min(lvl(SKILL_HITPOINTS), P.hp + a); }
void addBlood(int a) { P.blood = std::min(100, P.blood + a); }

// blow passes the accuracy and damage multipliers to playerAttack with the last flag off. sureBlow
// uses accuracy 1 with the flag on. Both return the damage dealt.
int blow(SpecCtx& c, float a, float d) { return playerAttack(c.n, c.idx, a, d, false); }
int sureBlow(SpecCtx& c, float d) { return playerAttack(c.n, c.idx, 1.0f, d, true); }

// The accuracy test of the claws, without the incantation multiplier. The limit is (acc + 8) x 1.3
// in whole numbers, and the two rolls are drawn in their own statements so that the player's
// always comes first.
bool hitTest(const NPC& n) {
    const Weapon* w = held();
    int acc = eff(SKILL_ATTACK) + (P.attackStyle == 0 ? 3 : 0) + (w ? w->atk : 0) + armourAtk();
    // For example, Attack 40 in style 0 (+3), weapon attack 10 and armour 5 give 58, so the roll
    // is 0 to (58 + 8) x 13 / 10 = 85. The hit needs a roll strictly above the block roll, so a
    // tie blocks.
    int roll = rnd(0, (acc + 8) * 13 / 10);
    int block = rnd(0, npcDef(n) + 8);
    return roll > block;
}

// Fighters other than villagers within r of n, in list order; n itself only withTarget.
std::vector<int> near(const SpecCtx& c, int r, bool withTarget) {
    // The distance is measured in tiles, as the larger of the x and z gaps, from the target's
    // tile, not from the player's.
    std::vector<int> out;
    for (int j = 0; j < (int)npcs.size(); j++) {
        const NPC& o = npcs[j];
        if (!awakeFighter(o) || o.type < NPC_HUNTER) continue;
        if (j == c.idx && !withTarget) continue;
        if (cheb(o.tileX, o.tileZ, c.n.tileX, c.n.tileZ) <= r) out.push_back(j);
    }
    return out;
}

Vector3 posOf(int j) { return {npcs[j].pos.x, 0.0f, npcs[j].pos.z}; }

void claws(SpecCtx& c) {
    int mh = c.mh;
    int d[4];
    // Up to three accuracy tests run, and the first one that passes decides how the damage is
    // split; if all fail, only the fourth claw can hit. For example, with mh 40 and a first roll
    // of 32, the claws deal 32, 16, 8 and 9.
    if (hitTest(c.n)) {
        d[0] = rnd(mh / 2, mh);
        d[1] = d[0] / 2;
        d[2] = d[0] / 4;
        d[3] = d[2] + 1;
    } else if (hitTest(c.n)) {
        d[0] = 0;
        d[1] = rnd(3 * mh / 8, 7 * mh / 8);
        d[2] = d[1] / 2;
        d[3] = d[2] + 1;
    } else if (hitTest(c.n)) {
        d[0] = d[1] = 0;
        d[2] = rnd(mh / 4, 3 * mh / 4);
        d[3] = d[2] + 1;
    } else {
        d[0] = d[1] = d[2] = 0;
        d[3] = rnd(0, 3 * mh / 2);
    }
    // Hits are queued to land 0.05, 0.18, 0.31 and 0.44 seconds apart.
    for (int k = 0; k < 4; k++) {
        queueHit(c.idx, d[k], 0.05f + 0.13f * k, {200, 0, 30, 255});
        crescent(at(c.Pp, 0.8f + 0.12f * k), at(c.T, 1.0f),
                 k % 2 == 0 ? Color{220, 20, 40, 255} : Color{255, 230, 230, 255});
    }
}

void eclipse(SpecCtx& c) {
    // Each hit rolls 60 to 120% of the maximum; with mh 40 that is 24 to 48. The healing uses the
    // rolled sum at once, before either hit lands.
    int d1 = rnd(6 * c.mh / 10, 12 * c.mh / 10);
    int d2 = rnd(6 * c.mh / 10, 12 * c.mh / 10);
    const Color violet = {150, 60, 230, 255}, gold = {255, 210, 70, 255};
    ring(c.T, 3.2f, violet);
    ring(c.T, 2.2f, gold);
    bolt(c.T, 0.4f, {170, 90, 255, 255});
    for (int k = 0; k < 36; k++) {
        float a = 0.175f * k;
        part({c.T.x + 1.6f * std::cos(a), 1.0f, c.T.z + 1.6f * std::sin(a)},
             {-3.0f * std::cos(a), 2.5f, -3.0f * std::sin(a)}, 0.5f, k % 2 == 1 ? violet : Color{20, 0, 30, 255});
        part(at(c.T, 1.0f), {4.0f * std::cos(a), 3.0f, 4.0f * std::sin(a)}, 0.6f, {255, 210, 80, 255});
    }
    queueHit(c.idx, d1, 0.08f, violet);
    queueHit(c.idx, d2, 0.38f, gold);
    heal((d1 + d2) / 4);
    setCameraShake(0.55f);
}

void chain(SpecCtx& c) {
    // The target comes first, then up to three other fighters within 4 tiles of it, in list order.
    // The lightning jumps from the player to each one in turn.
    std::vector<int> L = {c.idx};
    for (int j : near(c, 4, false)) L.push_back(j);
    if (L.size() > 4) L.resize(4);
    Vector3 prev = c.Pp;
    const Color Y = {255, 240, 120, 255};
    for (int k = 0; k < (int)L.size(); k++) {
        int j = L[k];
        Vector3 pj = posOf(j);
        fx(FX_LIGHTNING, prev, pj, 0.45f + 0.1f * k, Y);
        bolt(pj, 0.3f, Y);
        // Link k deals (4 - k) quarters of its roll, plus 1. For example, mh 40 with a roll of 30
        // at k = 1 gives 3 x 30 / 4 + 1 = 23.
        queueHit(j, (4 - k) * rnd(c.mh / 3, c.mh) / 4 + 1, 0.08f + 0.12f * k, Y);
        prev = pj;
    }
    setCameraShake(0.35f);
}

void quake(SpecCtx& c) {
    ring(c.T, 3.0f, {170, 120, 70, 255});
    ring(c.T, 2.0f, {230, 170, 90, 255});
    for (int k = 0; k < 30; k++) {
        float a = 0.21f * k;
        float vy = rnd(250, 450) / 100.0f;
        part({c.T.x + 0.5f * std::cos(a), 0.1f, c.T.z + 0.5f * std::sin(a)},
             {2.5f * std::cos(a), vy, 2.5f * std::sin(a)}, 0.8f,
             k % 2 == 0 ? Color{80, 65, 50, 255} : Color{120, 95, 70, 255});
    }
    for (int j : near(c, 2, true)) {
        NPC& o = npcs[j];
        // The target takes 1.3 times damage and the others 0.8 times, all at accuracy 1.2. Only a
        // blow that lands raises the stun to at least 4.
        int d = playerAttack(o, j, 1.2f, j == c.idx ? 1.3f : 0.8f, false);
        if (d > 0 && o.alive) o.stunT = std::max(o.stunT, 4);
    }
    setCameraShake(0.7f);
}

// Blows on every fighter round the player's own cell; lo is the lowest type struck.
int aroundPlayer(int lo, int r, float acc, float dmgTarget, float dmgOther, int targetIdx) {
    int total = 0;
    for (int j = 0; j < (int)npcs.size(); j++) {
        NPC& o = npcs[j];
        if (!awakeFighter(o) || o.type < lo || cheb(o.tileX, o.tileZ, P.tileX, P.tileZ) > r) continue;
        total += playerAttack(o, j, acc, j == targetIdx ? dmgTarget : dmgOther, false);
    }
    return total;
}

void doubleHit(SpecCtx& c) {
    burst(c.T1, {230, 230, 240, 255}, 20);
    blow(c, 1.4f, 1.0f);
    // The second blow is struck only if the first did not kill.
    if (c.n.alive) blow(c, 1.4f, 1.0f);
}

void sureHit(SpecCtx& c) {
    burst(c.T1, {200, 150, 80, 255}, 25);
    sureBlow(c, 1.5f);
}

void smite(SpecCtx& c) {
    burst(c.T1, HOLY_LIGHT, 50);
    // NPC_VEXMORA takes 2.5 times damage, and every other type 1.5 times.
    sureBlow(c, c.n.type == NPC_VEXMORA ? 2.5f : 1.5f);
}

void bonk(SpecCtx& c) {
    NPC& n = c.n;
    burst(c.T1, {255, 230, 100, 255}, 45);
    sureBlow(c, 2.0f);
    // The stun of 10 replaces any stun in progress, and it is applied whenever the target
    // survives, even if the blow dealt nothing.
    if (n.alive) {
        n.stunT = 10;
        say(n.name + " sees stars!", WOUND_RED);
    }
}

void bleed(SpecCtx& c) {
    NPC& n = c.n;
    burst(c.T1, WOUND_RED, 30);
    int d = blow(c, 1.2f, 1.0f);
    if (d > 0 && n.alive) {
        n.dotT = 6;
        say("The wound gushes.", WOUND_RED);
    }
}

void stun(SpecCtx& c) {
    NPC& n = c.n;
    burst(c.T1, {120, 90, 60, 255}, 30);
    int d = blow(c, 1.3f, 1.0f);
    if (d > 0 && n.alive) {
        n.stunT = 6;
        say(n.name + " is dazed!", WOUND_RED);
    }
}

void sever(SpecCtx& c) {
    NPC& n = c.n;
    crescent(at(c.Pp, 1.0f), c.T1, {230, 20, 40, 255});
    crescent(at(c.Pp, 1.15f), c.T1, {255, 200, 200, 255});
    int d = blow(c, 1.25f, 1.2f);
    if (d > 0 && n.alive) {
        n.stunT = 3;
        say(n.name + " is severed and staggers!", {200, 0, 30, 255});
    }
}

void lash(SpecCtx& c) {
    NPC& n = c.n;
    const Weapon* w = held();
    // The colour is the weapon's first particle colour, or white without a weapon.
    Color col = w ? w->partCol[0] : PURE_WHITE;
    sfx("crack", 0.05f);
    ring(c.T, 1.4f, col);
    burst(c.T1, col, 30);
    burst(c.T1, PURE_WHITE, 10);
    int d = blow(c, 1.35f, 1.1f);
    if (d > 0 && n.alive) {
        n.bindT = 8;
        n.dotT = 5;
        say(n.name + " is snared by the lash!", col);
    }
    setCameraShake(0.2f);
}

void instantBlow(SpecCtx& c) {
    ring(c.T, 2.2f, {170, 160, 150, 255});
    for (int k = 0; k < 24; k++) {
        float a = 0.26f * k;
        part(at(c.T, 0.15f), {3.0f * std::cos(a), 1.2f, 3.0f * std::sin(a)}, 0.6f, {150, 140, 125, 255});
    }
    blow(c, 1.15f, 1.15f);
    setCameraShake(0.5f);
    startSwing(SWING_BLOW);
}

void frost(SpecCtx& c) {
    NPC& n = c.n;
    const Color ice = {150, 215, 255, 255};
    fx(FX_ICE_SPIKES, c.T, c.T, 0.9f, ice);
    ring(c.T, 2.0f, {200, 240, 255, 255});
    burst(c.T1, {220, 245, 255, 255}, 40);
    int d = sureBlow(c, 1.2f);
    if (d > 0 && n.alive) {
        n.bindT = 8;
        // Binding is set to 8 outright, while the curse is only ever raised, to at least 12.
        n.curseT = std::max(n.curseT, 12);
        say(n.name + " is frozen solid!", ice);
    }
    setCameraShake(0.3f);
}

void inferno(SpecCtx& c) {
    NPC& n = c.n;
    const Color flame = {255, 130, 20, 255};
    fx(FX_FLAMES, c.T, c.T, 1.2f, flame);
    burst(c.T1, {255, 160, 40, 255}, 40);
    int d = blow(c, 1.3f, 1.3f);
    if (d > 0 && n.alive) {
        n.dotT = std::max(n.dotT, 8);
        say(n.name + " is set ablaze!", flame);
    }
    setCameraShake(0.3f);
}

void solarFlare(SpecCtx& c) {
    NPC& n = c.n;
    bolt(c.T, 0.45f, {255, 230, 120, 255});
    ring(c.T, 3.0f, {255, 200, 60, 255});
    ring(c.Pp, 1.4f, {255, 240, 180, 255});
    burst(c.T1, {255, 245, 200, 255}, 50);
    burst(c.T1, {255, 170, 40, 255}, 30);
    int d = sureBlow(c, 1.6f);
    if (d > 0 && n.alive) {
        n.stunT = std::max(n.stunT, 4);
        say(n.name + " is blinded by the flare!", {255, 190, 40, 255});
    }
    // Unless godMode is set, the flare costs the player 2 hitpoints but never lowers them below 1.
    if (!godMode) {
        P.hp = std::max(P.hp - 2, 1);
        addSplat(-1, 2);
        say("Ow. It's the SUN. You're a VAMPIRE.", {220, 120, 0, 255});
    }
    setCameraShake(0.45f);
}

void soulDrain(SpecCtx& c) {
    const Color soul = {140, 255, 200, 255};
    fx(FX_SOUL_ORBS, c.T, c.Pp, 1.0f, soul);
    ring(c.T, 1.6f, soul);
    int d = sureBlow(c, 1.25f);
    // The heal is d / 2 + 1 even when the blow deals 0, but the message appears only on damage.
    heal(d / 2 + 1);
    if (d > 0) say(TextFormat("You drink their soul. (+%d HP)", d / 2 + 1), {120, 230, 180, 255});
}

void voidBolt(SpecCtx& c) {
    // The roll is 50 to 150% of the maximum, 20 to 60 at mh 40, capped at the target's hitpoints
    // when fired.
    int d = std::min(rnd(c.mh / 2, 3 * c.mh / 2), c.n.hp);
    bolt(c.T, 0.45f, {180, 110, 255, 255});
    ring(c.T, 2.6f, {190, 120, 255, 255});
    burst(c.T1, {200, 150, 255, 255}, 40);
    queueHit(c.idx, d, 0.12f, {170, 90, 255, 255});
    setCameraShake(0.45f);
}

void clones(SpecCtx& c) {
    for (int i = 0; i < 3; i++) {
        // The three clones stand 2.5 tiles from the target, at the player's yaw and 2.1 radians
        // either side. Only the third clone adds a third of the maximum to its roll.
        float a = (i - 1) * 2.1f + P.yaw;
        fx(FX_CLONE, {c.T.x + 2.5f * std::sin(a), 0.0f, c.T.z + 2.5f * std::cos(a)}, c.T, 0.6f + 0.12f * i,
           {30, 20, 45, 255});
        int d = 3 * rnd(0, c.mh) / 4 + (i == 2 ? c.mh / 3 : 0);
        queueHit(c.idx, d, 0.25f + 0.14f * i, {120, 80, 200, 255});
    }
    burst(at(c.Pp, 1.0f), {40, 20, 60, 255}, 30);
}

void batSwarm(SpecCtx& c) {
    fx(FX_BATS, c.T, c.T, 1.4f, {60, 20, 40, 255});
    // Each bat rolls 0 to a third of the maximum, or 0 to 1 when mh is 5 or less. With mh 30 the
    // six bats can bring up to 60 blood, granted at once from the rolls.
    int per = c.mh > 5 ? c.mh / 3 : 1;
    int sum = 0;
    for (int k = 0; k < 6; k++) {
        int r = rnd(0, per);
        queueHit(c.idx, r, 0.15f + 0.17f * k, {120, 0, 30, 255});
        sum += r;
    }
    addBlood(sum);
    say(TextFormat("The swarm drinks for you. (+%d blood)", sum), {140, 0, 30, 255});
    sfx("vampire_yell", 0.2f);
}

void reap(SpecCtx& c) {
    burst(at(c.Pp, 1.0f), {200, 0, 20, 255}, 60);
    // The lowest type is NPC_VILLAGER, so villagers within one tile of the player are struck too.
    // The special heals half the total and adds the full total as blood.
    int total = aroundPlayer(NPC_VILLAGER, 1, 1.2f, 1.0f, 1.0f, c.idx);
    heal(total / 2);
    addBlood(total);
    if (total > 0) say(TextFormat("The scythe drinks deep. (+%d HP, +%d blood)", total / 2, total), WOUND_RED);
}

void bloodTide(SpecCtx& c) {
    fx(FX_BLOOD_RING, c.Pp, c.Pp, 0.9f, {170, 0, 25, 255});
    ring(c.Pp, 2.8f, {220, 20, 40, 255});
    // This reaches two tiles around the player and skips villagers. The target takes 1.2 times
    // damage and the others 0.9 times; the special heals a third of the total.
    int total = aroundPlayer(NPC_HUNTER, 2, 1.25f, 1.2f, 0.9f, c.idx);
    heal(total / 3);
    if (total > 0) say(TextFormat("The tide comes back to you. (+%d HP)", total / 3), {200, 0, 30, 255});
    setCameraShake(0.4f);
}

void volley(SpecCtx& c) {
    const Color jade = {40, 230, 140, 255};
    burst(at(c.Pp, 1.2f), jade, 30);
    ring(c.Pp, 1.6f, jade);
    fireArrow(c.n, c.idx, 1.4f, 1.25f, 0.0f);
    // The second arrow, delayed 0.18 seconds, is fired only if an arrow slot remains after the
    // first.
    if (arrowSlot() >= 0) fireArrow(c.n, c.idx, 1.4f, 1.25f, 0.18f);
    setCameraShake(0.15f);
}

// A special attack's effect, and the second sound played before the effect or after it (most
// have none).
struct Special {
    int attack;  // SpecialAttack
    void (*run)(SpecCtx&);
    const char* soundBefore;
    const char* soundAfter;
};
// special searches these entries in order and returns the first whose attack matches.
const Special SPECIALS[] = {
    {SPEC_DOUBLE, doubleHit, nullptr, nullptr},
    {SPEC_SURE, sureHit, nullptr, nullptr},
    {SPEC_SMITE, smite, nullptr, nullptr},
    {SPEC_BONK, bonk, nullptr, nullptr},
    {SPEC_BLEED, bleed, nullptr, nullptr},
    {SPEC_STUN, stun, nullptr, nullptr},
    {SPEC_SEVER, sever, nullptr, nullptr},
    {SPEC_LASH, lash, nullptr, nullptr},
    {SPEC_INSTANT, instantBlow, nullptr, "quake"},
    {SPEC_FROST, frost, "frost", nullptr},
    {SPEC_INFERNO, inferno, "inferno", nullptr},
    {SPEC_SOLAR, solarFlare, nullptr, "inferno"},
    {SPEC_SOULDRAIN, soulDrain, "soul", nullptr},
    {SPEC_CLAWS, claws, nullptr, nullptr},
    {SPEC_ECLIPSE, eclipse, nullptr, "soul"},
    {SPEC_VOIDBOLT, voidBolt, nullptr, "zap"},
    {SPEC_CLONES, clones, "swish", nullptr},
    {SPEC_BATSWARM, batSwarm, "bats", nullptr},
    {SPEC_CHAIN, chain, "zap", nullptr},
    {SPEC_QUAKE, quake, "quake", nullptr},
    {SPEC_REAP, reap, nullptr, "tide"},
    {SPEC_BLOODTIDE, bloodTide, "tide", nullptr},
    {SPEC_VOLLEY, volley, nullptr, nullptr},
};

// Maps the keyword to an attack, then searches the table; a keyword with no entry gives nullptr.
const Special* special(const std::string& key) {
    int attack = specialAttackOf(key);
    for (const Special& s : SPECIALS)
        if (s.attack == attack) return &s;
    return nullptr;
}

}  // namespace

void toggleSpec() {
    const Weapon* w = held();
    if (!w || w->specCost == 0) {
        say("Your weapon has no special attack.", BLACK_TEXT);
        return;
    }
    // An instant special against a live target one tile away fires at once instead of being armed.
    // This path checks the energy itself.
    if (specialAttackOf(w->specKey) == SPEC_INSTANT && P.action == ACTION_ATTACK && P.target >= 0) {
        NPC& n = npcs[P.target];
        if (n.alive && cheb(n.tileX, n.tileZ, P.tileX, P.tileZ) == 1) {
            if (P.specEnergy < w->specCost) say("You don't have enough special attack energy.", BLACK_TEXT);
            else doSpec(n, P.target);
            return;
        }
    }
    // Arming does not check the energy.
    P.specArmed = !P.specArmed;
}

void doSpec(NPC& n, int idx) {
    const Weapon* w = held();
    if (!w) return;
    // The special is disarmed and its energy spent before the effect runs.
    P.specArmed = false;
    P.specEnergy -= w->specCost;
    specBanner = w->specName + "!";
    specBannerT = 1.2f;
    sfx("spec", 0.03f);
    setCameraShake(0.3f);
    // A keyword the table does not hold only spends the energy and shows the banner.
    const Special* s = special(w->specKey);
    if (!s) return;
    // The shape points come from the target's and player's drawn positions, not their tiles.
    SpecCtx c{n, idx, {n.pos.x, 0.0f, n.pos.z}, {n.pos.x, 1.0f, n.pos.z}, {P.pos.x, 0.0f, P.pos.z}, meleeMaxHit(1.0f)};
    if (s->soundBefore) sfx(s->soundBefore, 0.05f);
    s->run(c);
    if (s->soundAfter) sfx(s->soundAfter, 0.05f);
}

bool hasSpecialAttack(const std::string& key) { return special(key) != nullptr; }
