// One game tick with the whole population spawned and the player walking across the map.
#include <benchmark/benchmark.h>

#include "shell/game_state.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/player.h"
#include "world/tick.h"
#include "world/world_gen.h"

static void BM_GameTickWalking(benchmark::State& state) {
    resetGameState();
    genMap();
    spawnAll();
    godMode = true;  // the walk passes hostile ground; the player must not die midway
    auto walkAcross = [] {
        P.tileX = CASTLE_X;
        P.tileZ = CASTLE_Z;
        P.path = findPath(CASTLE_X, CASTLE_Z, [](int x, int z) { return x == 140 && z == 31; });
    };
    walkAcross();
    for (auto _ : state) {
        if (P.path.empty()) {
            state.PauseTiming();
            walkAcross();
            state.ResumeTiming();
        }
        gameTick();
    }
    state.counters["npcs"] = (double)npcs.size();
}
BENCHMARK(BM_GameTickWalking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
