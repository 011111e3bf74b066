// sounds.h -- the sound map and playback of effects by name.
#pragma once

#include <map>
#include <string>

#include "raylib.h"

// Effect name to its playable Sound, ordered by byte-wise name comparison.
extern std::map<std::string, Sound> sounds;

// Plays the named effect at pitch 1 + var * r / 100, r a draw from -100 to 100. A name without a
// sound plays nothing and draws nothing.
void sfx(const std::string& name, float var);
