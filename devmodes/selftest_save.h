// selftest_save.h -- the self-test's checks of saving: equipment and quests through the save file;
// each group a run of consecutive check numbers.
#pragma once

void stSaveEquipment();  // 66
void stSaveQuests();     // 121
