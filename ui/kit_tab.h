// kit_tab.h -- the Quick Setup tab of the side panel, which shows the kits (world/kits.h).
#pragma once

#include "raylib.h"

// Draws the Quick Setup tab: title, help text and the four cards (the hovered one bobs).
void drawPresetTab(int x, Vector2 mouse, float clock);
