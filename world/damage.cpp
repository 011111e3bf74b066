// damage.cpp -- hitpoints taken from characters, their death settled, and the hit splats.
#include "world/damage.h"

#include <algorithm>

#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/death_loot.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/world_events.h"

std::vector<Splat> splats;

// A hurt baby gator rouses the calm mother gators within 10 cells.
static void protectBabies(const NPC& baby) {
    for (NPC& m : npcs) {
        if (m.type != NPC_MOTHER_GATOR || !m.alive || m.aggressive) continue;
        if (cheb(m.tileX, m.tileZ, baby.tileX, baby.tileZ) > 10) continue;
        m.aggressive = true;
        m.aggroCd = 0;
        say("The mother gator HISSES and charges at you!", GREEN_TEXT);
    }
}

void hurtNpc(NPC& n, int idx, int dmg) {
    int d = std::min(dmg, n.hp);
    n.hp -= d;
    addSplat(idx, d);
    n.hpBarT = 10;
    n.aggressive = true;
    if (n.type == NPC_BABY_GATOR) protectBabies(n);
    if (n.hp > 0) return;
    if (n.type != NPC_VEXMORA) {
        killNpc(n, idx);
        return;
    }
    // Vexmora can only be banished with Duskfang; any other blade lets her knit back together.
    Vector3 at = {n.pos.x, 1.5f, n.pos.z};
    const Weapon* w = held();
    if (w && w->name == "Duskfang") {
        n.respawnT = 1073741824;
        n.alive = false;
        n.aggressive = false;
        if (P.target == idx) {
            P.target = -1;
            P.action = ACTION_IDLE;
        }
        burst(at, HOLY_LIGHT, 120);
        if (worldEvents.demonBanished) worldEvents.demonBanished(idx);
    } else {
        n.hp = n.maxHp / 3;
        say("Vexmora's body knits itself back together! Only Duskfang can banish it!", RED_TEXT);
        burst(at, {120, 0, 0, 255}, 40);
    }
}

void addSplat(int target, int amount) { splats.push_back({target, amount, 1.0f, (float)rnd(-12, 12)}); }
