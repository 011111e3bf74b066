// frame_bench.cpp -- frame times of the world pass at the named places and in the staged fight.
//
// Opens a 1280 x 760 window without vsync (with 4x multisampling when given --msaa), and for each
// scene draws 60 warm-up frames and then 300 measured frames of the 3D pass and the world
// overlays, reporting the median and 95th percentile frame times and the primitives and vertices
// of one frame as the drawing recorder counts them. A bare loop then draws the same primitives
// (the recorded list, straight into the graphics library, with no game logic) for the same number
// of frames, so the pass's own overhead shows as the ratio of the two.
//
// Usage: umbravale_frame_bench [--msaa] [--warmup N] [--frames N]; run from the build folder
// (the content files are read from the working folder), under xvfb-run without a display.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "app/connect_layers.h"
#include "core/lighting.h"
#include "core/log.h"
#include "raylib.h"
#include "render/draw.h"
#include "shell/camera.h"
#include "shell/game_state.h"
#include "shell/world_pass.h"
#include "shell/world_scenes.h"

namespace {

constexpr int W = 1280, H = 760;
constexpr float DT = 1.0f / 60;

struct Timing {
    double median = 0, p95 = 0;
};

Timing summarise(std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    Timing t;
    t.median = ms[ms.size() / 2];
    t.p95 = ms[std::min(ms.size() - 1, (size_t)(ms.size() * 0.95))];
    return t;
}

float clockNow = 10.0f;

void worldFrame() {
    BeginDrawing();
    clockNow += DT;
    drawSceneFrame({camera, W, H}, DT, clockNow);
    EndDrawing();
}

// The recorded primitives of one frame, drawn as they are with no game logic in between.
void bareFrame(const std::vector<Prim>& prims) {
    BeginDrawing();
    ClearBackground(skyColour(light));
    BeginMode3D(camera);
    for (const Prim& p : prims) {
        switch (p.kind) {
        case PRIM_BOX: DrawCube(p.centre, p.size.x, p.size.y, p.size.z, p.col); break;
        case PRIM_BOX_WIRES: DrawCubeWires(p.centre, p.size.x, p.size.y, p.size.z, p.col); break;
        case PRIM_CYLINDER: DrawCylinder(p.centre, p.size.y, p.size.x, p.size.z, p.sides, p.col); break;
        case PRIM_CYLINDER_EX: DrawCylinderEx(p.centre, p.end, p.size.x, p.size.y, p.sides, p.col); break;
        case PRIM_SPHERE: {
            int slices = p.verts / std::max(1, (p.sides + 1) * 6);
            DrawSphereEx(p.centre, p.size.x, p.sides, slices, p.col);
            break;
        }
        case PRIM_LINE: DrawLine3D(p.centre, p.end, p.col); break;
        case PRIM_CIRCLE: DrawCircle3D(p.centre, p.size.x, {1, 0, 0}, 90.0f, p.col); break;
        default: break;
        }
    }
    EndMode3D();
    EndDrawing();
}

template <typename F>
Timing timeFrames(int warmup, int frames, F frame) {
    for (int i = 0; i < warmup; i++) frame();
    std::vector<double> ms;
    ms.reserve(frames);
    for (int i = 0; i < frames; i++) {
        double t0 = GetTime();
        frame();
        ms.push_back((GetTime() - t0) * 1000.0);
    }
    return summarise(ms);
}

// One frame of the pass under the recorder: what it draws.
std::vector<Prim> recordFrame() {
    startRecording(true);
    clockNow += DT;
    drawWorldScene(DT, clockNow, false);
    stopRecording();
    return drawRec.prims;
}

void runScene(const char* name, int warmup, int frames) {
    Timing pass = timeFrames(warmup, frames, worldFrame);
    std::vector<Prim> prims = recordFrame();
    long long verts = 0;
    for (const Prim& p : prims) verts += p.verts;
    Timing bare = timeFrames(warmup, frames, [&] { bareFrame(prims); });
    printf("%-16s %7zu %9lld %9.2f %9.2f %9.2f %9.2f %7.2f\n", name, prims.size(), verts, pass.median, pass.p95, bare.median,
           bare.p95, pass.median / bare.median);
    fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bool msaa = false;
    int warmup = 60, frames = 300;
    for (int i = 1; i < argc; i++) {
        if (!strcmp(argv[i], "--msaa")) msaa = true;
        else if (!strcmp(argv[i], "--warmup") && i + 1 < argc) warmup = std::max(0, atoi(argv[++i]));
        else if (!strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(1, atoi(argv[++i]));
    }
    routeLibraryLog();
    connectLayers();
    SetConfigFlags(msaa ? FLAG_MSAA_4X_HINT : 0);
    InitWindow(W, H, "Umbravale frame benchmark");
    if (!IsWindowReady()) {
        fprintf(stderr, "frame bench: no window could be opened (is there a display?)\n");
        return 1;
    }
    SetTargetFPS(0);
    resetGameState();
    buildSceneWorld();
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);  // what the display really gave for the hint
    printf("world pass at %dx%d, %s (%d samples per pixel), %d warm-up and %d measured frames; times in ms\n", W, H,
           msaa ? "4x multisampling asked" : "no multisampling", (int)samples, warmup, frames);
    printf("%-16s %7s %9s %9s %9s %9s %9s %7s\n", "scene", "prims", "vertices", "median", "p95", "bare med", "bare p95",
           "ratio");
    for (const WorldScene& s : WORLD_SCENES)
        for (bool night : {false, true}) {
            stageScene(s, night);
            runScene((std::string(s.name) + (night ? "_night" : "_day")).c_str(), warmup, frames);
        }
    stageFight();
    runScene("fight", warmup, frames);
    CloseWindow();
    return 0;
}
