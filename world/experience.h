// experience.h -- the fifteen skills: experience counts, the shared experience curve, levels,
// potion boosts, experience drops and the combat level.
//
// A skill's level is never stored: it is looked up from the skill's count in xpTable on every
// use. giveXp is the only way experience is added during play.
#pragma once

#include <string>
#include <vector>

// The skills: positions in skXp, boost and skName.
enum SkillId : int {
    SKILL_ATTACK = 0,
    SKILL_STRENGTH = 1,
    SKILL_DEFENCE = 2,
    SKILL_HITPOINTS = 3,
    SKILL_BLOODLUST = 4,
    SKILL_BLOODBENDING = 5,
    SKILL_BLOODHARVEST = 6,
    SKILL_LUMBERJACKING = 7,
    SKILL_FIREMAKING = 8,
    SKILL_FISHING = 9,
    SKILL_COOKING = 10,
    SKILL_RANGED = 11,
    SKILL_MINING = 12,
    SKILL_SMITHING = 13,
    SKILL_INCANTATIONS = 14,
};
constexpr int SKILL_COUNT = 15;
constexpr int MAX_LEVEL = 99;

extern const char* const skName[SKILL_COUNT];  // display names in skill order
extern const bool skMembers[SKILL_COUNT];      // skills shown with a star (Bloodharvest)

extern int skXp[SKILL_COUNT];  // experience per skill
extern int boost[16];          // temporary extra levels from potions; the first 15 are used
extern int xpTable[104];       // entry L (1..100): the experience at which level L begins

// One floating "+experience" text for the interface, which ages and erases it.
struct XpDrop {
    std::string text;  // e.g. "Attack +25"
    float life = 1.6f;
};
extern std::vector<XpDrop> xpDrops;  // in order of creation

// Fills xpTable; idempotent.
void buildXp();

// The level (1..99) of an experience count.
int lvlOf(int xp);
// The base level of a skill.
int lvl(int skill);
// The base level plus the skill's boost; may pass 99.
int eff(int skill);
// The combat level from the base levels of the fighting skills, boosts ignored.
int combatLevel();

// Adds experience to a skill (amounts of 0 or less do nothing), queues an experience drop and
// announces a level gain. Counts stop at the largest 32-bit value instead of wrapping.
void giveXp(int skill, int amount);

// Back to the start of a game: the table built, every count 0 except Hitpoints at level 10, no
// boosts, no drops.
void resetExperience();
