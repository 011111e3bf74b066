// sounds.h -- the sound map, loading the effects (synthesised, or replaced by files in
// "sounds/") and playback of effects by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/sfx_synth.h"
#include "raylib.h"

// Effect name to its playable Sound, ordered by byte-wise name comparison.
extern std::map<std::string, Sound> sounds;

// Synthesises the 41 effects into sounds, then lets files in "sounds/" replace them. Called
// once at start-up after the audio device is opened; without a device the effects are still
// synthesised (and dumped with sfxgen::dumpWav), and every entry holds a silent Sound.
void loadSounds();

// Replaces synthesised effects by the files of folder: for each name in sounds, the first of
// name.wav, name.ogg and name.mp3 that exists there. A file that cannot be decoded leaves the
// synthesised sound in place. Returns the number of effects replaced.
int replaceSounds(const std::string& folder);

// The replacement file of an effect in folder: the first of name + ".wav", ".ogg", ".mp3" that
// exists as a file; empty when there is none.
std::string replacementFile(const std::string& folder, const std::string& name);

// Stores a Sound under name; a Sound already stored there is unloaded.
void storeSound(const std::string& name, Sound snd);

// The pitch of one playing: 1 + var * r / 100 for the draw r from -100 to 100.
float sfxPitch(float var, int r);

// Plays the named effect at pitch 1 + var * r / 100, r a draw from -100 to 100. A name without a
// sound plays nothing and draws nothing.
void sfx(const std::string& name, float var);

namespace sfxgen {

// Renders an effect and stores it in sounds under name (replacing an entry of that name); with
// dumpWav it is also written out. Without an audio device the entry holds a silent Sound.
void add(const std::string& name, float dur, float gain, Gen gen, float wet, float feedback);
// The storing half of add, for samples already rendered.
void keep(const std::string& name, const std::vector<short>& samples);

}  // namespace sfxgen
