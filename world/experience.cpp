// experience.cpp -- the experience curve, level lookups, giveXp and the combat level.
#include "world/experience.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "audio/sounds.h"
#include "core/chat.h"

const char* const skName[SKILL_COUNT] = {
    "Attack",     "Strength", "Defence", "Hitpoints", "Bloodlust", "Bloodbending", "Bloodharvest", "Lumberjacking",
    "Firemaking", "Fishing",  "Cooking", "Ranged",    "Mining",    "Smithing",     "Incantations",
};

const bool skMembers[SKILL_COUNT] = {false, false, false, false, false, false, true, false,
                                     false, false, false, false, false, false, false};

int skXp[SKILL_COUNT] = {};
int boost[16] = {};
int xpTable[104] = {};
std::vector<XpDrop> xpDrops;

void buildXp() {
    // The running sum adds trunc(l + 300 * 2^(l/7)) per level, and each entry is a quarter of it:
    // l=1 adds 332, giving xpTable[2]=83; l=2 adds 367, giving xpTable[3]=174. Entries 0 and
    // 101..103 are never written.
    xpTable[1] = 0;
    double sum = 0.0;
    for (int l = 1; l <= 99; l++) {
        sum += std::trunc(l + 300.0 * std::pow(2.0, l / 7.0));
        xpTable[l + 1] = (int)(sum * 0.25);
    }
}

int lvlOf(int xp) {
    // Returns the first level whose next threshold is still above xp, e.g. 100 xp fails 83 and
    // passes 174, giving level 2; a negative count gives 1, and anything from xpTable[99] up gives
    // 99.
    for (int l = 1; l <= 98; l++)
        if (xp < xpTable[l + 1]) return l;
    return MAX_LEVEL;
}

int lvl(int skill) { return lvlOf(skXp[skill]); }

int eff(int skill) { return lvl(skill) + boost[skill]; }

// With every fighting skill at 1 and Hitpoints at 10, base is 2.75 and melee 0.65 beats magic and
// ranged (0.4875 each), so the result is floor(3.4) = 3.
int combatLevel() {
    double melee = 0.325 * (lvl(SKILL_ATTACK) + lvl(SKILL_STRENGTH));
    double magic = lvl(SKILL_BLOODBENDING) * 1.5 * 0.325;
    double ranged = lvl(SKILL_RANGED) * 1.5 * 0.325;
    double base = 0.25 * (lvl(SKILL_DEFENCE) + lvl(SKILL_HITPOINTS));
    return (int)std::floor(base + std::max(ranged, std::max(magic, melee)));
}

void giveXp(int skill, int amount) {
    if (amount <= 0) return;
    int before = lvl(skill);
    // A count past the 32-bit range would wrap to a negative number and drop the skill to
    // level 1, so it stops at the top instead.
    skXp[skill] = (int)std::min<long long>((long long)skXp[skill] + amount, INT_MAX);
    // The drop text shows the amount asked for, even when the count was capped.
    xpDrops.push_back({std::string(skName[skill]) + " +" + std::to_string(amount), 1.6f});
    int after = lvl(skill);
    if (after > before) {
        sfx("levelup", 0.0f);
        say(TextFormat("Your %s level is now %d. The blood sings!", skName[skill], after), {140, 0, 0, 255});
    }
}

void resetExperience() {
    buildXp();
    std::fill(std::begin(skXp), std::end(skXp), 0);
    // Hitpoints begins exactly at the threshold of level 10, so lvl gives 10 and the first
    // Hitpoints experience counts toward level 11.
    skXp[SKILL_HITPOINTS] = xpTable[10];
    std::fill(std::begin(boost), std::end(boost), 0);
    xpDrops.clear();
}
