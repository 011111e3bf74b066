// kits.h -- the Quick Setup kits: Warrior, Ranger, Mage and Hybrid. One click banks everything
// the player wears, wields and carries, then equips the best gear his base levels allow and
// fills the bag with food, potions and, for the spell kits, blood essence.
//
// The kits name their gear by definition name; a name the content files lack is left out
// silently. Levels are always base levels (lvl), never boosted ones.
#pragma once

#include <string>

#include "raylib.h"

constexpr int PRESET_COUNT = 4;
enum PresetKit : int { PRESET_WARRIOR = 0, PRESET_RANGER = 1, PRESET_MAGE = 2, PRESET_HYBRID = 3 };
extern const char* const PRESET_NAMES[PRESET_COUNT];
extern const Color PRESET_COLS[PRESET_COUNT];

constexpr int KIT_MAX_TIER = 7;  // the kits never hand out metal tiers above this

// Choosing gear by level.
int bestArmourTier(int defence);  // highest metal tier 0..7 wearable at this Defence, else 0
std::string tierName(int tier);   // first word of the tier's body piece, "?" when none
std::string meleeWeaponFor(int attack);
std::string staffFor(int bloodbending);
int bestBow(int ranged);            // weapons index, -1 when no bow can be wielded
int bestRobeSet(int bloodbending);  // the robe-set tier (200 + set), -1 when none
int bestTome(int bloodbending);     // armours index, -1 when none

// Putting gear on directly: no level check, no message; the slot's old item is replaced.
void kitWear(int row);
void kitWearNamed(const std::string& name);
void kitWearTier(int tier, int slot);
void kitWield(const std::string& name);
void kitFood(int n);                // up to n of the best food with no blood cost
void kitArrowsFor(int bow, int n);  // n of the best arrows that bow fires

// The spell a spell kit sets to autocast: of the spells ready now (no summons, no teleports),
// the one with the highest maximum hit, the first among equals; -1 when none is ready.
int kitAutocast();

// The card of kit i in a side panel whose left edge is x.
Rectangle presetRect(int x, int i);

// Applies kit i (0..3), or refuses in combat.
void applyPreset(int i);

// The card's one-line summary of what kit i would give now.
std::string presetSummary(int i);
