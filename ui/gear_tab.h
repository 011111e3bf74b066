// gear_tab.h -- the Gear tab: the ten worn and wielded slots, the bonuses they give and a
// press that takes a piece off.
#pragma once

#include <vector>

#include "raylib.h"
#include "ui/widgets.h"

extern const int GEAR_CX[10];
extern const int GEAR_Y[10];
extern const char* const GEAR_NAMES[10];
Rectangle gearBox(int x, int slot);
bool gearFilled(int slot);
int gearMaxHit();                       // the max hit the tab shows for the wielded weapon and worn gear
std::vector<TipLine> gearBonusLines();  // from y 516, 17 pixels apart
void drawGearTab(int x, Vector2 mouse, int W);
void gearClick(Vector2 m, int x);
