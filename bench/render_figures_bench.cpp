// Primitives and vertices per figure, counted by the drawing layer's recorder (no window): the
// cost each figure puts on the graphics library every frame. The fully equipped player in its
// heaviest pose (a full 18 x 18 weapon icon mid-slash with its trail, plate, kiteshield, amulet
// and a void cape) must stay under 500 primitives.
#include <benchmark/benchmark.h>

#include <functional>

#include "devmodes/recording.h"
#include "render/chathead.h"
#include "render/creatures.h"
#include "render/draw.h"
#include "render/eastern_objects.h"
#include "render/figure_kinds.h"
#include "render/humanoid.h"
#include "render/phantom_figure.h"

namespace {

void countFigure(benchmark::State& state, const std::function<void()>& draw) {
    recClock = 1.0;
    long long prims = 0, verts = 0;
    for (auto _ : state) {
        startRecording(false);
        draw();
        stopRecording();
        prims = drawRec.count;
        verts = drawRec.verts;
        benchmark::DoNotOptimize(prims);
    }
    state.counters["prims"] = (double)prims;
    state.counters["verts"] = (double)verts;
    recClock = -1.0;
}

Weapon fullIconWeapon() {
    Weapon w;
    for (int c = 0; c < ICON_SIZE; c++)
        for (int r = 0; r < ICON_SIZE; r++)
            w.icon.px[c][r] = Color{180, 180, 190, (unsigned char)((c + r) % 2 ? 255 : 254)};
    return w;
}

void heaviestPlayer() {
    static const Weapon w = fullIconWeapon();
    Color gear[ARMOUR_SLOT_COUNT];
    for (Color& g : gear) g = Color{150, 150, 165, 255};
    PoseFx fx;
    fx.mode = POSE_SLASH;
    fx.kiteshield = true;
    fx.capeKind = 4;  // void: the cape with the most parts
    fx.capeTrim = Color{190, 90, 255, 255};
    drawHumanoid({0, 0, 0}, 0, RED, RED, RED, 0.5f, FIG_VAMPIRE, false, &w, 0.5f, gear, &fx);
}

FigureCall typeCall(int type, bool breath = false) {
    static const BreathFire fire;
    FigureCall c;
    c.type = type;
    c.walk = 0.5f;
    c.breath = breath ? &fire : nullptr;
    return c;
}

}  // namespace

// clang-format off
static void BM_PlainVillager(benchmark::State& s) { countFigure(s, [] { drawFigureOf(typeCall(0), 1.0f); }); }
static void BM_PlayerHeaviestPose(benchmark::State& s) {
    countFigure(s, heaviestPlayer);
    if (s.counters["prims"] >= 500) s.SkipWithError("the fully equipped player draws 500 primitives or more");
}
static void BM_Pyrrhax(benchmark::State& s) { countFigure(s, [] { drawFigureOf(typeCall(15), 1.0f); }); }
static void BM_DragonBreathing(benchmark::State& s) { countFigure(s, [] { drawFigureOf(typeCall(20, true), 1.0f); }); }
static void BM_Scorpion(benchmark::State& s) { countFigure(s, [] { drawFigureOf(typeCall(21), 1.0f); }); }
static void BM_Broodmother(benchmark::State& s) { countFigure(s, [] { drawFigureOf(typeCall(33), 1.0f); }); }
static void BM_Chathead(benchmark::State& s) { countFigure(s, [] { drawChathead(-1, RED, true, 1.0f, 0.45f); }); }
static void BM_Phantom(benchmark::State& s) { countFigure(s, [] { drawPhantomBody({0, 0, 0}, 1, 0, 50, 1); }); }
// clang-format on
static void BM_VinewoodTree(benchmark::State& s) {
    countFigure(s, [] { drawObjEastAt(54, 3, 3, {3.5f, 0, 3.5f}, 1.0f, ObjCell{}); });
}
// Every character type once: a crowded scene's worth of figures.
static void BM_EveryCharacterType(benchmark::State& s) {
    countFigure(s, [] {
        for (int t = 0; t <= 60; t++) drawFigureOf(typeCall(t), 1.0f);
    });
}

BENCHMARK(BM_PlainVillager);
BENCHMARK(BM_PlayerHeaviestPose);
BENCHMARK(BM_Pyrrhax);
BENCHMARK(BM_DragonBreathing);
BENCHMARK(BM_Scorpion);
BENCHMARK(BM_Broodmother);
BENCHMARK(BM_Chathead);
BENCHMARK(BM_Phantom);
BENCHMARK(BM_VinewoodTree);
BENCHMARK(BM_EveryCharacterType);
