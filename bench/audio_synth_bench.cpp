// Start-up synthesis of the 41 sound effects (the budget is 250 ms), and the retro filter over
// one mixing buffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/retro_filter.h"
#include "audio/sfx_table.h"

// What start-up does (with its two helper threads), timed by the wall clock.
static void BM_SynthesiseAllEffects(benchmark::State& state) {
    long long samples = 0;
    for (auto _ : state) {
        std::vector<std::vector<short>> all = renderTable();
        samples = 0;
        for (const auto& s : all) samples += (long long)s.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["samples"] = (double)samples;
}
BENCHMARK(BM_SynthesiseAllEffects)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same work on one thread, effect after effect.
static void BM_SynthesiseAllEffectsOneThread(benchmark::State& state) {
    for (auto _ : state) {
        for (const SfxDef& d : SFX_TABLE) {
            std::vector<short> s = sfxgen::render(d.dur, d.gain, d.make(), d.wet, d.feedback);
            benchmark::DoNotOptimize(s.data());
        }
    }
}
BENCHMARK(BM_SynthesiseAllEffectsOneThread)->Unit(benchmark::kMillisecond);

static void BM_RetroFilterBuffer(benchmark::State& state) {
    std::vector<float> buf(2 * 4096);
    for (size_t i = 0; i < buf.size(); i++) buf[i] = (float)((int)(i % 200) - 100) / 100.0f;
    RetroFilter f;
    for (auto _ : state) {
        retroRun(f, buf.data(), 4096);
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_RetroFilterBuffer);
