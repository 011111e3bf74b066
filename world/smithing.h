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
int smeltableSlot(bool tell);
int smithCols();  // 6 armour pieces + one column per forge kind
SmithJob smithJob(int metal, int column);

// The bars of the metal in the bag, counted as bag entries of its bar (0 when the content files
// lack the bar).
int smithBarsHeld(int metal);
// The player's Smithing level, boosts not counted, reaches the job's.
bool smithLevelReached(const SmithJob& job);
// The bag holds the bars the job uses.
bool smithBarsEnough(int metal, const SmithJob& job);
// Both: what the smithing window shows as "you can make it now", and what startSmith asks
// before it starts a job.
bool smithMakeable(int metal, const SmithJob& job);

// Starts smithing quantity pieces of the cell's job when it names one and is makeable; otherwise
// says what is missing (nothing for a cell that makes nothing) and returns false.
bool startSmith(int metal, int column, int quantity);
