// Start-up to the first frame of play, as the game does it without the splash and the menu: the
// window, the sounds and the music list, the world and the content, a new game, one whole frame.
// It needs a display (run under xvfb-run); each iteration opens and closes its own window, as
// the game closes it, while the benchmark holds a connection of its own to the display, so that
// the X server does not reset between two windows. The process's own start (loading the
// program) is not part of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/display_hold.h"
#include "content/items.h"
#include "raylib.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "shell/startup.h"
#include "ui/dialogue_box.h"

static void BM_StartupToFirstFrame(benchmark::State& state) {
    std::string missing = "startup_bench_no_save.txt";  // a new game, as on a first start
    const char* saved = SAVE_FILE;
    SAVE_FILE = missing.c_str();
    if (!holdDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        SAVE_FILE = saved;
        return;
    }
    for (auto _ : state) {
        clearItemTables();
        resetGameState();
        auto t0 = std::chrono::steady_clock::now();
        openGameWindow();
        if (!IsWindowReady()) {
            state.SkipWithError("no window could be opened (run under xvfb-run)");
            break;
        }
        buildPlayerStart();
        buildSoundsAndMusic(false);
        buildWorldAndContent();
        beginPlay();
        playFrame();
        auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (IsAudioDeviceReady()) CloseAudioDevice();
        closeGameWindow();
        talkHead = {};
    }
    releaseDisplay();
    SAVE_FILE = saved;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
