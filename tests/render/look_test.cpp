// What the world pass shows, measured on the recorded drawing: health bars above every fighter's
// figure, translucent parts after everything opaque, arrows that darken at night, a projectile,
// bolt or shape drawn in the frame it lands or runs out before it is removed, and talking heads
// that fit their portrait.
#include <algorithm>
#include <cmath>

#include "core/settings.h"
#include "render/chathead.h"
#include "render/creatures.h"
#include "render/effect_drawing.h"
#include "render/projectile_drawing.h"
#include "render/world_pass.h"
#include "tests/render/render_geometry.h"
#include "tests/render/worldpass_fixtures.h"
#include "ui/overlays.h"
#include "world/effect_shapes.h"
#include "world/effects_update.h"
#include "world/frame_step.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/projectiles.h"

namespace {

// The highest point a character type's figure reaches over a few seconds of its animation.
float figureTop(int type) {
    float top = -1;
    for (float t : {0.0f, 0.4f, 0.9f, 1.3f, 2.0f, 2.7f}) {
        recClock = t;
        FigureCall c;
        c.type = type;
        c.colour = {120, 90, 60, 255};
        top = std::max(top, topOf(recordDrawing([&] { drawFigureOf(c, t); })));
    }
    return top;
}

bool translucent(const Prim& p) { return p.col.a < 255; }

}  // namespace

TEST_F(RenderTest, EveryFightersHealthBarStandsAboveItsFigure) {
    // Only types below the townsfolk can be fought and so show a bar; people are drawn tall.
    ASSERT_TRUE(tallBodies);
    for (int type = 0; type < FIRST_TOWNSFOLK; type++) {
        float top = figureTop(type);
        EXPECT_GT(npcBarHeight(type), top) << "type " << type;
    }
    // The eastern creatures' extra height is added to the bar's, not in place of it.
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_ARCHON), 1.9f + npcHeightEast(NPC_ARCHON));
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_TROLL), 1.9f + npcHeightEast(NPC_TROLL));
}

TEST_F(WorldPassTest, TranslucentPartsAreDrawnAfterEverythingOpaque) {
    // A bank booth with its banker behind the glass, a wisp and a Mythic Blood rock with its
    // halo near the player, and a summoning-free night scene otherwise.
    P.tileX = P.tileZ = 50;
    P.pos = {50.5f, 0, 50.5f};
    setCell(52, 50, TILE_FLOOR, OBJ_BANK_BOOTH);
    setCell(53, 52, TILE_GRASS, OBJ_ORE_ROCK);
    oreKind[cellIdx(53, 52)] = 6;
    spawn(NPC_BANKER, 52, 49);
    spawn(NPC_WISP, 48, 50);
    for (NPC& n : npcs) n.pos = {n.tileX + 0.5f, 0, n.tileZ + 0.5f};
    stepWorldFrame(0.016f, 1.0f, false);
    auto prims = recordDrawing([] { drawWorldScene(1.0f, false); });
    int firstTranslucent = -1, lastOpaque = -1, glass = 0, halo = 0, shells = 0;
    for (int i = 0; i < (int)prims.size(); i++) {
        const Prim& p = prims[i];
        if (!translucent(p)) {
            lastOpaque = i;
            continue;
        }
        if (firstTranslucent < 0) firstTranslucent = i;
        glass += sameRgb(p.col, 170, 210, 235) && p.col.a == 90;
        halo += p.kind == PRIM_SPHERE && sameRgb(p.col, 255, 20, 50);
        shells += p.kind == PRIM_BOX && std::fabs(p.centre.x - 48.5f) < 0.01f && p.col.a < 200;
    }
    EXPECT_EQ(glass, 1);
    EXPECT_EQ(halo, 1);
    EXPECT_GE(shells, 2);
    ASSERT_GE(firstTranslucent, 0);
    EXPECT_GT(firstTranslucent, lastOpaque) << "an opaque part came after a translucent one";
    // The deferred parts keep the frame they were drawn in: the glass stands where the booth is.
    for (const Prim& p : prims) {
        if (sameRgb(p.col, 170, 210, 235)) {
            EXPECT_NEAR(p.centre.x, 52.5f, 1e-4);
        }
    }
    EXPECT_EQ(drawRec.depth, 0);
    EXPECT_EQ(drawRec.badPops, 0);
    EXPECT_FALSE(deferringTranslucent());
}

TEST_F(RenderTest, TranslucentPartsOutsideTheWorldPassAreDrawnAtOnce) {
    auto prims = recordDrawing([] {
        drawBox({0, 0, 0}, 1, 1, 1, glowRgb(255, 255, 255, 100));
        drawBox({1, 0, 0}, 1, 1, 1, litRgb(20, 20, 20));
    });
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[0].col.a, 100);
    // Inside a deferral a translucent part follows the opaque one, in its own moved frame.
    prims = recordDrawing([] {
        beginTranslucentDeferral();
        matPush();
        matTranslate(5, 0, 0);
        drawBox({0, 0, 0}, 1, 1, 1, glowRgb(255, 255, 255, 100));
        matPop();
        drawBox({1, 0, 0}, 1, 1, 1, litRgb(20, 20, 20));
        drawDeferredTranslucent();
    });
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[0].col.a, 255);
    EXPECT_FLOAT_EQ(prims[1].centre.x, 5.0f);
    EXPECT_EQ(prims[1].depth, 1);
}

TEST_F(WorldPassTest, AnArrowsWoodIronAndFeathersDarkenAtNight) {
    addArrow("Bronze arrows", 2);
    addArrow("Jade arrows", 25);
    arrowTypes[0].col = {184, 112, 58, 255};
    arrowTypes[1].col = {44, 238, 146, 255};
    spawn(NPC_GOBLIN, 53, 50);
    npcs[0].pos = {53.5f, 0, 50.5f};
    light = 0.42f;
    for (int type : {0, 1}) {
        Proj p{{50.5f, 1.15f, 50.5f}, 0, 3, ~type, 0.5f};
        auto prims = recordDrawing([&] { drawProjectile(p, 0.0f); });
        int glowing = 0;
        for (const Prim& q : prims) {
            glowing += q.glow;
            if (!q.glow) {
                EXPECT_LT(q.col.r, 200 * 0.43f) << "type " << type;  // darkened by the night
            }
        }
        EXPECT_EQ(glowing, type == 1 ? 1 : 0) << "only the jade glow cube glows";
        EXPECT_EQ(prims.size(), type == 1 ? 4u : 3u);
    }
}

TEST_F(WorldPassTest, AProjectileIsDrawnAtItsTargetInTheFrameItLands) {
    P.tileX = P.tileZ = 50;
    addArrow("Bronze arrows", 2);
    spawn(NPC_GOBLIN, 53, 50);
    npcs[0].pos = {53.5f, 0, 50.5f};
    npcs[0].hp = npcs[0].maxHp = 10;
    projs.push_back({{50.5f, 1.15f, 50.5f}, 0, 3, ~0, 0.99f});
    stepProjectileFrame(0.02f);
    auto prims = recordDrawing([] { drawProjectiles(0.0f); });
    EXPECT_EQ(npcs[0].hp, 7);  // landed once, in this frame's step
    ASSERT_EQ(projs.size(), 1u);
    EXPECT_TRUE(projs[0].landed);  // kept for this frame's picture only
    int heads = 0;
    for (const Prim& p : prims)
        if (p.kind == PRIM_CYLINDER_EX && p.size.y == 0) {
            heads++;
            EXPECT_NEAR(p.centre.x, 53.5f, 1e-3);  // its point stands at the target
            EXPECT_NEAR(p.centre.y, 1.0f, 1e-3);
        }
    EXPECT_EQ(heads, 1);
    // The next frame's step removes it: it is neither drawn nor landed again.
    stepProjectileFrame(0.02f);
    EXPECT_TRUE(projs.empty());
    prims = recordDrawing([] { drawProjectiles(0.0f); });
    EXPECT_TRUE(prims.empty());
    EXPECT_EQ(npcs[0].hp, 7);
    // A step without the frame's removal never lands a projectile twice either.
    projs.push_back({{50.5f, 1.2f, 50.5f}, 0, 2, 0, 0.999f});
    stepProjectiles(0.01f);
    stepProjectiles(0.01f);
    EXPECT_EQ(npcs[0].hp, 5);
    EXPECT_TRUE(projs.empty());
}

TEST_F(WorldPassTest, BoltsRingsAndShapesAreDrawnInTheFrameTheyRunOut) {
    bolts.push_back({{10, 0, 10}, 0.01f, {150, 180, 255, 255}});
    rings.push_back({{10, 0, 10}, 0.99f, 2.0f, {255, 0, 0, 255}});
    addFx(FX_CLONE, {10, 0, 10}, {11, 0, 10}, 0.5f, {200, 30, 60, 255});
    ASSERT_FALSE(specFx.empty());
    specFx.back().t = 0.49f;
    stepEffectFrame(0.02f);
    auto prims = recordDrawing([] { drawEffects(); });
    int column = 0, clone = 0;
    for (const Prim& p : prims) {
        column += p.kind == PRIM_CYLINDER_EX && sameRgb(p.col, 150, 180, 255);
        clone += sameRgb(p.col, 200, 30, 60) && p.col.a > 0;  // the clone keeps a trace to the end
    }
    EXPECT_EQ(column, 9);
    EXPECT_EQ(clone, 3);
    // All three ran out in that step: the next one removes them before anything is drawn again.
    stepEffectFrame(0.02f);
    EXPECT_TRUE(bolts.empty());
    EXPECT_TRUE(rings.empty());
    EXPECT_TRUE(specFx.empty());
    EXPECT_TRUE(recordDrawing([] { drawEffects(); }).empty());
}

TEST_F(RenderTest, EveryTalkingHeadFitsItsPortrait) {
    // The dialogue box's camera and its 140 x 140 picture.
    Matrix vp = MatrixMultiply(MatrixLookAt({0, 0, 0.95f}, {0, -0.03f, 0}, {0, 1, 0}),
                               MatrixPerspective(30 * DEG2RAD, 1.0, 0.01, 100));
    for (int type = -1; type < NPC_TYPE_COUNT; type++) {
        float worst = 0;
        for (int k = 0; k < 40; k++) {  // sways, nods, tilts and mouths over seven seconds, talking and not
            float t = 0.173f * k;
            auto prims = recordDrawing([&] { drawChathead(type, RED, k % 2 == 1, t, type == -1 ? -0.45f : 0.45f); });
            // The shoulders (and the player's collar behind the neck) run off the bottom edge.
            for (size_t i = type == -1 ? 2 : 1; i < prims.size(); i++)
                for (Vector3 v : primPoints(prims[i])) {
                    Quaternion q = QuaternionTransform({v.x, v.y, v.z, 1}, vp);
                    worst = std::max({worst, std::fabs(q.x / q.w), std::fabs(q.y / q.w)});
                }
        }
        EXPECT_LE(worst, 0.99f) << "type " << type;
    }
    // A bare head keeps the size the camera frames.
    EXPECT_FLOAT_EQ(chatheadFraming(20).scale, 1.0f);
    EXPECT_FLOAT_EQ(chatheadFraming(20).drop, 0.0f);
}
