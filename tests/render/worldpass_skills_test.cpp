// Skill swing visuals and the closing stage of the 3D pass: stroke timers, chips and leaves, the
// stroke animation, and the frame-rate effects drawn after the player.
#include <cmath>

#include "content/metals.h"
#include "render/projectile_drawing.h"
#include "render/world_pass.h"
#include "tests/render/worldpass_fixtures.h"
#include "world/day_clock.h"
#include "world/effect_shapes.h"
#include "world/frame_step.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/projectiles.h"
#include "world/skill_swings.h"
#include "world/spells.h"

namespace {

void startChopping(int x, int z, int tree) {
    setCell(x, z, TILE_GRASS, tree);
    P.action = ACTION_CHOP;
    playerLooks.chopping = true;
    P.actionX = x;
    P.actionZ = z;
}

// Runs frames of dt seconds and returns how many axe strokes they made.
int frames(int n, float dt) {
    int strokes = 0;
    for (int i = 0; i < n; i++) {
        size_t before = parts.size();
        stepSkillSwings(dt);
        strokes += parts.size() > before;
    }
    return strokes;
}

}  // namespace

TEST_F(WorldPassTest, AxeStrokesAfterAFirstPauseThenEveryInterval) {
    stepSkillSwings(0.01f);  // idle: the timer waits at its first value
    EXPECT_FLOAT_EQ(playerLooks.chopSwingT, 0.15f);
    startChopping(30, 30, OBJ_TREE);
    // Frames of 0.01 s: the stroke falls on the 15th (or, by rounding, the 16th) frame.
    EXPECT_EQ(frames(14, 0.01f), 0);
    EXPECT_EQ(frames(2, 0.01f), 1);
    EXPECT_NEAR(playerLooks.chopSwingT, 0.48f, 0.0101f);
    EXPECT_EQ(playerLooks.treeHitX, 30);
    EXPECT_EQ(playerLooks.treeHitZ, 30);
    EXPECT_NEAR(playerLooks.treeHitT, 0.3f, 0.0201f);
    EXPECT_TRUE(playerLooks.toolSwing);
    EXPECT_EQ(frames(46, 0.01f), 0);
    EXPECT_EQ(frames(3, 0.01f), 1);
    // A long frame fires once and restarts; no catching up.
    EXPECT_EQ(frames(1, 2.0f), 1);
    EXPECT_FLOAT_EQ(playerLooks.chopSwingT, 0.48f);
    // Stopping resets the wait of the next start.
    playerLooks.chopping = false;
    stepSkillSwings(0.01f);
    EXPECT_FLOAT_EQ(playerLooks.chopSwingT, 0.15f);
}

TEST_F(WorldPassTest, AxeStrokeChipsAndLeaves) {
    for (int tree : {OBJ_BLOODWOOD_TREE, OBJ_OAK}) {
        parts.clear();
        startChopping(30, 30, tree);
        P.yaw = 0;
        playerLooks.chopSwingT = 0.001f;
        rndScript({-100, 80, 100, 0, 90, 0, 0, 100, 0, 0, 180, 0, /*leaf*/ 0, 40, -30});
        stepSkillSwings(0.01f);
        EXPECT_EQ(rndScriptLeft(), 0);
        ASSERT_EQ(parts.size(), 5u);
        EXPECT_NEAR(parts[0].pos.x, 30.5f, 1e-5);
        EXPECT_NEAR(parts[0].pos.z, 30.2f, 1e-5);  // the side facing the player
        EXPECT_NEAR(parts[0].vel.x, -2.0f, 1e-5);
        EXPECT_NEAR(parts[0].vel.y, 80 / 60.0f, 1e-5);
        EXPECT_NEAR(parts[0].vel.z, 2.0f, 1e-5);
        EXPECT_TRUE(sameRgb(parts[0].col, 175, 130, 80));
        const Part& leaf = parts[4];
        EXPECT_NEAR(leaf.pos.x, 30.9f, 1e-5);
        EXPECT_FLOAT_EQ(leaf.life, 1.2f);
        if (tree == OBJ_BLOODWOOD_TREE) {
            EXPECT_TRUE(sameRgb(leaf.col, 190, 20, 30));
        } else {
            EXPECT_TRUE(sameRgb(leaf.col, 70, 120, 45));
        }
    }
    // Two chances in three there is no leaf.
    parts.clear();
    playerLooks.chopSwingT = 0.001f;
    rndScript({0, 80, 0, 0, 80, 0, 0, 80, 0, 0, 80, 0, 2});
    stepSkillSwings(0.01f);
    EXPECT_EQ(parts.size(), 4u);
}

TEST_F(WorldPassTest, MiningChipsTakeTheRocksMetal) {
    setCell(200, 10, TILE_GRAVEL, OBJ_ORE_ROCK);
    oreKind[cellIdx(200, 10)] = 4;
    P.action = ACTION_MINE;
    playerLooks.mining = true;
    P.actionX = 200;
    P.actionZ = 10;
    playerLooks.mining = false;
    stepSkillSwings(0.0f);  // the idle frames before the first stroke set its wait
    playerLooks.mining = true;
    int n = 0;
    while (parts.empty() && n < 100) {
        stepSkillSwings(0.01f);
        n++;
    }
    EXPECT_GE(n, 20);  // 0.2 s, give or take the rounding of the frame times
    EXPECT_LE(n, 21);
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(playerLooks.rockHitX, 200);
    EXPECT_FLOAT_EQ(playerLooks.rockHitT, 0.25f - 0.01f);  // the decay runs after the stroke in the same frame
    EXPECT_FLOAT_EQ(playerLooks.mineSwingT, 0.6f);
    EXPECT_TRUE(sameRgb(parts[0].col, 255, 230, 150));
    EXPECT_TRUE(sameColor(parts[1].col, METALS[4].col));
    EXPECT_TRUE(sameRgb(parts[2].col, 120, 112, 105));
    EXPECT_TRUE(sameColor(parts[4].col, METALS[4].col));
    EXPECT_FLOAT_EQ(parts[5].life, 0.45f);
    EXPECT_FLOAT_EQ(parts[0].pos.y, 0.5f);
}

TEST_F(WorldPassTest, StrokeAnimationFallsFasterForTools) {
    startChopping(30, 30, OBJ_TREE);
    playerLooks.chopSwingT = 0.001f;
    stepSkillSwings(0.01f);
    EXPECT_NEAR(playerLooks.swingAnim, 1.0f - 4.5f * 0.01f, 1e-6);  // a tool stroke lasts 0.22 s
    // While fishing the cast clears the tool flag: the normal rate of 3.
    playerLooks.chopping = false;
    P.action = ACTION_FISH;
    playerLooks.fishing = true;
    playerLooks.fishCastT = 0.001f;
    stepSkillSwings(0.01f);
    EXPECT_TRUE(playerLooks.casting);
    EXPECT_FALSE(playerLooks.toolSwing);
    EXPECT_FLOAT_EQ(playerLooks.fishCastT, 2.4f);
    EXPECT_NEAR(playerLooks.swingAnim, 1.0f - 3.0f * 0.01f, 1e-6);
    stepSkillSwings(1.0f);
    EXPECT_FLOAT_EQ(playerLooks.swingAnim, 0.0f);
    playerLooks.fishing = false;
    stepSkillSwings(0.01f);
    EXPECT_FLOAT_EQ(playerLooks.fishCastT, 0.2f);
}

TEST_F(WorldPassTest, ShakesDecayToNothing) {
    playerLooks.treeHitT = 0.3f;
    playerLooks.rockHitT = 0.25f;
    stepSkillSwings(0.2f);
    EXPECT_NEAR(playerLooks.treeHitT, 0.1f, 1e-6);
    EXPECT_NEAR(playerLooks.rockHitT, 0.05f, 1e-6);
    stepSkillSwings(0.2f);
    EXPECT_FLOAT_EQ(playerLooks.treeHitT, 0.0f);
    EXPECT_FLOAT_EQ(playerLooks.rockHitT, 0.0f);
    EXPECT_FLOAT_EQ(treeShake(0.0f), 0.0f);
}

TEST_F(WorldPassTest, ParticlesAddedBeforeTheParticleStageAreDrawnThatFrame) {
    // A fire on the player's cell and a cape: the glowcap spore of the cell loop is drawn in the
    // same frame, the player's own particles first in the next.
    P.tileX = P.tileZ = 50;
    P.pos = {50.5f, 0, 50.5f};
    setCell(50, 50, TILE_GRASS, OBJ_GLOWCAP_MUSHROOMS);
    dayTick = 300;
    P.action = ACTION_FEED;
    playerLooks.useT = 0.5f;
    playerLooks.useCol = rgba(1, 2, 3);
    rndScript({0, 0, 0, /*crumb*/ 0, 0, 0});
    stepWorldFrame(0.016f, 0.0f, false);
    auto prims = recordDrawing([] { drawWorldScene(0.0f, false); });
    ASSERT_EQ(parts.size(), 2u);
    int sporeCubes = 0, crumbCubes = 0;
    for (const Prim& p : prims) {
        sporeCubes += p.glow && std::fabs(p.size.x - 0.09f * (0.8f - 0.016f)) < 1e-5;
        crumbCubes += p.glow && sameRgb(p.col, 1, 2, 3);  // not the food in hand
    }
    EXPECT_EQ(sporeCubes, 1);
    EXPECT_EQ(crumbCubes, 0);
}

TEST_F(WorldPassTest, ClosingStageDrawsWhatIsStillFlying) {
    P.tileX = P.tileZ = 50;
    spawn(NPC_GOBLIN, 53, 50);
    npcs[0].pos = {53.5f, 0, 50.5f};
    addArrow("Jade arrows", 3);
    projs.push_back({{50.5f, 1.0f, 50.5f}, 0, 3, ~0, 0.2f});    // an arrow in flight
    projs.push_back({{50.5f, 1.0f, 50.5f}, 0, 3, 0, -0.5f});    // a spell still waiting
    projs.push_back({{50.5f, 1.0f, 50.5f}, 0, 0, ~0, 0.999f});  // landing this frame
    stepWorldFrame(0.01f, 0.0f, false);
    auto prims = recordDrawing([] { drawWorldScene(0.0f, false); });
    ASSERT_EQ(projs.size(), 3u);
    EXPECT_TRUE(projs[2].landed);  // drawn this once more: the next step removes it
    int shafts = 0, jade = 0;
    for (const Prim& p : prims) {
        shafts += sameRgb(p.col, 150, 110, 60);
        jade += p.kind == PRIM_BOX && std::fabs(p.size.x - 0.09f) < 1e-6 && p.col.a == 127;
    }
    EXPECT_EQ(shafts, 2);  // the landing one drawn at its target once more; the waiting one not yet
    EXPECT_EQ(jade, 2);
    stepWorldFrame(0.0f, 0.0f, false);
    EXPECT_EQ(projs.size(), 2u);
    // Without a phantom out, its update does not run at all.
    long long before = rndCalls();
    projs.clear();
    parts.clear();
    stepWorldFrame(0.01f, 0.0f, false);
    recordDrawing([] { drawWorldScene(0.0f, false); });
    EXPECT_EQ(rndCalls(), before);
    phantom.active = true;
    phantom.life = 50;
    phantom.pos = {50, 0, 50};
    rndScript({0, 0, 0});
    stepWorldFrame(0.01f, 0.0f, false);
    int withPhantom = (int)recordDrawing([] { drawWorldScene(0.0f, false); }).size();
    EXPECT_EQ(parts.size(), 1u);  // one shed particle a frame at most, not one from each half
    EXPECT_GT(withPhantom, 20);
}

TEST_F(WorldPassTest, SpellHeadsByKind) {
    spawn(NPC_GOBLIN, 53, 50);
    npcs[0].pos = {53.5f, 0, 50.5f};
    auto count = [](int kind) {
        int spell = -1;
        for (int i = 0; i < SPELL_COUNT; i++)
            if (spells[i].kind == kind) spell = i;
        Proj p{{50.5f, 1.0f, 50.5f}, 0, 1, spell, 0.5f};
        return (int)recordDrawing([&] { drawProjectile(p, 0.0f); }).size();
    };
    EXPECT_EQ(count(SPELL_BOLT), 6);  // the trail only
    EXPECT_EQ(count(SPELL_FIRE), 7);
    EXPECT_EQ(count(SPELL_ICE), 9);
    EXPECT_EQ(count(SPELL_EARTH), 8);
    EXPECT_EQ(count(SPELL_STORM), 9);
    EXPECT_EQ(count(SPELL_VOID), 8);
    Proj arrow{{50.5f, 1.0f, 50.5f}, 0, 1, ~0, 0.5f};
    Vector3 d = arrowDirection(arrow, 0.5f);
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1.0f, 1e-5);
    EXPECT_GT(d.x, 0.9f);
    Vector3 still = arrowDirection(arrow, 0.0f);  // no length at the very start
    EXPECT_FLOAT_EQ(still.x, 0.0f);
}
