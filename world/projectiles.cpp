// projectiles.cpp -- flight and landing of arrows and spells.
//
// A projectile carries the damage rolled at launch; it follows its target's drawn position each
// frame, so it lands where the character is when it arrives. Landing is where a spell's kind
// takes effect: status timers, area blows, healing, rings and bolts.
#include "world/projectiles.h"

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "content/items.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/combat.h"
#include "world/damage.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/spells.h"

// Projectiles, rings and bolts live here until resetProjectiles clears all three.
std::vector<Proj> projs;
std::vector<Ring> rings;
std::vector<Bolt> bolts;

void resetProjectiles() {
    projs.clear();
    rings.clear();
    bolts.clear();
}

static const float PI_F = 3.14159265f;
// The shards an ice spell throws up where it lands.
static const Color ICE_SHARDS = {235, 250, 255, 255};

// Interpolates from the launch point toward the target's current drawn position and a height of
// 1.0, then adds the arc sin(pi u), which peaks at u 0.5. For a spell launched at height 1.2, u
// 0.5 gives 1.2 - 0.1 + 0.6 = 1.7. p.npc must index npcs.
Vector3 projPoint(const Proj& p, float u) {
    const NPC& n = npcs[p.npc];
    float gx = n.pos.x, gz = n.pos.z;
    float arc = p.kind < 0 ? 0.35f : 0.6f;
    return {p.pos.x + (gx - p.pos.x) * u, p.pos.y + (1.0f - p.pos.y) * u + arc * std::sin(PI_F * u),
            p.pos.z + (gz - p.pos.z) * u};
}

static void part(Vector3 pos, Vector3 vel, float life, Color col) { parts.push_back({pos, vel, life, col}); }

// Fire bolts shed sparks from their head as they fly.
static void headParticles(const Proj& p) {
    // Callers pass only a spell whose kind is below SPELL_COUNT, so this index stays in range.
    const SpellDef& s = spells[p.kind];
    if (s.kind != SPELL_FIRE) return;
    // Sparks come on about half the frames, rising at 1.8 from the head's current point.
    if (rnd(0, 1) != 0) return;
    Vector3 h = projPoint(p, p.t);
    float vx = rnd(-60, 60) / 100.0f;
    float vz = rnd(-60, 60) / 100.0f;
    Color c = rnd(0, 1) == 0 ? s.col : Color{255, 225, 90, 255};
    part(h, {vx, 1.8f, vz}, 0.35f, c);
}

static void advance(float dt) {
    // Only the projectiles present at the start are visited; any appended during this loop wait
    // for the next step. Indexing instead of a held iterator keeps the loop valid if a landing
    // appends.
    size_t n = projs.size();
    for (size_t i = 0; i < n; i++) {
        Proj& p = projs[i];
        if (p.landed) continue;
        bool arrow = p.kind < 0;
        // An arrow takes 1/3.2 = 0.3125 s to fly and a spell 1/2.2, about 0.45 s. A negative start
        // delays the launch by that many seconds of progress.
        p.t += (arrow ? 3.2f : 2.2f) * dt;
        if (p.t < 0.0f) continue;
        if (!arrow && p.kind < SPELL_COUNT) headParticles(p);
        if (p.t >= 1.0f) {
            // The mark is set before landing, and a copy is passed, so the argument stays valid
            // even if the vector grows during the landing.
            p.landed = true;
            landProj(Proj(p));
        }
    }
}

void removeLandedProjectiles() {
    std::erase_if(projs, [](const Proj& p) { return p.landed; });
}

void stepProjectiles(float dt) {
    // Removal comes first: what landed last step has been drawn once and goes now, while what
    // lands in this step stays for this frame's draw.
    removeLandedProjectiles();
    advance(dt);
}

bool projectilesInFlight() {
    return std::any_of(projs.begin(), projs.end(), [](const Proj& p) { return !p.landed; });
}

// A waiting projectile (t below 0), or one whose target index is out of range, is not drawn.
bool projectileShown(const Proj& p) { return p.t >= 0 && p.npc >= 0 && p.npc < (int)npcs.size(); }

// Each spark gets a fresh offset of up to 0.15 on each axis around the head, every frame.
void scatterStormSparks() {
    for (Proj& p : projs) {
        if (!projectileShown(p) || p.kind < 0 || p.kind >= SPELL_COUNT || spells[p.kind].kind != SPELL_STORM) continue;
        for (Vector3& s : p.sparks) {
            float dx = rnd(-15, 15) / 100.0f, dy = rnd(-15, 15) / 100.0f, dz = rnd(-15, 15) / 100.0f;
            s = {dx, dy, dz};
        }
    }
}

// Runs hit(o, j) on every other fighter within r cells of n (index idx), in list order.
template <typename Hit>
static void aroundTarget(const NPC& n, int idx, int r, Hit hit) {
    // Only awake fighters other than the target itself count, measured by the larger of the x and
    // z cell distances.
    for (int j = 0; j < (int)npcs.size(); j++) {
        NPC& o = npcs[j];
        if (j != idx && awakeFighter(o) && cheb(o.tileX, o.tileZ, n.tileX, n.tileZ) <= r) hit(o, j);
    }
}

// Healing never lifts hp above the hitpoints level.
static void heal(int a) { P.hp = std::min(lvl(SKILL_HITPOINTS), P.hp + a); }

static void ringAt(const NPC& n, float r, Color c) { rings.push_back({{n.pos.x, 0.0f, n.pos.z}, 0.0f, r, c}); }

// A lightning column lasts 0.35 s.
static void boltAt(const NPC& n, Color c) { bolts.push_back({{n.pos.x, 0.0f, n.pos.z}, 0.35f, c}); }

static Vector3 playerChest() { return {P.pos.x, 1.2f, P.pos.z}; }

// A status that takes hold when n outlives the hit, told in the spell's colour.
static void afflict(NPC& n, bool survives, int& timer, int ticks, const char* told, Color col) {
    // Unlike the fire, ice and earth branches, this sets the timer outright rather than keeping
    // the larger value, so a recast can shorten it.
    if (!survives) return;
    timer = ticks;
    say(n.name + told, col);
}

// The effect of a spell of this kind hitting n for dmg; survives tells whether n outlives the hit.
static void spellEffect(const SpellDef& s, NPC& n, int idx, int dmg, bool survives) {
    float x = n.pos.x, z = n.pos.z;
    Vector3 L = {x, 1.0f, z};
    switch (s.kind) {
        case SPELL_BIND: afflict(n, survives, n.bindT, 6, " is bound in blood!", s.col); break;
        case SPELL_CONFUSION: afflict(n, survives, n.confuseT, 15, " looks very confused.", s.col); break;
        case SPELL_DECAY: afflict(n, survives, n.dotT, 10, " begins to rot.", s.col); break;
        case SPELL_AFFLICTION:
            afflict(n, survives, n.curseT, 20, "'s defences crumble under the curse.", s.col);
            // The heal uses integer division: dmg 7 heals 1.
            heal(dmg / 4);
            burst(playerChest(), s.col, 8);
            break;
        case SPELL_BARRAGE: {
            burst(L, s.col, 50);
            setCameraShake(0.3f);
            int sum = 0;
            // Each neighbour within one cell takes 1..maxHit/2. The player then heals a fifth of
            // the total: dmg 10 with splashes of 3 and 4 heals 17/5 = 3.
            aroundTarget(n, idx, 1, [&](NPC& o, int j) {
                int r = rnd(1, s.maxHit / 2);
                burst({o.pos.x, 1.0f, o.pos.z}, s.col, 12);
                hurtNpc(o, j, r);
                sum += r;
            });
            heal((dmg + sum) / 5);
            burst(playerChest(), s.col, 14);
            break;
        }
        case SPELL_RAIN:
            setCameraShake(0.25f);
            for (int k = 0; k < 60; k++) {
                float px = x + rnd(-250, 250) / 100.0f;
                float py = 3.5f + rnd(0, 150) / 100.0f;
                float pz = z + rnd(-250, 250) / 100.0f;
                part({px, py, pz}, {0, -9, 0}, 0.5f, {200, 0, 40, 255});
            }
            ringAt(n, 2.6f, s.col);
            // Rain reaches two cells out, for 1..maxHit/2+1 each.
            aroundTarget(n, idx, 2, [&](NPC& o, int j) { hurtNpc(o, j, rnd(1, s.maxHit / 2 + 1)); });
            break;
        case SPELL_EXSANGUINATE:
            heal(dmg / 3);
            for (int k = 0; k < 24; k++) {
                // Each drop's speed toward the player grows with k, from 1.6 to 2.75 times the
                // offset, so the later drops fly faster.
                float g = 1.6f + 0.05f * k;
                float py = 1.0f + rnd(-30, 30) / 100.0f;
                part({x, py, z}, {(P.pos.x - x) * g, 0.2f * g, (P.pos.z - z) * g}, 0.6f, HIT_BLOOD);
            }
            setCameraShake(0.35f);
            break;
        case SPELL_FIRE: {
            // Spells with a maxHit of 11 or more get the larger burst, a longer burn and a shake.
            bool big = s.maxHit >= 11;
            burst(L, FIRE_SPARK, big ? 40 : 18);
            int count = big ? 30 : 12;
            for (int k = 0; k < count; k++) {
                float px = x + rnd(-40, 40) / 100.0f;
                float pz = z + rnd(-40, 40) / 100.0f;
                float vy = rnd(300, 600) / 100.0f;
                part({px, 0.2f, pz}, {0, vy, 0}, 0.5f, k % 2 == 0 ? Color{255, 220, 90, 255} : s.col);
            }
            if (survives) {
                // Keeping the larger count means a weaker fire never cuts short a longer burn.
                n.dotT = std::max(n.dotT, big ? 7 : 3);
                say(n.name + " is set ablaze!", s.col);
            }
            if (big) setCameraShake(0.2f);
            break;
        }
        case SPELL_ICE:
            // A maxHit of 10 or less freezes for 4; stronger ice entombs for 8, each kept only if
            // it outlasts the current bind.
            if (s.maxHit <= 10) {
                ringAt(n, 1.1f, s.col);
                burst(L, ICE_SHARDS, 14);
                if (survives) {
                    n.bindT = std::max(n.bindT, 4);
                    say(n.name + " is frozen in place!", s.col);
                }
            } else {
                ringAt(n, 1.8f, s.col);
                burst(L, ICE_SHARDS, 30);
                if (survives) {
                    n.bindT = std::max(n.bindT, 8);
                    say(n.name + " is entombed in ice!", s.col);
                }
            }
            break;
        case SPELL_EARTH: {
            bool big = s.maxHit >= 11;
            setCameraShake(big ? 0.45f : 0.25f);
            ringAt(n, big ? 2.4f : 1.5f, s.col);
            for (int k = 0; k < 24; k++) {
                float px = x + rnd(-80, 80) / 100.0f;
                float pz = z + rnd(-80, 80) / 100.0f;
                float vx = rnd(-150, 150) / 100.0f;
                float vy = rnd(350, 650) / 100.0f;
                float vz = rnd(-150, 150) / 100.0f;
                part({px, 0.1f, pz}, {vx, vy, vz}, 0.8f, k % 3 == 0 ? s.col : Color{110, 85, 55, 255});
            }
            aroundTarget(n, idx, 1, [&](NPC& o, int j) {
                hurtNpc(o, j, rnd(1, s.maxHit / 2));
                // Only a neighbour still alive after its splash gets stunned.
                if (big && o.alive) o.stunT = std::max(o.stunT, 2);
            });
            if (big && survives) n.stunT = std::max(n.stunT, 3);
            break;
        }
        case SPELL_STORM:
            boltAt(n, s.col);
            setCameraShake(0.25f);
            // Chaining starts at maxHit 16 and jumps to at most two other fighters within three
            // cells, in list order, each taking maxHit/4..maxHit/2.
            if (s.maxHit >= 16) {
                int chained = 0;
                aroundTarget(n, idx, 3, [&](NPC& o, int j) {
                    if (chained == 2) return;  // only the first two in list order
                    chained++;
                    boltAt(o, s.col);
                    hurtNpc(o, j, rnd(s.maxHit / 4, s.maxHit / 2));
                });
            }
            break;
        case SPELL_VOID:
            ringAt(n, 2.2f, s.col);
            for (int k = 0; k < 30; k++) {
                // 30 steps of 0.21 rad cover 6.3 rad, about a full circle. Each particle starts
                // 1.4 out and moves inward.
                float a = 0.21f * k;
                part({x + 1.4f * std::cos(a), 1.0f, z + 1.4f * std::sin(a)},
                     {-2.5f * std::cos(a), 3.0f, -2.5f * std::sin(a)}, 0.55f,
                     k % 2 == 1 ? s.col : Color{20, 5, 30, 255});
            }
            if (survives) n.curseT = std::max(n.curseT, 20);
            heal(dmg / 4);
            burst(playerChest(), s.col, 10);
            setCameraShake(0.3f);
            break;
        default: break;
    }
}

void landProj(const Proj& p) {
    // A landing on an index outside npcs, or on a dead character, does nothing at all.
    if (p.npc < 0 || p.npc >= (int)npcs.size()) return;
    NPC& n = npcs[p.npc];
    if (!n.alive) return;
    Vector3 L = {n.pos.x, 1.0f, n.pos.z};
    if (p.kind < 0) {
        // ~kind decodes the arrow type: kind -1 is type 0, -2 is type 1.
        int type = ~p.kind;
        if (p.dmg == 0) {
            burst(L, MISS_PUFF, 4);
            addSplat(p.npc, 0);
            sfx("miss", 0.08f);
            return;
        }
        burst(L, HIT_FLASH, 6);
        burst(L, HIT_BLOOD, 5);
        if (type < (int)arrowTypes.size()) burst(L, arrowTypes[type].col, 4);
        sfx("hit", 0.08f);
        // Arrow damage is capped at the target's remaining hp; spell damage below is not.
        hurtNpc(n, p.npc, std::min(p.dmg, n.hp));
        return;
    }
    if (p.dmg == 0) {
        burst(L, {170, 170, 180, 255}, 8);
        addSplat(p.npc, 0);
        sfx("miss", 0.08f);
        return;
    }
    // A spell kind past the table still hits, with a white burst and no effect.
    bool known = p.kind < SPELL_COUNT;
    Color col = known ? spells[p.kind].col : PURE_WHITE;
    burst(L, col, 18);
    burst(L, {255, 240, 220, 255}, 5);
    sfx("hit", 0.08f);
    int h0 = n.hp;
    // survives is judged before the damage lands, and the effect runs first. With hp 10 and dmg
    // 10, h0 > dmg is false, so no status is set.
    if (known) spellEffect(spells[p.kind], n, p.npc, p.dmg, h0 > p.dmg);
    hurtNpc(n, p.npc, p.dmg);
}
