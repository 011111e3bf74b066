// main_menu.h -- the title screen between the splash and play: a night scene with the game's
// name and three buttons (play, the cheat-panel switch, quit).
#pragma once

#include "raylib.h"

extern bool adminAllowed;  // the menu's switch: the cheat panel (F1) and dev kit (F5) in play; not saved
extern bool menuShot;      // "--menushot": the menu saves "menu.png" after one second and returns
extern bool menuShotSaved; // "menu.png" was written

// The switch off and no picture asked for or written.
void resetMainMenu();

// The menu's three buttons, top to bottom.
enum MenuButton : int { MENU_PLAY = 0, MENU_ADMIN = 1, MENU_QUIT = 2 };

// Button i's rectangle on a screen of sw x sh.
Rectangle menuButtonRect(int i, int sw, int sh);
// The button under the mouse, -1 for none.
int menuHovered(Vector2 mouse, int sw, int sh);
// A button's label; the play button's depends on whether a save file existed when the menu began.
const char* menuLabel(int i, bool saveExists);
// Whether the play button offers to continue: the save file exists and is a file.
bool saveToContinue();

// What one frame's presses do: 1 play, 0 quit, -1 stay. Enter or space plays whatever is
// hovered; a click on the switch toggles adminAllowed with its sound.
int menuPress(bool enterOrSpace, bool leftClick, int hovered);

// Runs the menu in its own drawing loop; true to play, false to end the program. A press that
// ends the menu is not seen again by the first frame of play.
bool runMainMenu();
