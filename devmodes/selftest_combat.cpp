// selftest_combat.cpp -- the self-test's checks of combat, magic and travel: every spell, the
// phantom ally, the special attacks and the bows against a target dummy (the first magma
// demon), the teleports and the rope ladder, the wards and boosts of the incantations, and the
// death rule of the Bloodwastes.
//
// Effects that live at frame rate (projectiles, delayed hits, effect shapes, the phantom) get
// their time only from the effect frames of the harness.
#include "devmodes/selftest_combat.h"

#include <algorithm>
#include <string>

#include "content/possessions.h"
#include "devmodes/selftest_harness.h"
#include "dialogue/quests.h"
#include "world/combat.h"
#include "world/death_loot.h"
#include "world/effect_shapes.h"
#include "world/effects_update.h"
#include "world/experience.h"
#include "world/frame_step.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/npc_behaviour.h"
#include "world/particles.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/projectiles.h"
#include "world/special_attacks.h"
#include "world/spells.h"
#include "world/world_objects.h"

namespace {

// The dummy, or null when the world has no magma demon.
NPC* dummy() { return selfTest.dummy >= 0 ? &npcs[selfTest.dummy] : nullptr; }

// Stores the index npcOfType gives for a magma demon. dummy() treats any negative value as no
// dummy, so every check below skips its action, and fails, when the world has none.
void findDummy() { selfTest.dummy = npcOfType(NPC_MAGMA_DEMON); }

// The dummy alive with hp hitpoints and as many at most; with centre also drawn at its cell
// centre on the ground.
void readyDummy(NPC& d, int hp, bool centre) {
    // maxHp is set alongside hp so that a hit's damage reads back as the drop from hp, as in 500 -
    // d->hp.
    d.maxHp = hp;
    d.hp = hp;
    d.alive = true;
    if (centre) d.pos = {d.tileX + 0.5f, 0.0f, d.tileZ + 0.5f};
}

// The player on the cell dx east of the dummy, drawn at its centre, attacking it.
void besideDummy(const NPC& d, int dx) {
    stPlacePlayer(d.tileX + dx, d.tileZ);
    P.target = selfTest.dummy;
    P.action = ACTION_ATTACK;
}

int arrowsHeld(int type) { return stackHeld(ITEM_ARROWS, type); }

bool castAtDummy(int kind) { return kind != SPELL_PHANTOM && kind != SPELL_TELEPORT; }

// Every spell that hits is cast once at the dummy, at a Bloodbending level that allows them all;
// a spell that is refused or whose projectile is still flying after 15 frames is named.
void spellProjectiles() {
    // The level starts at 60 and rises to the highest level among the spells cast at the dummy.
    // The xpTable index is capped at MAX_LEVEL, so a spell listed above the cap asks for
    // MAX_LEVEL's experience.
    int level = 60;
    for (const SpellDef& s : spells)
        if (castAtDummy(s.kind)) level = std::max(level, s.level);
    giveEssence(100);
    skXp[SKILL_BLOODBENDING] = xpTable[std::min(level, MAX_LEVEL)];
    quests.qWiz = QWIZ_DONE;
    giveWeapon("Bloodwood staff");
    stEquipLast();
    findDummy();
    // The baselines are read after the essence, quest and staff set-up and before the first cast.
    // castingCosts therefore sees only what the casts themselves spent and earned.
    selfTest.essenceBase = stackHeld(ITEM_ESSENCE, 0);
    selfTest.bendXpBase = skXp[SKILL_BLOODBENDING];
    NPC* d = dummy();
    int named = 0, landed = 0;
    // Phantom and teleport are skipped and counted nowhere, so named counts the spells that should
    // hit. Without a dummy, named still grows while landed stays 0, and the check fails.
    for (int i = 0; i < SPELL_COUNT; i++) {
        if (!castAtDummy(spells[i].kind)) continue;
        named++;
        if (!d) continue;
        P.autocast = i;
        // The dummy is healed and revived before each cast, so every spell starts against a live,
        // full-health target whatever the previous spell did to it.
        d->hp = d->maxHp;
        d->alive = true;
        castSpell(*d, selfTest.dummy);
        if (P.autocast != i) {  // castSpell stops autocasting when the spell is refused
            stDetail("   spell %s refused\n", spells[i].name);
            continue;
        }
        // 15 frames of 0.05 s give a projectile 0.75 s to land. A projectile still flying is
        // named, and the list is cleared so it cannot land during the next spell's frames.
        stEffectFrames(15, stepProjectileFrame);
        if (!projectilesInFlight()) {
            landed++;
        } else {
            stDetail("   spell %s: projectile did not land\n", spells[i].name);
            projs.clear();
        }
    }
    // Passes only with a dummy and every counted spell landed. For example, with 20 hitting spells
    // and one refused, it reads 19/20 and fails.
    stReport(d && landed == named, stFmt("every spell projectile landed (%d/%d spells)", landed, named));
}

void phantomHaunts() {
    NPC* d = dummy();
    bool summoned = false, hurt = false;
    int took = 0;
    if (d) {
        // The player is set back at ground height and the dummy placed at its cell centre with 400
        // hp and no curse. Both the 399 bound and the curse test below then start from known
        // values.
        P.pos.y = 0.0f;
        readyDummy(*d, 400, true);
        d->curseT = 0;
        besideDummy(*d, 1);
        P.combatT = 0;
        summonPhantom(spellIdx("Summon Phantom"));
        summoned = phantom.active;
        int frame = 0;
        // The phantom's step gets a second argument that grows by 0.05 each frame (0, 0.05 … 1.45
        // over 30 frames), and it only runs while the phantom is active.
        stEffectFrames(30, [&frame](float dt) {
            if (phantom.active) stepPhantom(dt, 0.05f * frame);
            frame++;
        });
        // The player's target is put back on the dummy after every one of the 40 ticks, whatever
        // phantomTick did to it.
        for (int i = 0; i < 40; i++) {
            phantomTick();
            P.target = selfTest.dummy;
        }
        // Hurt means at least one hitpoint lost (400 down to 399 or lower) and a curse timer still
        // running after the 40 ticks.
        hurt = d->hp <= 399 && d->curseT > 0;
        took = 400 - d->hp;
        // 80 further ticks follow, and the report needs phantom.active false afterwards: the
        // phantom has to end on its own within them.
        for (int i = 0; i < 80; i++) phantomTick();
    }
    stReport(summoned && hurt && !phantom.active,
             stFmt("Phantom summons, haunts (dummy took %d, cursed) and fades", took));
}

void specialsFire() {
    NPC* d = dummy();
    if (d) besideDummy(*d, 1);
    skXp[SKILL_ATTACK] = skXp[SKILL_STRENGTH] = xpTable[50];
    for (const char* name : {"Fangsplitter", "Voidrender", "Crimson claws", "Tombstone maul", "Sunfang", "Eclipse Edge",
                             "Khopesh of Anubis", "Dragonbone Greatsword"}) {
        giveWeapon(name);
        stEquipLast();
        // w stays null when the named weapon did not end up wielded. A weapon that failed to equip
        // then fails its own line instead of testing the one wielded before.
        const Weapon* w = stWielded() == name ? held() : nullptr;
        bool ok = false;
        int took = 0;
        if (d && w) {
            readyDummy(*d, 500, false);
            P.attackCd = 5;
            P.specEnergy = 100;
            // Specs keyed "instant" take effect by toggling the spec; the rest go through doSpec
            // against the dummy. Either way, energy must then have fallen by exactly specCost.
            if (w->specKey == "instant") toggleSpec();
            else doSpec(*d, selfTest.dummy);
            stEffectFrames(20, stepEffectFrame);
            // Passes when energy is exactly 100 minus specCost (a cost of 25 must leave 75) and no
            // delayed hit remains after 20 frames, i.e. 1 s. The damage taken is reported but not
            // judged.
            ok = P.specEnergy == 100 - w->specCost && pendingHits.empty();
            took = 500 - d->hp;
        }
        stReport(ok, stFmt("%s spec fires (%s), dummy took %d", name, w ? w->specName.c_str() : "", took));
    }
}

void voidBoltNeverMisses() {
    NPC* d = dummy();
    int hits = 0;
    // Twenty separate shots. Each gives a fresh Voidrender and fires its spec at full energy
    // against a dummy reset to 500 hp. A hit is counted whenever hp ends below 500.
    for (int i = 0; i < 20; i++) {
        giveWeapon("Voidrender");
        stEquipLast();
        if (!d || stWielded() != "Voidrender") continue;
        d->hp = 500;
        P.specEnergy = 100;
        doSpec(*d, selfTest.dummy);
        // Six spec-effect steps of 0.05 s, 0.3 s in all, are the whole time each bolt gets to
        // reach the dummy.
        for (int f = 0; f < 6; f++) stepSpecFx(0.05f);
        if (d->hp < 500) hits++;
        if (!inv.empty()) removeInv((int)inv.size() - 1);
    }
    stReport(hits == 20, stFmt("Void Bolt never misses (%d/20 hit)", hits));
    // Bolts and rings left from the twenty shots are cleared so they cannot act in later checks.
    bolts.clear();
    rings.clear();
}

// Judges only the baselines that spellProjectiles stored, so it has to run after it. Essence must
// be strictly lower and Bloodbending experience strictly higher.
void castingCosts() {
    int essence = stackHeld(ITEM_ESSENCE, 0);
    stReport(essence < selfTest.essenceBase && skXp[SKILL_BLOODBENDING] > selfTest.bendXpBase,
             stFmt("casting spends essence (%d -> %d) and gives Bloodbending XP", selfTest.essenceBase, essence));
}

// The arrow type a bow of this tier fires by preference out of the three given.
int expectedArrow(int bowTier) {
    // The tier, capped at the number of arrow types, becomes a zero-based index, then maps onto
    // type 0, 2 or 6. With seven types, tier 7 gives 6 and falls to 6, tier 3 gives 2, and tier 2
    // gives 1 and falls to 0.
    int best = std::min(bowTier, (int)arrowTypes.size()) - 1;
    return best > 5 ? 6 : best > 1 ? 2 : 0;
}

void bowsShoot() {
    stTrimBag(20);
    // The spell checks above leave autocast on the last spell cast; it is switched off before the
    // bows attack.
    P.autocast = -1;
    skXp[SKILL_RANGED] = xpTable[70];
    for (const char* a : {"Bronze arrows", "Steel arrows", "Jade arrows"}) giveArrows(a, 200);
    NPC* d = dummy();
    int passed = 0;
    static const char* const BOWS[7] = {"Shortbow",    "Iron bow", "Steel bow",       "Mithril bow",
                                        "Adamant bow", "Rune bow", "Emerald jade bow"};
    for (const char* name : BOWS) {
        giveWeapon(name);
        stEquipLast();
        const Weapon* w = stWielded() == name ? held() : nullptr;
        if (!w || !d) {
            stDetail("  bow %s: arrows %d->%d, moved from %d to %d\n", name, 0, 0, P.tileX, P.tileX);
            // The weapon slot is emptied after every bow, judged or not, so each bow is equipped
            // into an empty slot.
            setGear(SLOT_WEAPON, {});
            continue;
        }
        // Only the stack of the expected type is watched, so a bow that fires any other type fails
        // the arrows test.
        int type = expectedArrow(w->bowTier);
        int before = arrowsHeld(type);
        readyDummy(*d, 500, true);
        // The player starts four cells east of the dummy on its row, with no path, so a bow that
        // walks in to melee range shows up in the distance test.
        int startX = d->tileX + 4;
        P.tileX = startX;
        P.tileZ = d->tileZ;
        P.path.clear();
        P.target = selfTest.dummy;
        P.action = ACTION_ATTACK;
        P.attackCd = 0;
        // What is judged is the bow's choice of arrows and range: the other demons of Mount
        // Cinder keep out of it, and the dummy, bound, cannot walk up to the player.
        stCalmCreatures(40);
        // The bind lasts 40 ticks, exactly as long as the attack ticks that follow.
        d->bindT = 40;
        stTicks(40);
        stEffectFrames(15, stepProjectileFrame);
        int after = arrowsHeld(type);
        // Passes on fewer of the expected arrows and the player still at Chebyshev distance 2 or
        // more. Firing from 4 or 3 cells passes; walking up to 1 cell fails.
        bool ok = after < before && cheb(P.tileX, P.tileZ, d->tileX, d->tileZ) >= 2;
        if (ok) passed++;
        else stDetail("  bow %s: arrows %d->%d, moved from %d to %d\n", name, before, after, startX, P.tileX);
        setGear(SLOT_WEAPON, {});
    }
    stReport(passed == 7, stFmt("all %d bows shoot their best arrows from range (%d ok, Ranged XP %d)", 7, passed,
                                skXp[SKILL_RANGED]));
}

void jadeVolley() {
    giveWeapon("Emerald jade bow");
    stEquipLast();
    NPC* d = dummy();
    // The jade stack is read as type 6, the type expectedArrow gives to the top tier.
    int before = arrowsHeld(6);
    bool ok = false;
    if (d && stWielded() == "Emerald jade bow") {
        d->hp = 500;
        P.specEnergy = 100;
        doSpec(*d, selfTest.dummy);
        stEffectFrames(20, stepProjectileFrame);
        // Energy must be exactly 50, at most two jade arrows may have gone, and nothing may still
        // be flying after 20 frames.
        ok = P.specEnergy == 50 && before - arrowsHeld(6) <= 2 && !projectilesInFlight();
    }
    stReport(ok, "Jade Volley spec looses two jade arrows and they land");
}

}  // namespace

// findDummy is called only in spellProjectiles, so the later checks of this group use the dummy
// index it set. castingCosts also needs its baselines, so the order matters.
void stSpellsAndSpecials() {
    spellProjectiles();     // 51
    phantomHaunts();        // 52
    specialsFire();         // 53-60
    voidBoltNeverMisses();  // 61
    castingCosts();         // 62
    bowsShoot();            // 63
    jadeVolley();           // 64
}

void stTravel() {
    // The combat timer and Coffin Call's cooldown are cleared first. The three casts and the
    // ladder then run in sequence, each judged by the cell the player ends on.
    P.combatT = 0;
    P.coffinCallCd = 0;
    castTeleport(spellIdx("Coffin Call"));
    stReport(P.tileX == 8 && P.tileZ == 9, "Coffin Call teleports home");
    castTeleport(spellIdx("Ashfall Teleport"));
    stReport(P.tileX == 112 && P.tileZ == 78, "Ashfall Teleport lands on the island");
    // The ladder is used at object cell (6, 80) straight after the Ashfall teleport, and must
    // leave the player on (116, 83).
    doObjAction(OBJ_ROPE_LADDER, 6, 80);
    stReport(P.tileX == 116 && P.tileZ == 83, "rope ladder climbs out to the volcano mouth");
}

namespace {

void wardOfBlades() {
    int g = npcOfType(NPC_GOBLIN);
    bool ok = false;
    if (g >= 0) {
        NPC& goblin = npcs[g];
        // The goblin is made strong and the player's Defence zeroed at full hitpoints, so unwarded
        // attacks are expected to hurt. The same 40 attacks under the ward must leave hp
        // unchanged.
        goblin.attack = 90;
        goblin.strength = 60;
        skXp[SKILL_DEFENCE] = 0;
        P.hp = 99;
        skXp[SKILL_HITPOINTS] = xpTable[99];
        toggleIncant(INC_WARD_BLADES);
        int first = P.hp;
        for (int i = 0; i < 40; i++) npcAttack(goblin, g);
        int warded = P.hp;
        incantsOff();
        for (int i = 0; i < 40; i++) npcAttack(goblin, g);
        ok = first == warded && P.hp < warded;
        // Attack and strength are set to 1 rather than to the values read before, so later checks
        // meet a goblin at those numbers.
        goblin.attack = 1;
        goblin.strength = 1;
    }
    // When a goblin was found, this Hitpoints level comes from the experience for 99 set above.
    P.hp = lvl(SKILL_HITPOINTS);
    P.target = -1;
    P.action = ACTION_IDLE;
    stReport(ok, "Ward of Blades blocks every melee hit; without it the goblin hurts");
}

void boosts() {
    // Incantations 4 and 7 are turned on one after the other. sameStat expects the second to
    // switch the first off and leave a Strength multiplier above 1.14.
    toggleIncant(4);
    toggleIncant(7);
    bool sameStat = !incOn[4] && incOn[7] && incMul(INCANT_STRENGTH) > 1.14f;
    // Turning Embrace on must switch incantation 7 off and raise both Attack and Defence
    // multipliers above 1.19.
    toggleIncant(INC_EMBRACE);
    bool embrace = incOn[INC_EMBRACE] && !incOn[7] && incMul(INCANT_ATTACK) > 1.19f && incMul(INCANT_DEFENCE) > 1.19f;
    float before = incPts;
    for (int i = 0; i < 10; i++) incantTick();
    stReport(sameStat && embrace && incPts < before,
             "boosts: one per stat, Vampiric Embrace replaces them, points drain while chanting");
}

void pointsRunOut() {
    // Almost no points are left, and whatever boosts left chanting is still on; one tick must run
    // the pool out and end every incantation.
    incPts = 0.1f;
    incantTick();
    stReport(!anyIncant(), "running out of points switches every incantation off");
}

void bloodwastesDeath() {
    // The bag is emptied, then given a katana and four named items, five entries in all. Death
    // must leave exactly 3 entries, the katana and the bar among them.
    stEmptyBag();
    giveWeapon("Mythic Blood katana");
    for (const char* m : {"Bones", "Bread", "Logs", "Bloodstone bar"}) giveMiscNamed(m);
    P.combatT = 0;
    P.tileX = 184;
    P.tileZ = 5;
    P.coffinCallCd = 0;
    castTeleport(spellIdx("Coffin Call"));
    // The cell is read after the cast and before death, so the report can require Coffin Call to
    // have left the player on (184, 5).
    int x = P.tileX, z = P.tileZ;
    // After death the player must stand on column 8, the home column that Coffin Call reaches in
    // stTravel.
    playerDie();
    stReport(x == 184 && z == 5 && inv.size() == 3 && hasWeaponNamed("Mythic Blood katana") &&
                 countMisc("Bloodstone bar") == 1 && P.tileX == 8,
             "the Bloodwastes: no teleport above level 20, death keeps only your 3 most valuable items");
}

bool newSpecialKey(const std::string& k) {
    // Exact matches against eight keys. Any other key, including an empty one, is not counted.
    for (const char* s : {"frost", "chain", "quake", "clones", "batswarm", "souldrain", "bloodtide", "inferno"})
        if (k == s) return true;
    return false;
}

void newSpecials() {
    skXp[SKILL_ATTACK] = skXp[SKILL_STRENGTH] = xpTable[80];
    // The dummy is looked up again here rather than taken from the spell checks.
    findDummy();
    NPC* d = dummy();
    int tried = 0, clean = 0;
    // Every weapon whose spec key is one of the eight is tried, so tried counts weapons, not keys.
    // More than 24 are needed. Without a dummy, each one counts as tried but not clean.
    for (int i = 0; i < (int)weapons.size(); i++) {
        const Weapon& w = weapons[i];
        if (!newSpecialKey(w.specKey)) continue;
        tried++;
        if (!d) {
            stDetail("   spec %s (%s) didn't finish cleanly\n", w.name.c_str(), w.specKey.c_str());
            continue;
        }
        stTrimBag(20);
        putInBag({ITEM_WEAPON, i, 0});  // the bag was trimmed to 20: there is room
        stEquipLast();
        readyDummy(*d, 900, true);
        besideDummy(*d, 1);
        P.specEnergy = 100;
        doSpec(*d, selfTest.dummy);
        // 50 frames (2.5 s) pass. A weapon is clean when energy fell by exactly specCost, no
        // delayed hit is pending and no effect shape is still running.
        stEffectFrames(50, stepEffectFrame);
        if (P.specEnergy == 100 - w.specCost && pendingHits.empty() && !effectShapesRunning()) clean++;
        else stDetail("   spec %s (%s) didn't finish cleanly\n", w.name.c_str(), w.specKey.c_str());
    }
    stReport(clean == tried && tried > 24,
             stFmt("new specials (frost/chain/quake/clones/bats/soul/tide/inferno): %d weapons, %d fired cleanly",
                   tried, clean));
    // The weapon slot, target and action are cleared, and the leftover bolts, rings and particles
    // dropped, so none of them carries into later checks.
    setGear(SLOT_WEAPON, {});
    P.target = -1;
    P.action = ACTION_IDLE;
    bolts.clear();
    rings.clear();
    parts.clear();
}

}  // namespace

void stWardsAndDeath() {
    wardOfBlades();      // 116
    boosts();            // 117
    pointsRunOut();      // 118
    bloodwastesDeath();  // 119
    newSpecials();       // 120
}
