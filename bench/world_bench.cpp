// Path search in its worst case and on a typical walk, and building the world at start-up.
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/world_gen.h"

static void generatedWorld() {
    rndSeed(2026);
    genMap();
    npcs.clear();
    spawnAll();
}

// A goal that nothing satisfies: every cell the castle can reach is searched.
static void BM_FindPathUnreachableGoal(benchmark::State& state) {
    generatedWorld();
    size_t visited = 0;
    for (auto _ : state) {
        visited = 0;
        auto path = findPath(CASTLE_X, CASTLE_Z, [&visited](int, int) {
            visited++;
            return false;
        });
        benchmark::DoNotOptimize(path);
    }
    state.counters["cells"] = (double)visited;
}
BENCHMARK(BM_FindPathUnreachableGoal)->Unit(benchmark::kMicrosecond);

// The same on a map with nothing on it: all 23808 cells are searched.
static void BM_FindPathUnreachableGoalEmptyMap(benchmark::State& state) {
    resetMap();
    for (auto _ : state) {
        auto path = findPath(124, 48, [](int, int) { return false; });
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindPathUnreachableGoalEmptyMap)->Unit(benchmark::kMicrosecond);

// Out of the castle gate and 20 cells along the road to Garlicford.
static void BM_FindPathTwentyCellWalk(benchmark::State& state) {
    generatedWorld();
    size_t length = 0;
    for (auto _ : state) {
        auto path = findPath(20, 10, [](int x, int z) { return x == 40 && z == 10; });
        length = path.size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["steps"] = (double)length;
}
BENCHMARK(BM_FindPathTwentyCellWalk)->Unit(benchmark::kMicrosecond);

static void BM_GenMapAndSpawnAll(benchmark::State& state) {
    rndSeed(2026);
    for (auto _ : state) {
        genMap();
        npcs.clear();
        spawnAll();
        benchmark::DoNotOptimize(npcs.data());
    }
    state.counters["characters"] = (double)npcs.size();
}
BENCHMARK(BM_GenMapAndSpawnAll)->Unit(benchmark::kMillisecond);
