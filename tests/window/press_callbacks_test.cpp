// Presses through the window's own callbacks, in the frames of play as the game runs them
// (playFrame): the window reads its events at the end of each frame's drawing, after the picture
// is swapped in, and the callback the game set there hands each press to the queue with the
// mouse where the library has it. A press read at the end of a frame acts only once the picture
// before that frame's showed what it was made on as well.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#define GLFW_INCLUDE_NONE
#include "GLFW/glfw3.h"

#include "content/items.h"
#include "core/side_tabs.h"
#include "dialogue/dialog.h"
#include "dialogue/tutorial.h"
#include "raylib.h"
#include "shell/camera.h"
#include "shell/frame_hooks.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/press_queue.h"
#include "shell/startup.h"
#include "tests/support/world_scenes.h"
#include "ui/dialogue_box.h"
#include "ui/interface_state.h"
#include "ui/side_panel.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/world_gen.h"

namespace {

constexpr int W = 320, H = 240;  // the test window: the tab bar's buttons and the chat box are on it

// The clicks the window reads at the end of the next frame's drawing, and the game's callback.
std::vector<Vector2> clicksMade;
GLFWmousebuttonfun gameCallback = nullptr;

// The window's events as the callback gets them: a left button down and up at each point.
void windowReadsClicks() {
    GLFWwindow* w = glfwGetCurrentContext();
    for (Vector2 at : clicksMade) {
        SetMousePosition((int)at.x, (int)at.y);
        gameCallback(w, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
        gameCallback(w, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    }
    clicksMade.clear();
}

// After the frame is shown, before it remembers its picture: where the window's events came.
int afterTheFrameIsShown() {
    windowReadsClicks();
    return -1;
}

Vector2 tabButton(int t) {
    Rectangle r = tabRect(W - PANEL_W, t);
    return {r.x + r.width / 2, r.y + 8};  // the bar's top, on the window
}

class PressCallbacks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clearItemTables();
        buildWorldAndContent();
        makeTalkHead();
        catchWindowPresses();
        GLFWwindow* w = glfwGetCurrentContext();
        gameCallback = glfwSetMouseButtonCallback(w, nullptr);  // the game's, put back at once
        glfwSetMouseButtonCallback(w, gameCallback);
    }

    void SetUp() override {
        ASSERT_NE(gameCallback, nullptr) << "the game set no mouse-button callback";
        startFreshWorld();
        frameHooks.step = afterTheFrameIsShown;
    }
    void TearDown() override {
        frameHooks.step = nullptr;
        clicksMade.clear();
        dropPresses();
    }
};

TEST_F(PressCallbacks, APressActsOnceBothPicturesItMayHaveBeenMadeOnAreOfPlay) {
    // Before the first frame of play, and at the end of the first: made on what was shown before.
    clicksMade = {tabButton(TAB_COMBAT)};
    windowReadsClicks();
    clicksMade = {tabButton(TAB_GEAR)};
    ASSERT_TRUE(playFrame());
    ASSERT_TRUE(playFrame());
    EXPECT_EQ(ui.sideTab, TAB_SKILLS) << "a press made before play was drawn opened a tab";
    EXPECT_EQ(pressesWaiting(), 0);
    clicksMade = {tabButton(TAB_SPELLS)};
    ASSERT_TRUE(playFrame());  // read at its end
    ASSERT_TRUE(playFrame());  // taken: both pictures are play's
    EXPECT_EQ(ui.sideTab, TAB_SPELLS);
}

TEST_F(PressCallbacks, AClickOnAConversationJustOpenedWaitsForItsSecondPicture) {
    for (int k = 0; k < 2; k++) ASSERT_TRUE(playFrame());
    talk(0, {{1, "Good evening, masster."}, {1, "The coffin waits."}}, {}, {});
    dlg.reveal = 100;
    Vector2 box = {150, H - 60.0f};
    clicksMade = {box};
    ASSERT_TRUE(playFrame());  // the first picture with the conversation; the click read at its end
    ASSERT_TRUE(playFrame());  // taken: the picture before showed the chat box there
    EXPECT_EQ(dlg.line, 0u) << "the click made on the chat box moved the conversation on";
    clicksMade = {box};
    ASSERT_TRUE(playFrame());
    ASSERT_TRUE(playFrame());
    EXPECT_EQ(dlg.line, 1u) << "the click on the conversation drawn twice was lost";
}

}  // namespace
