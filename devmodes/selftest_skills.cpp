// selftest_skills.cpp -- the self-test's checks of the gathering and production skills, run the
// way play runs them: the player is put beside a bush, tree, fire place, fishing spot, range,
// rock, furnace, anvil or altar, the action is set up as the option menu sets it, and real game
// ticks do the work. The checks count what the bag, the experience and the map show.
#include "devmodes/selftest_skills.h"

#include <vector>

#include "content/possessions.h"
#include "devmodes/selftest_harness.h"
#include "dialogue/quests.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/offerings.h"
#include "world/pathfind.h"
#include "world/player.h"
#include "world/smithing.h"
#include "world/tick.h"
#include "world/use_item.h"

namespace {

// The action set up as the option menu sets it: state, object cell, a fresh tick counter.
void startAction(int action, int x, int z) {
    P.action = action;
    P.actionX = x;
    P.actionZ = z;
    P.skillTicks = 0;
}

// The first bag slot holding the misc item of that name, -1 when none does.
int miscSlot(const char* name) {
    // When the name is unknown, id is -1 and the test fails for every slot, so the answer is -1.
    int id = findMisc(name);
    for (int i = 0; i < (int)inv.size(); i++)
        if (id >= 0 && inv[i].kind == ITEM_MISC && inv[i].id == id) return i;
    return -1;
}

}  // namespace

void stHarvest() {
    quietLoot = true;
    int bx = -1, bz = -1;
    // Columns first, stopping at the first bloodthorn bush; bx stays -1 when the map has none, and
    // then there is no path, no ticks and a failed report.
    for (int x = 0; x < MAP_W && bx < 0; x++)
        for (int z = 0; z < MAP_H && bx < 0; z++)
            if (objT[cellIdx(x, z)] == OBJ_BLOODTHORN_BUSH) {
                bx = x;
                bz = z;
            }
    std::vector<Cell> path = bx >= 0 ? stPathFromCastle(bx, bz) : std::vector<Cell>{};
    // Tick 250 is the hour stWorldRules reads as night outdoors.
    dayTick = 250;
    P.pos.y = 0.0f;
    P.action = ACTION_HARVEST;
    // With no path the player keeps the current tile while the action still points at the bush.
    if (!path.empty()) {
        P.tileX = path.back().x;
        P.tileZ = path.back().z;
    }
    P.skillTicks = 0;
    P.actionX = bx;
    P.actionZ = bz;
    // The position is put at the tile's centre to agree with the tile just set.
    P.pos = {P.tileX + 0.5f, 0.0f, P.tileZ + 0.5f};
    if (bx >= 0) stTicksOneTo(ACTION_HARVEST, 60);
    int essence = stackHeld(ITEM_ESSENCE, 0);
    stReport(bx >= 0 && essence >= 1 && skXp[SKILL_BLOODHARVEST] > 0,
             stFmt("harvesting works: %d essence, %d Bloodharvest XP", essence, skXp[SKILL_BLOODHARVEST]));
}

void stChop() {
    int tx = -1, tz = -1;
    std::vector<Cell> path;
    // Only the box x 22..39, z 2..29 is searched, and a tree counts only if a path from the castle
    // reaches it; that path then places the player.
    for (int x = 22; x <= 39 && tx < 0; x++)
        for (int z = 2; z <= 29 && tx < 0; z++) {
            if (objT[cellIdx(x, z)] != OBJ_TREE) continue;
            path = stPathFromCastle(x, z);
            if (!path.empty()) {
                tx = x;
                tz = z;
            }
        }
    bool stump = false;
    size_t bag = inv.size();
    if (tx >= 0) {
        P.tileX = path.back().x;
        P.tileZ = path.back().z;
        giveWeapon("Bronze axe");
        // The bag size is read after the axe is given, so any growth below is the logs alone.
        bag = inv.size();
        startAction(ACTION_CHOP, tx, tz);
        stTicksOneTo(ACTION_CHOP, 80);
        // A depletion timer above 0 on the tree's cell is the stump.
        stump = depleteT[cellIdx(tx, tz)] > 0;
    }
    stReport(tx >= 0 && inv.size() > bag && skXp[SKILL_LUMBERJACKING] > 0 && stump,
             stFmt("chopping a tree gives logs + XP and leaves a stump (%d XP)", skXp[SKILL_LUMBERJACKING]));
}

void stFire() {
    stEmptyBag();
    // Logs go in first, so slot 0 is the logs and useItem(0) lights them with the tinderbox in the
    // bag.
    giveMiscNamed("Logs");
    giveMiscNamed("Tinderbox");
    P.tileX = 30;
    P.tileZ = 9;
    // Clearing the path keeps a leftover walk from moving the player before the fire starts.
    P.path.clear();
    skXp[SKILL_FIREMAKING] = 0;
    useItem(0);
    stTicksWhile(ACTION_FIREMAKE, 40);
    int c = cellIdx(30, 9);
    stReport(objT[c] == OBJ_FIRE && skXp[SKILL_FIREMAKING] > 0 && !(P.tileX == 30 && P.tileZ == 9),
             stFmt("lighting logs makes a fire and you step off it (%d Firemaking XP)", skXp[SKILL_FIREMAKING]));
    // 70 more ticks must be enough for this fire to burn out; the tile must then be empty and
    // unblocked.
    stTicks(70);
    stReport(objT[c] == OBJ_NONE && !blocked[c], "the fire burns out and frees the tile");
}

void stFishAndCook() {
    stEmptyBag();
    giveMiscNamed("Small net");
    std::vector<Cell> path = stPathFromCastle(102, 48);
    if (!path.empty()) {
        P.tileX = path.back().x;
        P.tileZ = path.back().z;
    }
    skXp[SKILL_FISHING] = 0;
    startAction(ACTION_FISH, 102, 48);
    // Stops after 120 ticks or once the bag holds more than 3 items, the net included.
    for (int i = 0; i < 120 && inv.size() <= 3; i++) gameTick();
    selfTest.catchCount = countMisc("Raw shrimp");
    stReport(selfTest.catchCount >= 1 && skXp[SKILL_FISHING] > 0,
             stFmt("netting shrimp works (%d caught, %d Fishing XP)", selfTest.catchCount, skXp[SKILL_FISHING]));

    // Fishing is stopped before the move to 6,8, the castle range.
    P.action = ACTION_IDLE;
    P.tileX = 6;
    P.tileZ = 8;
    skXp[SKILL_COOKING] = 0;
    int raw = miscSlot("Raw shrimp");
    // Using the first raw shrimp starts cook-all; every shrimp caught must end as cooked or burnt.
    if (raw >= 0) useItem(raw);
    stTicksWhile(ACTION_COOK, 40);
    int done = countMisc("Shrimp") + countMisc("Burnt fish");
    stReport(countMisc("Raw shrimp") == 0 && done == selfTest.catchCount,
             stFmt("cook-all on the castle range: %d cooked/burnt, %d Cooking XP", done, skXp[SKILL_COOKING]));
}

void stMetalSkills() {
    stEmptyBag();
    setGear(SLOT_WEAPON, {});
    P.combatT = 0;
    dayTick = 250;
    // Mining, Smithing and Incantations start at 0: the level checks below and the bury check in
    // stBones count on it.
    skXp[SKILL_MINING] = skXp[SKILL_SMITHING] = skXp[SKILL_INCANTATIONS] = 0;
    giveWeapon("Oxidite pickaxe");
    stWalkNear(5, 27);
    startAction(ACTION_MINE, 5, 27);
    // When the rock is used up the action stops; the loop clears its depletion and restarts
    // mining, so four ore can come from one rock within 200 ticks.
    for (int i = 0; i < 200 && countMisc("Oxidite ore") < 4; i++) {
        gameTick();
        if (P.action != ACTION_MINE) {
            depleteT[cellIdx(5, 27)] = 0;
            P.action = ACTION_MINE;
            P.skillTicks = 0;
        }
    }
    selfTest.oreCount = countMisc("Oxidite ore");
    stReport(selfTest.oreCount >= 4 && skXp[SKILL_MINING] > 0,
             stFmt("mining Oxidite works: %d ore, %d Mining XP", selfTest.oreCount, skXp[SKILL_MINING]));

    // Depletion is cleared so that a refusal can only come from the Mining level.
    depleteT[cellIdx(16, 24)] = 0;
    stWalkNear(16, 24);
    startAction(ACTION_MINE, 16, 24);
    stTicks(10);
    stReport(countMisc("Rockcreek ore") == 0 && P.action == ACTION_IDLE,
             "Rockcreek needs Mining 30: a level-1 miner is turned away");

    stWalkNear(5, 24);
    startAction(ACTION_SMELT, 5, 24);
    stTicksOneTo(ACTION_SMELT, 40);
    selfTest.barCount = countMisc("Oxidite bar");
    // Smelting must turn each ore into one bar.
    stReport(selfTest.barCount == selfTest.oreCount && countMisc("Oxidite ore") == 0 && skXp[SKILL_SMITHING] > 0,
             stFmt("the furnace smelts every ore into bars (%d bars, %d Smithing XP)", selfTest.barCount,
                   skXp[SKILL_SMITHING]));

    stWalkNear(8, 25);
    // startSmith reports whether the job started; the helm must cost exactly one bar.
    bool started = startSmith(0, 0, 1);
    stTicksWhile(ACTION_SMITH, 12);
    stReport(started && hasArmourNamed("Oxidite full helm") && countMisc("Oxidite bar") == selfTest.barCount - 1,
             "smithing an Oxidite full helm at the anvil takes a bar and makes the helm");

    stReport(!startSmith(5, 7, 1), "you can't smith Bloodstone at Smithing 1");
}

void stBones() {
    giveMiscNamed("Bones");
    if (!inv.empty()) useItem(0);
    // Incantations was zeroed in stMetalSkills, so after burying one bones it must read 5.
    int buried = skXp[SKILL_INCANTATIONS];
    stWalkNear(197, 29);
    for (int i = 0; i < 3; i++) giveMiscNamed("Big bones");
    // The bat quest is put at its offering stage with nothing offered, so batOffered counts the
    // three big bones.
    quests.qBat = QBAT_OFFERING;
    quests.batOffered = 0;
    if (!inv.empty()) useItem(0);
    stCalmCreatures(12);  // a wolf wandering down from the peaks would break off the offering
    stTicksWhile(ACTION_OFFER, 12);
    // 140 in all minus the 5 from burying leaves 135, which is 45 per big bone.
    stReport(buried == 5 && skXp[SKILL_INCANTATIONS] == 140 && countMisc("Big bones") == 0 && quests.batOffered == 3,
             stFmt("bones: bury = 5 XP, offering 3 big bones at an altar = %d XP (3x)", skXp[SKILL_INCANTATIONS] - 5));

    quests.qBat = QBAT_NOT_STARTED;
    quests.batOffered = 0;
    // Level-70 experience with 0 points: praying must fill the pool to 70.
    skXp[SKILL_INCANTATIONS] = xpTable[70];
    incPts = 0.0f;
    prayAtAltar();
    stReport((int)incPts == 70, "praying at an altar refills incantation points");
}
