// npc_behaviour.cpp -- what each character does on a tick.
//
// A character idles near home, turns hostile when the player comes within 4 cells (outside the
// castle grounds), chases him within its leash and 10 cells, attacks when adjacent, and gives up
// with 12 ticks of calm. While a conversation is open nobody attacks, but everyone still walks.
#include "world/npc_behaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/damage.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/projectiles.h"
#include "world/regions.h"
#include "world/world_events.h"

// Each dragon breath sets this to 0.9, and resetNpcBehaviour sets it back to zero.
float dragonBreathT = 0.0f;

void resetNpcBehaviour() { dragonBreathT = 0.0f; }

static int sign(int v) { return (v > 0) - (v < 0); }

// The yaw is atan2 of the x difference over the z difference, the same convention easeToward uses
// for walking.
static void facePlayer(NPC& c) { c.yaw = std::atan2((float)(P.tileX - c.tileX), (float)(P.tileZ - c.tileZ)); }

// Characters stay one cell inside the map's edge and never step onto the player's cell. With
// keepOut set they also avoid stone floor and the castle grounds.
static bool canEnter(int nx, int nz, int fromX, int fromZ, bool keepOut) {
    if (nx < 1 || nx > MAP_W - 2 || nz < 1 || nz > MAP_H - 2) return false;
    if (blocked[cellIdx(nx, nz)]) return false;
    // No corner cutting: a step from (5, 5) to (6, 6) is refused when (6, 5) or (5, 6) is blocked.
    if (nx != fromX && nz != fromZ && (blocked[cellIdx(nx, fromZ)] || blocked[cellIdx(fromX, nz)])) return false;
    if (nx == P.tileX && nz == P.tileZ) return false;
    if (keepOut && (tileT[cellIdx(nx, nz)] == TILE_STONE_FLOOR || inGrounds(nx, nz))) return false;
    return true;
}

// A greedy step. It tries the diagonal first, then x alone, then z alone, takes the first one it
// can enter and otherwise stays put. From (5, 5) toward (8, 3) it tries (6, 4), then (6, 5), then
// (5, 4).
void npcStep(NPC& c, int tx, int tz, bool keepOut) {
    int sx = sign(tx - c.tileX), sz = sign(tz - c.tileZ);
    const int moves[3][2] = {{sx, sz}, {sx, 0}, {0, sz}};
    for (const auto& m : moves) {
        // When the target is level on one axis, one of the three moves is zero and is skipped.
        if (m[0] == 0 && m[1] == 0) continue;
        int nx = c.tileX + m[0], nz = c.tileZ + m[1];
        if (canEnter(nx, nz, c.tileX, c.tileZ, keepOut)) {
            c.tileX = nx;
            c.tileZ = nz;
            return;
        }
    }
}

// Returns true only when a ward blocks a non-boss blow outright. A boss's blow is halved in place
// and still lands. With no ward, dmg is left unchanged.
static bool bossWardHalves(int style, int& dmg, bool boss) {
    if (!warded(style)) return false;
    if (boss) {
        dmg /= 2;
        return false;
    }
    return true;  // blocked outright
}

// A character that strikes a standing, idle player becomes his target.
static void retaliate(int idx) {
    // Only a player with no target and no path fights back. One who is walking or already fighting
    // keeps doing so.
    if (P.target < 0 && P.path.empty()) {
        P.action = ACTION_ATTACK;
        P.target = idx;
    }
}

static int armourDefSum() {
    int a = 0;
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++)
        if (const Armour* ar = wornAt(s)) a += ar->def;
    return a;
}

// The pharaoh and Scorchwing use their area attack instead of a blow on one draw in three.
void npcAttack(NPC& c, int idx) {
    if (c.type == NPC_PHARAOH && rnd(0, 2) == 0) {
        pharaohStorm(c);
        retaliate(idx);
        return;
    }
    if (c.type == NPC_SCORCHWING && rnd(0, 2) == 0) {
        dragonBreath(c);
        retaliate(idx);
        return;
    }
    // The player's defence roll adds 3 while attackStyle is 2.
    int D = incBoost(lvl(SKILL_DEFENCE) + boost[SKILL_DEFENCE], INCANT_DEFENCE) + (P.attackStyle == 2 ? 3 : 0);
    int A = armourDefSum();
    // A character with attack 12 rolls 0..20, or 0..6 while confused.
    int r1 = c.confuseT > 0 ? rnd(0, (c.attack + 8) / 3) : rnd(0, c.attack + 8);
    int r2 = rnd(0, D + A / 3 + 8);
    // The maximum hit is strength / 4 + 1, so 18 gives 5. A zealot priest by day gets strength / 4
    // + 3, which is 7 for his 18.
    int m = c.strength / 4 + 1;
    if (c.type == NPC_PRIEST && isDay()) m = c.strength / 4 + 3;
    // A tie between the rolls misses.
    int dmg = r1 > r2 ? rnd(1, m) : 0;
    // bossWardHalves runs first, so a boss's halving takes effect even in god mode. A blocked blow
    // or god mode shows a zero splat and leaves health alone, but it still starts combat and lets
    // the player retaliate.
    if (bossWardHalves(npcStyle(c.type), dmg, isBossType(c.type)) || godMode) {
        addSplat(-1, 0);
        P.combatT = 10;
        retaliate(idx);
        return;
    }
    P.hp -= dmg;
    addSplat(-1, dmg);
    P.combatT = 10;
    if (dmg > 0) sfx("hurt", 0.08f);
    retaliate(idx);
}

bool dragonWarded() {
    const Armour* s = wornAt(SLOT_SHIELD);
    // The shield is matched by its exact name.
    return s && (s->name == "Dragonward kiteshield" || s->name == "Dragonfire kiteshield");
}

void dragonBreath(NPC& c) {
    facePlayer(c);
    dragonBreathT = 0.9f;
    raiseCameraShake(0.35f);
    sfx("breath", 0.05f);
    bool wardedShield = dragonWarded();
    // The shield brings the breath from 8..22 down to 0..4. The hex ward then halves it with
    // integer division, so 15 becomes 7, and god mode zeroes it last.
    int dmg = wardedShield ? rnd(0, 4) : rnd(8, 22);
    if (incOn[INC_WARD_HEXES]) dmg /= 2;
    if (godMode) dmg = 0;
    P.hp -= dmg;
    addSplat(-1, dmg);
    P.combatT = 10;
    sfx("hurt", 0.08f);
    // The flames start 3.4 units ahead of the dragon along its facing and 3.1 up, and are aimed at
    // the player's feet 2.2 below.
    Vector3 M = {c.pos.x + 3.4f * std::sin(c.yaw), 3.1f, c.pos.z + 3.4f * std::cos(c.yaw)};
    Vector3 v = {P.pos.x - M.x, -2.2f, P.pos.z - M.z};
    // The length is floored at 2.2, so a player close by still gets a spread of flame. Each
    // flame's speed is 1.3 to 1.9 times that length, so a farther player draws faster flames.
    float len = std::max(2.2f, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
    Vector3 u = {v.x / len, v.y / len, v.z / len};
    static const Color FIRE[3] = {FLAME_CORE, {255, 130, 20, 255}, {220, 40, 10, 255}};
    for (int i = 0; i < 70; i++) {
        float s = rnd(130, 190) * len / 100.0f;
        float jx = rnd(-60, 60) / 100.0f;
        float jy = rnd(-50, 50) / 100.0f;
        float jz = rnd(-60, 60) / 100.0f;
        float life = rnd(45, 70) / 100.0f;
        parts.push_back({M, {u.x * s + jx, u.y * s + 2.2f + jy, u.z * s + jz}, life, FIRE[i % 3]});
    }
    say(wardedShield ? "Scorchwing breathes fire! Your kiteshield takes the worst of it."
                     : "Scorchwing breathes fire! (A dragonward kiteshield would block most of that.)",
        {230, 90, 0, 255});
}

void pharaohStorm(NPC& c) {
    facePlayer(c);
    raiseCameraShake(0.3f);
    sfx("breath", 0.15f);
    // Here god mode zeroes the damage before the hex ward halves it.
    int dmg = godMode ? 0 : rnd(6, 18);
    if (incOn[INC_WARD_HEXES]) dmg /= 2;
    P.hp -= dmg;
    addSplat(-1, dmg);
    P.combatT = 10;
    rings.push_back({{P.pos.x, 0.0f, P.pos.z}, 0.0f, 2.2f, {230, 190, 110, 255}});
    for (int i = 0; i < 70; i++) {
        // The 70 grains sit at angles 0.4 radians apart, at radii 0.6 to 1.5 and heights 0.2 to
        // 1.55. Their velocity is at right angles to the radius, so the sand swirls around the
        // player.
        float a = 0.4f * i;
        float r = 0.6f + 0.15f * (i % 7);
        Vector3 pos = {P.pos.x + r * std::cos(a), 0.2f + 0.15f * (i % 10), P.pos.z + r * std::sin(a)};
        Vector3 vel = {-3.5f * std::sin(a), 2.2f + rnd(0, 100) / 100.0f, 3.5f * std::cos(a)};
        parts.push_back({pos, vel, 0.6f, i % 3 == 0 ? Color{255, 220, 140, 255} : Color{220, 185, 120, 255}});
    }
    say("Pharaoh Ankh-Ra: \"SANDS OF THE AGES, SCOUR THIS PEST!\"", {220, 160, 40, 255});
}

// The line a character speaks when it turns hostile on sight.
static void hostileLine(NPC& c) {
    auto line = [](const std::string& text, Color col) { say(text, col); };
    switch (c.type) {
        case NPC_HUNTER:
            line(c.name + ": \"Stake it!\"", BLUE_TEXT);
            sfx("hunter_yell", 0.08f);
            break;
        case NPC_VEXMORA: line("Vexmora: \"A VAMPIRE? I'll wear your fangs as earrings!\"", RED_TEXT); break;
        case NPC_ASH_IMP: line("Ash imp: \"Hehehe! Crispy bat!\"", EMBER_TEXT); break;
        case NPC_CINDER_HOUND: line("The cinder hound snarls, embers spilling from its jaws.", EMBER_TEXT); break;
        case NPC_LAVA_FIEND: line("Lava fiend: \"BURN, little bat!\"", EMBER_TEXT); break;
        case NPC_MAGMA_DEMON: line("Magma demon: \"Your blood will boil.\"", EMBER_TEXT); break;
        case NPC_PYRRHAX:
            line("Pyrrhax: \"YOU DARE ENTER MY FORGE?!\"", {255, 80, 0, 255});
            setCameraShake(0.5f);
            break;
        case NPC_FIRE_IMP: line("Fire imp: \"Ooh! A bat! Bats BURN!\"", {230, 90, 0, 255}); break;
        case NPC_FROST_IMP: line("Frost imp: \"Brrr-ing it on, fangs!\"", {80, 150, 220, 255}); break;
        case NPC_VOID_IMP: line("Void imp: \"...you can see me? RUDE.\"", {150, 70, 220, 255}); break;
        case NPC_SCORCHWING:
            line("Scorchwing rears up and ROARS. The ash around you starts to smoulder.", SCORCHWING_TEXT);
            // The countdown starts at 2 on turning hostile. The strike on the same tick brings it
            // to 1, and the dragon attacks on the next tick.
            c.attackT = 2;
            setCameraShake(0.6f);
            sfx("roar", 0.03f);
            break;
        case NPC_SCORPION: line("The giant scorpion raises its stinger and clicks.", {150, 100, 40, 255}); break;
        case NPC_BANDIT:
            line("Desert bandit: \"Your coin or your blood! ...Wait, you WANT blood?\"", {170, 120, 60, 255});
            break;
        case NPC_MUMMY:
            line("The mummy groans and lurches towards you, trailing bandages.", {150, 140, 110, 255});
            break;
        case NPC_PHARAOH:
            line(
                "Pharaoh Ankh-Ra: \"A VAMPIRE? In MY sun? I shall talk you to death! And then kill you to "
                "death!\"",
                ANKH_RA_TEXT);
            // On turning hostile the pharaoh's storm countdown starts at 3.
            c.attackT = 3;
            setCameraShake(0.4f);
            break;
        case NPC_REVENANT: line("Blood revenant: \"...your... blood... is... MINE...\"", {200, 20, 40, 255}); break;
        case NPC_WARG:
        case NPC_RIME_WOLF:
        case NPC_JAGUAR: line("The " + c.name + " snarls and lunges.", {150, 120, 100, 255}); break;
        case NPC_REAVER:
            line("Wasteland reaver: \"Fresh meat in the wastes! Empty your pockets, bat!\"", {170, 100, 60, 255});
            break;
        case NPC_ARCHON:
            line("The Crimson Archon: \"Varrick sent a CHILD? I will drink you down to the fangs.\"", ARCHON_TEXT);
            sfx("roar", 0.05f);
            setCameraShake(0.5f);
            break;
        case NPC_WRAITH: line("The frost wraith wails. The air around you freezes.", {150, 210, 255, 255}); break;
        case NPC_TROLL:
            line("Frost troll: \"VAMPIRE! Troll like snack. Troll like FROZEN snack.\"", {150, 190, 220, 255});
            break;
        case NPC_SPIDER: line("The venom spider skitters out of the undergrowth.", {120, 180, 70, 255}); break;
        case NPC_BROODMOTHER:
            line("The Broodmother rises from her web, clicking and hissing.", BROODMOTHER_TEXT);
            setCameraShake(0.4f);
            break;
        case NPC_VINECALLER:
            line("Vinecaller: \"The jungle remembers your kind. It remembers HUNGRILY.\"", {80, 170, 80, 255});
            break;
        default:  // the zealot priest's line, and any other type's
            line(c.name + ": \"Begone, foul creature!\"", BLUE_TEXT);
            sfx("priest_yell", 0.08f);
            break;
    }
}

// The chase ends with 12 ticks before the character can turn hostile on sight again. Only a
// character past its leash announces that it gives up.
static void giveUp(NPC& c, int h) {
    c.aggressive = false;
    c.aggroCd = 12;
    if (h > leashOf(c.type)) say(c.name + " gives up the chase.", {90, 90, 90, 255});
}

static void stepToPlayer(NPC& c, int bindBefore) {
    // bindBefore is the bind counter before this tick's decrement, so a bind of 1 still holds the
    // character on the tick it runs out.
    if (bindBefore > 0) return;
    // Bats chase onto stone floor and into the grounds, while every other type keeps out.
    npcStep(c, P.tileX, P.tileZ, c.type != NPC_BAT);
}

static void strike(NPC& c, int idx) {
    facePlayer(c);
    c.attackT--;
    // The countdown keeps falling while a conversation is open, so the blow lands on the first
    // tick after it closes.
    if (c.attackT > 0 || conversationOpen()) return;
    npcAttack(c, idx);
    // After a blow the next one comes in 3 ticks for a bat and in 5 for any other type.
    c.attackT = c.type == NPC_BAT ? 3 : 5;
}

static void chase(NPC& c, int idx, int d, int h, bool hostile, bool playerInGrounds, int bindBefore) {
    // Sentinels skip the grounds rule and use a fixed leash of 8 instead of leashOf.
    if (c.type == NPC_SENTINEL) {
        if (h > 8) giveUp(c, h);
        else if (d <= 1) strike(c, idx);
        else stepToPlayer(c, bindBefore);
        return;
    }
    // A hostile type also gives up while the player stands in the castle grounds and is not
    // adjacent.
    if (h > leashOf(c.type) || (hostile && d > 1 && playerInGrounds)) {
        giveUp(c, h);
        return;
    }
    // Scorchwing strikes from 2 cells away. From 3 to 6 cells the same countdown drives its
    // breath, which resets the countdown to 7. It keeps closing in either way.
    if (c.type == NPC_SCORCHWING) {
        if (d <= 2) {
            strike(c, idx);
            return;
        }
        if (d <= 6) {
            c.attackT--;
            if (c.attackT <= 0 && !conversationOpen()) {
                dragonBreath(c);
                c.attackT = 7;
            }
        }
        stepToPlayer(c, bindBefore);
        return;
    }
    if (d <= 1) {
        strike(c, idx);
        return;
    }
    // The storm reaches 2 to 6 cells, because an adjacent player is struck first. Each storm
    // resets the countdown to 8.
    if (c.type == NPC_PHARAOH && d <= 6) {
        c.attackT--;
        if (c.attackT <= 0 && !conversationOpen()) {
            pharaohStorm(c);
            c.attackT = 8;
        }
    }
    stepToPlayer(c, bindBefore);
}

static void npcTick(int idx) {
    NPC& c = npcs[idx];
    if (c.hpBarT > 0) c.hpBarT--;
    // A dead character counts down in place. It revives with full health at home, and its drawn
    // position snaps there rather than easing from where it fell.
    if (!c.alive) {
        c.respawnT--;
        if (c.respawnT <= 0) {
            c.alive = true;
            c.hp = c.maxHp;
            c.tileX = c.homeX;
            c.tileZ = c.homeZ;
            c.pos = {c.homeX + 0.5f, 0.0f, c.homeZ + 0.5f};
        }
        return;
    }
    if (c.faintT > 0) {
        // A faint ends with health refilled.
        if (--c.faintT == 0) c.hp = c.maxHp;
        return;
    }
    // Townsfolk only age their health bar, respawn and faint.
    if (c.type >= FIRST_TOWNSFOLK) return;
    if (c.dotT > 0) {
        c.dotT--;
        hurtNpc(c, idx, rnd(1, 2));
        // Burning can kill, and a character that dies from it does nothing more this tick.
        if (!c.alive) return;
    }
    if (c.stunT > 0) {
        // While stunned, the confusion, curse, bind and aggro cooldown timers do not count down.
        c.stunT--;
        return;
    }
    if (c.confuseT > 0) c.confuseT--;
    if (c.curseT > 0) c.curseT--;
    int bindBefore = c.bindT;
    if (c.bindT > 0) c.bindT--;
    int d = cheb(c.tileX, c.tileZ, P.tileX, P.tileZ);
    int h = cheb(c.tileX, c.tileZ, c.homeX, c.homeZ);
    bool hostile = isHostileType(c.type);
    bool playerInGrounds = inGrounds(P.tileX, P.tileZ);
    if (c.aggroCd > 0) c.aggroCd--;
    if (c.aggressive) {
        // Beyond 10 cells the chase ends whatever the leash.
        if (d > 10) giveUp(c, h);
        else chase(c, idx, d, h, hostile, playerInGrounds, bindBefore);
        return;
    }
    // A character turns hostile on sight only when it is a hostile type, within 4 cells, the
    // player is outside the grounds and its cooldown is over. It chases on the same tick, so an
    // adjacent character counts down its strike at once.
    if (d <= 4 && hostile && !playerInGrounds && c.aggroCd <= 0) {
        c.aggressive = true;
        hostileLine(c);
        chase(c, idx, d, h, hostile, playerInGrounds, bindBefore);
        return;
    }
    // An idle character more than 4 cells from home heads back. Otherwise it has a 1 in 9 chance
    // each tick to step toward a random neighbouring cell within 4 of home, and idle steps keep
    // out of the grounds even for bats.
    if (h > 4) {
        npcStep(c, c.homeX, c.homeZ, c.type != NPC_BAT);
    } else if (rnd(0, 8) == 0) {
        int nx = c.tileX + rnd(-1, 1);
        int nz = c.tileZ + rnd(-1, 1);
        if (std::abs(nx - c.homeX) <= 4 && std::abs(nz - c.homeZ) <= 4) npcStep(c, nx, nz, true);
    }
}

void npcsTick() {
    // Characters act in spawn order, so an earlier index moves first within a tick.
    for (int i = 0; i < (int)npcs.size(); i++) npcTick(i);
}
