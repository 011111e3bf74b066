// selftest_skills.h -- the self-test's checks of the skills: harvest, woodcutting, fire, fishing
// and cooking, the metal skills, bones; each group a run of consecutive check numbers.
#pragma once

void stHarvest();      // 46
void stChop();         // 50
void stFire();         // 75-76
void stFishAndCook();  // 78-79
void stMetalSkills();  // 99-103
void stBones();        // 114-115
