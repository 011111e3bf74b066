// Presses as the window delivers them between frames: a press released before the next frame
// still counts, once; two count twice, one a frame, in the order they came; each acts where it
// was made and is judged by the pictures that may have been shown when it was made. Keys too.
// The frame order these tests assume is the game's, as press_fixtures.h states it: the presses a
// test gives between two frames come where the frame before read the window's events, after its
// picture was swapped in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialog.h"
#include "shell/press_queue.h"
#include "shell/title_screens.h"
#include "tests/shell/press_fixtures.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/cheat_panel.h"
#include "ui/interface_state.h"
#include "ui/inventory_tab.h"
#include "ui/main_menu.h"
#include "ui/option_menu.h"
#include "ui/side_panel.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"

namespace {

constexpr int UP = WINDOW_RELEASED, DOWN = WINDOW_PRESSED, HELD = WINDOW_REPEATED;

// A quick click: down and up again before the next frame.
void click(Vector2 at, int button = MOUSE_BUTTON_LEFT) { deliverQuickly({true, button, at}); }
void tap(int key) { deliverQuickly(keyPress(key)); }

class QuickPresses : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        bread = addMisc("Bread", 2, true, 2);
        duskfang = addWeapon("Duskfang");
    }
    // One frame of play in the game's order (press_fixtures.h), the mouse where it is now.
    static void frame(Vector2 mouse = {300, 300}) { frameInGameOrder(mouse, 1 / 60.0f); }
    // The first two pictures of play, the two a press read at the end of the second may be made on.
    static void firstPictures() {
        frame();
        frame();
    }
    int bread = -1, duskfang = -1;
};

TEST_F(QuickPresses, TheQueueKeepsEachPressUntilAFrameTakesIt) {
    Press p;
    EXPECT_FALSE(takeFramePress(p));
    windowButton(true, MOUSE_BUTTON_LEFT, DOWN, {10, 20});
    windowButton(true, MOUSE_BUTTON_LEFT, UP, {40, 20});
    windowButton(false, KEY_SPACE, HELD, {0, 0});  // a held key's repeats are no press
    windowButton(false, KEY_R, UP, {0, 0});        // nor is a release alone
    ASSERT_EQ(pressesWaiting(), 1);
    ASSERT_TRUE(takeFramePress(p));
    EXPECT_TRUE(p.mouse);
    EXPECT_EQ(p.code, MOUSE_BUTTON_LEFT);
    EXPECT_EQ(p.at.x, 10);  // where it went down
    EXPECT_EQ(p.age, 0);
    EXPECT_FALSE(takeFramePress(p)) << "a press counts once";

    // Three presses together: one a frame, in order, each judged by the picture before the
    // frames that took the others.
    for (int key : {KEY_ONE, KEY_TWO, KEY_ONE}) windowButton(false, key, DOWN, {0, 0});
    for (int k = 0; k < 3; k++) {
        ASSERT_TRUE(takeFramePress(p));
        EXPECT_EQ(p.code, k == 1 ? KEY_TWO : KEY_ONE);
        EXPECT_EQ(p.age, k);
    }
    EXPECT_FALSE(takeFramePress(p));

    // A screen that wants some presses only drops the others on its way to the next it wants.
    windowButton(true, MOUSE_BUTTON_MIDDLE, DOWN, {0, 0});
    windowButton(false, KEY_A, DOWN, {0, 0});
    windowButton(true, MOUSE_BUTTON_RIGHT, DOWN, {5, 5});
    windowButton(false, KEY_B, DOWN, {0, 0});
    auto rightButton = [](const Press& q) { return q.mouse && q.code == MOUSE_BUTTON_RIGHT; };
    ASSERT_TRUE(takeFramePress(p, rightButton));
    EXPECT_EQ(p.code, MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(pressesWaiting(), 1);
    EXPECT_FALSE(takeFramePress(p, rightButton));
    EXPECT_EQ(pressesWaiting(), 0);
}

// A click on a tab that went down and up between two frames opens it, at the point where it was
// pressed though the mouse has moved on since; the next frames do nothing more.
TEST_F(QuickPresses, AClickReleasedBeforeTheFrameCountsOnceWhereItWasMade) {
    firstPictures();
    click(centre(tabRect(UI_PX, TAB_GEAR)));
    frame(centre(tabRect(UI_PX, TAB_SPELLS)));
    EXPECT_EQ(ui.sideTab, TAB_GEAR);
    ui.sideTab = TAB_ITEMS;
    frame(centre(tabRect(UI_PX, TAB_GEAR)));
    EXPECT_EQ(ui.sideTab, TAB_ITEMS);
}

// Two quick clicks on the first bag slot, both within one frame: two Breads are eaten, one in each
// of the next two frames. Where the slot held a Bread in the pictures the second click was made
// on, the Duskfang that took its place is not wielded; a third click, on pictures showing it,
// wields it.
TEST_F(QuickPresses, TwoClicksCountTwiceEachOnThePictureItWasMadeOn) {
    ui.sideTab = TAB_ITEMS;
    Vector2 slot = centre(invSlot(UI_PX, 0));
    inv = {{ITEM_MISC, bread, 0}, {ITEM_MISC, bread, 0}, {ITEM_WEAPON, duskfang, 0}};
    firstPictures();
    click(slot);
    click(slot);
    frame();
    EXPECT_EQ(inv.size(), 2u) << "one press, one thing";
    frame();
    ASSERT_EQ(inv.size(), 1u) << "the second press was lost";
    EXPECT_EQ(inv[0].kind, ITEM_WEAPON);

    inv = {{ITEM_MISC, bread, 0}, {ITEM_WEAPON, duskfang, 0}};
    frame();
    frame();
    click(slot);
    click(slot);
    frame();
    frame();
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(eqItem.kind, -1) << "the second press acted on what its picture did not show";
    click(slot);
    frame();
    EXPECT_EQ(eqItem.kind, ITEM_WEAPON);
}

// A right click on the bag opens the item menu; a left click that came with it, made before the
// menu was drawn, is dropped rather than choosing a row; one made on the drawn menu chooses it.
TEST_F(QuickPresses, ALeftClickThatCameWithTheRightClickSkipsTheUndrawnMenu) {
    ui.sideTab = TAB_ITEMS;
    inv = {{ITEM_MISC, bread, 0}, {ITEM_MISC, bread, 0}};
    Vector2 slot = centre(invSlot(UI_PX, 1));
    ASSERT_TRUE(invRightClick(slot, UI_PX, UI_W, UI_H));  // only to learn where its first row lies
    Vector2 eatRow = {menu.pos.x + 10, menu.pos.y + 22 + 9};
    resetOptMenu();
    firstPictures();
    click(slot, MOUSE_BUTTON_RIGHT);
    click(eatRow);
    frame(eatRow);
    ASSERT_TRUE(menu.open);
    frame(eatRow);
    EXPECT_TRUE(menu.open);
    EXPECT_EQ(inv.size(), 2u);
    click(eatRow);
    frame(eatRow);
    EXPECT_FALSE(menu.open);
    EXPECT_EQ(inv.size(), 1u);
}

// Quick taps of the keys of play, each between two frames; a key tapped twice acts twice.
TEST_F(QuickPresses, QuickKeysCount) {
    P.runEnergy = 1.0f;
    firstPictures();
    tap(KEY_R);
    frame();
    EXPECT_TRUE(P.running);
    tap(KEY_R);
    tap(KEY_R);
    frame();
    EXPECT_FALSE(P.running);
    frame();
    EXPECT_TRUE(P.running);

    openBank();
    frame();
    tap(KEY_ESCAPE);
    frame();
    EXPECT_FALSE(windows.bank);

    mainMenu.adminAllowed = true;
    tap(KEY_F1);
    frame();
    EXPECT_TRUE(ui.adminOpen);
    size_t bag = inv.size();
    tap(KEY_F5);
    frame();
    EXPECT_GT(inv.size(), bag) << "the developer kit's essence";
}

// In a conversation a quick space bar shows the whole line, a second one moves on, and a digit
// chooses its answer, the mouse being anywhere. Each key comes once its line or answers were drawn
// in both pictures it may have been made on.
TEST_F(QuickPresses, QuickKeysInAConversation) {
    int chosen = -1;
    talk(0, {{1, "Good evening, masster."}}, {{"One", [&] { chosen = 1; }}, {"Two", [&] { chosen = 2; }}}, {});
    firstPictures();
    tap(KEY_SPACE);
    frame();
    EXPECT_EQ(dlg.line, 0u);
    EXPECT_GE(dlg.reveal, 22.0f);
    frame();
    tap(KEY_SPACE);
    frame();
    ASSERT_EQ(dlg.line, 1u);
    frame();
    tap(KEY_TWO);
    frame();
    EXPECT_FALSE(dlg.open);
    EXPECT_EQ(chosen, 2);
}

// The main menu takes its presses from the queue too: a quick click acts on the button under the
// point where it was made, two clicks on the switch turn it twice, and Enter plays.
TEST_F(QuickPresses, TheMenuCountsQuickClicks) {
    int hovered = -1;
    Vector2 play = centre(menuButtonRect(MENU_PLAY, UI_W, UI_H)), quit = centre(menuButtonRect(MENU_QUIT, UI_W, UI_H));
    Vector2 admin = centre(menuButtonRect(MENU_ADMIN, UI_W, UI_H));
    EXPECT_EQ(menuInput(quit, UI_W, UI_H, hovered), -1);
    EXPECT_EQ(hovered, MENU_QUIT);
    click(admin);
    click(admin);
    EXPECT_EQ(menuInput(quit, UI_W, UI_H, hovered), -1);
    EXPECT_TRUE(mainMenu.adminAllowed);
    EXPECT_EQ(menuInput(quit, UI_W, UI_H, hovered), -1);
    EXPECT_FALSE(mainMenu.adminAllowed);
    click(play);
    EXPECT_EQ(menuInput(quit, UI_W, UI_H, hovered), 1) << "the click on play, the mouse on quit by now";
    click(quit);
    EXPECT_EQ(menuInput(play, UI_W, UI_H, hovered), 0);
    tap(KEY_ENTER);
    EXPECT_EQ(menuInput(quit, UI_W, UI_H, hovered), 1);
}

}  // namespace
