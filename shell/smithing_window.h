// smithing_window.h -- the smithing window, in which the player chooses what to smith.
#pragma once

#include "raylib.h"

extern bool smithOpen;  // set by using an anvil, cleared when the window closes or smithing starts

// The window's rectangle for the side panel's left edge x: 300 + 46 per forge kind wide, 412
// high, centred left of the panel when it fits (else at x 4).
Rectangle smithRect(int x);
