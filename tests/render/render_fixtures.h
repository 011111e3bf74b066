// render_fixtures.h -- recording the drawing of a figure without a window, and finding its parts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/lighting.h"
#include "devmodes/recording.h"
#include "render/draw.h"
#include "tests/support/fixtures.h"

// A fresh game state, the animation clock pinned, and everything recorded.
class RenderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        recClock = 0.0;
    }
    void TearDown() override {
        stopRecording();
        recClock = -1.0;
        GameTest::TearDown();
    }
};

// Records what draw() draws and returns the primitives.
inline std::vector<Prim> recordDrawing(const std::function<void()>& draw) {
    startRecording();
    draw();
    stopRecording();
    return drawRec.prims;
}

inline bool sameRgb(Color a, int r, int g, int b) { return a.r == r && a.g == g && a.b == b; }

inline int countColour(const std::vector<Prim>& prims, int r, int g, int b) {
    int n = 0;
    for (const Prim& p : prims) n += sameRgb(p.col, r, g, b);
    return n;
}

inline int countGlowing(const std::vector<Prim>& prims) {
    int n = 0;
    for (const Prim& p : prims) n += p.glow;
    return n;
}

inline Color rgba(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a};
}
