// Capes per element, chatheads, the phantom, eastern objects and tiles, particles and shapes.
#include <cmath>

#include "render/chathead.h"
#include "render/colour.h"
#include "render/eastern_objects.h"
#include "render/effect_drawing.h"
#include "render/gear_figures.h"
#include "render/phantom_figure.h"
#include "render/world_figures.h"
#include "tests/render/render_fixtures.h"
#include "world/day_clock.h"
#include "world/effect_shapes.h"
#include "world/map.h"
#include "world/particles.h"

TEST_F(RenderTest, CapePartsAndGlowPerElement) {
    light = 0.42f;
    const Color trim = rgba(200, 120, 40);
    // Plain cape: 7 strips with two trim bars each, the hem, collar, band, clasp and its centre.
    const int parts[9] = {26, 26 + 4 + 9, 26 + 14 + 5, 26 + 1, 26 + 21, 26 + 7, 26 + 9, 26, 26};
    for (int type = 0; type <= 8; type++) {
        auto prims = recordDrawing([&] { drawCape(lit(rgba(40, 40, 120)), trim, type, 0.0f); });
        EXPECT_EQ((int)prims.size(), parts[type]) << "element " << type;
        bool glowing = type == 1 || type == 2 || type == 4 || type == 7;
        int fullTrim = countColour(prims, 200, 120, 40);
        // The two edge bars of every strip, the hem and the band, and the clasp.
        if (glowing) EXPECT_GE(fullTrim, 17) << "element " << type;
        else EXPECT_EQ(fullTrim, 0) << "element " << type;
        EXPECT_EQ(countColour(prims, 255, 255, 255) >= 1, glowing) << "white clasp centre, element " << type;
    }
}

TEST(CapeStrips, SlantBackAndFlareWhileWalking) {
    float still[7], walking[7];
    capeStripZ(0.0f, 0.0f, still);
    capeStripZ(0.0f, 3.14159265f / 2, walking);
    float expect = -0.15f;
    for (int i = 0; i < 7; i++) {
        expect -= 0.006f * (i + 1) * std::sin(0.7f * i) + 0.012f;
        EXPECT_NEAR(still[i], expect, 1e-6) << i;
    }
    EXPECT_NEAR(still[6] - walking[6], 0.012f * 21, 1e-5);  // 0.252 further back at full stride
}

TEST(Chathead, SkinAndBlink) {
    EXPECT_TRUE(sameRgb(chatheadSkin(-1), 225, 220, 232));
    EXPECT_TRUE(sameRgb(chatheadSkin(42), 210, 170, 135));
    EXPECT_TRUE(sameRgb(chatheadSkin(46), 215, 170, 130));
    EXPECT_TRUE(sameRgb(chatheadSkin(47), 190, 140, 105));
    EXPECT_LT(chatheadBlinkPhase(-1, 0.5f), 0.13f);  // negative at first: closed
    EXPECT_LT(chatheadBlinkPhase(-1, 0.82f), 0.13f);
    EXPECT_GT(chatheadBlinkPhase(-1, 0.84f), 0.13f);
}

TEST_F(RenderTest, ChatheadPieces) {
    auto count = [](int type, bool talking) {
        return recordDrawing([&] { drawChathead(type, RED, talking, 2.0f, 0.0f); });
    };
    for (int bare : {2, 20, 43, 60})
        EXPECT_EQ(count(bare, false).size(), 7u) << bare;             // shoulders, neck, head, nose, eyes, mouth
    EXPECT_EQ(count(-1, false).size(), 7u + 1 + 5);                   // collar, fangs and three hair pieces
    EXPECT_EQ(count(46, false).size(), count(47, false).size() + 1);  // only Odo has the beard
    auto mouthH = [&](bool talking, float t) {
        auto prims = recordDrawing([&] { drawChathead(2, RED, talking, t, 0.0f); });
        return prims.size() > 6 ? prims[6].size.y : -1.0f;  // no mouth drawn: no height
    };
    EXPECT_FLOAT_EQ(mouthH(false, 1.0f), 0.012f);
    float talking = mouthH(true, 0.1f);
    EXPECT_GT(talking, 0.012f);
    EXPECT_LE(talking, 0.052f + 1e-6f);
    auto igor = count(37, false);
    ASSERT_GT(igor.size(), 4u);
    EXPECT_FLOAT_EQ(igor[4].size.x, 0.07f);  // the enlarged eye
}

TEST_F(RenderTest, PhantomBodyFadesOverItsLastTicksAndShedsNothing) {
    EXPECT_EQ(phantomAlpha(100), 215);
    EXPECT_EQ(phantomAlpha(8), 215);
    EXPECT_EQ(phantomAlpha(4), 107);
    EXPECT_EQ(phantomAlpha(0), 0);
    long long draws = rndCalls();
    auto prims = recordDrawing([] { drawPhantomBody({1, 0, 1}, 1.0f, 0.0f, 4, 0.0f); });
    EXPECT_EQ(prims.size(), 20u);
    for (const Prim& p : prims) EXPECT_EQ(p.col.a, 107);
    EXPECT_TRUE(parts.empty());  // its particles are shed by the phantom's own step
    EXPECT_EQ(rndCalls(), draws);
}

TEST(EasternTiles, Colours) {
    EXPECT_TRUE(sameRgb(tileColEast(17, 0, 0, 0), 222, 228, 238));
    EXPECT_TRUE(sameRgb(tileColEast(17, 1, 0, 0), 235, 240, 248));
    EXPECT_TRUE(sameRgb(tileColEast(19, 0, 0, 0), 38, 85, 35));
    EXPECT_TRUE(sameRgb(tileColEast(20, 1, 2, 0), 58, 52, 62));
    EXPECT_TRUE(sameRgb(tileColEast(21, 0, 0, 0), 70, 30, 30));
    EXPECT_TRUE(sameRgb(tileColEast(22, 0, 0, 0), 120, 8, 20));
    EXPECT_TRUE(sameRgb(tileColEast(23, 4, 0, 0), 120, 112, 100));
    for (int other : {16, 24, 0, -1}) EXPECT_TRUE(sameRgb(tileColEast(other, 3, 3, 0), 255, 0, 255)) << other;
}

TEST_F(RenderTest, EasternObjects) {
    for (int none : {48, 57, 61})
        EXPECT_EQ(recordDrawing([&] { EXPECT_FALSE(drawObjEastAt(none, 1, 1, {1.5f, 0, 1.5f}, 0, ObjCell{})); }).size(),
                  0u);
    ObjCell rock;
    rock.metal = 1;
    rock.metalCol = rgba(180, 90, 60);
    auto full = recordDrawing([&] { drawObjEastAt(49, 3, 3, {3.5f, 0, 3.5f}, 0, rock); });
    EXPECT_EQ(full.size(), 9u);  // two stones, six crystals and the top one
    EXPECT_EQ(countColour(full, (int)(180 * 0.42f), (int)(90 * 0.42f), (int)(60 * 0.56f)), 7);
    rock.depleted = true;
    auto spent = recordDrawing([&] { drawObjEastAt(49, 3, 3, {3.5f, 0, 3.5f}, 0, rock); });
    ASSERT_EQ(spent.size(), 2u);
    EXPECT_FLOAT_EQ(spent[0].size.y, 0.35f);
    // A wall at (7, 0) gets a window (21 is a multiple of 7) and a spike (7 is odd).
    ObjCell night;
    night.night = true;
    auto wall = recordDrawing([&] { drawObjEastAt(55, 7, 0, {7.5f, 0, 0.5f}, 0, night); });
    EXPECT_EQ(wall.size(), 4u);
    EXPECT_EQ(countColour(wall, 255, 70, 60), 1);
    EXPECT_EQ(recordDrawing([&] { drawObjEastAt(55, 8, 0, {8.5f, 0, 0.5f}, 0, night); }).size(), 2u);
}

TEST(EasternObjects, SkullPostEyes) {
    const struct {
        int x, z;
        bool red;
    } cases[] = {{170, 9, true}, {170, 1, true}, {170, 10, false}, {170, 19, false}, {167, 5, false}, {200, 0, false}};
    for (auto c : cases) EXPECT_EQ(skullPostRedEyes(c.x, c.z), c.red) << c.x << "," << c.z;
}

TEST_F(RenderTest, ParticlesDrawOnceMoreAtEdgeZero) {
    parts.push_back({{0, 1, 0}, {0, 0, 0}, 0.1f, RED});
    parts.push_back({{0, 1, 0}, {0, 0, 0}, 1.0f, BLUE});
    EXPECT_TRUE(recordDrawing([] { drawParticles(); }).empty());  // none drawn before its first move
    stepParticles(0.1f);
    auto prims = recordDrawing([] { drawParticles(); });
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_FLOAT_EQ(prims[0].size.x, 0.0f);
    EXPECT_NEAR(prims[1].size.x, 0.081f, 1e-6);
    EXPECT_TRUE(prims[0].glow);
    stepParticles(0.0f);  // the next frame's step drops the spent one
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(sameRgb(parts[0].col, 0, 121, 241));
}

TEST_F(RenderTest, EffectShapesByKind) {
    const int parts[7] = {18, 14, 56, 5, 10, 24, 14};
    for (int kind = 0; kind <= 6; kind++) {
        SpecFx fx{kind, {0, 0, 0}, {3, 0, 0}, 0.5f, 1.0f, RED, 1.0f};
        auto prims = recordDrawing([&] { drawSpecFx(fx); });
        EXPECT_EQ((int)prims.size(), parts[kind]) << "kind " << kind;
        for (const Prim& p : prims) EXPECT_TRUE(p.glow);
    }
    // A shape at its end is drawn once more, fully faded.
    SpecFx done{FX_BLOOD_RING, {0, 0, 0}, {0, 0, 0}, 1.0f, 1.0f, RED, 0};
    for (const Prim& p : recordDrawing([&] { drawSpecFx(done); })) EXPECT_EQ(p.col.a, 0);
    // Ground rings: the inner circles appear as the ring grows.
    auto ring = recordDrawing([] { drawRing3D(0, 0, 2.0f, 0.5f, RED); });
    ASSERT_EQ(ring.size(), 3u);
    EXPECT_NEAR(ring[2].size.x, 0.76f, 1e-5);
    EXPECT_EQ(recordDrawing([] { drawRing3D(0, 0, 2.0f, 0.05f, RED); }).size(), 1u);
}

TEST_F(RenderTest, WorldFiguresReadTheGrids) {
    int i = cellIdx(200, 10);
    int oldT = depleteT[i], oldDay = dayTick, oldSpot = spotKind[cellIdx(4, 4)];
    depleteT[i] = 5;
    EXPECT_EQ(recordDrawing([&] { drawObjEast(49, 200, 10, {200.5f, 0, 10.5f}, 0); }).size(), 2u);  // a mined rock
    depleteT[i] = 0;
    EXPECT_EQ(recordDrawing([&] { drawObjEast(49, 200, 10, {200.5f, 0, 10.5f}, 0); }).size(), 9u);
    dayTick = 250;  // night: the wall's window glows
    EXPECT_EQ(countColour(recordDrawing([] { drawObjEast(55, 7, 0, {7.5f, 0, 0.5f}, 0); }), 255, 70, 60), 1);
    dayTick = 100;
    EXPECT_EQ(countColour(recordDrawing([] { drawObjEast(55, 7, 0, {7.5f, 0, 0.5f}, 0); }), 255, 70, 60), 0);
    // Off the map there is no cell to read: drawn as a plain cell, never read past the grids.
    EXPECT_EQ(recordDrawing([] { drawObjEast(59, -3, 500, {0, 0, 0}, 0); }).size(), 2u);
    spotKind[cellIdx(4, 4)] = SPOT_KOI;
    auto spot = recordDrawing([] { drawFishSpot(4, 4, 0.0f); });
    ASSERT_FALSE(spot.empty());
    EXPECT_TRUE(sameRgb(spot[0].col, 255, 200, 90));
    EXPECT_EQ(recordDrawing([] { drawFishSpot(-1, 4, 0.0f); }).size() >= 4u, true);
    depleteT[i] = oldT;
    dayTick = oldDay;
    spotKind[cellIdx(4, 4)] = oldSpot;
    // Characters: the eastern dispatch takes the record's fields.
    NPC n;
    n.type = NPC_WARG;
    n.pos = {3.5f, 0, 3.5f};
    EXPECT_GT(recordDrawing([&] { EXPECT_TRUE(drawNpcEast(n, 1.0f)); }).size(), 10u);
    n.type = NPC_VILLAGER;
    EXPECT_EQ(recordDrawing([&] { EXPECT_FALSE(drawNpcEast(n, 1.0f)); }).size(), 0u);
}
