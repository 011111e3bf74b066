// smithing.h -- the metal skills: mining ore with a pickaxe, smelting it into bars at a furnace
// and smithing bars into armour and weapons at an anvil, one step per tick each.
#pragma once

#include <string>

#include "content/possessions.h"
#include "world/open_windows.h"

struct SmithPiece {
    const char* piece;
    int bars;    // bars used
    int lvlOff;  // added to the metal's smithing level
};
constexpr int SMITH_ARMOUR_COUNT = 6;
extern const SmithPiece SMITH_ARMOUR[SMITH_ARMOUR_COUNT];

struct SmithJob {
    Item item;  // kind -1 when the cell makes nothing, else weapon or armour
    int bars = 0;
    int level = 99;
    std::string name;
};

int bestPickaxe();  // the strongest pickaxe wielded or in the bag; 0 none
void mineTick();
void smeltTick();
void smithTick();
void offerTick();
int smeltableSlot(bool tell);
int smithCols();  // 6 armour pieces + one column per forge kind
SmithJob smithJob(int metal, int column);
bool startSmith(int metal, int column, int quantity);
