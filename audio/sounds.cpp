// sounds.cpp -- the sound map: the synthesised effects, their replacement by files, and
// playing effects by name with a small random change of pitch, so that repeated sounds do not
// sound identical. Each effect has a single Sound: triggering one that still sounds restarts
// it, while different effects mix freely.
#include "audio/sounds.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "audio/sfx_table.h"
#include "core/random.h"

std::map<std::string, Sound> sounds;

void storeSound(const std::string& name, Sound snd) {
    auto it = sounds.find(name);
    if (it == sounds.end()) {
        sounds.emplace(name, snd);
        return;
    }
    UnloadSound(it->second);  // nothing to free for a silent Sound
    it->second = snd;
}

namespace sfxgen {

// A view of the samples as a wave of the graphics library; the samples stay owned by the vector.
static Wave monoWave(const std::vector<short>& samples) {
    Wave w = {};
    w.frameCount = (unsigned int)samples.size();
    w.sampleRate = RATE;
    w.sampleSize = 16;
    w.channels = 1;
    w.data = (void*)samples.data();
    return w;
}

void add(const std::string& name, float dur, float gain, Gen gen, float wet, float feedback) {
    keep(name, render(dur, gain, std::move(gen), wet, feedback));
}

void keep(const std::string& name, const std::vector<short>& samples) {
    if (dumpWav && !writeWav("sfx_" + name + ".wav", samples)) dumpFailed++;
    Sound snd = {};
    if (IsAudioDeviceReady() && !samples.empty()) snd = LoadSoundFromWave(monoWave(samples));  // copies
    storeSound(name, snd);
}

}  // namespace sfxgen

void loadSounds() {
    std::vector<std::vector<short>> rendered = renderTable();
    for (int e = 0; e < SFX_COUNT; e++) sfxgen::keep(SFX_TABLE[e].name, rendered[e]);
    replaceSounds("sounds");
}

std::string replacementFile(const std::string& folder, const std::string& name) {
    for (const char* ext : {".wav", ".ogg", ".mp3"}) {
        std::string path = folder + "/" + name + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return "";
}

int replaceSounds(const std::string& folder) {
    int replaced = 0;
    for (auto& [name, snd] : sounds) {
        std::string path = replacementFile(folder, name);
        if (path.empty()) continue;
        // Decode first: a broken file must not silence an effect that already works.
        Wave w = LoadWave(path.c_str());
        if (!IsWaveValid(w)) {
            UnloadWave(w);
            TraceLog(LOG_WARNING, "SOUND: %s could not be decoded; the synthesised sound stays", path.c_str());
            continue;
        }
        Sound s = {};
        if (IsAudioDeviceReady()) s = LoadSoundFromWave(w);
        UnloadWave(w);
        UnloadSound(snd);
        snd = s;
        replaced++;
    }
    return replaced;
}

float sfxPitch(float var, int r) { return 1.0f + var * (float)r / 100.0f; }

void sfx(const std::string& name, float var) {
    auto it = sounds.find(name);
    if (it == sounds.end()) return;
    SetSoundPitch(it->second, sfxPitch(var, rnd(-100, 100)));
    PlaySound(it->second);
}
