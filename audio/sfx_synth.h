// sfx_synth.h -- the sound-effect synthesiser: waveforms, filter blocks and the renderer that
// turns a generator function of time into a finished 16-bit effect.
//
// Rendering (render) needs no audio device: it only calls the generator, which draws its noise
// through rnd. Storing the result as a playable Sound and writing it as a WAV file are separate
// steps (add, writeWav). All sample arithmetic is single precision.
#pragma once

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace sfxgen {

constexpr int RATE = 44100;    // samples per second of every effect
constexpr int END_FADE = 441;  // the 10 ms over which an effect and its generator fade out
constexpr float PI_F = 3.14159265358979f;
constexpr float TAU = 2.0f * PI_F;

// A generator: the time t of a sample in seconds to the sample, nominally within -1..1. It
// keeps its own state and is called once per sample in increasing t.
using Gen = std::function<float(float)>;

// While set, every effect added is also written as "sfx_<name>.wav" in the working directory
// (the sound dump mode).
extern bool dumpWav;
// Files of the sound dump that could not be written.
extern int dumpFailed;

// Partial ratios for bell.
extern const float COIN[4];
extern const float METAL[4];
extern const float BELL[5];

// sin of a single-precision argument, evaluated in double precision and rounded to single.
// Inline, since the bells call it for every partial of every sample.
// The argument is cut into quarter turns with pi/2 split in two parts, so that k * PIO2_HI is
// exact for every argument below 2^20 quarter turns; the remainder, within pi/4, goes through
// Taylor polynomials accurate far beyond single precision.
inline float sine(float x) {
    constexpr double TWO_OVER_PI = 0.63661977236758134308;
    constexpr double PIO2_HI = 1.57079632673412561417e+00;
    constexpr double PIO2_LO = 6.07710050650619224932e-11;
    constexpr double ROUND = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to an integer
    double d = x;
    if (!(std::fabs(d) < 1.0e6)) return std::sin(x);  // far beyond what the effects use
    double shifted = d * TWO_OVER_PI + ROUND;
    long long bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    double k = shifted - ROUND;
    double r = (d - k * PIO2_HI) - k * PIO2_LO;
    double r2 = r * r;
    double sinR =
        r + r * r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 + r2 * (-1.0 / 39916800)))));
    double cosR =
        1.0 + r2 * (-1.0 / 2 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800)))));
    double v = (bits & 1) ? cosR : sinR;
    return (float)((bits & 2) ? -v : v);
}

float frac(float x);  // x - floor(x)
float saw(float x);   // rising sawtooth of period 1
float tri(float x);   // triangle of period 1
float noise();        // white noise in steps of 0.001, one draw
float coef(float f);  // one-pole low-pass coefficient for cut-off f Hz
// n partials at f times each ratio; higher partials start weaker and die faster.
float bell(float t, float f, float d, const float* ratios, int n);
// Linear attack of a seconds (at least 0.5 ms), exponential decay at rate d per second.
float env(float t, float a, float d);
// Half-sine window over D seconds.
float win(float t, float D);

// One-pole low-pass with its own state. The coefficient is kept while the cut-off stays the
// same, and recomputed whenever it changes.
struct Lp {
    float y = 0.0f;
    float lastF = -1.0f;
    float c = 0.0f;
    float operator()(float f, float x);
};

// Sine with an accumulated phase, advanced by f / RATE before each use.
struct Osc {
    float p = 0.0f;
    float operator()(float f);
};

// Band of noise between f2 and f1: one draw through two low-passes, lp(f1) - lp(f2).
struct Bp {
    Lp a, b;
    float operator()(float f1, float f2);
};

// Noise with its low part removed: n - lp(f, n), one draw.
struct Hp {
    Lp l;
    float operator()(float f);
};

// Random clicks: with a chance of 1 in k + 1 per sample the level jumps to 1, then decays by r
// per sample; the value is a noise draw times the level.
struct Crackle {
    float c = 0.0f;
    float operator()(int k, float r);
};

// The reverb tail of an effect, 0 when dry.
float tailSeconds(float wet, float feedback);
// Total number of samples of an effect and the number its generator fills.
int totalSamples(float dur, float wet, float feedback);
int generatedSamples(float dur);

// Four damped combs and two all-passes mixed back into the buffer; nothing when wet <= 0.
void reverb(std::vector<float>& samples, float wet, float feedback);

// Renders an effect to 16-bit mono samples at RATE: the generator for dur seconds (its last
// 10 ms faded out where a reverb tail follows), the reverb tail, the tanh soft clip with gain
// and the 10 ms end fade.
std::vector<short> render(float dur, float gain, Gen gen, float wet, float feedback);

// Writes 16-bit mono samples at RATE as a WAV file; false when it could not be written (then no
// file of that name is left: a cut one is removed).
bool writeWav(const std::string& path, const std::vector<short>& samples);

}  // namespace sfxgen
