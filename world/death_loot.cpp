// death_loot.cpp -- killing characters, their loot tables, and the player's death.
//
// Every loot line makes its own draw, in the order written, so scripted draws in the tests walk
// through a table line by line. Items the content files do not define are skipped silently by
// the possession operations.
#include "world/death_loot.h"

#include <algorithm>
#include <vector>

#include "audio/sounds.h"
#include "content/item_text.h"
#include "content/metals.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/quest_progress.h"
#include "world/world_events.h"

// A flame cape found on a fire boss.
static const Color FLAME_CAPE_TEXT = {255, 120, 20, 255};

// With rnd's inclusive bounds, this is p chances in 100: 0 never hits and 100 always does. Every
// call consumes one draw.
static bool chance(int p) { return rnd(1, 100) <= p; }
static void coins(int lo, int hi) { giveCoins(rnd(lo, hi)); }
static void essence(int lo, int hi) { giveEssence(rnd(lo, hi)); }
static void arrows(const char* name, int lo, int hi) { giveArrows(name, rnd(lo, hi)); }
// This picks one armour of exactly tier t.
static void armourTier(int t) { dropArmour(t, t); }
// Robe sets live at tiers offset by TIER_ROBE_BASE, so robe set n is that one tier.
static void robeSet(int n) { dropArmour(TIER_ROBE_BASE + n, TIER_ROBE_BASE + n); }
static void jewellery() { dropArmour(TIER_JEWEL, TIER_JEWEL); }
// A misc item that only some content files define ("Egg", "Raw meat").
static void optionalMisc(const char* name) {
    // The lookup guards the call, so nothing is given when the content files lack the name.
    if (findMisc(name) >= 0) giveMiscNamed(name);
}
// Either of two items, half and half.
static void eitherWeapon(const char* a, const char* b) { giveWeapon(rnd(1, 100) <= 50 ? a : b); }

// The pool is every armour with a tier in lo..hi inclusive, and one is picked uniformly.
void dropArmour(int lo, int hi) {
    std::vector<int> pool;
    for (int i = 0; i < (int)armours.size(); i++)
        if (armours[i].tier >= lo && armours[i].tier <= hi) pool.push_back(i);
    // An empty pool returns before drawing, so it consumes no random number, and later draws in a
    // table shift by one.
    if (pool.empty()) return;
    int a = pool[rnd(0, (int)pool.size() - 1)];
    giveItem({ITEM_ARMOUR, a, 0}, armours[a].name);
}

// Food items always qualify. With anyUnpriced, any misc of value 0 joins the pool too.
void dropFood(bool anyUnpriced) {
    std::vector<int> pool;
    for (int i = 0; i < (int)miscs.size(); i++)
        if (miscs[i].food || (anyUnpriced && miscs[i].value == 0)) pool.push_back(i);
    if (pool.empty()) return;
    int m = pool[rnd(0, (int)pool.size() - 1)];
    giveItem({ITEM_MISC, m, 0}, miscs[m].name);
}

void dropPotion() {
    // With no potions defined, no draw is made.
    if (potions.empty()) return;
    int p = rnd(0, (int)potions.size() - 1);
    giveItem({ITEM_POTION, p, 4}, potions[p].name);
}

static void impPage() {
    // Bit value 4 records page 3 as found, so the imp drops it at most once. The 35% draw is only
    // made while the quest seeks pages and the page is missing.
    if (quests.qWiz != QWIZ_SEEKING_PAGES || (quests.pageBits & 4)) return;
    if (!chance(35)) return;
    quests.pageBits |= 4;
    say("The imp was clutching a torn page! (Codex page 3)", BLUE_TEXT);
    // The event hook is optional and called only when set.
    if (worldEvents.codexPagesChanged) worldEvents.codexPagesChanged();
}

// An item whose chance rises while its quest wants it.
static void questDrop(const char* name, bool questWants, int normal, int wanted) {
    // The quest state picks the chance: for example, 40% normally, 75% while wanted.
    if (chance(questWants ? wanted : normal)) giveMiscNamed(name);
}

// Each line is independent. The coins, essence and a tier-7 armour always drop, and every chance
// line draws whether earlier ones hit or not.
static void pyrrhaxLoot() {
    say("Pyrrhax collapses into a river of cooling stone. The volcano shudders.", EMBER_TEXT);
    coins(1000, 2500);
    essence(50, 90);
    armourTier(7);
    // On a hit, the either-or pick costs one more draw.
    if (chance(30)) eitherWeapon("Infernal blade", "Staff of Embers");
    if (chance(25)) jewellery();
    if (chance(15)) giveWeapon("Crimson claws");
    if (chance(12)) giveWeapon("Voidrender");
    if (chance(25)) robeSet(4);
    if (chance(8)) robeSet(5);
    if (chance(10)) giveWeapon("Blood wand");
    if (chance(10)) giveArmourNamed("Sanguine Codex");
    if (chance(8)) {
        giveWeapon("Emerald jade bow");
        say("A bow of living jade, warm to the touch. It hums.", {30, 200, 130, 255});
    }
    if (chance(40)) arrows("Jade arrows", 20, 50);
    if (chance(10)) {
        giveArmourNamed("Inferno Dragoon cape");
        say("The Inferno Dragoon cape! It still burns with Pyrrhax's fire.", FLAME_CAPE_TEXT);
    }
    if (chance(5)) {
        static const char* const CAPES[3] = {"Sylvane cape", "Kharzul cape", "Aurelion cape"};
        // A third draw, 0..2, picks among three capes with equal odds.
        giveArmourNamed(CAPES[rnd(0, 2)]);
    }
    setCameraShake(0.6f);
}

static void wispLoot(const NPC& n) {
    // The wisp's kind is decided by comparing its name, and golden wisps get higher coin and
    // essence ceilings.
    bool golden = n.name == "Golden wisp";
    coins(5, golden ? 120 : 30);
    essence(2, golden ? 15 : 6);
    questDrop("Wisp essence", quests.qWisp == QWISP_GATHERING_ESSENCE, 40, 75);
    // The whip is 5 in 100 for a golden wisp and 1 in 100 otherwise.
    if (chance(golden ? 5 : 1)) {
        giveWeapon("Wispfire whip");
        say("The wisp's last spark coils into a whip of blue fire!", {90, 170, 255, 255});
    }
}

static void scorchwingLoot() {
    // The greatsword is rolled and announced before the death message, so its line appears first
    // in chat.
    if (chance(6)) {
        giveWeapon("Dragonbone Greatsword");
        say("A greatsword carved from Scorchwing's own bones!", {230, 220, 190, 255});
    }
    say("Scorchwing crashes to the ash with a roar that shakes the whole roost.", SCORCHWING_TEXT);
    coins(2000, 4000);
    essence(60, 120);
    // The dragon scale drops on every kill.
    giveMiscNamed("Dragon scale");
    if (chance(12)) {
        giveWeapon("Bloodlash whip");
        say("A whip of braided dragon sinew, still twitching.", {200, 0, 30, 255});
    }
    if (chance(8)) {
        giveArmourNamed("Dragonwing cape");
        say("The Dragonwing cape! Cut from Scorchwing's own wing.", FLAME_CAPE_TEXT);
    }
    if (chance(10)) giveWeapon("Rune bow");
    if (chance(30)) arrows("Rune arrows", 30, 60);
    if (chance(15)) armourTier(5);
    // The quest only moves forward from its hunting state; killing it again later changes nothing.
    if (quests.qDragon == QDRAGON_HUNTING) {
        quests.qDragon = QDRAGON_SCORCHWING_SLAIN;
        say("Scorchwing is slain! Sir Aldric in Grimrock will want to hear this.", BLUE_TEXT);
    }
    setCameraShake(0.7f);
}

static void pharaohLoot() {
    say("Ankh-Ra crumbles into golden dust. The pyramid finally goes quiet.", ANKH_RA_TEXT);
    coins(5000, 9000);
    essence(80, 150);
    if (chance(15)) {
        giveWeapon("Sunfang");
        say("SUNFANG! A blade of captured sunlight. It's... warm. Too warm.", {255, 200, 60, 255});
    }
    if (chance(25)) giveWeapon("Khopesh of Anubis");
    if (chance(30)) armourTier(7);
    if (chance(20)) jewellery();
    // The slain state is set only from the hunting state.
    if (quests.qKhab == QKHAB_HUNTING) {
        quests.qKhab = QKHAB_PHARAOH_SLAIN;
        say("The Pharaoh is smeshed. Go tell Khabub in the bazaar.", BLUE_TEXT);
    }
    setCameraShake(0.6f);
}

static void archonLoot() {
    say("The Crimson Archon bursts into a rain of blood. The wastes go silent.", ARCHON_TEXT);
    coins(6000, 12000);
    essence(100, 200);
    // The heart drops only while the quest wants it. The two ores below drop on every kill.
    if (quests.qCount == QCOUNT_HEART_WANTED) {
        giveMiscNamed("Archon's heart");
        say("You tear out the Archon's heart. It's still beating. Count Varrick will want it.", BLUE_TEXT);
    }
    giveMiscNamed("Mythic Blood ore");
    giveMiscNamed("Mythic Blood ore");
    if (chance(30)) dropArmour(12, 13);
    if (chance(12)) giveWeapon("Archon's Requiem");
    if (chance(20)) eitherWeapon("Nightglass katana", "Staff of the Bat Queen");
    setCameraShake(0.7f);
}

static void broodmotherLoot() {
    say("The Broodmother curls up and goes still. The jungle sighs.", BROODMOTHER_TEXT);
    coins(2000, 4500);
    essence(40, 90);
    // Three venom sacs drop on every kill, with no draw.
    for (int i = 0; i < 3; i++) giveMiscNamed("Venom sac");
    // The quest advances only while the Broodmother stage is active.
    if (quests.qVenom == QVENOM_BROODMOTHER_AWAKE) {
        quests.qVenom = QVENOM_BROODMOTHER_SLAIN;
        say("The Broodmother is dead! Back to Herbalist Kelewa in Port Tamaru.", BLUE_TEXT);
    }
    if (chance(15)) giveWeapon("Stormcleaver glaive");
    if (chance(15)) giveWeapon("Emberglaive");
    if (chance(20)) dropArmour(11, 12);
    setCameraShake(0.5f);
}

// Types not listed here drop nothing from this table; westernLoot covers the western fighters
// separately.
void dropVolcanic(const NPC& n) {
    switch (n.type) {
        case NPC_GOBLIN:
            coins(1, 10);
            // dropFood(true) lets unpriced items in too, so a goblin can drop any value-0 misc.
            if (chance(20)) dropFood(true);
            if (chance(8)) armourTier(0);
            if (chance(15)) arrows("Bronze arrows", 3, 10);
            break;
        case NPC_CHICKEN:
            // Eggs and raw meat go through optionalMisc, so content without them yields nothing,
            // while the chance draw is still made.
            if (chance(40)) optionalMisc("Egg");
            break;
        case NPC_BABY_GATOR:
            coins(1, 6);
            if (chance(25)) optionalMisc("Raw meat");
            break;
        case NPC_MOTHER_GATOR:
            coins(20, 60);
            // A mother gator always drops raw meat if the content defines it.
            optionalMisc("Raw meat");
            if (chance(12)) armourTier(2);
            if (chance(10)) dropPotion();
            if (chance(4)) giveWeapon("Fangsplitter");
            if (chance(5)) giveArmourNamed("Aquamirror cape");
            break;
        case NPC_IMP_MINION:
            // This draws essence directly, 1..4, the same as essence(1, 4).
            giveEssence(rnd(1, 4));
            if (chance(30)) coins(3, 15);
            // The page draw comes after the coins, and only while the page is wanted.
            impPage();
            break;
        case NPC_ASH_IMP:
            coins(40, 120);
            essence(3, 10);
            if (chance(15)) dropPotion();
            if (chance(6)) armourTier(4);
            if (chance(4)) robeSet(3);
            if (chance(3)) giveWeapon("Topaz staff");
            if (chance(3)) giveWeapon("Ember wand");
            if (chance(3)) giveArmourNamed("Grimoire of Ash");
            if (chance(15)) arrows("Adamant arrows", 8, 25);
            if (chance(3)) giveWeapon("Adamant bow");
            break;
        case NPC_CINDER_HOUND:
            coins(60, 160);
            essence(4, 12);
            if (chance(6)) armourTier(5);
            if (chance(5)) armourTier(6);
            if (chance(4)) jewellery();
            if (chance(3)) giveWeapon("Moonstone staff");
            if (chance(3)) giveArmourNamed("Codex of the Night");
            if (chance(15)) arrows("Rune arrows", 5, 20);
            if (chance(3)) giveWeapon("Rune bow");
            if (chance(3)) giveArmourNamed("Frostfang cape");
            break;
        case NPC_LAVA_FIEND:
            coins(100, 300);
            essence(10, 25);
            if (chance(10)) armourTier(6);
            if (chance(4)) armourTier(7);
            if (chance(12)) dropPotion();
            if (chance(2)) giveWeapon("Voidrender");
            if (chance(6)) robeSet(3);
            if (chance(3)) giveWeapon("Moonstone staff");
            if (chance(3)) giveWeapon("Void wand");
            if (chance(12)) arrows("Rune arrows", 10, 30);
            if (chance(4)) arrows("Jade arrows", 5, 15);
            if (chance(2)) giveArmourNamed("Molten Lava cape");
            if (chance(2)) giveArmourNamed("Voidweave cape");
            break;
        case NPC_MAGMA_DEMON:
            coins(150, 400);
            essence(15, 30);
            if (chance(9)) armourTier(7);
            if (chance(3)) giveWeapon("Infernal blade");
            if (chance(3)) giveWeapon("Staff of Embers");
            if (chance(3)) giveWeapon("Crimson claws");
            if (chance(5)) robeSet(4);
            if (chance(8)) arrows("Jade arrows", 8, 20);
            if (chance(4)) giveWeapon("Rune bow");
            if (chance(3)) giveArmourNamed("Molten Lava cape");
            if (chance(1)) giveArmourNamed("Inferno Dragoon cape");
            break;
        case NPC_PYRRHAX: pyrrhaxLoot(); break;
        case NPC_WISP: wispLoot(n); break;
        case NPC_FIRE_IMP:
            coins(10, 45);
            questDrop("Fire imp horn", quests.qImp == QIMP_HORNS_WANTED, 30, 50);
            // A two-tier pool: one armour picked among all of tiers 3 and 4.
            if (chance(6)) dropArmour(3, 4);
            if (chance(1)) giveWeapon("Bloodlash whip");
            break;
        case NPC_FROST_IMP:
            coins(8, 35);
            questDrop("Frost imp horn", quests.qImp == QIMP_HORNS_WANTED, 30, 50);
            if (chance(8)) dropArmour(2, 3);
            if (chance(2)) giveArmourNamed("Frostfang cape");
            break;
        case NPC_VOID_IMP:
            coins(15, 60);
            essence(2, 8);
            questDrop("Void imp horn", quests.qImp == QIMP_HORNS_WANTED, 30, 50);
            if (chance(2)) giveArmourNamed("Voidweave cape");
            if (chance(2)) giveWeapon("Void wand");
            break;
        case NPC_SCORCHWING: scorchwingLoot(); break;
        case NPC_SCORPION:
            coins(20, 70);
            if (chance(12)) dropFood(false);
            if (chance(3)) giveWeapon("Desert Scimitar");
            break;
        case NPC_BANDIT:
            coins(40, 140);
            if (chance(6)) giveWeapon("Desert Scimitar");
            if (chance(15)) arrows("Rune arrows", 5, 20);
            if (chance(8)) armourTier(5);
            if (chance(10)) dropPotion();
            break;
        case NPC_MUMMY:
            coins(80, 220);
            essence(5, 15);
            if (chance(4)) giveWeapon("Khopesh of Anubis");
            if (chance(5)) dropArmour(6, 7);
            if (chance(3)) jewellery();
            break;
        case NPC_PHARAOH: pharaohLoot(); break;
        case NPC_REVENANT:
            coins(250, 600);
            essence(10, 30);
            if (chance(20)) giveMiscNamed("Bloodstone ore");
            if (chance(6)) giveMiscNamed("Bloodstone bar");
            if (chance(6)) armourTier(12);
            // A 3% roll, then a second draw for which weapon.
            if (chance(3)) eitherWeapon("Nightglass katana", "Duskreaver");
            if (chance(2)) giveWeapon("Staff of the Bat Queen");
            if (chance(1)) {
                giveMiscNamed("Mythic Blood ore");
                // Each revenant kill has a 1% chance of the ore, with its own announcement.
                say("A shard of Mythic Blood ore glitters in the revenant's ash!", MYTHIC_BLOOD_GLOW);
            }
            break;
        case NPC_WARG:
            coins(40, 120);
            if (chance(15)) optionalMisc("Raw meat");
            if (chance(10)) giveMiscNamed("Obsidian ore");
            if (chance(4)) dropArmour(10, 11);
            break;
        case NPC_REAVER:
            coins(120, 320);
            if (chance(20)) arrows("Rune arrows", 10, 30);
            if (chance(12)) giveMiscNamed("Bloodstone ore");
            if (chance(8)) armourTier(11);
            if (chance(3)) eitherWeapon("Batwing blade", "Voltfang katana");
            if (chance(10)) dropPotion();
            break;
        case NPC_ARCHON: archonLoot(); break;
        case NPC_WRAITH:
            coins(30, 90);
            essence(2, 8);
            questDrop("Wraith shard", quests.qCold == QCOLD_SHARDS_WANTED, 30, 60);
            if (chance(4)) eitherWeapon("Frostbound staff", "Hollowmoon scythe");
            if (chance(3)) giveArmourNamed("Frostfang cape");
            break;
        case NPC_RIME_WOLF:
            coins(20, 60);
            if (chance(25)) optionalMisc("Raw meat");
            if (chance(8)) giveMiscNamed("Rockcreek ore");
            break;
        case NPC_TROLL:
            coins(100, 260);
            if (chance(20)) giveMiscNamed("Rubidian ore");
            if (chance(8)) dropArmour(10, 11);
            if (chance(3)) giveWeapon("Rimefang katana");
            if (chance(2)) giveWeapon("Tombquake hammer");
            break;
        case NPC_SPIDER:
            coins(20, 70);
            questDrop("Venom sac", quests.qVenom == QVENOM_SACS_WANTED, 30, 60);
            if (chance(3)) giveWeapon("Gravewhisper dagger");
            break;
        case NPC_BROODMOTHER: broodmotherLoot(); break;
        case NPC_JAGUAR:
            coins(50, 150);
            if (chance(20)) optionalMisc("Raw meat");
            if (chance(4)) eitherWeapon("Moonsliver dagger", "Vein sabre");
            break;
        case NPC_VINECALLER:
            coins(60, 180);
            essence(3, 10);
            if (chance(5)) eitherWeapon("Gravemoss staff", "Stormspire staff");
            // Robe tiers 3 and 4 above TIER_ROBE_BASE are pooled together.
            if (chance(6)) dropArmour(TIER_ROBE_BASE + 3, TIER_ROBE_BASE + 4);
            break;
        case NPC_SENTINEL:
            coins(40, 120);
            if (chance(10)) dropArmour(9, 10);
            break;
        default: break;
    }
}

// Types returning nullptr leave no bones, and any type not listed leaves plain "Bones".
static const char* bonesOf(int type) {
    switch (type) {
        case NPC_VEXMORA:
        case NPC_MOTHER_GATOR:
        case NPC_CINDER_HOUND:
        case NPC_PYRRHAX:
        case NPC_MUMMY:
        case NPC_PHARAOH:
        case NPC_REVENANT:
        case NPC_WARG:
        case NPC_TROLL:
        case NPC_BROODMOTHER:
        case NPC_JAGUAR: return "Big bones";
        case NPC_SCORCHWING: return "Dragon bones";
        case NPC_VILLAGER:
        case NPC_LAVA_FIEND:
        case NPC_MAGMA_DEMON:
        case NPC_WISP:
        case NPC_ARCHON:
        case NPC_WRAITH: return nullptr;
        default: return "Bones";
    }
}

// The loot of the western fighters: four draws are made whatever the type, so the order of
// draws stays the same for every kill.
static void westernLoot(int type) {
    // r1 is drawn before the switch, so every kill consumes it even when its type never reads it.
    // For a hunter: 1..30 stake, 31..36 bow, 98..100 maul.
    int r1 = rnd(1, 100);
    switch (type) {
        case NPC_HUNTER:
            if (r1 <= 30) giveWeapon("Hunter's stake");
            else if (r1 <= 36) giveWeapon(rnd(0, 1) == 0 ? "Iron bow" : "Steel bow");
            else if (r1 >= 98) giveWeapon("Tombstone maul");
            if (chance(30)) {
                int n = rnd(5, 20);
                // The arrow draw makes steel one time in three, otherwise iron.
                giveArrows(rnd(0, 2) == 0 ? "Steel arrows" : "Iron arrows", n);
            }
            break;
        case NPC_BAT:
            if (r1 <= 20) giveWeapon("Bone dagger");
            break;
        case NPC_PRIEST:
            if (chance(20)) arrows("Mithril arrows", 8, 20);
            if (chance(3)) giveArmourNamed("Bloodmoon cape");
            if (r1 <= 40) giveWeapon("Blood scythe");
            break;
        case NPC_GUARD:
            if (chance(15)) arrows("Steel arrows", 5, 15);
            // For a guard, r1 of 1..4 gives the bow and 99..100 the other weapon, the two bands
            // never overlapping.
            if (r1 <= 4) giveWeapon("Mithril bow");
            else if (r1 >= 99) giveWeapon("Fangsplitter");
            break;
        default: break;
    }
    // r2 stays in scope and is read again in the fourth switch for the priest's armour.
    int r2 = rnd(1, 100);
    switch (type) {
        case NPC_VILLAGER: coins(1, 8); break;
        case NPC_HUNTER:
            if (r2 <= 18) dropArmour(2, 3);
            coins(10, 40);
            break;
        case NPC_BAT:
            if (r2 <= 10) dropArmour(0, 1);
            // A bat's coins come one time in three, on a draw of their own.
            if (rnd(1, 3) == 1) coins(1, 5);
            break;
        case NPC_PRIEST: coins(25, 90); break;
        case NPC_GUARD:
            if (r2 <= 15) armourTier(2);
            coins(15, 50);
            break;
        default: break;
    }
    int r3 = rnd(1, 100);
    switch (type) {
        case NPC_HUNTER:
        case NPC_GUARD:
            // For hunters and guards, r3 of 1..12 drops a potion and 13..30 food, so at most one
            // of the two.
            if (r3 <= 12) dropPotion();
            else if (r3 <= 30) dropFood(false);
            break;
        case NPC_BAT:
            if (r3 <= 15) dropFood(true);
            break;
        case NPC_PRIEST:
            if (r3 <= 20) dropPotion();
            break;
        default: break;
    }
    // r4 is drawn for every type, like r1..r3, keeping the draw count fixed at four before any
    // chance lines.
    int r4 = rnd(1, 100);
    switch (type) {
        case NPC_HUNTER:
            if (r4 <= 3) jewellery();
            break;
        case NPC_PRIEST:
            if (r4 <= 8) jewellery();
            // The priest's armour reuses r2 (25 in 100), then draws tier 5 three times in ten and
            // tier 4 otherwise.
            if (r2 <= 25) armourTier(rnd(1, 10) > 7 ? 5 : 4);
            break;
        case NPC_GUARD:
            if (r4 <= 6) jewellery();
            break;
        default: break;
    }
}

// The bosses that wait 300 ticks to come back: the type table's bosses less Vexmora. Her boss
// flag (the wards only halve her blows) says nothing of dying: she never comes here, since
// hurtNpc knits her back together or Duskfang banishes her for good.
static bool slowRespawn(int type) {
    // The listed bosses return as true, and every other type as false.
    switch (type) {
        case NPC_PYRRHAX:
        case NPC_SCORCHWING:
        case NPC_PHARAOH:
        case NPC_ARCHON:
        case NPC_BROODMOTHER: return true;
        default: return false;
    }
}

// The order matters for scripted draws: the death state is cleared, then the volcanic table,
// bones, events, blood, and then the western table, each consuming draws in turn.
void killNpc(NPC& n, int index) {
    n.alive = false;
    n.aggressive = false;
    n.stunT = 0;
    n.dotT = 0;
    // This sets 300 ticks for the slow bosses, 60 for a magma demon and 30 for everything else.
    n.respawnT = slowRespawn(n.type) ? 300 : n.type == NPC_MAGMA_DEMON ? 60 : 30;
    if (P.target == index) {
        P.target = -1;
        P.action = ACTION_IDLE;
    }
    dropVolcanic(n);
    // Bones are skipped outright when the bag is full, and this test makes no draw.
    if (!bagFull())
        if (const char* bones = bonesOf(n.type)) giveMiscNamed(bones);
    if (n.type == NPC_GOBLIN) quests.tutGoblins++;
    // The kill hook is optional and receives only the type.
    if (worldEvents.killed) worldEvents.killed(n.type);
    // Blood is capped at 100: at 95 a kill brings it to 100, not 103.
    P.blood = std::min(P.blood + 8, 100);
    say("You drain the " + n.name + " dry. (+8 blood)", BLOOD_RED);
    sfx("kill", 0.08f);
    westernLoot(n.type);
    // Bat kills stop counting once BATS_TO_SQUASH is reached, and only while the quest is in its
    // squashing state.
    if (n.type == NPC_BAT && quests.qIgor == QIGOR_SQUASHING_BATS && quests.batKills < BATS_TO_SQUASH) {
        quests.batKills++;
        say(TextFormat("Bats squashed for Igor: %d/%d", quests.batKills, BATS_TO_SQUASH), BLUE_TEXT);
    }
    // The priestSlain flag makes the message and the flag set happen only once.
    if (n.type == NPC_PRIEST && quests.qMort == QMORT_PRIEST_WANTED && !quests.priestSlain) {
        quests.priestSlain = true;
        say("Mortimer will be pleased. Go tell him.", BLUE_TEXT);
    }
}

// The region is every column from 168 up, rows 1 through 19 inclusive.
static bool inBloodwastes(int x, int z) { return x >= 168 && z >= 1 && z <= 19; }

void playerDie() {
    say("You crumble to ash... and reform in your coffin.", {140, 0, 0, 255});
    sfx("death", 0.0f);
    // With an empty inventory, the keep step is skipped entirely.
    if (inBloodwastes(P.tileX, P.tileZ) && !inv.empty()) {
        // The return value is the number of items lost. When 3 or fewer are held it is 0, and no
        // message is shown.
        int lost = keepMostValuable(3);
        if (lost > 0)
            say(TextFormat("The Bloodwastes claim %d of your items. You kept your 3 most valuable.", lost),
                BLOODWASTES_TEXT);
    }
    incantsOff();
    // Respawn restores full hitpoints at the castle, resets blood to 25 and the combat timer to 0,
    // and calms every character.
    placePlayer(CASTLE_X, CASTLE_Z);
    P.hp = lvl(SKILL_HITPOINTS);
    P.blood = 25;
    P.combatT = 0;
    for (NPC& c : npcs) c.aggressive = false;
}
