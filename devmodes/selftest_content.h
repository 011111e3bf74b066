// selftest_content.h -- the self-test's checks of the content tables, the cheat panel's list,
// equipment, Quick Setup and the quest items; each group a run of consecutive check numbers.
#pragma once

void stAdminList();      // 31
void stContentTables();  // 36-45
void stMetalsTables();   // 84-86
void stQuestItems();     // 111-113
void stEquipment();      // 65
void stQuickSetup();     // 67
