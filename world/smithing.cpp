// smithing.cpp -- mining, smelting and smithing, one step per tick each.
#include "world/smithing.h"

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "content/metals.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/offerings.h"
#include "world/open_windows.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/player_moves.h"
#include "world/quest_progress.h"

// Each row gives the piece's name, the bars it uses and the offset added to the metal's smithing
// level; the row index is the piece's column in the smithing grid. For example, a platebody of a
// metal with smithing level 20 needs level 27 and 3 bars.
const SmithPiece SMITH_ARMOUR[SMITH_ARMOUR_COUNT] = {
    {"full helm", 1, 0},  {"boots", 1, 1},     {"gauntlets", 1, 2},
    {"kiteshield", 2, 4}, {"platelegs", 2, 5}, {"platebody", 3, 7},
};

// Starts from the wielded weapon's mine value, then raises it to the best mine value of any weapon
// entry in the bag. Non-weapon items are ignored, so the result stays 0 when nothing held or
// carried can mine.
int bestPickaxe() {
    int best = 0;
    if (const Weapon* w = held()) best = w->mine;
    for (const Item& it : inv)
        if (it.kind == ITEM_WEAPON) best = std::max(best, weapons[it.id].mine);
    return best;
}

void mineTick() {
    // The flag is cleared first so that every early return stops the frame-rate pickaxe strokes.
    // It is set again only once every refusal has passed.
    playerLooks.mining = false;
    if (P.action != ACTION_MINE || !atActionCell()) return;
    faceCell(P.actionX, P.actionZ);
    int c = cellIdx(P.actionX, P.actionZ);
    // A cell that no longer holds an ore rock ends the action without a message.
    if (objT[c] != OBJ_ORE_ROCK) {
        endAction();
        return;
    }
    int pick = bestPickaxe();
    // Clamping keeps an out-of-range ore kind inside the metal table, as metal 0 or the last
    // metal.
    int m = std::clamp(oreKind[c], 0, METAL_COUNT - 1);
    const MetalDef& metal = METALS[m];
    int level = lvl(SKILL_MINING);
    const char* refusal = nullptr;
    // The checks run in this order and only the first failure is said. Any failure ends the
    // action.
    if (pick == 0)
        refusal =
            "You need a pickaxe to mine this rock. Foreman Brakk at the quarry hands them out; shops in the "
            "east sell them.";
    else if (level < metal.mineLevel)
        refusal = TextFormat("You need a Mining level of %d to mine %s.", metal.mineLevel, metal.name);
    else if (depleteT[c] > 0) refusal = "There's no ore left in this rock. It'll grow back.";
    else if (bagFull()) refusal = "Your inventory is too full to hold any more ore.";
    if (refusal) {
        say(refusal, BLACK_TEXT);
        endAction();
        return;
    }
    playerLooks.mining = true;
    // The counter rises every tick that reaches here, so a mining attempt happens only on every
    // third such tick.
    if (++P.skillTicks % 3 != 0) return;
    // For example, pickaxe 2, Mining 15 and a rock needing 10 give 14 + 30 - 20 + 28 = 52. The
    // attempt fails when the 1 to 100 roll is above that. The chance is kept between 12 and 90.
    int chance = std::clamp(7 * pick + 2 * level - 2 * metal.mineLevel + 28, 12, 90);
    if (rnd(1, 100) > chance) return;
    // The ore item is added only when the metal has one, but the experience and the message are
    // given either way.
    if (oreItem[m] >= 0) putInBag({ITEM_MISC, oreItem[m], 0});
    giveXp(SKILL_MINING, metal.mineXp);
    say(TextFormat("You mine some %s ore.", metal.name), MINING_TEXT);
    // Metal 6 adds a message, a camera shake and a sound, then ends and depletes like the others.
    if (m == 6) {
        say("The ore THROBS in your hand like a heartbeat. Mythic Blood!", {230, 20, 50, 255});
        setCameraShake(0.25f);
        sfx("spec", 0.05f);
    } else if (m == 0 && rnd(0, 1) == 1) {
        return;  // Oxidite rocks often hold more than one ore
    }
    endAction();
    // The rock stays empty for the metal's regrow ticks. While it is empty, depleteT refuses the
    // next mining attempt.
    depleteT[c] = metal.regrowTicks;
}

// Scans the bag in order and returns the first ore slot that the Smithing level and the held
// essence allow. Ores skipped along the way record why, so the message prefers a too-low level
// over missing essence.
int smeltableSlot(bool tell) {
    bool tooLow = false, needsEssence = false;
    for (int i = 0; i < (int)inv.size(); i++) {
        if (inv[i].kind != ITEM_MISC) continue;
        int j = metalOfOre(inv[i].id);
        if (j < 0) continue;
        if (lvl(SKILL_SMITHING) < METALS[j].smithLevel) tooLow = true;
        else if (stackHeld(ITEM_ESSENCE, 0) >= METALS[j].essence) return i;
        else needsEssence = true;
    }
    if (!tell) return -1;
    if (tooLow) say("Your Smithing level is too low to smelt the ore you're carrying.", BLACK_TEXT);
    else if (needsEssence)
        say("That ore needs blood essence to smelt. The vampire metals drink as they melt.", BLACK_TEXT);
    else say("You have no ore to smelt.", BLACK_TEXT);
    return -1;
}

void smeltTick() {
    if (P.action != ACTION_SMELT || !atActionCell()) return;
    faceCell(P.actionX, P.actionZ);
    // Smelting happens every third tick. The first attempt of an action has skillTicks 3, so only
    // that attempt explains why nothing can be smelted. Later attempts report that the ore is used
    // up.
    if (++P.skillTicks % 3 != 0) return;
    int s = smeltableSlot(P.skillTicks == 3);
    if (s < 0) {
        if (P.skillTicks > 3) say("You've smelted all the ore you can.", BLACK_TEXT);
        endAction();
        return;
    }
    // m is never negative here, because smeltableSlot only returns slots whose ore maps to a
    // metal.
    int m = metalOfOre(inv[s].id);
    const MetalDef& metal = METALS[m];
    // The ore becomes the bar before the essence is paid: paying may empty the essence stack and
    // remove its entry, which moves the later slots down.
    replaceInBag(s, {ITEM_MISC, barItem[m], 0});
    if (metal.essence > 0) spendStack(ITEM_ESSENCE, metal.essence, 0);
    giveXp(SKILL_SMITHING, metal.smeltXp);
    say(TextFormat("You smelt a %s bar.", metal.name), BROWN_TEXT);
    startSwing(SWING_BLOW);
    sfx("smelt", 0.1f);
    // Odd particles are furnace orange and even ones take the metal's accent colour.
    for (int i = 0; i < 10; i++) {
        float vx = rnd(-60, 60) / 100.0f;
        float vy = rnd(150, 260) / 100.0f;
        float vz = rnd(-60, 60) / 100.0f;
        parts.push_back({{P.actionX + 0.5f, 0.6f, P.actionZ + 0.5f},
                         {vx, vy, vz},
                         0.6f,
                         i % 2 == 1 ? Color{255, 160, 40, 255} : metal.accent});
    }
}

int smithCols() { return 6 + (int)forgeKinds.size(); }

// Returns an item of kind ITEM_NONE in several cases: a metal outside the table, a negative
// column, an armour piece the metal lacks, a forge kind past the list, or no weapon of that metal
// and kind. The level is the offset plus the metal's level, capped at 99.
SmithJob smithJob(int metal, int column) {
    SmithJob j;
    j.item = {ITEM_NONE, 0, 0};
    if (metal < 0 || metal >= METAL_COUNT || column < 0) return j;
    const MetalDef& md = METALS[metal];
    if (column < SMITH_ARMOUR_COUNT) {
        int a = metalArmour(metal, SMITH_ARMOUR[column].piece);
        if (a < 0) return j;
        j.item = {ITEM_ARMOUR, a, 0};
        j.bars = SMITH_ARMOUR[column].bars;
        j.level = std::min(SMITH_ARMOUR[column].lvlOff + md.smithLevel, 99);
        j.name = armours[a].name;
        return j;
    }
    // Columns past the armour map to forge kinds, so column 8 is forge kind 2. The first weapon in
    // list order with that metal and kind is chosen.
    int k = column - SMITH_ARMOUR_COUNT;
    if (k >= (int)forgeKinds.size()) return j;
    for (int w = 0; w < (int)weapons.size(); w++) {
        if (weapons[w].metal != metal || weapons[w].forgeKind != k) continue;
        j.item = {ITEM_WEAPON, w, 0};
        j.bars = forgeKinds[k].bars;
        j.level = std::min(forgeKinds[k].lvlOff + md.smithLevel, 99);
        j.name = weapons[w].name;
        return j;
    }
    return j;
}

// The name of the metal's bar, empty when the content files lack it.
static std::string barName(int metal) { return barItem[metal] >= 0 ? miscs[barItem[metal]].name : std::string(); }

int smithBarsHeld(int metal) {
    std::string name = barName(metal);
    return name.empty() ? 0 : countMisc(name);
}

bool smithLevelReached(const SmithJob& job) { return lvl(SKILL_SMITHING) >= job.level; }

bool smithBarsEnough(int metal, const SmithJob& job) { return smithBarsHeld(metal) >= job.bars; }

bool smithMakeable(int metal, const SmithJob& job) { return smithLevelReached(job) && smithBarsEnough(metal, job); }

bool startSmith(int metal, int column, int quantity) {
    SmithJob j = smithJob(metal, column);
    if (j.item.kind == ITEM_NONE) return false;
    if (!smithMakeable(metal, j)) {
        // The level message takes precedence; the bars message is shown only when the level is
        // met.
        if (!smithLevelReached(j))
            say(TextFormat("You need a Smithing level of %d to make a %s.", j.level, j.name.c_str()), BLACK_TEXT);
        else
            say(TextFormat("You need %d %s bar%s to make a %s.", j.bars, METALS[metal].name, j.bars == 1 ? "" : "s",
                           j.name.c_str()),
                BLACK_TEXT);
        return false;
    }
    P.smithMetal = metal;
    P.smithCol = column;
    P.smithLeft = quantity;
    // skillTicks restarts at 0 so that smithTick's every-second and every-fourth tick counting
    // begins with this job. Dropping the target leaves combat.
    P.skillTicks = 0;
    P.target = -1;
    P.action = ACTION_SMITH;
    windows.smith = false;
    return true;
}

void smithTick() {
    if (P.action != ACTION_SMITH) return;
    // The anvil must stay next to the player on every tick, or the job ends.
    if (!nextTo(OBJ_ANVIL)) {
        endAction();
        return;
    }
    // A hammer blow is shown every second tick, and a piece is made every fourth tick, so each
    // piece takes two blows.
    if (++P.skillTicks % 2 != 0) return;
    startSwing(SWING_BLOW);
    sfx("smith", 0.06f);
    if (P.skillTicks % 4 != 0) return;
    SmithJob j = smithJob(P.smithMetal, P.smithCol);
    // The bars are checked again before each piece. "You run out of bars." is said only after at
    // least one piece has been made.
    if (j.item.kind == ITEM_NONE || !smithBarsEnough(P.smithMetal, j)) {
        if (P.skillTicks > 4) say("You run out of bars.", BLACK_TEXT);
        endAction();
        return;
    }
    takeMisc(barName(P.smithMetal), j.bars);
    putInBag(j.item);
    const MetalDef& metal = METALS[P.smithMetal];
    // The experience scales with the bars used. For example, a metal giving 12 per bar and a 3-bar
    // platebody give 36.
    giveXp(SKILL_SMITHING, metal.smithXp * j.bars);
    say("You hammer the metal into a " + j.name + ".", BROWN_TEXT);
    // Sparks rise from every anvil around the player.
    aroundPlayerObjects(OBJ_ANVIL, [&](int x, int z) {
        for (int k = 0; k < 12; k++) {
            float vx = rnd(-150, 150) / 100.0f;
            float vy = rnd(100, 250) / 100.0f;
            float vz = rnd(-150, 150) / 100.0f;
            parts.push_back({{x + 0.5f, 0.75f, z + 0.5f},
                             {vx, vy, vz},
                             0.4f,
                             k % 3 == 0 ? metal.accent : Color{255, 220, 120, 255}});
        }
    });
    if (--P.smithLeft <= 0) endAction();
}
