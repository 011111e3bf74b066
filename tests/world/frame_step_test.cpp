// The world's frame step: what moves at frame rate moves in the step, and a frame plays exactly
// the same whether its picture is drawn, culled away or never drawn at all.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "render/draw.h"
#include "render/view_frustum.h"
#include "render/world_pass.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "tests/render/render_fixtures.h"
#include "world/day_clock.h"
#include "world/effect_shapes.h"
#include "world/frame_step.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/npc_behaviour.h"
#include "world/particles.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/projectiles.h"
#include "world/spells.h"

namespace {

class FrameStepTest : public RenderTest {};

int spellOfKind(int kind) {
    for (int i = 0; i < SPELL_COUNT; i++)
        if (spells[i].kind == kind) return i;
    return -1;
}

void setCell(int x, int z, int tile, int obj = OBJ_NONE) {
    tileT[cellIdx(x, z)] = tile;
    objT[cellIdx(x, z)] = obj;
}

// The player at (50, 50) by night among everything that moves at frame rate: an arrow in flight
// at a goblin east of him, a storm bolt on its way, lightning, a ring, the phantom, a frost
// wraith, the Scorchwing breathing, a rotting goblin, glowcaps, Mythic Blood ore and water.
struct Staged {
    int goblin = -1;
};

Staged stage() {
    Staged s;
    P.tileX = P.tileZ = 50;
    P.pos = {50.5f, 0, 50.5f};
    dayTick = 300;
    setCell(49, 50, TILE_WATER);
    setCell(52, 53, TILE_GRASS, OBJ_GLOWCAP_MUSHROOMS);
    setCell(53, 53, TILE_GRASS, OBJ_ORE_ROCK);
    oreKind[cellIdx(53, 53)] = 6;
    s.goblin = spawn(NPC_GOBLIN, 54, 50);
    int rotting = spawn(NPC_GOBLIN, 52, 47);
    spawn(NPC_WRAITH, 55, 52);
    spawn(NPC_SCORCHWING, 56, 48);
    for (NPC& n : npcs) n.pos = {n.tileX + 0.5f, 0, n.tileZ + 0.5f};
    npcs[s.goblin].hp = npcs[s.goblin].maxHp = 10;
    npcs[rotting].dotT = 8;
    dragonBreathT = 0.3f;
    projs.push_back({{50.5f, 1.0f, 50.5f}, s.goblin, 3, ~0, 0.2f});
    projs.push_back({{50.5f, 1.0f, 50.5f}, rotting, 0, spellOfKind(SPELL_STORM), 0.1f});
    addFx(FX_LIGHTNING, {50.5f, 0, 50.5f}, {54.5f, 0, 50.5f}, 0.4f, {150, 180, 255, 255});
    bolts.push_back({{54.5f, 0, 50.5f}, 0.3f, {150, 180, 255, 255}});
    rings.push_back({{54.5f, 0, 50.5f}, 0.0f, 2.0f, {255, 0, 0, 255}});
    phantom.active = true;
    phantom.life = 50;
    phantom.pos = {49.5f, 0, 50.5f};
    return s;
}

bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// What a run leaves of the world, to compare runs by.
struct Outcome {
    int goblinHp = 0;
    bool goblinAlive = false;
    int inFlight = 0;
    size_t particles = 0;
    double particleSum = 0;  // the particles' positions and lives, summed
    long long draws = 0;     // random draws taken
    int waterShade = 0;
    Vector3 phantomAt = {0, 0, 0};
    size_t effects = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome outcome(const Staged& s, long long drawsBefore) {
    Outcome o;
    o.goblinHp = npcs[s.goblin].hp;
    o.goblinAlive = npcs[s.goblin].alive;
    for (const Proj& p : projs) o.inFlight += !p.landed;
    o.particles = parts.size();
    for (const Part& p : parts) o.particleSum += p.pos.x + p.pos.y + p.pos.z + p.life;
    o.draws = rndCalls() - drawsBefore;
    o.waterShade = shadeV[cellIdx(49, 50)];
    o.phantomAt = phantom.pos;
    o.effects = bolts.size() + rings.size() + specFx.size();
    return o;
}

std::string describe(const Outcome& o) {
    return "hp " + std::to_string(o.goblinHp) + ", in flight " + std::to_string(o.inFlight) + ", particles " +
           std::to_string(o.particles) + ", draws " + std::to_string(o.draws);
}

// Frames of 1/60 s from the staged state, each the world's step and then, or not, a picture.
Outcome play(const std::function<void(float clock)>& picture) {
    resetGameState();
    rndSeed(99);
    Staged s = stage();
    long long before = rndCalls();
    float clock = 3.0f;
    for (int f = 0; f < 30; f++) {
        clock += 1 / 60.0f;
        stepWorldFrame(1 / 60.0f, clock, false);
        picture(clock);
    }
    return outcome(s, before);
}

}  // namespace

TEST_F(FrameStepTest, AnArrowInFlightLandsItsHitWhetherThePassIsDrawnCulledAwayOrSkipped) {
    addArrow("Bronze arrows", 2);
    // Looking west from beside the player: the goblin, the arrow and everything else east of him
    // lie behind the camera.
    Camera3D away = {{50.5f, 3, 50.5f}, {20.5f, 3, 50.5f}, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE};
    // clang-format off
    const struct {
        const char* what;
        std::function<void(float)> picture;
    } runs[] = {
        {"drawn", [](float clock) {
             startRecording();
             drawWorldScene(clock, false);
             stopRecording();
         }},
        {"culled away", [&](float clock) {
             startRecording();
             setDrawView(frustumOfCamera(away, 1280, 760));
             drawWorldScene(clock, false);
             stopRecording();
         }},
        {"never drawn", [](float) {}},
    };
    // clang-format on
    Outcome drawn = play(runs[0].picture);
    EXPECT_EQ(drawn.goblinHp, 10 - 3) << "the arrow landed its hit";
    EXPECT_EQ(drawn.inFlight, 0);
    EXPECT_GT(drawn.particles, 0u);
    for (const auto& r : runs) {
        Outcome o = play(r.picture);
        EXPECT_TRUE(o == drawn) << r.what << ": " << describe(o) << " against " << describe(drawn);
    }
}

TEST_F(FrameStepTest, TheFrameLoopsUpdateAloneLandsTheArrow) {
    // A frame of play that is never drawn (minimised, or with no window at all) runs the world's
    // step all the same.
    addArrow("Bronze arrows", 2);
    int g = spawn(NPC_GOBLIN, 11, 9);
    npcs[g].pos = {11.5f, 0, 9.5f};
    npcs[g].hp = npcs[g].maxHp = 10;
    projs.push_back({{8.5f, 1.0f, 9.5f}, g, 4, ~0, 0.0f});
    FrameInput in;
    in.dt = 1 / 60.0f;
    in.mouse = {-1000, -1000};
    for (int f = 0; f < 30; f++) {
        frameUpdate(in);
        frameEnd();
    }
    EXPECT_EQ(npcs[g].hp, 10 - 4);
    EXPECT_FALSE(projectilesInFlight());
}

TEST_F(FrameStepTest, ThePassDrawsWithoutARandomDrawOrAChangeToTheWorld) {
    addArrow("Bronze arrows", 2);
    rndSeed(99);
    Staged s = stage();
    stepWorldFrame(1 / 60.0f, 3.0f, false);
    long long before = rndCalls();
    Outcome stepped = outcome(s, before);
    for (int i = 0; i < 3; i++) recordDrawing([] { drawWorldScene(3.0f, false); });
    EXPECT_TRUE(outcome(s, before) == stepped);
    EXPECT_EQ(rndCalls(), before);
}
