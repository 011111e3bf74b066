// option_menu.h -- turning options into actions: the right-click option menu, the one click
// branch of a frame, running an option (doOpt), the hover line and the click mark. What a world
// option does to the player is its order in world/player_orders.h; the interface only chooses.
#pragma once

#include <vector>

#include "core/palette.h"
#include "raylib.h"
#include "ui/options.h"

struct OptMenu {
    bool open = false;
    Vector2 pos = {0, 0};  // top-left corner of the box
    std::vector<Opt> items;
};

struct ClickMark {
    Vector2 pos = {0, 0};
    float life = 0.0f;  // seconds the cross still shows; 0.4 when set
    Color col = UI_YELLOW;
};

extern OptMenu menu;
extern ClickMark clickMark;

constexpr int MENU_HEADER_H = 22;
constexpr int MENU_ROW_H = 18;
constexpr int MENU_MARGIN = 12;

// Width of one row: the verb, a blank and the target at size 16, plus 20.
int menuRowWidth(const Opt& o);
// The box of a menu with these rows: the widest of the rows and the header, and 18 per row + 24.
void menuSize(const std::vector<Opt>& items, int& w, int& h);

// Opens the menu with a copy of items near the mouse, kept left of the side panel and on screen.
void openOptMenu(const std::vector<Opt>& items, Vector2 mouse, int panelX, int screenH);
// Moves the open menu up just enough that its last row ends on a screen of height screenH, and
// down to the top edge should it start above it.
void keepMenuOnScreen(int screenH);

// The row a left click at mouse chooses in the open menu, -1 for none (header, margins above or
// below the rows).
int menuRowAt(Vector2 mouse);
// The mouse is within the open menu's box or the 12-pixel margin around it.
bool mouseNearMenu(Vector2 mouse);

// The presses of one frame for the click branch.
struct ClickInput {
    Vector2 mouse = {0, 0};
    bool left = false;   // left button pressed this frame
    bool right = false;  // right button pressed this frame
    int screenH = 760;
};

// Exactly one of: the open option menu, the interface (overUi), or the world. Returns true when
// the press went to the interface, which then routes it itself.
bool clickBranch(const ClickInput& in, const std::vector<Opt>& opts, bool overUi, int panelX);

// Runs an option: a bag item's use, drop or examine, else the click mark, the conversation closed
// (unless it examines) and the player's order; click is the screen point of the click.
void doOpt(const Opt& o, Vector2 click);

// Drawing, in the 2D pass.
void drawClickMark();
// The click mark's shrinking, by the frame time, while it shows.
void ageClickMark(float dt);
void drawHoverLine(const std::vector<Opt>& opts);
// Where the hover line of these options ends on the right; 0 when there is none.
int hoverLineEnd(const std::vector<Opt>& opts);
void drawOptMenu(Vector2 mouse);

void resetOptMenu();
