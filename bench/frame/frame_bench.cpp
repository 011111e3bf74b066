// frame_bench.cpp -- frame times of the world pass at the named places and in the staged fight.
//
// By default it measures what players get: a 1280 x 760 window with 4x multisampling asked, no
// vsync, and every frame the 3D pass followed by the whole 2D interface of play (side panel,
// minimap, orbs, chat box and the world overlays). --plain measures the lighter case the bench
// used to: no multisampling and only the world overlays (--no-msaa and --no-interface each drop
// one of the two).
//
// For each scene it draws warm-up frames and then measured frames, reporting the median and 95th
// percentile wall time and, per frame, the CPU time of the main thread and of the renderer's
// threads (the rest of the process: with a software renderer, its rasterizer), which still
// compare two builds when other work shares the machine; and the primitives and vertices of one
// frame as the drawing recorder counts them for the camera's view (with the interface, the part of
// it left of the side panel, where play draws the world). Unless --no-bare is given, a
// bare loop then draws the same primitives (the recorded list, straight into the graphics
// library, with no game logic) for the same number of frames, so the pass's own overhead shows as
// the ratio of the two. --shots DIR writes each scene's picture, drawn from the same staged state
// and clock in every build, as DIR/<scene>.png: the picture players see, resolved from the
// window's samples into a single-sampled buffer (a read of the multisampled buffer itself gives
// one sample a pixel on the software renderer); --only NAME measures only the scenes whose name
// starts with NAME.
//
// In the scenes the mouse is off the window, so the interface's panels stay as they are from
// frame to frame and are drawn once (ui/interface_layer.h). The scene "fight_tooltip" is the
// staged fight with the mouse moving down the skills tab, a tooltip following it: there the
// panels change in every frame, and what changed is drawn anew.
//
// Usage: umbravale_frame_bench [--plain | --no-msaa | --no-interface] [--no-bare] [--warmup N] [--frames N]
// [--shots DIR] [--only NAME]; run from the build folder (the content files are read from the working folder),
// under xvfb-run without a display.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "app/connect_layers.h"
#include "core/lighting.h"
#include "core/log.h"
#include "core/rec_clock.h"
#include "raylib.h"
#include "render/draw.h"
#include "render/world_pass.h"
#include "rlgl.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "tests/support/world_scenes.h"
#include "ui/chat_box.h"
#include "world/frame_step.h"

namespace {

constexpr int W = 1280, H = 760;
constexpr float DT = 1.0f / 60;

struct Options {
    bool msaa = true;       // 4x multisampling asked
    bool interface = true;  // the whole interface drawn, else the world overlays only
    bool bare = true;
    int warmup = 60, frames = 300;
    const char* shots = nullptr;
    const char* only = nullptr;
};
Options opt;
int shotsFailed = 0;  // pictures asked for with --shots that could not be written

struct Timing {
    double median = 0, p95 = 0;
    double mainCpu = 0, renderCpu = 0;  // ms per frame
};

double cpuMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

float clockNow = 10.0f;
bool mouseMoves = false;  // the fight_tooltip scene: the mouse runs down the skills tab
int frameNo = 0;

// The mouse in a frame: off the window, or stepping down the skill rows a few pixels a frame.
Vector2 frameMouse() {
    if (!mouseMoves) return {-1000, -1000};
    int step = frameNo % 400;
    return {(float)(loop.panelX + 60 + step % 7), (float)(262 + step)};
}

// The frame of play's interface input.
FrameInput playInput() {
    FrameInput in;
    in.dt = DT;
    in.screenW = W;
    in.screenH = H;
    in.mouse = frameMouse();
    return in;
}

void worldFrame() {
    clockNow += DT;
    frameNo++;
    if (!opt.interface) {
        BeginDrawing();
        playSceneFrame({camera, W, H}, DT, clockNow);
    } else {
        // The frame of play: the interface's timers and the world's frame step, then the frame
        // opened, the world pass as play draws it (left of the side panel, less what the chat box
        // covers) and the whole interface.
        loop.frameDt = DT;
        loop.animClock = clockNow;
        ageInterfaceTimers(DT);
        stepWorldFrame(DT, clockNow, false);
        BeginDrawing();
        drawWorldPass(camera, clockNow, false, loop.panelX, chatBoxRect(H));
        drawInterface(playInput());
    }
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
            default: DrawCube(p.centre, p.size.x, p.size.y, p.size.z, p.col); break;  // other solids as boxes
        }
    }
    EndMode3D();
    EndDrawing();
}

template <typename F>
Timing timeFrames(F frame) {
    for (int i = 0; i < opt.warmup; i++) frame();
    std::vector<double> ms;
    ms.reserve(opt.frames);
    double main0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), all0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (int i = 0; i < opt.frames; i++) {
        double t0 = GetTime();
        frame();
        ms.push_back((GetTime() - t0) * 1000.0);
    }
    double mainMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - main0, allMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - all0;
    std::sort(ms.begin(), ms.end());
    Timing t;
    t.median = ms[ms.size() / 2];
    t.p95 = ms[std::min(ms.size() - 1, (size_t)(ms.size() * 0.95))];
    t.mainCpu = mainMs / opt.frames;
    t.renderCpu = (allMs - mainMs) / opt.frames;
    return t;
}

// One frame of the pass under the recorder, for the camera's view: what it draws.
std::vector<Prim> recordFrame() {
    startRecording(true);
    // The view, narrowed as in play to the part left of the side panel.
    setDrawView(opt.interface ? leftPartOf(frustumOfCamera(camera, W, H), (float)loop.panelX / W)
                              : frustumOfCamera(camera, W, H));
    clockNow += DT;
    stepWorldFrame(DT, clockNow, false);
    drawWorldScene(clockNow, false);
    stopRecording();
    return drawRec.prims;
}

// The picture of the frame drawn so far, as the window shows it: what is batched is drawn, and
// the samples are resolved into a single-sampled buffer, read from there.
Image resolvedPicture() {
    static RenderTexture2D resolved = LoadRenderTexture(W, H);
    rlDrawRenderBatchActive();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.id);
    glBlitFramebuffer(0, 0, W, H, 0, 0, W, H, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image img = LoadImageFromTexture(resolved.texture);
    ImageFlipVertical(&img);
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    return img;
}

// The scene's picture from a fixed state: staged afresh, the same random seed and clocks (the
// figures' and capes' clock held as while a trailer records), two frames drawn (the first settles
// what the pass keeps between frames), the second read back.
void shoot(const char* name, const WorldScene* s, bool night) {
    recClock = 40.0;
    if (s) stageScene(*s, night);
    else stageFight();
    SetRandomSeed(7);
    clockNow = 40.0f;
    frameNo = 0;
    worldFrame();
    clockNow = 40.0f;
    frameNo = 0;
    SetRandomSeed(7);
    if (s) stageScene(*s, night);
    else stageFight();
    clockNow += DT;
    frameNo++;
    loop.frameDt = DT;
    loop.animClock = clockNow;
    // The same frame as worldFrame, read back before it is shown.
    if (!opt.interface) {
        BeginDrawing();
        playSceneFrame({camera, W, H}, DT, clockNow);
    } else {
        stepWorldFrame(DT, clockNow, false);
        BeginDrawing();
        drawWorldPass(camera, clockNow, false, loop.panelX, chatBoxRect(H));
        drawInterface(playInput());
    }
    Image img = resolvedPicture();
    EndDrawing();
    std::string path = std::string(opt.shots) + "/" + name + ".png";
    if (!ExportImage(img, path.c_str())) {
        fprintf(stderr, "frame bench: the picture %s could not be written\n", path.c_str());
        shotsFailed++;
    }
    UnloadImage(img);
    recClock = -1.0;
}

void runScene(const char* name, const WorldScene* s, bool night) {
    if (opt.only && strncmp(name, opt.only, strlen(opt.only)) != 0) return;
    if (s) stageScene(*s, night);
    else stageFight();
    Timing pass = timeFrames(worldFrame);
    std::vector<Prim> prims = recordFrame();
    long long verts = 0;
    for (const Prim& p : prims) verts += p.verts;
    printf("%-16s %7zu %9lld %9.2f %9.2f %9.2f %9.2f", name, prims.size(), verts, pass.median, pass.p95, pass.mainCpu,
           pass.renderCpu);
    if (opt.bare) {
        Timing bare = timeFrames([&] { bareFrame(prims); });
        printf(" %9.2f %9.2f %7.2f", bare.median, bare.p95, pass.median / bare.median);
    }
    printf("\n");
    fflush(stdout);
    if (opt.shots) shoot(name, s, night);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        if (!strcmp(argv[i], "--plain")) opt.msaa = opt.interface = false;
        else if (!strcmp(argv[i], "--no-msaa")) opt.msaa = false;
        else if (!strcmp(argv[i], "--no-interface")) opt.interface = false;
        else if (!strcmp(argv[i], "--msaa")) opt.msaa = true;  // the default now; kept for old scripts
        else if (!strcmp(argv[i], "--no-bare")) opt.bare = false;
        else if (!strcmp(argv[i], "--warmup") && i + 1 < argc) opt.warmup = std::max(0, atoi(argv[++i]));
        else if (!strcmp(argv[i], "--frames") && i + 1 < argc) opt.frames = std::max(1, atoi(argv[++i]));
        else if (!strcmp(argv[i], "--shots") && i + 1 < argc) opt.shots = argv[++i];
        else if (!strcmp(argv[i], "--only") && i + 1 < argc) opt.only = argv[++i];
        else {
            fprintf(stderr, "frame bench: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    routeLibraryLog();
    connectLayers();
    SetConfigFlags(opt.msaa ? FLAG_MSAA_4X_HINT : 0);
    InitWindow(W, H, "Umbravale frame benchmark");
    if (!IsWindowReady()) {
        fprintf(stderr, "frame bench: no window could be opened (is there a display?)\n");
        return 1;
    }
    SetTargetFPS(0);
    SetRandomSeed(1);  // the same world, people and all, in every run and every build
    resetGameState();
    buildSceneWorld();
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);  // what the display really gave for the hint
    printf(
        "world pass at %dx%d, %s (%d samples per pixel), %s, %d warm-up and %d measured frames; times in ms, CPU "
        "per frame\n",
        W, H, opt.msaa ? "4x multisampling asked" : "no multisampling", (int)samples,
        opt.interface ? "interface drawn" : "world overlays only", opt.warmup, opt.frames);
    printf("%-16s %7s %9s %9s %9s %9s %9s", "scene", "prims", "vertices", "median", "p95", "main cpu", "rend cpu");
    if (opt.bare) printf(" %9s %9s %7s", "bare med", "bare p95", "ratio");
    printf("\n");
    for (const WorldScene& s : WORLD_SCENES)
        for (bool night : {false, true})
            runScene((std::string(s.name) + (night ? "_night" : "_day")).c_str(), &s, night);
    runScene("fight", nullptr, false);
    if (opt.interface) {
        mouseMoves = true;
        runScene("fight_tooltip", nullptr, false);
        mouseMoves = false;
    }
    CloseWindow();
    return shotsFailed > 0 ? 1 : 0;  // a comparison must not run on pictures that are not there
}
