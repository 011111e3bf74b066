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
void rndScript(std::initializer_list<int> values);
void rndScriptClear();
int rndScriptLeft();

// Number of rnd calls since start (scripted ones included).
long long rndCalls();

// While on, the bounds of every draw are kept (scripted ones included), so a test can check the
// limits a rule draws between; switching it on clears what was kept.
struct RndBounds {
    int lo, hi;
};
void rndKeepBounds(bool on);
const std::vector<RndBounds>& rndBoundsKept();
