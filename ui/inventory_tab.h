// inventory_tab.h -- the Items tab: the bag's 28 slots, their tooltips, a left press that uses
// an item and a right press that opens its menu.
#pragma once

#include <string>
#include <vector>

#include "content/possessions.h"
#include "raylib.h"
#include "ui/widgets.h"

Rectangle invSlot(int x, int i);
int invSlotAt(int x, Vector2 m);  // the first used slot holding the point, -1 for none
std::string itemVerb(const Item& it);
std::vector<TipLine> invTooltip(const Item& it);
// The tooltip box of lines at the mouse: left of the mouse, never left of x 1.
Rectangle invTipBox(Vector2 m, int W, int width, int lines);
void drawInventoryTab(int x, Vector2 mouse, int W);
void invLeftClick(Vector2 m, int x);
// Opens the item menu of the used slot under the point; false when there is none.
bool invRightClick(Vector2 m, int x, int W, int H);
