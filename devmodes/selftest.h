// selftest.h -- the rule self-test of "--selftest": 121 checks that drive the real game
// operations on the live game state (the generated world, the spawned characters, the loaded
// content, the tick, combat, skills, conversations and the save file) and judge them by the
// state they leave. One report line per check on the standard output, then a summary line.
//
// The run order is selftest.cpp; the report and the operations the checks share are the harness
// (selftest_harness.h); one file per group holds the checks: the world (selftest_world.h),
// content and equipment (selftest_content.h), combat and travel (selftest_combat.h), the skills
// (selftest_skills.h), quests and the tutorial (selftest_quests.h) and saving (selftest_save.h).
#pragma once

#include "devmodes/selftest_harness.h"

// The whole run, in the order of the checks: returns 1 when any check failed, else 0.
int runSelfTest();
