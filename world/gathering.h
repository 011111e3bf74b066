// gathering.h -- the gathering and production skills run tick by tick: tapping bloodthorn
// bushes and blood geysers, woodcutting, fishing, cooking and firemaking, with their tables of
// trees, logs, fish and fishing spots, and the countdown that lets depleted objects recover and
// fires burn out.
#pragma once

#include <string>

struct TreeInfo {
    int level;       // Lumberjacking level needed
    int xp;          // experience per log
    int fellOdds;    // after each log the tree falls with chance 1 in fellOdds
    int stumpTicks;  // ticks the stump stays
    const char* logs;
};

struct LogInfo {
    int level;  // Firemaking level needed
    int xp;
    int burnTicks;  // ticks the lit fire lasts
};

struct FishDef {
    const char* raw;
    const char* cooked;
    int fishLevel, fishXp, cookLevel, cookXp;
};

constexpr int FISH_COUNT = 6;
extern const FishDef FISH[FISH_COUNT];

bool isTree(int code);
TreeInfo treeInfo(int code);
LogInfo logInfo(const std::string& name);
bool isLogName(const std::string& name);
int fishByRaw(const std::string& name);  // the FISH row, or -1
const char* spotTool(int kind);
const char* spotVerb(int kind);  // the option a spot offers: "Net", "Cage" or "Lure"
int spotBaseFish(int kind);

// One step of the running gathering action (tapping, woodcutting, fishing, cooking or
// firemaking); at most one of them runs.
void gatherTick();

// Counts every cell's depleteT down; a fire whose count reaches 0 goes out.
void depleteTick();
