// The effect synthesiser and the 41 effects: lengths in single precision, generator calls and
// random draws per effect, the soft clip and end fade, the reverb, and the WAV dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "audio/sfx_table.h"
#include "tests/audio/audio_helpers.h"

using namespace sfxgen;

namespace {

// Expected per effect: total samples and generated samples (both from lengths computed in
// single precision; double precision gives one sample less or more for many of them) and the
// random draws made per generated sample.
struct Expect {
    const char* name;
    int total;
    int generated;
    int drawsPerSample;
};

const Expect EXPECTED[SFX_COUNT] = {
    {"hit", 41895, 12348, 2},          {"miss", 38367, 11466, 1},        {"swish", 33957, 9702, 1},
    {"hurt", 43659, 14112, 1},         {"kill", 63592, 30870, 1},        {"spec", 66591, 33075, 3},
    {"feed", 51156, 24255, 1},         {"eat", 44100, 19845, 2},         {"crack", 41895, 11025, 3},
    {"bow", 51156, 24255, -1},         {"cast", 59182, 26460, 3},        {"teleport", 82819, 48510, 1},
    {"roar", 95256, 61740, 1},         {"breath", 76293, 44100, 3},      {"burn", 48951, 22050, 3},
    {"death", 105399, 70560, 1},       {"hunter_yell", 47187, 17640, 1}, {"priest_yell", 65179, 30870, 0},
    {"vampire_yell", 58653, 26460, 1}, {"talk", 3087, 3087, 1},          {"loot", 48951, 22050, 0},
    {"coins", 44541, 17640, 0},        {"levelup", 140679, 105840, 0},   {"quest", 176488, 141120, 0},
    {"chop", 35721, 8820, 1},          {"mine", 43659, 15435, 1},        {"smith", 71883, 39690, 1},
    {"smelt", 66150, 35280, 4},        {"splash", 46745, 19845, 1},      {"bury", 48951, 22050, 1},
    {"pray", 78409, 44100, 0},         {"pray_off", 49833, 17640, 0},    {"frost", 73206, 39690, 1},
    {"zap", 60769, 26460, -1},         {"quake", 90846, 57329, 1},       {"bats", 88200, 57329, 1},
    {"soul", 87759, 52920, 0},         {"tide", 82026, 48510, 1},        {"inferno", 77616, 44100, 3},
    {"whoosh", 109368, 77175, 1},      {"impact", 123039, 88200, 1},
};

// The bow fills its string with 450 draws, and its whoosh draws once per sample from 0.04 s to
// 0.34 s (13,229 samples in single precision).
constexpr long long BOW_DRAWS = 450 + 13229;

std::vector<short> renderDef(const SfxDef& d) { return render(d.dur, d.gain, d.make(), d.wet, d.feedback); }

std::vector<short> renderWithSeed(const SfxDef& d, unsigned int seed) {
    rndSeed(seed);
    return renderDef(d);
}

// The reverb exactly as its stages are described: four combs one after another over the whole
// input into a second buffer, two all-passes in place over it, then the mix.
void reverbByStages(std::vector<float>& in, float wet, float feedback) {
    if (wet <= 0.0f) return;
    std::vector<float> out(in.size(), 0.0f);
    for (int len : {1557, 1617, 1491, 1422}) {
        std::vector<float> line(len, 0.0f);
        float s = 0.0f;
        for (size_t j = 0, k = 0; j < in.size(); j++, k = (k + 1) % len) {
            float y = line[k];
            out[j] = out[j] + y;
            s = 0.4f * s + 0.6f * y;
            line[k] = 0.015f * in[j] + feedback * s;
        }
    }
    for (int len : {556, 441}) {
        std::vector<float> line(len, 0.0f);
        for (size_t j = 0, k = 0; j < out.size(); j++, k = (k + 1) % len) {
            float x = out[j];
            float y = line[k];
            out[j] = y - x;
            line[k] = 0.5f * y + x;
        }
    }
    for (size_t j = 0; j < in.size(); j++) in[j] = out[j] * wet * 4.0f + in[j] * (1.0f - 0.35f * wet);
}

}  // namespace

using SfxTable = GameTest;
using SfxSynth = GameTest;

TEST_F(SfxTable, EveryEffectHasItsLengthGeneratorCallsAndDraws) {
    double seconds = 0.0;
    for (int e = 0; e < SFX_COUNT; e++) {
        const SfxDef& d = SFX_TABLE[e];
        const Expect& x = EXPECTED[e];
        SCOPED_TRACE(d.name);
        ASSERT_STREQ(d.name, x.name);

        long long drawsBefore = rndCalls();
        Gen inner = d.make();
        int calls = 0;
        float lastT = -1.0f;
        bool inOrder = true;
        Gen counted = [&](float t) {
            inOrder = inOrder && t > lastT && t == (float)calls / 44100.0f;
            lastT = t;
            calls++;
            return inner(t);
        };
        std::vector<short> s = render(d.dur, d.gain, counted, d.wet, d.feedback);
        long long draws = rndCalls() - drawsBefore;

        EXPECT_EQ((int)s.size(), x.total);
        EXPECT_EQ(calls, x.generated);
        EXPECT_EQ(d.drawsNoise, x.drawsPerSample != 0) << "only draw-free effects may render on a helper thread";
        EXPECT_TRUE(inOrder) << "the generator runs once per sample at t = i / 44100";
        if (x.drawsPerSample >= 0) EXPECT_EQ(draws, (long long)x.drawsPerSample * x.generated);
        else if (std::string(d.name) == "bow") EXPECT_EQ(draws, BOW_DRAWS);
        else {
            // zap: the chance of a spark and the rumble's noise every sample, the spark's own
            // noise only when it fires (one time in seven)
            EXPECT_GT(draws, 2LL * x.generated + x.generated / 10);
            EXPECT_LT(draws, 2LL * x.generated + x.generated / 5);
        }
        short peak = 0;
        for (short v : s) peak = std::max<short>(peak, (short)std::abs(v));
        EXPECT_LE(peak, 30000);
        EXPECT_GT(peak, 1000) << "every effect is audible";
        ASSERT_FALSE(s.empty());
        EXPECT_LE(std::abs(s.back()), 68) << "the last sample is at 1/441 of full level";
        seconds += (double)s.size() / 44100.0;
    }
    EXPECT_NEAR(seconds, 62.66, 0.01);
}

// RMS level of samples [from, to) in dB of full scale (30000); -120 for silence.
double levelDb(const std::vector<short>& s, int from, int to) {
    double sum = 0.0;
    for (int j = from; j < to; j++) sum += (double)s[j] * s[j];
    double rms = std::sqrt(sum / (to - from));
    return rms > 0.0 ? 20.0 * std::log10(rms / 30000.0) : -120.0;
}

// Where an effect's generator stops, the tail holds only reverb, whose echoes of the last
// samples arrive 1422 samples later at the earliest; so the one thing that can drop in a single
// sample there is the effect's direct sound. Rendered with the reverb all but off (same tail,
// same generator calls) that direct sound shows alone: in its last half millisecond it has
// fallen at least 20 dB below where it stood 10 to 20 ms earlier, or it was never audible.
// Several seeds, since most effects are noise.
TEST_F(SfxTable, NoEffectEndsWithAStep) {
    constexpr int HALF_MS = 22;
    for (unsigned int seed : {1u, 2u}) {
        for (int e = 0; e < SFX_COUNT; e++) {
            const SfxDef& d = SFX_TABLE[e];
            SCOPED_TRACE(std::string(d.name) + " seed " + std::to_string(seed));
            const int g = EXPECTED[e].generated;
            rndSeed(seed);
            float wet = d.wet > 0.0f ? 1e-6f : 0.0f;
            std::vector<short> s = render(d.dur, d.gain, d.make(), wet, d.feedback);
            ASSERT_EQ((int)s.size(), EXPECTED[e].total);
            double last = levelDb(s, g - HALF_MS, g);
            double earlier = levelDb(s, g - 882, g - 441);
            EXPECT_TRUE(last <= earlier - 20.0 || last < -60.0)
                << "the last 0.5 ms at " << last << " dB, 10-20 ms before at " << earlier << " dB";
            if (g < (int)s.size()) {
                EXPECT_LE(std::abs(s[g]), 1) << "the tail starts from silence";
            }
        }
    }
}

TEST_F(SfxTable, NamesAreUniqueAndOnlyTalkIsDry) {
    std::set<std::string> names;
    for (const SfxDef& d : SFX_TABLE) {
        names.insert(d.name);
        EXPECT_EQ(d.wet == 0.0f, std::string(d.name) == "talk") << d.name;
    }
    EXPECT_EQ(names.size(), (size_t)SFX_COUNT);
    // the names the rules play
    for (const char* n :
         {"bats",  "bow",  "breath", "burn",     "bury",        "cast",  "coins",        "crack", "death",
          "eat",   "feed", "frost",  "hit",      "hunter_yell", "hurt",  "inferno",      "kill",  "levelup",
          "loot",  "miss", "pray",   "pray_off", "priest_yell", "quake", "roar",         "smelt", "smith",
          "soul",  "spec", "splash", "swish",    "teleport",    "tide",  "vampire_yell", "zap",   "talk",
          "quest", "chop", "mine",   "whoosh",   "impact"})
        EXPECT_EQ(names.count(n), 1u) << n;
}

TEST_F(SfxTable, SameSeedSameSamplesAndDrawFreeEffectsIgnoreTheSeed) {
    for (int e = 0; e < SFX_COUNT; e++) {
        const SfxDef& d = SFX_TABLE[e];
        SCOPED_TRACE(d.name);
        std::vector<short> a = renderWithSeed(d, 7);
        std::vector<short> b = renderWithSeed(d, 7);
        std::vector<short> c = renderWithSeed(d, 99);
        EXPECT_EQ(a, b);
        if (EXPECTED[e].drawsPerSample == 0) EXPECT_EQ(a, c);
        else EXPECT_NE(a, c);
    }
}

TEST_F(SfxTable, StartUpRenderingMatchesOneEffectAfterAnother) {
    rndSeed(21);
    long long before = rndCalls();
    std::vector<std::vector<short>> all = renderTable();
    long long tableDraws = rndCalls() - before;

    rndSeed(21);
    before = rndCalls();
    ASSERT_EQ(all.size(), (size_t)SFX_COUNT);
    for (int e = 0; e < SFX_COUNT; e++) EXPECT_EQ(all[e], renderDef(SFX_TABLE[e])) << SFX_TABLE[e].name;
    EXPECT_EQ(rndCalls() - before, tableDraws);
}

TEST_F(SfxSynth, SoftClipAndEndFadeAreExact) {
    // A generator far beyond 1 clips to exactly 30000; the last 441 samples fall linearly,
    // truncated toward zero.
    for (float level : {1000.0f, -1000.0f}) {
        std::vector<short> s = render(0.1f, 1.0f, [=](float) { return level; }, 0.0f, 0.0f);
        ASSERT_EQ(s.size(), 4410u);
        int sign = level > 0 ? 1 : -1;
        EXPECT_EQ(s[0], sign * 30000);
        EXPECT_EQ(s[4410 - 442], sign * 30000);
        EXPECT_EQ(s[4410 - 441], sign * 30000);  // (N - j) / 441 = 1
        EXPECT_EQ(s[4410 - 147], sign * 10000);  // a third of full level
        EXPECT_EQ(s[4410 - 2], sign * 136);      // 2 / 441 of 30000 = 136.05
        EXPECT_EQ(s[4409], sign * 68);           // 1 / 441 of 30000 = 68.03
    }
    // The drive: tanh(0.5 * 0.5 * 1.2) = 0.291313 of 30000.
    std::vector<short> s = render(0.1f, 0.5f, [](float) { return 0.5f; }, 0.0f, 0.0f);
    EXPECT_EQ(s[100], 8739);
    EXPECT_EQ(render(0.1f, 0.9f, [](float) { return 0.0f; }, 0.0f, 0.0f), std::vector<short>(4410, 0));
}

TEST_F(SfxSynth, ReverbTailHoldsOnlyReverbAndFades) {
    // A click at the start with reverb: generator output for 0.1 s, then a tail of
    // 0.25 + 0.6 * 0.8 = 0.73 s that only the reverb fills.
    int calls = 0;
    std::vector<short> s = render(
        0.1f, 1.0f,
        [&](float t) {
            calls++;
            return t == 0.0f ? 1.0f : 0.0f;
        },
        0.5f, 0.8f);
    EXPECT_EQ(calls, 4410);
    EXPECT_EQ((int)s.size(), totalSamples(0.1f, 0.5f, 0.8f));
    ASSERT_EQ(s.size(), (size_t)((0.1f + 0.73f) * 44100.0f));
    for (int j = 1; j < 1422; j++) ASSERT_EQ(s[j], 0) << "nothing before the shortest comb, sample " << j;
    EXPECT_NE(s[1422], 0);
    bool tailSounds = false;
    for (size_t j = 4410; j + 441 < s.size(); j++) tailSounds = tailSounds || s[j] != 0;
    EXPECT_TRUE(tailSounds);
}

TEST_F(SfxSynth, ReverbImpulseTimingAndStageOrder) {
    std::vector<float> impulse(6000, 0.0f);
    impulse[0] = 1.0f;
    reverb(impulse, 0.5f, 0.8f);
    EXPECT_FLOAT_EQ(impulse[0], 1.0f - 0.35f * 0.5f);
    for (int j = 1; j < 1422; j++) ASSERT_EQ(impulse[j], 0.0f) << j;
    // the shortest comb's echo passes both all-passes with two sign flips: 0.015 * 0.5 * 4
    EXPECT_FLOAT_EQ(impulse[1422], 0.03f);

    // The one-pass reverb gives bit for bit what its stages give one after another.
    rndSeed(3);
    std::vector<float> a(20000);
    for (float& v : a) v = noise();
    std::vector<float> b = a;
    reverb(a, 0.35f, 0.85f);
    reverbByStages(b, 0.35f, 0.85f);
    EXPECT_EQ(a, b);

    std::vector<float> dry = {0.5f, -0.25f, 1.0f};
    reverb(dry, 0.0f, 0.9f);
    EXPECT_EQ(dry, (std::vector<float>{0.5f, -0.25f, 1.0f}));
}

TEST_F(SfxSynth, WaveformsAndBlocks) {
    struct Case {
        float x, frac, saw, tri;
    };
    for (Case c : {Case{0.25f, 0.25f, -0.5f, 0.0f}, Case{1.5f, 0.5f, 0.0f, 1.0f}, Case{-0.25f, 0.75f, 0.5f, 0.0f},
                   Case{2.0f, 0.0f, -1.0f, -1.0f}}) {
        EXPECT_FLOAT_EQ(frac(c.x), c.frac) << c.x;
        EXPECT_FLOAT_EQ(saw(c.x), c.saw) << c.x;
        EXPECT_FLOAT_EQ(tri(c.x), c.tri) << c.x;
    }
    rndScript({-1000, 0, 1000, 7});
    EXPECT_FLOAT_EQ(noise(), -1.0f);
    EXPECT_FLOAT_EQ(noise(), 0.0f);
    EXPECT_FLOAT_EQ(noise(), 1.0f);
    EXPECT_FLOAT_EQ(noise(), 0.007f);

    EXPECT_NEAR(coef(1000.0f), 1.0 - std::exp(-2.0 * M_PI * 1000.0 / 44100.0), 1e-6);
    EXPECT_FLOAT_EQ(env(0.00025f, 0.0f, 0.0f), 0.5f) << "an attack is never shorter than 0.5 ms";
    EXPECT_NEAR(env(0.5f, 0.1f, 2.0f), std::exp(-1.0), 1e-6);
    EXPECT_FLOAT_EQ(bell(0.0f, 440.0f, 3.0f, BELL, 5), 0.0f);
    double t = 0.01, want = 0.0;
    for (int i = 0; i < 4; i++)
        want += std::sin(2 * M_PI * 1000 * COIN[i] * t) * std::exp(-t * 20 * (1 + 0.6 * i)) / (1 + 0.5 * i);
    EXPECT_NEAR(bell(0.01f, 1000.0f, 20.0f, COIN, 4), 0.5 * want, 1e-4);

    // The oscillator advances its phase before use: a quarter turn on the first sample.
    Osc o;
    EXPECT_FLOAT_EQ(o(11025.0f), 1.0f);
    // Crackle: a draw of 0 sets the level to 1, which then decays by r every sample.
    Crackle cr;
    rndScript({0, 1000, 3, 1000, 5, -500});
    EXPECT_FLOAT_EQ(cr(300, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(cr(300, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(cr(300, 0.5f), -0.0625f);
    EXPECT_EQ(rndScriptLeft(), 0);
}

TEST_F(SfxSynth, SineMatchesTheLibraryToSinglePrecision) {
    for (float x = -7000.0f; x < 70000.0f; x += 0.37f) {
        double want = std::sin((double)x);
        ASSERT_NEAR(sine(x), want, 6.0e-8) << x;
    }
    EXPECT_FLOAT_EQ(sine(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(sine(PI_F / 2.0f), 1.0f);
}

using SfxDump = AudioTest;

TEST_F(SfxDump, AddWritesTheWavAndKeepsOneEntryPerName) {
    TempDir dir;
    ScopedCwd cwd(dir.path);
    const SfxDef& talk = SFX_TABLE[19];
    ASSERT_STREQ(talk.name, "talk");
    std::vector<short> expected = renderWithSeed(talk, 5);

    rndSeed(5);
    dumpWav = true;
    add("talk", talk.dur, talk.gain, talk.make(), talk.wet, talk.feedback);
    dumpWav = false;
    Wave w = LoadWave("sfx_talk.wav");
    ASSERT_TRUE(IsWaveValid(w));
    EXPECT_EQ(w.sampleRate, 44100u);
    EXPECT_EQ(w.sampleSize, 16u);
    EXPECT_EQ(w.channels, 1u);
    ASSERT_EQ(w.frameCount, 3087u);
    std::vector<short> read((short*)w.data, (short*)w.data + w.frameCount);
    UnloadWave(w);
    EXPECT_EQ(read, expected);

    add("talk", talk.dur, talk.gain, talk.make(), talk.wet, talk.feedback);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.count("talk"), 1u);
}

TEST_F(SfxDump, LoadSoundsDumpsEveryEffectBeforeReplacement) {
    TempDir dir;
    ScopedCwd cwd(dir.path);
    std::filesystem::create_directory("sounds");
    writeToneWav("sounds/hit.wav", 500);
    dumpWav = true;
    loadSounds();
    dumpWav = false;

    ASSERT_EQ(sounds.size(), (size_t)SFX_COUNT);
    for (int e = 0; e < SFX_COUNT; e++) {
        std::string file = std::string("sfx_") + SFX_TABLE[e].name + ".wav";
        SCOPED_TRACE(file);
        EXPECT_EQ(sounds.count(SFX_TABLE[e].name), 1u);
        Wave w = LoadWave(file.c_str());
        ASSERT_TRUE(IsWaveValid(w));
        EXPECT_EQ((int)w.frameCount, EXPECTED[e].total) << "the synthesised sound, also for hit";
        EXPECT_EQ(w.sampleRate, 44100u);
        EXPECT_EQ(w.channels, 1u);
        UnloadWave(w);
    }
}
