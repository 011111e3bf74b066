// sfx_table.cpp -- the generators of the 41 sound effects.
//
// Each maker returns a closure that owns its oscillator phases and filter states, all zero at
// the start. Terms that draw noise are computed in separate statements, in the order the
// effect's formula names them, so that the draws happen in a fixed order.
#include "audio/sfx_table.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <initializer_list>
#include <vector>

#include "core/random.h"

using namespace sfxgen;

namespace {

using std::exp;
using std::min;

// Time since a delayed event started at s; the event sounds only while this is above 0.
inline float since(float t, float s) { return t - s; }

// A series of short hits at the given starts, each a linear attack and an exponential decay.
float hits(float t, std::initializer_list<float> starts, float attack, float decay) {
    // Sums the envelopes of every hit that has started; hits whose start lies after t add nothing,
    // so an empty list gives 0. Example with eat's starts {0, 0.13, 0.26}, attack 0.001 and decay
    // 40, at t = 0.14: the first hit gives exp(-5.6) ≈ 0.004, the second (0.01 s old, past its
    // attack) gives exp(-0.4) ≈ 0.67, and the third is skipped, so k ≈ 0.67.
    float k = 0.0f;
    for (float s : starts) {
        float u = since(t, s);
        // The attack ramp caps at 1 once u reaches attack, so after that only the exponential
        // decay shapes the hit.
        if (u > 0.0f) k += min(u / attack, 1.0f) * exp(-decay * u);
    }
    return k;
}

Gen makeHit() {
    return [o = Osc{}, crack = Lp{}, click = Lp{}](float t) mutable {
        // The argument to o sweeps down from 160 at t = 0 to about 53.6 at t = 0.1 (48 +
        // 112·e^-3).
        float thump = 0.9f * env(t, 0.002f, 14.0f) * o(48.0f + 112.0f * exp(-30.0f * t));
        float c = 1.6f * env(t, 0.001f, 45.0f) * crack(1400.0f, noise());
        float k = 0.6f * env(t, 0.0005f, 120.0f) * click(4000.0f, noise());
        return thump + c + k;
    };
}

Gen makeMiss() {
    return [band = Bp{}](float t) mutable {
        // c rises linearly from 500 at t = 0 to 4000 at t = 0.26, the entry's duration, and the
        // band's second argument stays at 0.6·c, so it grows with c.
        float c = 500.0f + 3500.0f * t / 0.26f;
        // The window is applied twice, as w·w.
        float w = win(t, 0.26f);
        return 3.0f * w * w * band(c, 0.6f * c);
    };
}

Gen makeSwish() {
    return [band = Bp{}](float t) mutable {
        // The same sweep scheme as miss, but from 900 to 3900 over 0.22 s, with width 0.55·c.
        float c = 900.0f + 3000.0f * t / 0.22f;
        return 3.2f * win(t, 0.22f) * band(c, 0.55f * c);
    };
}

Gen makeHurt() {
    return [p = 0.0f, voice = Lp{}, o = Osc{}](float t) mutable {
        // p is a running phase: each call adds one sample's worth of a frequency that falls from
        // 120 at t = 0 to 70 at t = 0.32. The closure must therefore be called once per sample, in
        // time order, for the pitch to come out right.
        p = p + (120.0f - 50.0f * t / 0.32f) / (float)RATE;
        float groan = 1.4f * env(t, 0.01f, 9.0f) * voice(650.0f, saw(p) + 0.3f * noise());
        float thump = 0.7f * env(t, 0.002f, 16.0f) * o(50.0f + 70.0f * exp(-25.0f * t));
        return groan + thump;
    };
}

Gen makeKill() {
    // late is a separate oscillator, so the second thump begins from its own zeroed state at 0.16
    // s instead of continuing o's.
    return [o = Osc{}, body = Lp{}, late = Osc{}](float t) mutable {
        float thump = env(t, 0.002f, 7.0f) * o(38.0f + 72.0f * exp(-18.0f * t));
        float crunch = 0.9f * env(t, 0.002f, 9.0f) * body(600.0f, noise());
        float second = 0.0f;
        // u is measured from 0.16 s, so the second thump's envelope and sweep start over there;
        // before that, second stays 0 and late is not called.
        float u = since(t, 0.16f);
        if (u > 0.0f) second = 0.6f * env(u, 0.002f, 10.0f) * late(35.0f + 55.0f * exp(-20.0f * u));
        return thump + crunch + second;
    };
}

Gen makeSpec() {
    return [swell = Lp{}, cr = Crackle{}](float t) mutable {
        // c runs from 0 to 1 across the entry's 0.75 s.
        float c = t / 0.75f;
        // The level factor (c + 0.3)(1 - 0.3c) goes from 0.3 at the start to 0.91 at the end,
        // while swell's first argument climbs from 200 to 2700 as c².
        float rush = 1.4f * (c + 0.3f) * (1.0f - 0.3f * c) * swell(200.0f + 2500.0f * c * c, noise());
        float hum = 0.6f * win(t, 0.75f) * sine(TAU * (50.0f + 70.0f * c) * t);
        float sparks = 0.4f * c * cr(300, 0.995f);
        return rush + hum + sparks;
    };
}

Gen makeFeed() {
    return [slurp = Lp{}, o = Osc{}](float t) mutable {
        float wet = 1.6f * slurp(700.0f + 400.0f * sine(25.0f * t), noise());
        float gulp = 0.5f * o(130.0f + 40.0f * sine(30.0f * t));
        // Both layers share one window of 0.55 s, the entry's duration, applied to their sum.
        return (wet + gulp) * win(t, 0.55f);
    };
}

Gen makeEat() {
    return [low = Lp{}, band = Bp{}](float t) mutable {
        // Three bites at 0, 0.13 and 0.26 s share one envelope k, which scales both layers.
        float k = hits(t, {0.0f, 0.13f, 0.26f}, 0.001f, 40.0f);
        float body = 0.6f * low(300.0f, noise());
        float crunch = 2.2f * band(3500.0f, 600.0f);
        return (body + crunch) * k;
    };
}

Gen makeCrack() {
    return [band = Bp{}, low = Lp{}](float t) mutable {
        float snap = 0.8f * env(t, 0.005f, 18.0f) * band(1500.0f, 300.0f);
        // n and n2 are drawn in separate statements because C++ leaves unspecified the order in
        // which the operands of - are evaluated; written inline, the two draws could be taken in
        // either order.
        float n = noise();
        float n2 = noise();
        // hiss is the raw draw minus a second draw that has passed through low.
        float hiss = 1.8f * env(t, 0.0005f, 70.0f) * (n - low(2500.0f, n2));
        return snap + hiss;
    };
}

// A plucked string on a 450-sample delay line (about 98 Hz), filled with noise when the
// generator is made, plus a whoosh from 0.04 s to 0.34 s.
Gen makeBow() {
    // The string is filled when makeBow is called, not when the sound renders, so these 450 draws
    // happen at make time.
    std::vector<float> line(450);
    for (float& v : line) v = noise();
    // The init-capture copies line into the closure, so every generator made owns its own string.
    return [line, k = 0, q = 0.0f, pluckLp = Lp{}, band = Bp{}](float t) mutable {
        float x = line[k];
        // Each slot read is replaced by 0.996 times the mean of it and the previous output q, so
        // every pass around the line smooths and damps the stored noise.
        line[k] = 0.996f * 0.5f * (q + x);
        q = x;
        // k wraps at 450, the line's length, so each slot comes round again every 450 calls.
        k = (k + 1) % 450;
        float pluck = 1.2f * env(t, 0.001f, 6.0f) * pluckLp(2200.0f, x);
        float whoosh = 0.0f;
        // w goes from 0 at t = 0.04 to 1 at t = 0.34. Outside that open range whoosh stays 0 and
        // band is not called, so band's state does not advance there.
        float w = (t - 0.04f) / 0.3f;
        if (w > 0.0f && w < 1.0f) whoosh = 2.0f * sine(PI_F * w) * band(800.0f + 2500.0f * w, 800.0f);
        return pluck + whoosh;
    };
}

Gen makeCast() {
    return [swirl = Lp{}, cr = Crackle{}](float t) mutable {
        // b runs from 0 to 1 over 0.6 s and bends hum's factor from 70 down to 45.
        float b = t / 0.6f;
        float w = win(t, 0.6f);
        float rush = 1.8f * w * swirl(250.0f + 1400.0f * w, noise());
        float hum = 0.5f * w * sine(TAU * (70.0f - 25.0f * b) * t);
        float sparks = 0.5f * cr(220, 0.993f);
        return rush + hum + sparks;
    };
}

Gen makeTeleport() {
    return [swell = Lp{}](float t) mutable {
        float c = t / 1.1f;
        float m = 1.8f * c * swell(150.0f + 1800.0f * c * c, noise());
        // Over the last 15% of the 1.1 s the noise layer is ramped down linearly: at c = 0.925 it
        // is halved, and at c = 1 it reaches 0.
        if (c >= 0.85f) m = m * (1.0f - c) / 0.15f;
        float drone = 0.35f * win(t, 1.1f) * sine(TAU * 55.0f * t);
        float chime = 0.0f;
        float u = since(t, 0.7f);
        // The chime starts 0.7 s in, with u counted from there.
        if (u > 0.0f) chime = 0.5f * bell(u, 330.0f, 3.0f, BELL, 5);
        return m + drone + chime;
    };
}

Gen makeRoar() {
    return [p = 0.0f, breath = Lp{}, throat = Lp{}](float t) mutable {
        // As in hurt, p integrates a frequency once per call: 70 plus a wobble of amplitude 25,
        // falling by 15 per second to a base of 49 at the 1.4 s end.
        p = p + (70.0f + 25.0f * sine(9.0f * t) - 15.0f * t) / (float)RATE;
        float air = 1.4f * breath(900.0f, noise());
        // The second saw runs at 1.01 times p, so the two drift apart over time.
        float voice = 1.2f * throat(700.0f, saw(p) + 0.7f * saw(1.01f * p));
        return env(t, 0.2f, 1.4f) * (air + voice);
    };
}

Gen makeBreath() {
    return [flame = Lp{}, cr = Crackle{}](float t) mutable {
        float rush = 2.0f * flame(700.0f + 500.0f * sine(18.0f * t), noise());
        float sparks = 0.5f * cr(160, 0.99f);
        return (rush + sparks) * win(t, 1.0f);
    };
}

Gen makeBurn() {
    return [fire = Lp{}, cr = Crackle{}](float t) mutable {
        float hiss = 0.5f * fire(1200.0f, noise());
        float sparks = cr(140, 0.985f);
        return exp(-3.0f * t) * (hiss + sparks);
    };
}

Gen makeDeath() {
    return [p = 0.0f, air = Lp{}, voice = Lp{}](float t) mutable {
        // The frequency glides from 170 at t = 0 to 50 at the entry's 1.6 s end; the second saw
        // takes half the phase, so it advances at half the rate.
        p = p + (170.0f - 120.0f * t / 1.6f) / (float)RATE;
        float breath = 0.7f * air(300.0f, noise());
        float moan = 1.2f * voice(500.0f, saw(p) + 0.5f * saw(p / 2.0f));
        return env(t, 0.05f, 1.6f) * (breath + moan);
    };
}

Gen makeHunterYell() {
    return [p = 0.0f, hi = Lp{}, lo = Lp{}](float t) mutable {
        p = p + (150.0f + 60.0f * sine(PI_F * t / 0.4f)) / (float)RATE;
        float x = saw(p) + 0.2f * noise();
        // The same x, with its single noise draw, feeds both filters, and the output is their
        // difference.
        return 2.2f * (hi(1400.0f, x) - lo(300.0f, x)) * win(t, 0.4f);
    };
}

Gen makePriestYell() {
    // There is no state and no draws, so the table marks this entry false for drawsNoise, and it
    // may render on a helper thread.
    return [](float t) {
        float v = 6.0f * sine(30.0f * t);
        // All three partials share the vibrato v, so they move together.
        float chant = 0.5f * sine(TAU * (330.0f + v) * t) + 0.3f * sine(TAU * (495.0f + v) * t) +
                      0.15f * sine(TAU * (660.0f + v) * t);
        return chant * win(t, 0.7f);
    };
}

Gen makeVampireYell() {
    // Its entry keeps the default drawsNoise of true, so it renders on the calling thread in table
    // order.
    return [hiss = Hp{}](float t) mutable { return 1.6f * hiss(2500.0f) * win(t, 0.6f); };
}

Gen makeTalk() {
    return [mumble = Lp{}](float t) mutable {
        float voice = 1.5f * mumble(500.0f, noise());
        return (voice + 0.4f * sine(TAU * 190.0f * t)) * win(t, 0.07f);
    };
}

Gen makeLoot() {
    return [](float t) {
        // Four coin hits, where the i-th is scaled by 1 - 0.15·i, giving 1, 0.85, 0.7 and 0.55.
        const float starts[4] = {0.0f, 0.06f, 0.15f, 0.21f};
        const float freqs[4] = {2300.0f, 2750.0f, 2050.0f, 3100.0f};
        float sum = 0.0f;
        for (int i = 0; i < 4; i++) {
            float u = since(t, starts[i]);
            // Each bell takes u, the time since its own start, so every later hit starts its ring
            // fresh.
            if (u > 0.0f) sum += (1.0f - 0.15f * (float)i) * bell(u, freqs[i], 22.0f, COIN, 4);
        }
        return sum;
    };
}

Gen makeCoins() {
    return [](float t) {
        const float starts[3] = {0.0f, 0.05f, 0.12f};
        const float freqs[3] = {2500.0f, 2100.0f, 2900.0f};
        float sum = 0.0f;
        for (int i = 0; i < 3; i++) {
            float u = since(t, starts[i]);
            if (u > 0.0f) sum += bell(u, freqs[i], 25.0f, COIN, 4);
        }
        return sum;
    };
}

Gen makeLevelUp() {
    return [pad = Lp{}](float t) mutable {
        // The bell of note i starts 0.12·i s in, that is at 0, 0.12 and 0.24 s.
        const float freqs[3] = {196.0f, 233.08f, 293.66f};
        float bells = 0.0f;
        float x = 0.0f;
        for (int i = 0; i < 3; i++) {
            float u = since(t, 0.12f * (float)i);
            if (u > 0.0f) bells += 0.6f * bell(u, freqs[i], 1.6f, BELL, 5);
            // d takes exactly -1, 0 and 1, because whole steps are exact in float. That gives
            // three saws per note at half the note's frequency, 0.7 apart, all summed into x for
            // the pad.
            for (float d = -1.0f; d <= 1.0f; d += 1.0f) x += saw((0.5f * freqs[i] + 0.7f * d) * t);
        }
        return bells + 0.12f * env(t, 0.4f, 1.2f) * pad(700.0f, x);
    };
}

Gen makeQuest() {
    return [pad = Lp{}, o = Osc{}](float t) mutable {
        const float freqs[4] = {146.83f, 220.0f, 293.66f, 349.23f};
        float bells = 0.0f;
        float x = 0.0f;
        for (int i = 0; i < 4; i++) {
            // Four notes 0.18 s apart, the last at 0.54 s; the pad's saws sit at each note ±0.9.
            float u = since(t, 0.18f * (float)i);
            if (u > 0.0f) bells += 0.55f * bell(u, freqs[i], 1.2f, BELL, 5);
            for (float d = -1.0f; d <= 1.0f; d += 1.0f) x += saw((freqs[i] + 0.9f * d) * t);
        }
        float swell = 0.1f * env(t, 0.6f, 0.9f) * pad(900.0f, x);
        float boom = 0.6f * env(t, 0.002f, 5.0f) * o(40.0f + 50.0f * exp(-10.0f * t));
        return bells + swell + boom;
    };
}

Gen makeChop() {
    return [o = Osc{}, band = Bp{}](float t) mutable {
        float thunk = env(t, 0.001f, 30.0f) * o(140.0f + 160.0f * exp(-40.0f * t));
        float splinter = 1.5f * env(t, 0.0005f, 70.0f) * band(2400.0f, 600.0f);
        return thunk + splinter;
    };
}

Gen makeMine() {
    return [chip = Lp{}](float t) mutable {
        float ring = 0.9f * bell(t, 1650.0f, 14.0f, METAL, 4);
        return ring + 1.2f * env(t, 0.0005f, 60.0f) * chip(3000.0f, noise());
    };
}

Gen makeSmith() {
    return [o = Osc{}, clang = Lp{}](float t) mutable {
        float ring = 1.1f * bell(t, 820.0f, 4.5f, METAL, 4);
        float thud = 0.5f * env(t, 0.001f, 20.0f) * o(60.0f + 80.0f * exp(-30.0f * t));
        float hit = 0.8f * env(t, 0.0005f, 120.0f) * clang(5000.0f, noise());
        return ring + thud + hit;
    };
}

Gen makeSmelt() {
    return [roar = Lp{}, cr = Crackle{}](float t) mutable {
        float fire = 2.2f * roar(350.0f, noise());
        float sparks = 0.35f * cr(200, 0.99f);
        // hiss is added after the window, so it is not windowed and fades only through exp(-8t).
        float hiss = 0.1f * exp(-8.0f * t) * noise();
        return (fire + sparks) * win(t, 0.8f) + hiss;
    };
}

Gen makeSplash() {
    return [water = Lp{}](float t) mutable {
        float body = 1.5f * env(t, 0.002f, 10.0f) * water(1500.0f, noise());
        float chirps = 0.0f;
        for (int i = 0; i < 3; i++) {
            // Chirps start at 0.12, 0.20 and 0.28 s; in each one the factor 900 - 2500u falls as
            // the chirp ages.
            float u = since(t, 0.12f + 0.08f * (float)i);
            if (u > 0.0f) chirps += 0.3f * exp(-40.0f * u) * sine(TAU * (900.0f - 2500.0f * u) * u);
        }
        return body + chirps;
    };
}

Gen makeBury() {
    return [earth = Lp{}, o = Osc{}](float t) mutable {
        // Three thuds 0.14 s apart, with a slower attack (4 ms) and decay (18) than eat's bites.
        float k = hits(t, {0.0f, 0.14f, 0.28f}, 0.004f, 18.0f);
        float thuds = 1.6f * k * earth(900.0f, noise());
        float boom = 0.5f * env(t, 0.002f, 12.0f) * o(50.0f + 50.0f * exp(-25.0f * t));
        return thuds + boom;
    };
}

Gen makePray() {
    return [choir = Lp{}](float t) mutable {
        float x = 0.0f;
        // Two saw stacks at 110 and 165, each made of three copies spread by the d step.
        for (float d = -1.0f; d <= 1.0f; d += 1.0f)
            x += saw((110.0f + 0.6f * d) * t) + 0.6f * saw((165.0f + 0.5f * d) * t);
        return 0.25f * env(t, 0.15f, 2.5f) * choir(600.0f, x) + 0.4f * bell(t, 440.0f, 3.5f, BELL, 5);
    };
}

Gen makePrayOff() {
    return [choir = Lp{}](float t) mutable {
        // The arguments change at rates 130 - 40t and 195 - 60t, so both fall over the sound,
        // reaching 114 and 171 at the 0.4 s end.
        float x = saw(130.0f * t - 20.0f * t * t) + 0.6f * saw(195.0f * t - 30.0f * t * t);
        return 0.35f * env(t, 0.02f, 6.0f) * choir(500.0f, x);
    };
}

Gen makeFrost() {
    return [ice = Hp{}](float t) mutable {
        float tings = 0.0f;
        // Six tings at 0.05 + 0.06i s, the last at 0.35 s, each 530 above the one before: from
        // 2400 up to 5050.
        for (int i = 0; i < 6; i++) {
            float u = since(t, 0.05f + 0.06f * (float)i);
            if (u > 0.0f) tings += 0.35f * bell(u, 2400.0f + 530.0f * (float)i, 12.0f, COIN, 4);
        }
        return tings + 1.5f * env(t, 0.0005f, 30.0f) * ice(3000.0f);
    };
}

Gen makeZap() {
    return [p = 0.0f, rumble = Lp{}](float t) mutable {
        p = p + 55.0f / (float)RATE;
        float z = 0.0f;
        // rnd is drawn on every sample, but noise only when rnd returns 0, so the number of draws
        // per sample varies. The order stays fixed: rnd, then the optional noise, then rumble's
        // noise.
        if (rnd(0, 6) == 0) z = 1.4f * noise();
        // a is the time since 0.05 s, held at 0 before that point, so low ramps in over 10 ms from
        // 0.05 s and then decays.
        float a = std::max(t - 0.05f, 0.0f);
        float buzz = 0.3f * exp(-6.0f * t) * saw(p);
        float spark = exp(-4.0f * t) * z;
        float low = 2.5f * min(a / 0.01f, 1.0f) * exp(-4.0f * a) * rumble(120.0f, noise());
        return buzz + spark + low;
    };
}

Gen makeQuake() {
    return [ground = Lp{}, o = Osc{}, late = Osc{}](float t) mutable {
        float rumble = 4.0f * env(t, 0.05f, 2.2f) * ground(90.0f, noise());
        float boom = 0.8f * env(t, 0.002f, 4.0f) * o(30.0f + 50.0f * exp(-8.0f * t));
        float second = 0.0f;
        // The second boom starts 0.25 s in, on its own oscillator.
        float u = since(t, 0.25f);
        if (u > 0.0f) second = 0.6f * env(u, 0.002f, 5.0f) * late(28.0f + 42.0f * exp(-8.0f * u));
        return rumble + boom + second;
    };
}

Gen makeBats() {
    return [wings = Bp{}](float t) mutable {
        float flutter = 1.8f * (0.5f + 0.5f * sine(TAU * 17.0f * t)) * wings(1800.0f, 400.0f);
        float squeaks = 0.0f;
        for (int i = 0; i < 5; i++) {
            // Five squeaks, at 0.1, 0.31, 0.52, 0.73 and 0.94 s.
            float u = since(t, 0.1f + 0.21f * (float)i);
            if (u > 0.0f) squeaks += 0.12f * exp(-35.0f * u) * sine(TAU * (5200.0f - 9000.0f * u) * u);
        }
        return (flutter + squeaks) * win(t, 1.3f);
    };
}

Gen makeSoul() {
    return [](float t) {
        // Both partials glide upward, by 80 and 120 per second, and share the vibrato v, which is
        // scaled by 1.5 for the upper one.
        float v = 8.0f * sine(9.0f * t);
        float wail =
            0.5f * sine(TAU * (220.0f + v + 80.0f * t) * t) + 0.3f * sine(TAU * (330.0f + 1.5f * v + 120.0f * t) * t);
        return wail * win(t, 1.2f);
    };
}

Gen makeTide() {
    return [wave = Lp{}, o = Osc{}](float t) mutable {
        float w = win(t, 1.1f);
        float surge = 2.0f * w * wave(300.0f + 1500.0f * w, noise());
        float boom = 0.5f * env(t, 0.05f, 3.0f) * o(35.0f + 35.0f * exp(-6.0f * t));
        return surge + boom;
    };
}

Gen makeInferno() {
    return [flame = Lp{}, cr = Crackle{}](float t) mutable {
        float w = win(t, 1.0f);
        // The first argument climbs linearly from 300 to 1900 over the 1 s entry.
        float roar = 2.0f * w * flame(300.0f + 1600.0f * t, noise());
        float sparks = 0.5f * cr(120, 0.988f);
        float hum = 0.3f * w * sine(TAU * 50.0f * t);
        return roar + sparks + hum;
    };
}

Gen makeWhoosh() {
    return [air = Lp{}](float t) mutable {
        float c = t / 1.75f;
        // c runs from 0 to 1 over 1.75 s; rush grows as c², and its filter argument rises from 150
        // to 4150.
        float rush = 2.2f * c * c * air(150.0f + 4000.0f * c * c, noise());
        float rise = 0.25f * c * sine(TAU * (60.0f + 200.0f * c * c) * t);
        return rush + rise;
    };
}

Gen makeImpact() {
    return [o = Osc{}, debris = Lp{}](float t) mutable {
        float boom = env(t, 0.002f, 2.2f) * o(32.0f + 38.0f * exp(-3.0f * t));
        float crash = 1.2f * env(t, 0.001f, 8.0f) * debris(400.0f, noise());
        // toll's factor ramps from 0 to 1 over the first 0.125 s.
        float toll = 0.4f * min(8.0f * t, 1.0f) * bell(t, 110.0f, 1.2f, BELL, 5);
        return boom + crash + toll;
    };
}

}  // namespace

// Fields are name, dur, gain, wet, feedback, make and drawsNoise; entries without a last value
// keep drawsNoise true. Table order sets the order of the random draws, so moving, adding or
// removing an entry that draws shifts the draws of every drawing entry after it.
const SfxDef SFX_TABLE[SFX_COUNT] = {
    {"hit", 0.28f, 0.9f, 0.12f, 0.7f, makeHit},
    {"miss", 0.26f, 0.6f, 0.08f, 0.6f, makeMiss},
    {"swish", 0.22f, 0.55f, 0.05f, 0.5f, makeSwish},
    {"hurt", 0.32f, 0.8f, 0.12f, 0.7f, makeHurt},
    {"kill", 0.7f, 0.9f, 0.25f, 0.82f, makeKill},
    {"spec", 0.75f, 0.8f, 0.3f, 0.85f, makeSpec},
    {"feed", 0.55f, 0.6f, 0.1f, 0.6f, makeFeed},
    {"eat", 0.45f, 0.65f, 0.05f, 0.5f, makeEat},
    {"crack", 0.25f, 0.75f, 0.18f, 0.75f, makeCrack},
    {"bow", 0.55f, 0.7f, 0.1f, 0.6f, makeBow},
    {"cast", 0.6f, 0.75f, 0.3f, 0.82f, makeCast},
    {"teleport", 1.1f, 0.65f, 0.4f, 0.88f, makeTeleport},
    {"roar", 1.4f, 0.85f, 0.35f, 0.85f, makeRoar},
    {"breath", 1.0f, 0.75f, 0.25f, 0.8f, makeBreath},
    {"burn", 0.5f, 0.6f, 0.1f, 0.6f, makeBurn},
    {"death", 1.6f, 0.75f, 0.45f, 0.9f, makeDeath},
    {"hunter_yell", 0.4f, 0.7f, 0.15f, 0.7f, makeHunterYell},
    {"priest_yell", 0.7f, 0.55f, 0.45f, 0.88f, makePriestYell, false},
    {"vampire_yell", 0.6f, 0.6f, 0.25f, 0.8f, makeVampireYell},
    {"talk", 0.07f, 0.35f, 0.0f, 0.8f, makeTalk},
    {"loot", 0.5f, 0.6f, 0.12f, 0.6f, makeLoot, false},
    {"coins", 0.4f, 0.55f, 0.1f, 0.6f, makeCoins, false},
    {"levelup", 2.4f, 0.7f, 0.45f, 0.9f, makeLevelUp, false},
    {"quest", 3.2f, 0.7f, 0.5f, 0.92f, makeQuest, false},
    {"chop", 0.2f, 0.85f, 0.1f, 0.6f, makeChop},
    {"mine", 0.35f, 0.75f, 0.15f, 0.65f, makeMine},
    {"smith", 0.9f, 0.7f, 0.25f, 0.8f, makeSmith},
    {"smelt", 0.8f, 0.65f, 0.2f, 0.75f, makeSmelt},
    {"splash", 0.45f, 0.65f, 0.15f, 0.6f, makeSplash},
    {"bury", 0.5f, 0.7f, 0.1f, 0.6f, makeBury},
    {"pray", 1.0f, 0.6f, 0.45f, 0.88f, makePray, false},
    {"pray_off", 0.4f, 0.5f, 0.3f, 0.8f, makePrayOff, false},
    {"frost", 0.9f, 0.6f, 0.35f, 0.85f, makeFrost},
    {"zap", 0.6f, 0.6f, 0.4f, 0.88f, makeZap},
    {"quake", 1.3f, 0.9f, 0.3f, 0.85f, makeQuake},
    {"bats", 1.3f, 0.55f, 0.2f, 0.75f, makeBats},
    {"soul", 1.2f, 0.55f, 0.55f, 0.9f, makeSoul, false},
    {"tide", 1.1f, 0.85f, 0.3f, 0.85f, makeTide},
    {"inferno", 1.0f, 0.75f, 0.3f, 0.85f, makeInferno},
    {"whoosh", 1.75f, 0.5f, 0.2f, 0.8f, makeWhoosh},
    {"impact", 2.0f, 0.85f, 0.35f, 0.9f, makeImpact},
};

std::vector<std::vector<short>> renderTable() {
    // out is sized up front so each task writes only its own element. Helpers take the non-drawing
    // indices and this thread takes the rest, so no two threads write the same slot.
    std::vector<std::vector<short>> out(SFX_COUNT);
    // renderOne calls the maker immediately before rendering, as SfxDef::make requires.
    auto renderOne = [&out](int e) {
        const SfxDef& d = SFX_TABLE[e];
        out[e] = sfxgen::render(d.dur, d.gain, d.make(), d.wet, d.feedback);
    };
    // Share the draw-free effects between the helpers by length, longest first.
    std::vector<int> quiet;
    for (int e = 0; e < SFX_COUNT; e++)
        if (!SFX_TABLE[e].drawsNoise) quiet.push_back(e);
    // Sorting by descending dur helps the greedy split below balance the two helpers; stable_sort
    // keeps table order among equal durations, so coins stays before pray_off at 0.4.
    std::stable_sort(quiet.begin(), quiet.end(), [](int a, int b) { return SFX_TABLE[a].dur > SFX_TABLE[b].dur; });
    std::vector<int> share[2];
    float load[2] = {0.0f, 0.0f};
    for (int e : quiet) {
        // Each effect goes to the helper with the smaller total so far, with ties going to helper
        // 0. With the eight quiet entries: quest (3.2) goes to 0, levelup (2.4) to 1, soul (1.2)
        // to 1 since 2.4 < 3.2, and pray (1.0) to 0 since 3.2 < 3.6.
        int h = load[0] <= load[1] ? 0 : 1;
        share[h].push_back(e);
        load[h] += SFX_TABLE[e].dur;
    }
    // The default launch policy falls back to running a share on this thread when no thread
    // can be started.
    std::future<void> helpers[2];
    for (int h = 0; h < 2; h++)
        helpers[h] = std::async([&renderOne, &share, h] {
            for (int e : share[h]) renderOne(e);
        });
    // The drawing effects are rendered here in table order while the helpers run, since the
    // helpers' effects take no draws.
    for (int e = 0; e < SFX_COUNT; e++)
        if (SFX_TABLE[e].drawsNoise) renderOne(e);
    // get waits for each helper and rethrows any exception its task raised.
    for (std::future<void>& f : helpers) f.get();
    return out;
}
