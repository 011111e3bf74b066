// draws.h -- the random draws of a rule held where a test needs them: a scripted draw outside its
// bounds fails the test, and a rule can be run with every draw at the highest (or lowest) value
// its bounds allow, however many it makes and in whatever order: a blow that cannot miss and
// deals its whole maximum, a roll that loses every contest (a tie is a miss), each drop at the
// far end of its chance.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/random.h"

// A scripted draw outside its bounds means the rule drew in another order or between other limits
// than the test expects: that test fails, and the rest of the run goes on.
inline void failOutOfBoundsDraw(int value, int lo, int hi) {
    ADD_FAILURE() << "scripted draw " << value << " lies outside rnd(" << lo << ", " << hi << "); "
                  << (value < lo ? lo : hi) << " was returned instead";
}

enum DrawEnd { DRAW_LOWEST, DRAW_HIGHEST };

// Runs `run` with every draw at that end of its bounds: each is scripted past the end and brought
// back to it, so the hook that fails a test stays off for the run and is put back after it. A
// rule that made more draws than are scripted fails the test.
inline void withEveryDrawAt(DrawEnd end, const std::function<void()>& run) {
    constexpr int SCRIPTED = 20000;
    rndScriptClear();
    rndOnOutOfBounds(nullptr);
    const int past = end == DRAW_HIGHEST ? INT_MAX : INT_MIN;
    for (int i = 0; i < SCRIPTED; i++) rndScript({past});
    run();
    EXPECT_GT(rndScriptLeft(), 0) << "the rule drew more than " << SCRIPTED << " times";
    rndScriptClear();
    rndOnOutOfBounds(failOutOfBoundsDraw);
}
