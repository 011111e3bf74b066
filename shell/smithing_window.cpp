// smithing_window.cpp -- the smithing window's state and place on screen.
#include "shell/smithing_window.h"

#include "content/items.h"

bool smithOpen = false;

Rectangle smithRect(int x) {
    int w = 300 + 46 * (int)forgeKinds.size();
    float left = x - w > 9 ? (float)((x - w) / 2) : 4.0f;
    return {left, 40, (float)w, 412};
}
