// ui_fixtures.h -- the interface tests' starting point: a fresh game on a 1280 x 760 screen, the
// default font's widths replaced by a stand-in (there is no window), and small helpers.
#pragma once

#include <cstring>
#include <string>

#include "core/chat.h"
#include "shell/frame_loop.h"
#include "tests/support/fixtures.h"
#include "ui/side_panel.h"
#include "world/experience.h"
#include "world/player.h"

// Half the font size per character: a stand-in for the default font without a window.
inline int halfSizeWidth(const char* text, int size) { return (int)strlen(text) * size / 2; }

constexpr int UI_W = 1280, UI_H = 760;
constexpr int UI_PX = UI_W - 250;

class UiTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        textWidth = halfSizeWidth;
        loop.panelX = UI_PX;
    }
    void TearDown() override {
        textWidth = MeasureText;
        GameTest::TearDown();
    }
};

// The player in the middle of the map, so that every point of the world view is over a map cell.
inline void standMidMap() {
    P.tileX = 120;
    P.tileZ = 48;
    P.pos = {120.5f, 0, 48.5f};
}

inline void setSkill(int skill, int level) { skXp[skill] = xpTable[level]; }

// The centre of a rectangle, where a press lands.
inline Vector2 centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// A left press over the interface at m, routed as the frame's click branch routes it.
inline void leftAt(Vector2 m) { interfaceClick(m, true, false, UI_W, UI_H); }
inline void rightAt(Vector2 m) { interfaceClick(m, false, true, UI_W, UI_H); }

inline bool saidLast(const std::string& text) { return !chat.empty() && chat.back().text == text; }
