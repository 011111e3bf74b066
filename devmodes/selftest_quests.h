// selftest_quests.h -- the self-test's checks of the quests and the tutorial; each group a run of
// consecutive check numbers.
#pragma once

void stWestQuests();      // 68-71
void stTutorial();        // 80-83
void stEastQuests();      // 104-110
void stUndoEastQuests();  // after 113: the eastern quests back to their start
