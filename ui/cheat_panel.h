// cheat_panel.h -- the developer aid the main menu can switch on for one run: F1 shows a panel
// over the world view with a scrollable grid of every item (a press puts one into the bag) and
// 24 buttons that change the player's state or teleport him; F5 gives a fixed developer kit.
// Nothing of it is saved.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/possessions.h"
#include "raylib.h"
#include "ui/widgets.h"

struct AdminBtn {
    std::string label;
    std::function<void()> action;
};

constexpr int ADMIN_BUTTON_COUNT = 24;
constexpr int ADMIN_GRID_COLS = 10;
constexpr int ADMIN_GRID_ROWS = 7;

// Whether the panel is shown and how far its grid is scrolled are the interface's values in play
// (ui/interface_state.h).
extern std::vector<Item> adminItems;  // every spawnable item, filled once at start-up

// The main menu's switch (mainMenu.adminAllowed).
bool adminEnabled();

// Fills adminItems: every weapon, armour piece, four-dose potion and misc item, coins, essence
// and every arrow type.
void buildAdminList();

// The panel's rectangle, centred over the world view of a panel edge w.
Rectangle adminRect(int w);
Rectangle adminCloseBox(int w);
ScrollBar adminBar(int w);  // the item grid's scroll bar
int adminMaxScroll();
Rectangle adminBtnRect(Rectangle r, int i);
// A button label is drawn at size 12, or smaller (down to 8) until it fits the button with a
// margin of 3 pixels on each side.
constexpr int ADMIN_LABEL_W = 84 - 6;
int adminLabelSize(const std::string& label);
// The "teleports" caption, below the last row of buttons (the rows end at y 514).
constexpr int ADMIN_TELEPORTS_Y = 518;
// The 24 buttons, built anew (two labels follow the current state).
std::vector<AdminBtn> adminButtons();

// Puts one item into the bag: stacks join their stack, anything else is appended as listed.
void giveAdminItem(const Item& it);

void adminDraw(Vector2 mouse, int w);
// A left press over the panel.
void adminClick(Vector2 mouse, int w);
// The mouse wheel over the open panel scrolls the grid; true when the panel took the wheel.
bool adminWheel(float wheel, Vector2 mouse, int w);

// F1: shows or hides the panel and closes the bank and shop windows; F5: the developer kit.
// Both only while the menu allowed them.
void adminToggle();
void giveDevKit();
