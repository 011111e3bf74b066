// random.h -- the one source of random numbers for every rule.
//
// rnd draws from the graphics library's generator with both bounds included. Tests either seed
// that generator or script the exact values the next draws return, to reach a rule's boundaries.
#pragma once

#include <initializer_list>
#include <vector>

int rnd(int lo, int hi);

// Seeds the graphics library's generator.
void rndSeed(unsigned int seed);

// The next draws return these values, in order, instead of drawing; afterwards drawing resumes.
// A scripted value outside the bounds asked for is reported to the out-of-bounds hook and then
// brought inside them, so a rule that shifts its draws reads a wrong value, never past a table.
void rndScript(std::initializer_list<int> values);
void rndScriptClear();
int rndScriptLeft();

// Called with the scripted value and the bounds of the draw that took it when the value lies
// outside them (lo <= hi). The test program installs one that fails the test; nullptr removes it.
using RndOutOfBounds = void (*)(int value, int lo, int hi);
void rndOnOutOfBounds(RndOutOfBounds hook);

// Number of rnd calls since start (scripted ones included).
long long rndCalls();

// While on, the bounds of every draw are kept (scripted ones included), so a test can check the
// limits a rule draws between; switching it on clears what was kept.
struct RndBounds {
    int lo, hi;
};
void rndKeepBounds(bool on);
const std::vector<RndBounds>& rndBoundsKept();
