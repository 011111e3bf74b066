// Playing effects by name (the pitch draw) and replacing synthesised effects by files.
#include <gtest/gtest.h>

#include <string>

#include "tests/audio/audio_helpers.h"

using SfxPlayback = AudioTest;
using SoundReplacement = AudioTest;

// The drawn value r runs from -100 to 100 and scales the variation: pitch = 1 + var * r / 100. So
// var 0.08 with r = -100 gives 0.92, and with r = 1 gives 1.0008. A variation of 0 pins the pitch
// at 1 whatever is drawn.
TEST_F(SfxPlayback, PitchFormula) {
    struct Case {
        float var;
        int r;
        float pitch;
    };
    for (Case c : {Case{0.0f, -100, 1.0f}, Case{0.0f, 100, 1.0f}, Case{0.08f, 100, 1.08f}, Case{0.08f, -100, 0.92f},
                   Case{0.08f, 1, 1.0008f}, Case{0.3f, -100, 0.7f}, Case{0.3f, 100, 1.3f}, Case{0.15f, 0, 1.0f}})
        EXPECT_FLOAT_EQ(sfxPitch(c.var, c.r), c.pitch) << c.var << " " << c.r;
}

TEST_F(SfxPlayback, KnownNameDrawsOncePerPlayingOthersNever) {
    sounds["hit"] = Sound{};  // silent: no audio device in the tests
    // Two scripted draws. Each playing of a known name takes exactly one, even at variation 0, so
    // one draw is left after the first call.
    rndScript({37, -100});
    sfx("hit", 0.08f);
    EXPECT_EQ(rndScriptLeft(), 1);
    sfx("hit", 0.0f);
    EXPECT_EQ(rndScriptLeft(), 0);

    long long before = rndCalls();
    // Names are matched exactly: a change of case, a leading or trailing space, the empty name or
    // a plural finds no sound and makes no draw.
    for (const char* name : {"Hit", "hit ", " hit", "", "hits"}) sfx(name, 0.08f);
    EXPECT_EQ(rndCalls(), before);
}

TEST_F(SoundReplacement, WavBeatsOggBeatsMp3AndOnlyFilesCount) {
    TempDir dir;
    writeBytes(dir.file("hit.wav"), "x");
    writeBytes(dir.file("hit.ogg"), "x");
    writeBytes(dir.file("miss.ogg"), "x");
    writeBytes(dir.file("miss.mp3"), "x");
    std::filesystem::create_directory(dir.path / "kill.wav");  // a folder, not a file
    writeBytes(dir.file("kill.mp3"), "x");
    writeBytes(dir.file("spec.flac"), "x");
    writeBytes(dir.file("HURT.wav"), "x");

    std::string d = dir.path.string();
    // hit has both a wav and an ogg, so the wav wins. miss has an ogg and an mp3, so the ogg wins.
    // kill.wav is a folder and is passed over for kill.mp3. A flac is never looked for.
    EXPECT_EQ(replacementFile(d, "hit"), d + "/hit.wav");
    EXPECT_EQ(replacementFile(d, "miss"), d + "/miss.ogg");
    EXPECT_EQ(replacementFile(d, "kill"), d + "/kill.mp3");
    EXPECT_EQ(replacementFile(d, "spec"), "");
    EXPECT_EQ(replacementFile(d, "hurt"), "") << "names are matched exactly";
    EXPECT_EQ(replacementFile(d + "/none", "hit"), "");
}

TEST_F(SoundReplacement, DecodableFilesReplaceBrokenOnesAreSkipped) {
    for (const char* n : {"hit", "miss", "kill"}) sounds[n] = Sound{};
    TempDir dir;
    writeToneWav(dir.file("hit.wav"), 800);
    writeBytes(dir.file("miss.wav"), "RIFF but not really a wave file");
    writeToneWav(dir.file("dragon.wav"), 800);

    // Only names already in the sounds map are looked for, and the count returned covers just the
    // files that decoded.
    EXPECT_EQ(replaceSounds(dir.path.string()), 1) << "hit only; the broken miss.wav keeps the synthesised sound";
    EXPECT_EQ(sounds.size(), 3u) << "a file named after no effect is never loaded";
    EXPECT_EQ(sounds.count("dragon"), 0u);
    EXPECT_EQ(replaceSounds((dir.path / "missing").string()), 0);
}
