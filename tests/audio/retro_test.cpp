// The retro music filter, on an instance of its own: rounding, hold pattern, smoothing,
// seamless buffers and the wrapping counter; and the switch that attaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/retro_filter.h"
#include "tests/audio/audio_helpers.h"

namespace {

// Interleaves each left sample with its negation as the right, so n values make n stereo frames
// and the two channels can be told apart.
std::vector<float> stereo(std::initializer_list<float> left) {
    std::vector<float> v;
    for (float x : left) {
        v.push_back(x);
        v.push_back(-x);
    }
    return v;
}

}  // namespace

using RetroFilterTest = AudioTest;

// The held value is the input times 24, rounded, then divided by 24. For example, 0.3 gives 7.2,
// so 7/24, and 0.02 gives 0.48, so 0. The values 0.5 and 1.0 already lie on a step.
TEST_F(RetroFilterTest, QuantisesToTwentyFourthsRoundingHalvesAwayFromZero) {
    struct Case {
        float in;
        float held;
    };
    // 0.1875 * 24 = 4.5 and 0.0625 * 24 = 1.5 exactly: halves go away from zero.
    for (Case c :
         {Case{0.1875f, 5.0f / 24.0f}, Case{-0.1875f, -5.0f / 24.0f}, Case{0.0625f, 2.0f / 24.0f}, Case{0.02f, 0.0f},
          Case{-0.02f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{0.3f, 7.0f / 24.0f}}) {
        RetroFilter f;
        float frame[2] = {c.in, c.in};
        retroRun(f, frame, 1);
        EXPECT_FLOAT_EQ(f.hold[0], c.held) << c.in;
        EXPECT_FLOAT_EQ(frame[0], c.held * 0.45f) << "smoothed from 0 at 0.45 per frame: " << c.in;
    }
}

TEST_F(RetroFilterTest, HoldsEveryFourthFrameAndSmoothsPerChannel) {
    RetroFilter f;
    // Only frames 0 and 4 are sampled, so the 0.9, -0.9 and 0.2 at frames 1 to 3 never reach the
    // output.
    std::vector<float> buf = stereo({0.5f, 0.9f, -0.9f, 0.2f, 0.25f});
    retroRun(f, buf.data(), 5);
    float lp = 0.0f;
    for (int i = 0; i < 4; i++) {
        lp = lp + (0.5f - lp) * 0.45f;  // frames 1 to 3 keep the value held at frame 0
        EXPECT_FLOAT_EQ(buf[2 * i], lp) << i;
        EXPECT_FLOAT_EQ(buf[2 * i + 1], -lp) << "the right channel has its own state";
    }
    lp = lp + (6.0f / 24.0f - lp) * 0.45f;  // frame 4 holds anew: 0.25 is 6/24
    EXPECT_FLOAT_EQ(buf[8], lp);
    // The counter advances once per frame, not once per sample.
    EXPECT_EQ(f.count, 5u);

    retroRun(f, buf.data(), 0);
    EXPECT_EQ(f.count, 5u) << "no frames, no change";
}

// 0.5 is exactly step 12 of 24. The smoothed output must climb without overshoot, carry its level
// across three calls, and reach 0.5 within 1e-6 after 600 frames.
TEST_F(RetroFilterTest, ConstantInputSettlesOnItsStep) {
    RetroFilter f;
    std::vector<float> buf(2 * 200);
    float prev = 0.0f;
    for (int pass = 0; pass < 3; pass++) {
        std::fill(buf.begin(), buf.end(), 0.5f);
        retroRun(f, buf.data(), 200);
        for (int i = 0; i < 200; i++) {
            ASSERT_GE(buf[2 * i], prev);
            ASSERT_LE(buf[2 * i], 0.5f);
            prev = buf[2 * i];
        }
    }
    EXPECT_NEAR(prev, 0.5f, 1e-6);
}

TEST_F(RetroFilterTest, OneBufferOrTwoGiveTheSameOutput) {
    rndSeed(11);
    std::vector<float> input(2 * 1001);
    for (float& v : input) v = sfxgen::noise();
    // Splits that are not multiples of four (1, 3, 333) cut a hold period in two. Equal output
    // then shows that count, hold and lp all carry over between calls.
    for (unsigned int split : {1u, 3u, 4u, 333u, 1000u}) {
        std::vector<float> whole = input, parts = input;
        RetroFilter a, b;
        retroRun(a, whole.data(), 1001);
        retroRun(b, parts.data(), split);
        retroRun(b, parts.data() + 2 * split, 1001 - split);
        EXPECT_EQ(whole, parts) << split;
        EXPECT_EQ(a.count, b.count);
    }
}

// The wrap to 0 lands on a sampling frame, so the four-frame rhythm goes on unbroken. 0.75 is
// 18/24 and is held unchanged.
TEST_F(RetroFilterTest, CounterWrapsWithoutBreakingThePattern) {
    RetroFilter f;
    f.count = 0xFFFFFFFEu;
    f.hold[0] = f.hold[1] = 0.25f;
    f.lp[0] = f.lp[1] = 0.25f;
    std::vector<float> buf = stereo({0.9f, 0.9f, 0.75f, 0.9f});
    retroRun(f, buf.data(), 4);
    EXPECT_FLOAT_EQ(buf[0], 0.25f) << "counts ...FE and ...FF hold the old value";
    EXPECT_FLOAT_EQ(buf[2], 0.25f);
    EXPECT_FLOAT_EQ(f.hold[0], 0.75f) << "the count wrapped to 0 and took a new value";
    EXPECT_EQ(f.count, 2u);
}

// Turning the switch on twice keeps it on, and turning it off while off keeps it off. The flag
// follows the switch even though the only track could not take the filter.
TEST_F(RetroFilterTest, SwitchSetsTheFlagOnceAndSkipsStreamsThatCannotPlay) {
    tracks.push_back(Track{"Tavern", Music{}});  // no stream buffer: attaching would crash
    EXPECT_FALSE(musRetro);
    setRetro(false);
    EXPECT_FALSE(musRetro);
    setRetro(true);
    setRetro(true);
    EXPECT_TRUE(musRetro) << "kept for the save file even without a device";
    setRetro(false);
    EXPECT_FALSE(musRetro);
}
