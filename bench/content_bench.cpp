// Start-up's content step: reading the three shipped content files and forging the metal gear,
// with every icon baked (about 260). Without a window no texture is uploaded; the variant with a
// hidden window, when a display is there, uploads them too. The goal is 100 ms at the most.
#include <benchmark/benchmark.h>

#include <string>

#include "content/armour_file.h"
#include "content/items_file.h"
#include "content/metals.h"
#include "content/weapons_file.h"
#include "raylib.h"

// What start-up does, from empty tables.
static void loadShipped() {
    clearItemTables();
    loadWeapons();
    loadArmour();
    loadItems();
    forgeAll();
    benchmark::DoNotOptimize(weapons.data());
}

static void BM_LoadContent(benchmark::State& state) {
    std::string cwd = GetWorkingDirectory();
    ChangeDirectory(GetApplicationDirectory());
    for (auto _ : state) loadShipped();
    ChangeDirectory(cwd.c_str());
    state.counters["weapons"] = (double)weapons.size();
    state.counters["armours"] = (double)armours.size();
    state.counters["miscs"] = (double)miscs.size();
    state.counters["icons"] =
        (double)(weapons.size() + armours.size() + miscs.size() + arrowTypes.size() + 4 * potions.size() + 2);
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

// Textures are never unloaded by the game; here each round's are freed so the run stays small.
static void unloadTextures() {
    for (Weapon& w : weapons) UnloadTexture(w.tex);
    for (Armour& a : armours) UnloadTexture(a.tex);
    for (Misc& m : miscs) UnloadTexture(m.tex);
    for (ArrowType& a : arrowTypes) UnloadTexture(a.tex);
    for (Potion& p : potions)
        for (int d = 1; d <= 4; d++) UnloadTexture(p.doseTex[d]);
    UnloadTexture(coinTex);
    UnloadTexture(essenceTex);
}

static void BM_LoadContentWithTextures(benchmark::State& state) {
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    SetTraceLogLevel(LOG_NONE);
    InitWindow(64, 64, "Umbravale bench");
    if (!IsWindowReady()) {
        state.SkipWithError("no display for a window");
        return;
    }
    std::string cwd = GetWorkingDirectory();
    ChangeDirectory(GetApplicationDirectory());
    for (auto _ : state) {
        loadShipped();
        state.PauseTiming();
        unloadTextures();
        state.ResumeTiming();
    }
    ChangeDirectory(cwd.c_str());
    clearItemTables();
    CloseWindow();
}
BENCHMARK(BM_LoadContentWithTextures)->Unit(benchmark::kMillisecond)->Iterations(20);
