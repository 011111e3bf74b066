// Creatures, the character-type table and the matrix balance of every figure function.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "render/chathead.h"
#include "render/creatures.h"
#include "render/eastern_objects.h"
#include "render/effect_drawing.h"
#include "render/figure_kinds.h"
#include "render/gear_figures.h"
#include "render/humanoid.h"
#include "render/phantom_figure.h"
#include "tests/render/render_fixtures.h"
#include "world/character_looks.h"
#include "world/effect_shapes.h"
#include "world/particles.h"

namespace {

// Draws fn and checks it left the stack as it found it; returns the number of primitives.
int balanced(const std::function<void()>& fn, const std::string& what) {
    startRecording(false);
    fn();
    stopRecording();
    // A depth of 0 means every push was matched by a pop. badPops counts pops made with nothing
    // left to pop.
    EXPECT_EQ(drawRec.depth, 0) << what;
    EXPECT_EQ(drawRec.badPops, 0) << what;
    // The primitive count is returned so that callers can also require that something was drawn.
    return (int)drawRec.count;
}

// Every test figure stands at the same place, yaw and walk phase with home 10. Tests that compare
// home offsets change homeX on a copy.
FigureCall call(int type) {
    FigureCall c;
    c.type = type;
    c.pos = {10.5f, 0, 20.5f};
    c.yaw = 0.7f;
    c.walk = 1.3f;
    c.colour = rgba(120, 60, 60);
    c.homeX = 10;
    return c;
}

}  // namespace

TEST_F(RenderTest, EveryFigureFunctionLeavesTheStackBalanced) {
    const BreathFire fire;
    for (int type = 0; type <= 60; type++) {
        FigureCall c = call(type);
        for (bool fainted : {false, true}) {
            c.fainted = fainted;
            // A breath is given only to fainted figures, so each type is drawn once plain and once
            // fainted with fire.
            c.breath = fainted ? &fire : nullptr;
            // Every table type must both be drawn (true) and produce at least one primitive.
            EXPECT_GT(balanced([&] { EXPECT_TRUE(drawFigureOf(c, 3.0f)); }, "type " + std::to_string(type)), 0);
        }
    }
    // The range runs from -1 to FIGURE_KIND_COUNT inclusive, so both ends lie outside the valid
    // kinds. Only the stack balance is required for them.
    for (int kind = -1; kind <= FIGURE_KIND_COUNT; kind++)
        balanced(
            [&] {
                drawHumanoid({0, 0, 0}, 0.3f, RED, RED, RED, 0.5f, kind, kind % 2 == 0, nullptr, 0, nullptr, nullptr);
            },
            "kind " + std::to_string(kind));

    // The player fully equipped, in every stroke at several phases, with every cape element.
    Weapon sword, bow, whip, staff;
    sword.icon.px[4][13] = RED;
    bow.bowTier = 1;
    whip.anim = ANIM_LASH;
    staff.anim = ANIM_CAST;
    Color gear[ARMOUR_SLOT_COUNT];
    for (Color& g : gear) g = rgba(90, 90, 100);
    // 4 weapons × 8 modes × 4 attack phases make 128 player draws.
    for (const Weapon* w : {&sword, &bow, &whip, &staff}) {
        for (int mode = 0; mode <= 7; mode++) {
            for (float attack : {0.0f, 0.3f, 0.6f, 1.0f}) {
                PoseFx fx;
                fx.mode = mode;
                fx.useT = attack;
                fx.drinking = mode % 2 == 0;
                fx.capeKind = mode;
                fx.kiteshield = mode > 3;
                fx.aiming = attack == 0;
                // Modes 0, 3 and 6 get a yellow robe; the others get a colour of all zeros.
                fx.robeCol[0] = fx.robeCol[1] = fx.robeCol[2] = mode % 3 == 0 ? YELLOW : Color{};
                balanced(
                    [&] {
                        drawHumanoid({1, 0, 1}, 1.0f, RED, RED, RED, 0.4f, FIG_VAMPIRE, false, w, attack, gear, &fx);
                    },
                    "player mode " + std::to_string(mode));
            }
        }
    }
    for (int type = -1; type <= 60; type++)
        balanced([&] { drawChathead(type, RED, type % 2 == 0, 1.7f, 0.45f); }, "chathead " + std::to_string(type));
    balanced([] { drawPhantomBody({3, 0, 3}, 0.5f, 1.0f, 50, 2.0f); }, "phantom");
    // Object codes 45 to 62, with the metal cycling from 0 to 6.
    for (int code = 45; code <= 62; code++) {
        ObjCell cell;
        cell.metal = code % 7;
        balanced([&] { drawObjEastAt(code, 7, 0, {7.5f, 0, 0.5f}, 2.0f, cell); }, "object " + std::to_string(code));
    }
    // Each of the seven effect kinds, 0 to 6, must draw at least one primitive.
    for (int kind = 0; kind <= 6; kind++) {
        SpecFx fx{kind, {0, 0, 0}, {3, 0, 3}, 0.4f, 1.0f, RED, 2.5f};
        EXPECT_GT(balanced([&] { drawSpecFx(fx); }, "fx " + std::to_string(kind)), 0);
    }
}

TEST(CreaturePoses, ChickenPecksOnlyStandingAndGatorSnapsBriefly) {
    // The first argument must be exactly 0 for a peck: at 0.01 there is none.
    EXPECT_GT(chickenPeck(0.0f, 0.5f), 0.0f);
    EXPECT_EQ(chickenPeck(0.01f, 0.5f), 0.0f);
    EXPECT_EQ(gatorJaw(0.0f), 0.0f);
    // At t = π/6, 3t = π/2, so the jaw reaches its full 12. At 0.4 it is already shut again.
    EXPECT_EQ(gatorJaw(3.14159265f / 6), 12.0f);  // |sin 3t| = 1
    EXPECT_EQ(gatorJaw(0.4f), 0.0f);
    const float legs[4] = {-25, -8, 9, 26};
    for (int j = 0; j < 4; j++) EXPECT_FLOAT_EQ(spiderLegYaw(j, 0.0f), legs[j]);
    for (float t : {0.0f, 0.5f, 1.0f, 2.0f}) {
        // The throat glow stays within [0.1, 0.6], with 1e-6 allowed for rounding.
        EXPECT_GE(dragonThroatGlow(t), 0.1f - 1e-6f);
        EXPECT_LE(dragonThroatGlow(t), 0.6f + 1e-6f);
    }
}

TEST_F(RenderTest, DragonBreathesThirtyTwoPuffs) {
    const BreathFire fire;
    auto calm = recordDrawing([] { drawDragon({0, 0, 0}, 0, 0, 1.0f, nullptr); });
    auto breathing = recordDrawing([&] { drawDragon({0, 0, 0}, 0, 0, 1.0f, &fire); });
    // Breath adds exactly 33 primitives over the calm dragon, and more than 32 of the added ones
    // glow.
    EXPECT_EQ(breathing.size() - calm.size(), 33u);  // 32 fire cubes and the mouth glow
    EXPECT_GT(countGlowing(breathing) - countGlowing(calm), 32);
}

TEST_F(RenderTest, TypeTableAndEasternDispatch) {
    // Type 0 is not an eastern figure, so drawEastFigure refuses it and draws nothing.
    EXPECT_EQ(recordDrawing([] { EXPECT_FALSE(drawEastFigure(call(0), 1.0f)); }).size(), 0u);
    EXPECT_EQ(recordDrawing([] { EXPECT_FALSE(drawFigureOf(call(61), 1.0f)); }).size(), 0u);
    // The broodmother moves by the clock alone: two of them at different homes move in step.
    FigureCall a = call(33), b = call(33);
    b.homeX = 40;
    auto pa = recordDrawing([&] { drawEastFigure(a, 2.0f); });
    auto pb = recordDrawing([&] { drawEastFigure(b, 2.0f); });
    ASSERT_EQ(pa.size(), pb.size());
    // Every primitive's x matches although the homes differ (10 and 40).
    for (size_t i = 0; i < pa.size(); i++) EXPECT_FLOAT_EQ(pa[i].centre.x, pb[i].centre.x);
    // A venom spider does take its home offset.
    FigureCall s = call(32), s2 = call(32);
    s2.homeX = 11;
    // Homes 10 and 11 move primitive 10 to different x positions.
    EXPECT_NE(recordDrawing([&] { drawEastFigure(s, 2.0f); })[10].centre.x,
              recordDrawing([&] { drawEastFigure(s2, 2.0f); })[10].centre.x);
    // Only villagers faint in the west; every eastern humanoid may.
    auto headY = [](FigureCall c) { return recordDrawing([&] { drawFigureOf(c, 0); })[7].centre.y; };
    FigureCall villager = call(0), hunter = call(1), revenant = call(25);
    villager.fainted = hunter.fainted = revenant.fainted = true;
    EXPECT_LT(headY(villager), 0.5f);
    EXPECT_GT(headY(hunter), 1.0f);
    EXPECT_LT(headY(revenant), 0.5f);
    // The character's own colour is lit for "own" bodies.
    light = 0.5f;
    EXPECT_GE(countColour(recordDrawing([] { drawFigureOf(call(40), 0); }), 60, 30, 38), 3);
}

TEST(CreatureHeights, TallerEasternCreatures) {
    // Types outside the taller set, including 25, 27, 35, 0 and 60, give a height of 0.
    const std::pair<int, float> cases[] = {{26, 1.0f}, {27, 0.0f}, {28, 3.2f}, {29, 1.9f}, {30, 1.0f},
                                           {31, 2.3f}, {32, 0.8f}, {33, 1.8f}, {34, 1.0f}, {25, 0.0f},
                                           {35, 0.0f}, {0, 0.0f},  {60, 0.0f}};
    for (auto [type, h] : cases) EXPECT_FLOAT_EQ(npcHeightEast(type), h) << type;
}

TEST_F(RenderTest, WispDrawsItsCoreBeforeItsShells) {
    auto prims = recordDrawing([] { drawWisp({2, 0, 2}, rgba(80, 160, 255), 0.0f); });
    // The wisp draws ten glowing primitives. The first seven are opaque, and the last has alpha
    // (int)(0.25 × 255) = 63.
    ASSERT_EQ(prims.size(), 10u);
    EXPECT_EQ(prims[0].col.a, 255);                                   // the opaque core first
    for (int i = 0; i < 7; i++) EXPECT_EQ(prims[i].col.a, 255) << i;  // core, motes, eyes
    EXPECT_EQ(prims[9].col.a, (int)(0.25f * 255));                    // the outer shell last
    for (const Prim& p : prims) EXPECT_TRUE(p.glow);
}

TEST_F(RenderTest, WraithShedsFrost) {
    // With these scripted random values, one frost particle is shed with the velocity and life
    // checked below.
    rndScript({0, 10, -20});
    wraithWisp({4, 0, 6}, 0.0f);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FLOAT_EQ(parts[0].vel.x, 0.1f);
    EXPECT_FLOAT_EQ(parts[0].vel.y, -0.2f);
    EXPECT_FLOAT_EQ(parts[0].vel.z, -0.2f);
    EXPECT_FLOAT_EQ(parts[0].life, 0.6f);
    // This scripted value sheds nothing, so the count stays at 1.
    rndScript({3});
    wraithWisp({4, 0, 6}, 0.0f);
    EXPECT_EQ(parts.size(), 1u);
    // Drawing the wraith must take no random values and add no particles.
    long long before = rndCalls();  // its figure sheds nothing and takes no draw
    recordDrawing([] { drawWraith({4, 0, 6}, 0.0f); });
    EXPECT_EQ(rndCalls(), before);
    EXPECT_EQ(parts.size(), 1u);
}
