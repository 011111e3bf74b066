// The refusal's window closes on OK, Enter, Escape or the space bar pressed on it, and on no
// press made before it showed anything.
#include <gtest/gtest.h>

#include "raylib.h"
#include "shell/refusal_window.h"

namespace {

Vector2 onOk() {
    Rectangle ok = refusalOkButton();
    return {ok.x + ok.width / 2, ok.y + ok.height / 2};
}

TEST(RefusalWindow, ClosesOnItsButtonAndKeysMadeOnIt) {
    struct Case {
        bool mouse;
        int code;
        Vector2 at;
        int arrived;  // the frames begun before it was read
        bool closes;
    };
    const Case cases[] = {
        {true, MOUSE_BUTTON_LEFT, onOk(), 2, true},
        {true, MOUSE_BUTTON_LEFT, onOk(), 1, false},  // read at the end of the first frame
        {true, MOUSE_BUTTON_LEFT, onOk(), 0, false},  // before the window's first frame
        {true, MOUSE_BUTTON_RIGHT, onOk(), 5, false},
        {true, MOUSE_BUTTON_LEFT, {20, 20}, 5, false},  // on the message
        {false, KEY_ENTER, {0, 0}, 2, true},
        {false, KEY_KP_ENTER, {0, 0}, 3, true},
        {false, KEY_ESCAPE, {0, 0}, 3, true},
        {false, KEY_SPACE, {0, 0}, 3, true},
        {false, KEY_SPACE, {0, 0}, 1, false},
        {false, KEY_A, {0, 0}, 3, false},
    };
    for (const Case& c : cases) {
        Press p;
        p.mouse = c.mouse;
        p.code = c.code;
        p.at = c.at;
        p.arrived = c.arrived;
        EXPECT_EQ(closesRefusal(p), c.closes)
            << (c.mouse ? "button " : "key ") << c.code << " read after frame " << c.arrived;
    }
}

}  // namespace
