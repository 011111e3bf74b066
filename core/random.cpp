// random.cpp -- rnd over GetRandomValue, with a script of fixed values for tests.
#include "core/random.h"

#include <algorithm>
#include <deque>

#include "raylib.h"

static std::deque<int> scripted;
static long long calls = 0;
static bool keepBounds = false;
static std::vector<RndBounds> bounds;
static RndOutOfBounds outOfBounds = nullptr;

int rnd(int lo, int hi) {
    calls++;
    if (keepBounds) bounds.push_back({lo, hi});
    if (!scripted.empty()) {
        int v = scripted.front();
        scripted.pop_front();
        // The generator accepts its bounds in either order; so does the check.
        int a = std::min(lo, hi), b = std::max(lo, hi);
        if (v < a || v > b) {
            if (outOfBounds) outOfBounds(v, a, b);
            v = std::clamp(v, a, b);
        }
        return v;
    }
    return GetRandomValue(lo, hi);
}

void rndSeed(unsigned int seed) { SetRandomSeed(seed); }

void rndScript(std::initializer_list<int> values) { scripted.insert(scripted.end(), values); }

void rndOnOutOfBounds(RndOutOfBounds hook) { outOfBounds = hook; }

void rndScriptClear() { scripted.clear(); }

int rndScriptLeft() { return (int)scripted.size(); }

long long rndCalls() { return calls; }

void rndKeepBounds(bool on) {
    keepBounds = on;
    bounds.clear();
}

const std::vector<RndBounds>& rndBoundsKept() { return bounds; }
