// metals.h -- the seven smithing metals, the specials of particular metal weapons, and the
// gear generated from them: one ore, one bar and one weapon per forge kind for every metal.
//
// forgeAll runs once at start-up after the three content files are read. For metal m, with M
// misc items and F weapons before it and K forge kinds, the ore is miscs[M + 2m], the bar
// miscs[M + 2m + 1] and the weapon of kind k is weapons[F + m*K + k].
#pragma once

#include <string>

#include "content/items.h"

extern const MetalDef METALS[METAL_COUNT];

// Mythic Blood's glow: the sparks of its ore rock, the shard a revenant leaves, the pulse of its
// armour.
constexpr Color MYTHIC_BLOOD_GLOW = {255, 40, 70, 255};

constexpr int METAL_SPEC_COUNT = 13;
extern const MetalSpec METAL_SPECS[METAL_SPEC_COUNT];

// A forged stat from a kind's percentage of the metal's multiplier: at least 1, and within the
// content bound like the percentages it comes from.
int metalStat(int pct, int mult);

// Appends every metal's ore, bar and forged weapons.
void forgeAll();

// The metal whose ore (bar) is miscs[id], or -1.
int metalOfOre(int id);
int metalOfBar(int id);

// The armour named after metal m and a piece ("Rubidian" + " " + "platebody"), or -1.
int metalArmour(int m, const std::string& piece);

// The forged weapon of metal m and forge kind k, or -1.
int metalWeapon(int m, int k);
