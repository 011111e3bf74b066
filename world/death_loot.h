// death_loot.h -- what happens when a character or the player dies: the corpse and its
// respawn timer, blood, bones, the loot of each character type and the kill counters of the
// quests; the player's return to the coffin.
#pragma once

struct NPC;

// Settles the death of the character at this index, whose hitpoints have just reached 0.
void killNpc(NPC& npc, int index);

// The type-specific loot of character types 6 to 36.
void dropVolcanic(const NPC& npc);

// One armour piece chosen uniformly among those whose tier lies in lo..hi; nothing when none does.
void dropArmour(int lo, int hi);

// One food item chosen uniformly; with anyUnpriced also the non-food items of value 0.
void dropFood(bool anyUnpriced);

// One potion chosen uniformly, with 4 doses.
void dropPotion();

// The player crumbles and reforms in the coffin.
void playerDie();
