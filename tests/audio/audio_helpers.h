// audio_helpers.h -- scratch folders, small WAV files and a clean sound map and track list for
// the audio tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "audio/music_player.h"
#include "audio/sfx_synth.h"
#include "audio/sounds.h"
#include "tests/support/fixtures.h"

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "umbravale-audio-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// Runs the rest of a scope with another working directory.
struct ScopedCwd {
    std::filesystem::path old;
    explicit ScopedCwd(const std::filesystem::path& to) : old(std::filesystem::current_path()) {
        std::filesystem::current_path(to);
    }
    ~ScopedCwd() { std::filesystem::current_path(old); }
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A short 16-bit mono WAV of a constant level.
inline void writeToneWav(const std::string& path, int frames, short level = 1000) {
    ASSERT_TRUE(sfxgen::writeWav(path, std::vector<short>(frames, level)));
}

// Empties the sound map and the track list around each test, unloading what they hold.
class AudioTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        clearAudio();
    }
    void TearDown() override {
        clearAudio();
        sfxgen::dumpWav = false;
        GameTest::TearDown();
    }
    static void clearAudio() {
        resetMusic();
        loadMusicFrom("");  // no such folder: unloads the tracks and leaves the list empty
        for (auto& [name, snd] : sounds) UnloadSound(snd);
        sounds.clear();
    }
};
