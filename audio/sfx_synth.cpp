// sfx_synth.cpp -- rendering a generator into a finished effect: sampling at 44,100 Hz, the
// reverb tail, the tanh soft clip, the 10 ms end fades and the conversion to 16 bits; storing
// the result as a Sound and writing it as a WAV file.
#include "audio/sfx_synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/sounds.h"
#include "core/file_write.h"
#include "core/random.h"
#include "raylib.h"

namespace sfxgen {

bool dumpWav = false;
int dumpFailed = 0;

const float COIN[4] = {1.0f, 1.59f, 2.14f, 2.92f};
const float METAL[4] = {1.0f, 1.47f, 2.09f, 2.56f};
const float BELL[5] = {1.0f, 2.0f, 2.76f, 5.4f, 8.93f};

float frac(float x) { return x - std::floor(x); }

float saw(float x) { return 2.0f * frac(x) - 1.0f; }

float tri(float x) { return 1.0f - 4.0f * std::fabs(frac(x) - 0.5f); }

float noise() { return (float)rnd(-1000, 1000) / 1000.0f; }

float coef(float f) { return 1.0f - std::exp(-TAU * f / (float)RATE); }

float bell(float t, float f, float d, const float* ratios, int n) {
    float sum = 0.0f;
    for (int i = 0; i < n; i++) {
        float fi = (float)i;
        sum += sine(TAU * f * ratios[i] * t) * std::exp(-t * d * (1.0f + 0.6f * fi)) / (1.0f + 0.5f * fi);
    }
    return 0.5f * sum;
}

float env(float t, float a, float d) { return std::min(t / std::max(a, 0.0005f), 1.0f) * std::exp(-d * t); }

float win(float t, float D) { return sine(PI_F * t / D); }

float Lp::operator()(float f, float x) {
    if (f != lastF) {
        lastF = f;
        c = coef(f);
    }
    y = y + (x - y) * c;
    return y;
}

float Osc::operator()(float f) {
    p = p + f / (float)RATE;
    return sine(TAU * p);
}

float Bp::operator()(float f1, float f2) {
    float n = noise();
    return a(f1, n) - b(f2, n);
}

float Hp::operator()(float f) {
    float n = noise();
    return n - l(f, n);
}

float Crackle::operator()(int k, float r) {
    if (rnd(0, k) == 0) c = 1.0f;
    c = c * r;
    return noise() * c;
}

float tailSeconds(float wet, float feedback) { return wet > 0.0f ? 0.25f + 0.6f * feedback : 0.0f; }

int totalSamples(float dur, float wet, float feedback) {
    return (int)((dur + tailSeconds(wet, feedback)) * (float)RATE);
}

int generatedSamples(float dur) { return (int)(dur * (float)RATE); }

// A delay line of the reverb with its read and write position.
struct DelayLine {
    std::vector<float> line;
    int k = 0;
    explicit DelayLine(int length) : line(length, 0.0f) {}
    float read() const { return line[k]; }
    void write(float v) {
        line[k] = v;
        if (++k == (int)line.size()) k = 0;
    }
};

// The four combs run over the input, adding into the output in this order; two all-passes
// then run over that output, and the mix writes the result back. Each stage at sample j reads
// only sample j of its input and its own delay line, so all of them share one pass over the
// buffer with exactly the results of running them one after another.
void reverb(std::vector<float>& samples, float wet, float feedback) {
    if (wet <= 0.0f) return;
    DelayLine combs[4] = {DelayLine(1557), DelayLine(1617), DelayLine(1491), DelayLine(1422)};
    float damp[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    DelayLine passes[2] = {DelayLine(556), DelayLine(441)};
    const float dry = 1.0f - 0.35f * wet;
    for (float& in : samples) {
        float out = 0.0f;
        for (int c = 0; c < 4; c++) {
            float y = combs[c].read();
            out = out + y;
            damp[c] = 0.4f * damp[c] + 0.6f * y;
            combs[c].write(0.015f * in + feedback * damp[c]);
        }
        for (DelayLine& a : passes) {
            float x = out;
            float y = a.read();
            out = y - x;
            a.write(0.5f * y + x);
        }
        in = out * wet * 4.0f + in * dry;
    }
}

// tanh evaluated in double precision and rounded to single: faster than the single-precision
// library function, and correctly rounded where that one is not.
static float softClip(float x) {
    double d = x;
    if (d > 10.0) return 1.0f;
    if (d < -10.0) return -1.0f;
    if (std::fabs(d) < 0.01) {  // the exp form loses precision near 0
        double d2 = d * d;
        return (float)(d * (1.0 - d2 * (1.0 / 3.0 - d2 * (2.0 / 15.0))));
    }
    double e = std::exp(2.0 * d);
    return (float)((e - 1.0) / (e + 1.0));
}

std::vector<short> render(float dur, float gain, Gen gen, float wet, float feedback) {
    int total = totalSamples(dur, wet, feedback);
    int made = std::min(generatedSamples(dur), total);
    std::vector<float> buf(std::max(total, 0), 0.0f);
    for (int i = 0; i < made; i++) buf[i] = gen((float)i / (float)RATE);
    // Where a reverb tail follows, the generator's own last 10 ms fall to silence as the whole
    // effect's end does; many generators are still loud at dur, and stopping them in one sample
    // would click at the start of the tail.
    if (made < total)
        for (int i = std::max(made - END_FADE, 0); i < made; i++) buf[i] *= (float)(made - i) / (float)END_FADE;
    reverb(buf, wet, feedback);
    std::vector<short> out(buf.size());
    for (int j = 0; j < total; j++) {
        float s = softClip(buf[j] * gain * 1.2f);
        float fade = std::min((float)(total - j) / (float)END_FADE, 1.0f);
        out[j] = (short)(fade * s * 30000.0f);
    }
    return out;
}

// The file is encoded here, byte by byte in little-endian order, and written whole through the
// checked write, rather than by the graphics library's export, which reports success even when
// the file could not be saved.
bool writeWav(const std::string& path, const std::vector<short>& samples) {
    if (samples.empty()) return false;
    std::string out;
    auto u16 = [&out](unsigned v) {
        out += (char)(v & 255);
        out += (char)((v >> 8) & 255);
    };
    auto u32 = [&u16](unsigned long v) {
        u16((unsigned)(v & 0xFFFF));
        u16((unsigned)((v >> 16) & 0xFFFF));
    };
    const unsigned long data = (unsigned long)samples.size() * 2;
    out.reserve(44 + data);
    out += "RIFF";
    u32(36 + data);
    out += "WAVEfmt ";
    u32(16);  // the format chunk of plain PCM
    u16(1);   // PCM
    u16(1);   // mono
    u32(RATE);
    u32(RATE * 2);  // bytes per second
    u16(2);         // bytes per frame
    u16(16);        // bits per sample
    out += "data";
    u32(data);
    for (short s : samples) u16((unsigned)(unsigned short)s);
    return writeWholeFile(path, out) == 0;
}

}  // namespace sfxgen
