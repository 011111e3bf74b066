// sounds.cpp -- playing effects by name with a small random change of pitch, so that repeated
// sounds do not sound identical. Each effect has a single Sound: triggering one that still
// sounds restarts it, while different effects mix freely.
#include "audio/sounds.h"

#include "content/random.h"

std::map<std::string, Sound> sounds;

void sfx(const std::string& name, float var) {
    auto it = sounds.find(name);
    if (it == sounds.end()) return;
    int r = rnd(-100, 100);
    SetSoundPitch(it->second, 1.0f + var * (float)r / 100.0f);
    PlaySound(it->second);
}
