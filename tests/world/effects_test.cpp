// Colour functions, particle emitters and motion, and effect-shape records.
#include <gtest/gtest.h>

#include <cmath>

#include "core/lighting.h"
#include "render/colour.h"
#include "tests/support/fixtures.h"
#include "world/effect_shapes.h"
#include "world/particles.h"

using Effects = GameTest;

// Red and green scale by the light (200 × 0.42 = 84, 100 × 0.42 = 42). Blue comes out higher than
// that (50 gives 28) and is capped at 255. Alpha passes through unchanged, and at light 1.0 the
// whole colour is unchanged.
TEST_F(Effects, LitDarkensByTheLightLevel) {
    light = 1.0f;
    EXPECT_TRUE(sameColor(lit({200, 100, 50, 77}), {200, 100, 50, 77}));
    light = 0.42f;
    EXPECT_TRUE(sameColor(lit({200, 100, 50, 255}), {84, 42, 28, 255}));
    light = 0.9f;  // blue is capped at full
    EXPECT_TRUE(sameColor(lit({10, 20, 255, 9}), {9, 18, 255, 9}));
}

// shadeC adds the amount to each of red, green and blue and clamps each to 0..255: 250 + 20
// becomes 255, 10 + 20 = 30, and 5 − 20 becomes 0. Alpha is always set to 255.
TEST_F(Effects, ShadeClampsAndMakesOpaque) {
    EXPECT_TRUE(sameColor(shadeC({250, 10, 128, 100}, 20), {255, 30, 148, 255}));
    EXPECT_TRUE(sameColor(shadeC({5, 5, 5, 255}, -20), {0, 0, 0, 255}));
}

// A count of zero or less emits nothing.
TEST_F(Effects, BurstDrawsFourValuesPerParticle) {
    burst({1, 2, 3}, {9, 9, 9, 255}, 0);
    burst({1, 2, 3}, {9, 9, 9, 255}, -4);
    EXPECT_TRUE(parts.empty());

    // Each particle takes four draws, in the order x, y and z velocity, then life. The first
    // particle's draws -100, 50, 100, 50 become velocity (-2.5, 1.0, 2.5) and life 0.5. The second
    // particle starts at the burst point, so its z is 3.
    rndScript({-100, 50, 100, 50, 100, 200, -100, 100});
    burst({1, 2, 3}, {9, 9, 9, 255}, 2);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_FLOAT_EQ(parts[0].vel.x, -2.5f);
    EXPECT_FLOAT_EQ(parts[0].vel.y, 1.0f);
    EXPECT_FLOAT_EQ(parts[0].vel.z, 2.5f);
    EXPECT_FLOAT_EQ(parts[0].life, 0.5f);
    EXPECT_FLOAT_EQ(parts[1].vel.y, 4.0f);
    EXPECT_FLOAT_EQ(parts[1].life, 1.0f);
    EXPECT_FLOAT_EQ(parts[1].pos.z, 3.0f);

    // These 40 particles are added to the 2 already there, and their draws come from the seeded
    // generator, so only the bounds can be checked.
    burst({0, 0, 0}, {1, 1, 1, 255}, 40);
    EXPECT_EQ(parts.size(), 42u);
    for (const Part& p : parts) {
        EXPECT_GE(p.vel.y, 1.0f);
        EXPECT_GE(p.life, 0.5f);
        EXPECT_LE(p.life, 1.0f);
        EXPECT_LE(std::abs(p.vel.x), 2.5f);
    }
}

// When the source equals the target there is no direction, so the 13 particles stand in a vertical
// line from 0.85 to 1.15 at the target's x and z.
TEST_F(Effects, CrescentWithoutDirection) {
    crescent({4, 0, 5}, {4, 0, 5}, {1, 2, 3, 255});
    ASSERT_EQ(parts.size(), 13u);
    EXPECT_FLOAT_EQ(parts.front().pos.y, 0.85f);
    EXPECT_FLOAT_EQ(parts.back().pos.y, 1.15f);
    for (const Part& p : parts) {
        EXPECT_FLOAT_EQ(p.pos.x, 4.0f);
        EXPECT_FLOAT_EQ(p.pos.z, 5.0f);
        EXPECT_FLOAT_EQ(p.vel.y, 0.3f);
        EXPECT_FLOAT_EQ(p.life, 0.35f);
    }
}

TEST_F(Effects, CrescentBulgesTowardTheTarget) {
    crescent({0, 0, 0}, {0, 0, 2}, {1, 2, 3, 255});
    ASSERT_EQ(parts.size(), 13u);
    EXPECT_FLOAT_EQ(parts[6].pos.z, 0.35f);  // the middle of the arc
    EXPECT_FLOAT_EQ(parts[6].vel.z, 7.0f);
    EXPECT_FLOAT_EQ(parts[0].pos.x, -0.7f);  // the ends run across the direction
    EXPECT_FLOAT_EQ(parts[12].pos.x, 0.7f);
}

// In a step of 0.2, the position moves by the old velocity (0.2 × 2 = 0.4 in y), then gravity
// takes 1.4 from vel.y. The particle with life 0.1 expires but stays until compactParticles
// removes it. The third particle then moves to index 1 with life 0.1.
TEST_F(Effects, ParticleMotionAndCompaction) {
    parts = {{{0, 0, 0}, {1, 2, 0}, 0.5f, {}}, {{0, 0, 0}, {0, 0, 0}, 0.1f, {}}, {{0, 0, 0}, {0, 0, 0}, 0.3f, {}}};
    moveParticles(0.2f);
    ASSERT_GE(parts.size(), 2u);
    EXPECT_FLOAT_EQ(parts[0].pos.x, 0.2f);
    EXPECT_FLOAT_EQ(parts[0].pos.y, 0.4f);  // moved by the velocity from before gravity
    EXPECT_FLOAT_EQ(parts[0].vel.y, 2.0f - 1.4f);
    EXPECT_FLOAT_EQ(particleSize(parts[1]), 0.0f);  // drawn once more at size 0
    compactParticles();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_FLOAT_EQ(parts[1].life, 0.3f - 0.2f);
}

// Each effect starts at t = 0. The scripted draw 1000 gives the first effect seed 10. The second
// effect's seed comes from the generator and lands between 0 and 10.
TEST_F(Effects, AddFxStartsAtZeroWithASeed) {
    rndScript({1000});
    addFx(FX_BATS, {1, 0, 1}, {3, 0, 3}, 0.8f, {5, 5, 5, 255});
    addFx(FX_FLAMES, {1, 0, 1}, {3, 0, 3}, 0.8f, {5, 5, 5, 255});
    ASSERT_EQ(specFx.size(), 2u);
    EXPECT_EQ(specFx[0].t, 0.0f);
    EXPECT_FLOAT_EQ(specFx[0].seed, 10.0f);
    EXPECT_GE(specFx[1].seed, 0.0f);
    EXPECT_LE(specFx[1].seed, 10.0f);
}
