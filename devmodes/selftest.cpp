// selftest.cpp -- the self-test's run: the 121 checks in their order, and the summary line.
//
// The checks run on the live globals one after the other; a failed check never stops the run,
// and the next one starts from whatever state it left.
#include "devmodes/selftest.h"

#include <cstdio>

#include "content/possessions.h"
#include "devmodes/selftest_combat.h"
#include "devmodes/selftest_content.h"
#include "devmodes/selftest_harness.h"
#include "devmodes/selftest_quests.h"
#include "devmodes/selftest_save.h"
#include "devmodes/selftest_skills.h"
#include "devmodes/selftest_world.h"
#include "world/quest_progress.h"

int runSelfTest() {
    selfTest.failures = 0;
    selfTest.checks = 0;
    stWorldPlaces();        // 1-30
    stAdminList();          // 31
    stWorldRules();         // 32-35
    stContentTables();      // 36-45
    stHarvest();            // 46
    stSwampAndWoods();      // 47-49
    stChop();               // 50
    stSpellsAndSpecials();  // 51-64
    stEquipment();          // 65
    stSaveEquipment();      // 66
    stQuickSetup();         // 67
    stWestQuests();         // 68-71
    stTravel();             // 72-74
    stFire();               // 75-76
    stFishingSpots();       // 77
    stFishAndCook();        // 78-79
    stTutorial();           // 80-83
    stMetalsTables();       // 84-86
    stEastWorld();          // 87-98
    stMetalSkills();        // 99-103
    stEastQuests();         // 104-110
    stQuestItems();         // 111-113
    stUndoEastQuests();
    stBones();          // 114-115
    stWardsAndDeath();  // 116-120
    stSaveQuests();     // 121

    // The quest stages the last checks set, and the quiet loot most of them asked for.
    quests.batOffered = quests.qGrave2 = quests.qBat = quests.qVenom = quests.qCold = quests.qCount = quests.qRock = 0;
    quietLoot = false;

    bool passed = selfTest.failures == 0;
    fprintf(stOut(), "%s: %d failure(s)\n", passed ? "SELFTEST PASSED" : "SELFTEST FAILED", selfTest.failures);
    fflush(stOut());
    return passed ? 0 : 1;
}
