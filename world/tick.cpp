// tick.cpp -- the game tick. Every step runs once per tick in a fixed order, so a fight, a walk
// and a skill advance by the same clock however many ticks one frame runs.
#include "world/tick.h"

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/combat.h"
#include "world/day_clock.h"
#include "world/death_loot.h"
#include "world/experience.h"
#include "world/gathering.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/npc_behaviour.h"
#include "world/offerings.h"
#include "world/particles.h"
#include "world/path_goals.h"
#include "world/pathfind.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/player_moves.h"
#include "world/quest_progress.h"
#include "world/shops.h"
#include "world/smithing.h"
#include "world/special_attacks.h"
#include "world/spells.h"
#include "world/world_events.h"
#include "world/world_objects.h"

int tickCount = 0;

void resetTick() { tickCount = 0; }

static bool bowWielded() {
    const Weapon* w = held();
    return w && w->bowTier != 0;
}

static bool attacksFromAfar() { return autocastSpell() >= 0 || bowWielded(); }

static bool rangeTwoType(int type) { return type == NPC_SCORCHWING || type == NPC_BANKER; }

int targetRange() {
    if (P.target < 0) return 1;
    if (rangeTwoType(npcs[P.target].type)) return 2;
    if (P.action == ACTION_ATTACK && attacksFromAfar()) return 7;
    return 1;
}

// The one range rule: the player acts on his target from any distance 1 to r (never from its own
// cell). The re-plan walks to the nearest such cell and the action step acts only from one, so a
// target whose cells in range are all taken is waited for, never acted on from farther away.
static bool inActingRange(int d, int r) { return d >= 1 && d <= r; }

static int distToTarget() {
    const NPC& n = npcs[P.target];
    return cheb(P.tileX, P.tileZ, n.tileX, n.tileZ);
}

static void dropTarget() {
    P.target = -1;
    P.action = ACTION_IDLE;
}

// Re-plans toward the target every tick so the walk follows a moving character; in range the
// player stops at once, even in mid-walk.
static void replanToTarget() {
    int r = targetRange();
    if (!inActingRange(distToTarget(), r)) {
        const NPC& n = npcs[P.target];
        int tx = n.tileX, tz = n.tileZ;
        P.path = findPath(P.tileX, P.tileZ, [tx, tz, r](int x, int z) { return inActingRange(cheb(x, z, tx, tz), r); });
    } else {
        P.path.clear();
    }
}

static void walk() {
    int steps = (P.running && P.runEnergy > 0.0f) ? 2 : 1;
    int walked = 0;
    while (walked < steps && !P.path.empty()) {
        P.tileX = P.path.front().x;
        P.tileZ = P.path.front().z;
        P.path.erase(P.path.begin());
        walked++;
    }
    if (walked == 2) {
        P.runEnergy = std::max(0.0f, P.runEnergy - 1.1f);
        if (P.runEnergy <= 0.0f) {
            P.running = false;
            say("You're out of run energy.", BLACK_TEXT);
        }
    } else if (walked == 1) {
        P.runEnergy += 0.35f;
    } else {
        P.runEnergy += 0.6f;
    }
    P.runEnergy = std::min(P.runEnergy, 100.0f);
}

static void noEnergy() { say("You don't have enough special attack energy.", BLACK_TEXT); }

// A special attack when armed and affordable; otherwise the refusal, the arming cleared, and
// false so that the caller makes its normal attack.
static bool trySpec(const Weapon& w, NPC& n, int idx) {
    if (!P.specArmed) return false;
    if (w.specCost > 0 && P.specEnergy >= w.specCost) {
        doSpec(n, idx);
        return true;
    }
    noEnergy();
    P.specArmed = false;
    return false;
}

// Returns true when it counted attackCd down itself.
static bool attackStep(NPC& n, int idx) {
    if (P.attackCd > 0) {
        P.attackCd--;
        return true;
    }
    const Weapon* w = held();
    if (autocastSpell() >= 0) {
        castSpell(n, idx);
        P.attackCd = (w && w->mag != 0) ? w->speed : 5;
        startSwing(SWING_CAST);
    } else if (w && w->bowTier != 0) {
        if (arrowSlot() < 0) {
            say(TextFormat("You have no arrows your %s can fire.", w->name.c_str()), BLACK_TEXT);
            P.specArmed = false;
            dropTarget();
            return false;
        }
        if (!trySpec(*w, n, idx)) fireArrow(n, idx, 1.0f, 1.0f, 0.0f);
        P.attackCd = w->speed;
        startSwing(SWING_BLOW);
    } else if (w) {
        if (!trySpec(*w, n, idx)) {
            playerAttack(n, idx, 1.0f, 1.0f, false);
            if (w->anim == ANIM_LASH) sfx("crack", 0.12f);
        }
        P.attackCd = w->speed;
        startSwing(SWING_BLOW);
    } else {
        if (P.specArmed) {
            noEnergy();
            P.specArmed = false;
        }
        playerAttack(n, idx, 1.0f, 1.0f, false);
        P.attackCd = 4;
        startSwing(SWING_BLOW);
    }
    return false;
}

static void feedStep(NPC& n) {
    if (n.type != NPC_VILLAGER) {
        say("You can't feed on that. It would bite back.", BLACK_TEXT);
        dropTarget();
        return;
    }
    if (P.feedTicks == 0) say("You sink your fangs in...", BLOOD_RED);
    P.feedTicks++;
    if (P.feedTicks < 3) return;
    n.faintT = 40;
    dropTarget();
    P.feedTicks = 0;
    quests.tutFed = true;
    if (rnd(1, 100) <= 35) {
        say("You rummage through their pockets...", {90, 60, 30, 255});
        dropFood(true);
    }
    int gain = lvl(SKILL_BLOODLUST) / 3 + 25;
    if (rnd(1, 100) <= 60) giveCoins(rnd(2, 15));
    P.blood = std::min(100, P.blood + gain);
    P.hp = std::min(lvl(SKILL_HITPOINTS), P.hp + 3);
    giveXp(SKILL_BLOODLUST, lvl(SKILL_BLOODLUST) + 30);
    say(TextFormat("The villager faints. Delicious. (+%d blood)", gain), BLOOD_RED);
    sfx("feed", 0.08f);
    // Hunters, priests and guards nearby take notice.
    bool yelled = false;
    for (NPC& c : npcs) {
        if (!c.alive || c.aggressive) continue;
        if (c.type != NPC_HUNTER && c.type != NPC_PRIEST && c.type != NPC_GUARD) continue;
        if (cheb(c.tileX, c.tileZ, P.tileX, P.tileZ) > 8) continue;
        c.aggressive = true;
        if (!yelled) {
            yelled = true;
            say(c.name + ": \"VAMPIRE! Over there!\"", BLUE_TEXT);
            sfx("vampire_yell", 0.08f);
        }
    }
}

static void talkStep(NPC& n, int idx) {
    dropTarget();
    n.yaw = std::atan2((float)(P.tileX - n.tileX), (float)(P.tileZ - n.tileZ));
    if (worldEvents.talkTo) worldEvents.talkTo(idx);
}

// Returns true when the attack step counted attackCd down.
static bool actOnTarget() {
    if (P.target < 0 || !P.path.empty()) return false;
    int idx = P.target;
    NPC& n = npcs[idx];
    if (!inActingRange(distToTarget(), targetRange())) return false;
    faceCell(n.tileX, n.tileZ);
    switch (P.action) {
        case ACTION_ATTACK: return attackStep(n, idx);
        case ACTION_FEED: feedStep(n); break;
        case ACTION_TALK: talkStep(n, idx); break;
        // No window opens under a conversation: the errand waits beside the person until it closes.
        case ACTION_BANKER:
            if (!conversationOpen()) openBank();
            break;
        case ACTION_TRADE:
            if (!conversationOpen()) openShop(std::max(0, shopOf(n.type)));
            break;
        default: break;
    }
    return false;
}

static void arriveAtBoothOrObject() {
    if (P.action == ACTION_BOOTH && atActionCell()) {
        if (!conversationOpen()) openBank();
    } else if (P.action == ACTION_OBJECT && atActionCell()) {
        P.action = ACTION_IDLE;
        faceCell(P.actionX, P.actionZ);
        if (!doObjEast(P.actionObj, P.actionX, P.actionZ)) doObjAction(P.actionObj, P.actionX, P.actionZ);
    }
}

// A rented coffin stands in the eastern lands south of the blood river; the player's own in
// the castle keep.
static void coffinStep() {
    bool rented = P.actionX >= 168 && P.actionZ >= 21;
    if (rented) {
        P.hp = lvl(SKILL_HITPOINTS);
        incPts = (float)incMax();
        sfx("pray", 0.0f);
        say("You nap in a rented coffin. Musty, but restful. (HP and incantation points restored)", BLOOD_RED);
    } else if (isDay()) {
        dayTick = NIGHTFALL - 1;  // the next tick brings nightfall
        P.hp = lvl(SKILL_HITPOINTS);
        say("You sleep soundly until sundown. HP restored.", BLOOD_RED);
    } else {
        say("You aren't tired. The night is young.", BLACK_TEXT);
    }
    P.action = ACTION_IDLE;
}

static void vexmoraRises() {
    if (quests.qDemon != QDEMON_DUSKFANG_GIVEN || cheb(P.tileX, P.tileZ, 76, 54) > 3) return;
    quests.qDemon = QDEMON_VEXMORA_RISEN;
    spawn(NPC_VEXMORA, 76, 54);
    burst({76.5f, 0.5f, 54.5f}, {200, 30, 0, 255}, 150);
    say("The ground splits. Fire pours out of the earth...", RED_TEXT);
    say("Vexmora: \"WHO DARES DISTURB MY... oh. A snack.\"", RED_TEXT);
    sfx("spec", 0.0f);
}

static void bloodStep() {
    if (tickCount % 10 != 0) return;
    if (P.blood > 0) {
        P.blood--;
        if (P.hp < lvl(SKILL_HITPOINTS)) P.hp++;
    } else if (tickCount % 100 == 0) {
        say("You are starving for blood... (you heal slowly without it)", BLOOD_RED);
    }
}

static void regenerate() {
    if (P.combatT > 0) {
        P.combatT--;
        return;
    }
    if (P.hp >= lvl(SKILL_HITPOINTS)) return;
    int every = P.blood > 0 ? 3 : 20;
    if (tickCount % every == 0) P.hp++;
}

void gameTick() {
    tickCount++;
    dayClockStep();
    if (P.target >= 0 && (!npcs[P.target].alive || npcs[P.target].faintT > 0)) dropTarget();
    if (P.target >= 0) replanToTarget();
    walk();
    bool counted = actOnTarget();
    if (!counted && P.attackCd > 0) P.attackCd--;
    arriveAtBoothOrObject();
    mineTick();
    smeltTick();
    smithTick();
    offerTick();
    gatherTick();
    depleteTick();
    if (P.coffinCallCd > 0) P.coffinCallCd--;
    if (P.action == ACTION_COFFIN && atActionCell()) coffinStep();
    npcsTick();
    vexmoraRises();
    sunWardStep();
    if (tickCount % 100 == 0)
        for (int s = 0; s < SKILL_COUNT; s++)
            if (boost[s] > 0) boost[s]--;
    sunWarningStep(tickCount);
    bloodStep();
    regenerate();
    if (tickCount % 50 == 0) P.specEnergy = std::min(100, P.specEnergy + 10);
    phantomTick();
    incantTick();
    if (P.hp < 1) playerDie();
}
