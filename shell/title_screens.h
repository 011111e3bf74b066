// title_screens.h -- the screens before play in their own drawing loops: the maker's splash and
// the main menu, which ui/splash.h and ui/main_menu.h draw. Each loop ends early on a close
// request (the window's or a termination signal); the trailer's recorder takes the splash's
// frames through the frame loop's hooks.
#pragma once

#include "raylib.h"

// The pictures of the splash's capture or of the menu's picture so far: those that came due and
// were tried, and those written whole. Each of the two captures starts it afresh. The program's
// status is read from it, also when the display goes away before the screen's loop has returned.
struct TitlePictures {
    int tried = 0;
    int written = 0;
};
extern TitlePictures titlePictures;

// Plays the splash; with capture the six pictures "splash_0.png" to "splash_5.png" are written
// and nothing skips it (titlePictures counts them). A press that ends it is not seen again by the
// next screen. Returns how many pictures were written (0 without capture).
int runSplash(bool capture);

// Whether the play button offers to continue: the save file exists and is a file.
bool saveToContinue();

// The menu's press of a frame, taken from the press queue: Enter or the space bar plays, a left
// click acts on the button under the point where it was made. hovered becomes the button under
// the mouse now, for drawing. Returns 1 to play, 0 to quit, -1 to stay in the menu.
int menuInput(Vector2 mouse, int sw, int sh, int& hovered);

// Runs the menu; true to play, false to end the program. A press that ends the menu is not seen
// again by the first frame of play. With mainMenu.shot the menu saves "menu.png" after one second
// (titlePictures counts it) and returns.
bool runMainMenu();
