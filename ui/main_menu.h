// main_menu.h -- the title screen between the splash and play: a night scene with the game's
// name and three buttons (play, the cheat-panel switch, quit). Its loop, which reads the presses
// and asks the save file whether there is a game to continue, is start-up's
// (shell/title_screens.h).
#pragma once

#include <vector>

#include "raylib.h"

// The menu's values, kept from the menu through play and never saved: one record, which
// resetMainMenu replaces (the switch off and no picture asked for).
struct MainMenuState {
    bool adminAllowed = false;  // the menu's switch: the cheat panel (F1) and dev kit (F5) in play
    bool shot = false;          // "--menushot": the menu saves "menu.png" after one second and returns
};
extern MainMenuState mainMenu;

void resetMainMenu();

// The menu's three buttons, top to bottom.
enum MenuButton : int { MENU_PLAY = 0, MENU_ADMIN = 1, MENU_QUIT = 2 };

// Button i's rectangle on a screen of sw x sh.
Rectangle menuButtonRect(int i, int sw, int sh);
// The button under the mouse, -1 for none.
int menuHovered(Vector2 mouse, int sw, int sh);
// The top of the hint line under the buttons, which says what the switch does (16 pixels high).
int menuHintTop(int sh);
// The castle's lit window, 24 x 34 in the middle of the keep: 110 pixels above the bottom, or on
// a screen too short for that, just below the hint line, so that the hint is never drawn over it.
Rectangle menuCastleWindow(int sw, int sh);
// A button's label; the play button's depends on whether a save file existed when the menu began.
const char* menuLabel(int i, bool saveExists);

// What one frame's presses do: 1 play, 0 quit, -1 stay. Enter or space plays whatever is
// hovered; a click on the switch toggles mainMenu.adminAllowed with its sound.
int menuPress(bool enterOrSpace, bool leftClick, int hovered);

// One ember rising over the night scene.
struct Ember {
    Vector2 pos;
    float speed, radius, phase;
};

// The scene's 70 embers, strewn over a screen of sw x sh.
std::vector<Ember> makeEmbers(int sw, int sh);

// Moves the embers on by dt at time T: they drift up, swaying, and one that leaves the top comes
// back in at the bottom of a screen of sw x sh.
void stepEmbers(std::vector<Ember>& embers, float T, float dt, int sw, int sh);

// One frame of the menu at time T over a screen of sw x sh: the night scene with its embers, the
// title, and the buttons with the hovered one lit.
void drawMainMenu(float T, int sw, int sh, const std::vector<Ember>& embers, int hovered, bool saveExists);
