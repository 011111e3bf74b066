// combat.cpp -- the player's rolls against characters: blows, arrows, spells and delayed hits.
//
// Every accuracy limit and maximum hit passes through sunScaled: the whole-number base times the
// special's multiplier, times 0.75 while the sun weakens the player, truncated once at the end.
// The multipliers are whole hundredths (1.3, 1.25), so the product is computed in integers and
// comes out exact where single-precision floats would land one below (90 x 1.3 is 117, not 116).
#include "world/combat.h"

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/day_clock.h"
#include "world/death_loot.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/projectiles.h"
#include "world/spells.h"
#include "world/world_events.h"

std::vector<PendingHit> pendingHits;

void resetCombat() {
    splats.clear();
    pendingHits.clear();
}

// Rounding float × 100 to the nearest integer removes float error: 1.3f becomes exactly 130, and
// 1.25f becomes 125.
static long long hundredths(float mul) { return std::llround(mul * 100.0); }

// Example: v 90, mul 1.3 gives num 11700. In the open by night that is 117. Under a weakening sun
// it is 11700 × 3 / 400 = 87, truncated once rather than after each factor.
static int sunScaled(int v, float mul) {
    long long num = (long long)v * hundredths(mul);
    return (int)(sunWeak() ? num * 3 / 400 : num / 100);
}

static const Weapon* weapon() { return held(); }

// Attack style 0 adds 3 to accuracy. A missing weapon adds nothing, and the armour bonus is added
// in full.
static int meleeAtkSum() {
    const Weapon* w = weapon();
    return incBoost(eff(SKILL_ATTACK), INCANT_ATTACK) + (P.attackStyle == 0 ? 3 : 0) + (w ? w->atk : 0) + armourAtk();
}

static int meleeStrSum() {
    const Weapon* w = weapon();
    return incBoost(eff(SKILL_STRENGTH), INCANT_STRENGTH) + (P.attackStyle == 1 ? 3 : 0) + (w ? w->str : 0) +
           armourStr();
}

// The blood bonus adds 1 to every maximum hit once blood reaches 50.
static int bloodBonus() { return P.blood > 49 ? 1 : 0; }

// Example: a strength sum of 41 gives 41 / 4 = 10, plus 1 at blood 50 or more, plus 1, so 12.
static int meleeBaseHit() { return meleeStrSum() / 4 + bloodBonus() + 1; }

void styleXp(int d) {
    static const int STYLE_SKILL[3] = {SKILL_ATTACK, SKILL_STRENGTH, SKILL_DEFENCE};
    // A style outside 0..2 pays Attack, so the table is never read out of range.
    int style = P.attackStyle >= 0 && P.attackStyle <= 2 ? P.attackStyle : 0;
    giveXp(STYLE_SKILL[style], 4 * d);
    // Hitpoints experience is a third of the style's, truncated. A hit of 5 pays 20 to the style
    // and 6 to Hitpoints.
    giveXp(SKILL_HITPOINTS, 4 * d / 3);
}

int meleeMaxHit(float mul) { return std::max(1, sunScaled(meleeBaseHit(), mul)); }

int playerAttack(NPC& n, int idx, float accMul, float dmgMul, bool sure) {
    int m = std::max(1, sunScaled(meleeBaseHit(), dmgMul));
    int d;
    if (!sure) {
        // Both draws include their ends, and a tie counts as a block: the roll must strictly
        // exceed the block to land.
        int roll = rnd(0, sunScaled(meleeAtkSum() + 8, accMul));
        int block = rnd(0, npcDef(n) + 8);
        d = roll > block ? rnd(1, m) : 0;
    } else {
        // A sure blow never misses. From a maximum of 4 up, it takes at least half: max 10 gives
        // 5..10, while max 3 gives 1..3.
        d = rnd(m >= 4 ? m / 2 : 1, m);
    }
    // The damage is clamped to the target's remaining hitpoints before experience, so overkill
    // pays nothing extra.
    d = std::min(d, n.hp);
    styleXp(d);
    Vector3 at = {n.pos.x, 1.0f, n.pos.z};
    if (d < 1) {
        sfx("miss", 0.08f);
        burst(at, MISS_PUFF, 3);
    } else {
        sfx("hit", 0.08f);
        burst(at, HIT_FLASH, 6);
        burst(at, HIT_BLOOD, 4);
        const Weapon* w = weapon();
        if (w && w->anim == ANIM_CRUSH) raiseCameraShake(0.18f);
        // Embrace heals a fifth of blows over 4, capped at the Hitpoints level: 12 damage heals 2.
        if (incOn[INC_EMBRACE] && d > 4) P.hp = std::min(lvl(SKILL_HITPOINTS), P.hp + d / 5);
    }
    // Even a miss goes through hurtNpc, which leaves a 0 splat and makes the character aggressive.
    hurtNpc(n, idx, d);
    return d;
}

int fireArrow(NPC& n, int idx, float accMul, float dmgMul, float delay) {
    const Weapon* w = weapon();
    int slot = arrowSlot();
    // With no weapon or no arrows, nothing is spent, fired or paid, and the result is 0.
    if (!w || slot < 0) return 0;
    int T = inv[slot].id;
    // An arrow is spent on 80 draws in 100, so about one shot in five saves it.
    if (rnd(1, 100) > 20) spendStack(ITEM_ARROWS, 1, T);
    int R = eff(SKILL_RANGED);
    // Ranged accuracy counts only half the armour attack bonus, truncated.
    int roll = rnd(0, sunScaled(w->atk + R + armourAtk() / 2 + 8, accMul));
    int block = rnd(0, npcDef(n) + 8);
    int d = 0;
    if (roll > block) {
        // The arrow's power joins Ranged and the weapon's strength before dividing by 4, as melee
        // does.
        int m = std::max(1, sunScaled((R + w->str + arrowTypes[T].power) / 4 + bloodBonus() + 1, dmgMul));
        d = rnd(1, m);
    }
    d = std::min(d, n.hp);
    giveXp(SKILL_RANGED, 4 * d);
    giveXp(SKILL_HITPOINTS, 4 * d / 3);
    sfx("bow", 0.12f);
    Proj p;
    p.pos = {P.pos.x, 1.15f, P.pos.z};
    p.npc = idx;
    p.dmg = d;
    // The bitwise complement makes an arrow's kind negative (type 0 becomes −1), keeping it apart
    // from spell indices, which castSpell stores as they are.
    p.kind = ~T;
    // A negative start time holds the arrow back. A delay of 0 starts it at −0.544, and a delay of
    // 0.3 starts it at −1.504.
    p.t = -3.2f * (0.17f + delay);
    projs.push_back(p);
    n.aggressive = true;
    n.hpBarT = 10;
    // Checked after spending, so the warning comes on the shot that used the last arrow.
    if (arrowSlot() < 0) say("That was your last arrow!", RED_TEXT);
    return d;
}

void castSpell(NPC& n, int idx) {
    int s = autocastSpell();
    // When the spell cannot be cast, autocast is switched off and nothing is spent.
    if (!spellReady(s, true)) {
        P.autocast = -1;
        say("You stop casting and raise your fists.", BLACK_TEXT);
        return;
    }
    const SpellDef& sp = spells[s];
    spendStack(ITEM_ESSENCE, sp.cost, 0);
    sfx("cast", 0.08f);
    int acc = sunScaled(eff(SKILL_BLOODBENDING) + staffMag() + 8, 1.0f);
    int left = n.hp;
    // Surge fires three bolts, and every other spell fires one.
    int bolts = sp.kind == SPELL_SURGE ? 3 : 1;
    for (int j = 0; j < bolts; j++) {
        int roll = rnd(0, acc);
        // Spells are blocked by only half the target's defence, truncated.
        int block = rnd(0, npcDef(n) / 2 + 8);
        int d = 0;
        if (roll > block) {
            int m = std::max(1, sunScaled(sp.maxHit + staffMag() / 8, 1.0f));
            d = rnd(1, m);
            // Exsanguinate adds 30% of the missing hitpoints: maxHp 100 at hp 40 adds 18.
            if (sp.kind == SPELL_EXSANGUINATE) d += 3 * (n.maxHp - n.hp) / 10;
        }
        // The variable left tracks hitpoints not yet claimed by earlier bolts, so all bolts
        // together never exceed the target's hp.
        d = std::min(d, left);
        // Only the first bolt pays the spell's base experience, and every bolt pays 2 per damage
        // point.
        giveXp(SKILL_BLOODBENDING, 2 * d + (j == 0 ? sp.xp : 0));
        giveXp(SKILL_HITPOINTS, 4 * d / 3);
        Proj p;
        p.pos = {P.pos.x, 1.2f, P.pos.z};
        p.npc = idx;
        p.dmg = d;
        p.kind = s;
        // Bolts leave 0.28 seconds apart.
        p.t = -0.28f * j;
        projs.push_back(p);
        left -= d;
    }
    n.aggressive = true;
    n.hpBarT = 10;
}

void queueHit(int npc, int dmg, float delay, Color col) {
    // Experience is paid now at queueing. The pending hit carries the already-rolled damage to
    // land later.
    styleXp(dmg);
    pendingHits.push_back({npc, dmg, delay, col});
}
