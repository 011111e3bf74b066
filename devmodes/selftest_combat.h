// selftest_combat.h -- the self-test's checks of combat: spells and specials, travel, wards and
// death; each group a run of consecutive check numbers.
#pragma once

void stSpellsAndSpecials();  // 51-64
void stTravel();             // 72-74
void stWardsAndDeath();      // 116-120
