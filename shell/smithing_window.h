// smithing_window.h -- the smithing window, in which the player chooses what to smith.
#pragma once

extern bool smithOpen;  // set by using an anvil, cleared when the window closes or smithing starts
