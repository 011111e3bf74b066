// selftest_harness.h -- what the self-test's checks share: the run's report and the values that
// later checks judge against, and the operations the checks drive the game with (reaching,
// placing and walking the player, ticks, effect frames, the bag, talking and killing).
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/possessions.h"
#include "world/cell.h"

#if defined(__GNUC__)
#define ST_PRINTF __attribute__((format(printf, 1, 2)))
#else
#define ST_PRINTF
#endif

// What one run carries from check to check: the report's sink and failure count, and the
// values that later checks judge against.
struct SelfTestRun {
    FILE* out = nullptr;          // the report; standard output when null
    int failures = 0;             // lines printed with "FAIL"
    int checks = 0;               // check lines printed
    int dummy = -1;               // the target dummy: the first magma demon, -1 when there is none
    int essenceBase = 0;          // blood essence held after the set-up of the first spell check
    int bendXpBase = 0;           // Bloodbending experience at the same moment
    int questPointsBase = 0;      // quest points before the first quest check
    int questPointsEast = 0;      // quest points before the haul check, put back after the east
    int catchCount = 0;           // raw shrimp caught, cooked in the next check
    int oreCount = 0;             // Oxidite ore mined, smelted in the furnace check
    int barCount = 0;             // Oxidite bars smelted, one smithed in the anvil check
    bool tutTargetFound = false;  // the tutorial's guide arrow found Igor at step 0
    std::vector<Item> keptBag;    // the bag and worn gear copied aside around the equipment checks
    Item keptWorn[ARMOUR_SLOT_COUNT];
};
extern SelfTestRun selfTest;

void resetSelfTest();

// ---- The report ----------------------------------------------------------------------------

// Where the report goes: selfTest.out, or the standard output.
FILE* stOut();

// printf into a string, without a length limit.
std::string stFmt(const char* fmt, ...) ST_PRINTF;

// One check line "[ OK ] label" or "[FAIL] label"; a failure raises the count. Returns ok.
bool stReport(bool ok, const std::string& label);

// A detail line above a many-item check; the text carries its own leading blanks and newline.
void stDetail(const char* fmt, ...) ST_PRINTF;

// ---- Shared test operations ----------------------------------------------------------------

// A cell at Chebyshev distance exactly 1 from (tx, tz) can be walked to from (fx, fz).
bool stPathNear(int fx, int fz, int tx, int tz);

// The reach rule: adjacent cells count, else stPathNear.
bool stReach(int fx, int fz, int tx, int tz);
bool stReachFromCastle(int x, int z);

// The path from the castle to a neighbour of (x, z); empty when there is none.
std::vector<Cell> stPathFromCastle(int x, int z);

// Places the player on the cell and its centre, with no path, target or walk.
void stPlacePlayer(int x, int z);

// Walk-near: the player is put on the end of the path from the castle to a neighbour of (x, z)
// (staying put when there is none), with no path and no target.
void stWalkNear(int x, int z);

// Game ticks: a plain count; while the action is a, at most n (none when it is not a to begin
// with); and one to n while the action is a.
void stTicks(int n);
void stTicksWhile(int action, int n);
void stTicksOneTo(int action, int n);

// No character chases the player, and for the next n ticks none turns on him at sight: the
// creatures round a check keep out of what it judges.
void stCalmCreatures(int ticks);

// n frames of 0.05 s of a frame-rate step (world/frame_step.h): the steps only advance, so they
// run the same with a window or without one, and nothing is drawn.
void stEffectFrames(int n, const std::function<void(float dt)>& update);

// Bag helpers: emptying (quietly, entry by entry from the end) and trimming to n entries.
void stEmptyBag();
void stTrimBag(int n);
// Equipping as the bag does, where the slot holds a weapon or an armour piece (anything else
// stays put): a bag slot, or the last one.
void stEquip(int slot);
void stEquipLast();
// The bag and the worn slots copied aside into selfTest, and put back.
void stKeepBagAndWorn();
void stRestoreBagAndWorn();
// The wielded weapon's name, "" when nothing is wielded.
std::string stWielded();
// The name of the armour worn in a slot, "" when the slot is empty.
std::string stWorn(int slot);

// The conversation opened by startTalk on the first character of the type, answered with the
// first option at every choice, at most 40 steps. False when there is no such character.
bool stTalkTo(int type);

// The kill of a quest target: the first character of the type, alive with 1 hitpoint, the
// player beside it at the offset, hurtNpc with 5. False when there is no such character.
bool stKill(int type, int dx, int dz);
