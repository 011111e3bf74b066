// The whole sound subsystem end to end: loading the effects, playing every one, a music folder
// with one good and one undecodable file, the retro switch, and a few seconds of music updates
// while switching tracks. First without an audio device (many players' machines have none),
// then, where the machine's sound library allows it, on a silent null device so that the
// library's mixing thread really runs the streams and the filter.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "audio/sfx_table.h"
#include "tests/audio/audio_helpers.h"

namespace {

// A music folder with a good WAV of 2 s and a file that does not decode.
void makeMusicFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::vector<short> tone(88200);
    for (size_t i = 0; i < tone.size(); i++) tone[i] = (short)(8000.0 * std::sin(i * 0.05));
    ASSERT_TRUE(sfxgen::writeWav(folder + "/Tavern_Tune.wav", tone));
    writeBytes(folder + "/Lanterns_of_Grimrock.ogg", std::string(4096, '\x5a'));
}

// Plays every effect, then runs frames of music while walking between regions, picking tracks
// by hand and switching the filter, for about four seconds of frame time.
void playEverything(bool pauseForMixer) {
    for (const SfxDef& d : SFX_TABLE) sfx(d.name, 0.08f);
    const char* regions[] = {"Garlicford", "Grimrock", "Castle Nox", "The Bloodwastes", "Grimrock"};
    for (int frame = 0; frame < 240; frame++) {
        updateMusic(1.0f / 60.0f, regions[frame / 48]);
        if (frame == 60) setRetro(true);
        if (frame == 100) {
            musicState.musAuto = false;
            musicState.wantTrack = 1 - musicState.curTrack;  // the other track, good or undecodable
        }
        if (frame == 150) setRetro(false);
        if (frame == 170) musicState.wantTrack = 1 - musicState.wantTrack;
        if (frame == 200) {
            setRetro(true);
            musicState.musAuto = true;
        }
        if (frame % 30 == 0) sfx("hit", 0.08f);
        if (pauseForMixer) std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    setRetro(false);
}

}  // namespace

using AudioSmoke = AudioTest;

TEST_F(AudioSmoke, RunsSilentlyWithoutAnAudioDevice) {
    ASSERT_FALSE(IsAudioDeviceReady()) << "this test never opens the device";
    TempDir dir;
    ScopedCwd cwd(dir.path);
    makeMusicFolder("music");
    std::filesystem::create_directory("sounds");
    writeToneWav("sounds/loot.wav", 2000);
    writeBytes("sounds/kill.ogg", "not an ogg");

    loadSounds();
    EXPECT_EQ(sounds.size(), (size_t)SFX_COUNT);
    loadMusic();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].title, "Lanterns of Grimrock");
    EXPECT_EQ(tracks[1].title, "Tavern Tune");

    long long before = rndCalls();
    playEverything(false);
    EXPECT_EQ(rndCalls() - before, SFX_COUNT + 8) << "one pitch draw per playing, sound or no sound";
    EXPECT_GE(musicState.curTrack, 0);
    EXPECT_FALSE(musRetro);
}

TEST_F(AudioSmoke, PlaysOnANullDevice) {
    // The null device of the system's sound library, chosen by a configuration of its own.
    TempDir conf;
    writeBytes(conf.file("asound.conf"), "pcm.!default {\n  type null\n}\n");
    setenv("ALSA_CONFIG_PATH", conf.file("asound.conf").c_str(), 1);
    InitAudioDevice();
    unsetenv("ALSA_CONFIG_PATH");
    if (!IsAudioDeviceReady()) GTEST_SKIP() << "no audio device could be opened, not even a null one";
    SetMasterVolume(0.0f);  // a real device may have been found instead: keep it quiet

    TempDir dir;
    ScopedCwd cwd(dir.path);
    std::filesystem::create_directory("sounds");
    writeToneWav("sounds/loot.wav", 2000);
    writeBytes("sounds/kill.ogg", "not an ogg");
    loadSounds();
    ASSERT_EQ(sounds.size(), (size_t)SFX_COUNT);
    for (auto& [name, snd] : sounds) EXPECT_TRUE(IsSoundValid(snd)) << name;
    EXPECT_LT(sounds["loot"].frameCount, 3000u) << "replaced by the file";
    EXPECT_GT(sounds["kill"].frameCount, 30000u) << "the broken file left the synthesised sound";

    makeMusicFolder("music");
    loadMusic();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_FALSE(trackReady(tracks[0])) << "the undecodable file";
    EXPECT_TRUE(trackReady(tracks[1]));

    // (Whether an effect still sounds cannot be checked here: the null device consumes audio
    // faster than real time.)
    playEverything(true);
    musicState.musAuto = true;
    for (int f = 0; f < 30; f++) updateMusic(0.1f, "Mirewood Swamp");  // the Tavern fallback
    EXPECT_EQ(musicState.curTrack, 1);
    EXPECT_TRUE(IsMusicStreamPlaying(tracks[1].music));

    clearAudio();
    CloseAudioDevice();
}
