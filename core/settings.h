// settings.h -- the player's settings that the save file keeps (besides the music ones).
#pragma once

extern bool tallBodies;  // draw people taller and slimmer

// The settings of a game's start.
void resetSettings();
