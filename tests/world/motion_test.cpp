// The drawn positions eased toward their cells: the time a step takes walking and running, the
// walk phase and facing, and the jump beyond three cells.
#include <gtest/gtest.h>

#include <cmath>

#include "raylib.h"  // before raymath.h, which otherwise defines the vector types itself
#include "raymath.h"
#include "tests/support/fixtures.h"
#include "world/motion.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/player_looks.h"

namespace {

class MotionTest : public GameTest {};

TEST_F(MotionTest, WalkingStepTakesItsTime) {
    // One straight cell at walking speed: 1.75 cells per second, done within a tick.
    P.tileX = 9;  // the drawn position is still at (8.5, 9.5)
    int frames = 0;
    while (P.pos.x < 9.49f && frames < 200) {
        smoothMotion(1 / 60.0f);
        frames++;
    }
    EXPECT_NEAR(frames / 60.0f, 0.571f, 0.02f);
    EXPECT_TRUE(playerLooks.moving);
    EXPECT_NEAR(P.yaw, PI / 2, 1e-5);  // facing +x
    smoothMotion(1 / 60.0f);
    EXPECT_FALSE(playerLooks.moving);
    EXPECT_FLOAT_EQ(playerLooks.walkPhase, 0.0f);
    // Running with energy: twice as fast.
    P.running = true;
    P.tileX = 11;
    frames = 0;
    while (P.pos.x < 11.49f && frames < 200) {
        smoothMotion(1 / 60.0f);
        frames++;
    }
    EXPECT_NEAR(frames / 60.0f, 2 / 3.5f, 0.02f);
}

// The drawn figure runs only while running is on and the run meter holds something; otherwise it
// moves at walking pace, 1.75 cells a second.
TEST_F(MotionTest, RunningPaceNeedsRunEnergy) {
    struct Case {
        bool running;
        float energy;
        float cellsPerSecond;
    };
    const Case cases[] = {
        {false, 0.0f, 1.75f}, {false, 50.0f, 1.75f}, {true, 0.0f, 1.75f}, {true, 50.0f, 3.5f}, {true, 0.01f, 3.5f},
    };
    for (const Case& c : cases) {
        P.pos = {8.5f, 0, 9.5f};  // a cell west of the player's
        P.tileX = 9;
        P.tileZ = 9;
        P.running = c.running;
        P.runEnergy = c.energy;
        smoothMotion(0.1f);
        EXPECT_NEAR(P.pos.x, 8.5f + 0.1f * c.cellsPerSecond, 1e-5)
            << "running " << c.running << ", energy " << c.energy;
    }
}

TEST_F(MotionTest, JumpsBeyondThreeCells) {
    Vector3 pos = {0.5f, 0, 0.5f};
    float yaw = 1.0f, phase = 2.0f;
    bool moving = true;
    easeToward(pos, yaw, phase, moving, 3, 0, 0.01f, 0.016f);  // exactly 3: eased
    EXPECT_NEAR(pos.x, 0.51f, 1e-5);
    pos = {0.5f, 0, 0.5f};
    yaw = 1.0f;
    easeToward(pos, yaw, phase, moving, 3, 1, 0.01f, 0.016f);  // more than 3: jumps, nothing else changes
    EXPECT_FLOAT_EQ(pos.x, 3.5f);
    EXPECT_FLOAT_EQ(pos.z, 1.5f);
    EXPECT_FLOAT_EQ(yaw, 1.0f);
    EXPECT_TRUE(moving);
    // Characters ease at 1.3 cells per tick, the dead too.
    int g = spawn(NPC_GOBLIN, 20, 20);
    npcs[g].alive = false;
    npcs[g].pos = {20.5f, 0, 20.5f};
    npcs[g].tileX = 21;
    smoothMotion(0.1f);
    EXPECT_NEAR(npcs[g].pos.x, 20.5f + 0.21666665f, 1e-5);
}

}  // namespace
