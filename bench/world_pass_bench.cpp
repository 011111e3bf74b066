// The world pass's own work per frame, without a window: every stage of the 3D pass at each named
// place drawn into the recorder in counting mode for the scene camera's view, so the time is the
// pass's logic (cells, recipes, figures, particles, the cells and characters walked hidden) plus
// the recorder's bookkeeping, and the counters are what one frame hands to the graphics library. Run from the build
// folder so the content files dress the player.
#include <benchmark/benchmark.h>

#include <string>

#include "render/draw.h"
#include "render/world_pass.h"
#include "shell/camera.h"
#include "shell/game_state.h"
#include "tests/support/world_scenes.h"
#include "world/frame_step.h"

namespace {

bool built = false;

void worldPassScene(benchmark::State& state) {
    if (!built) {
        resetGameState();
        buildSceneWorld();
        built = true;
    }
    const WorldScene& s = WORLD_SCENES[state.range(0)];
    stageScene(s, state.range(1) != 0);
    float clock = 5.0f;
    long long prims = 0, verts = 0;
    for (auto _ : state) {
        startRecording(false);
        setDrawView(frustumOfCamera(camera, 1280, 760));
        clock += 1.0f / 60;
        stepWorldFrame(1.0f / 60, clock, false);
        drawWorldScene(clock, false);
        stopRecording();
        prims = drawRec.count;
        verts = drawRec.verts;
    }
    state.SetLabel(std::string(s.name) + (state.range(1) ? " night" : " day"));
    state.counters["prims"] = (double)prims;
    state.counters["verts"] = (double)verts;
}

}  // namespace

BENCHMARK(worldPassScene)
    ->ArgsProduct({benchmark::CreateDenseRange(0, WORLD_SCENE_COUNT - 1, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);
