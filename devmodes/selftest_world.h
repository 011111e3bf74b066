// selftest_world.h -- the self-test's checks of the world: its places, rules, the swamp and woods,
// fishing spots and the eastern lands; each group a run of consecutive check numbers.
#pragma once

void stWorldPlaces();    // 1-30
void stWorldRules();     // 32-35
void stSwampAndWoods();  // 47-49
void stFishingSpots();   // 77
void stEastWorld();      // 87-98
