// Camera input and its clamps, placement and shake, light easing, and picking rays against the
// characters' boxes and the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "core/camera_shake.h"
#include "core/lighting.h"
#include "raymath.h"
#include "shell/camera.h"
#include "tests/support/fixtures.h"
#include "world/day_clock.h"
#include "world/npc.h"
#include "world/player.h"

namespace {

class CameraTest : public GameTest {};

TEST_F(CameraTest, StartValues) {
    EXPECT_FLOAT_EQ(camState.camYaw, 0.8f);
    EXPECT_FLOAT_EQ(camState.camPitch, 0.85f);
    EXPECT_FLOAT_EQ(camState.camDist, 13.0f);
    EXPECT_FLOAT_EQ(camState.camTargetY, 0.8f);
    EXPECT_FALSE(camState.camFixed);
}

TEST_F(CameraTest, KeysDragAndWheelWithTheirClamps) {
    CameraInput in;
    in.left = true;
    cameraInput(in, 0.5f);
    EXPECT_FLOAT_EQ(camState.camYaw, 0.8f - 0.9f);
    in = {};
    in.up = true;
    for (int i = 0; i < 600; i++) cameraInput(in, 1 / 60.0f);
    EXPECT_EQ(camState.camPitch, CAM_PITCH_MAX);  // exactly the limit
    in = {};
    in.down = true;
    for (int i = 0; i < 600; i++) cameraInput(in, 1 / 60.0f);
    EXPECT_EQ(camState.camPitch, CAM_PITCH_MIN);
    // Dragging with the middle button: down raises the camera, right turns it.
    in = {};
    in.middleHeld = true;
    in.mouseDelta = {20, 30};
    float yaw = camState.camYaw;
    cameraInput(in, 0.016f);
    EXPECT_FLOAT_EQ(camState.camYaw, yaw + 0.2f);
    EXPECT_FLOAT_EQ(camState.camPitch, CAM_PITCH_MIN + 0.3f);
    // A drag without the button held does nothing.
    in.middleHeld = false;
    cameraInput(in, 0.016f);
    EXPECT_FLOAT_EQ(camState.camYaw, yaw + 0.2f);
    // The wheel: 1.2 per notch, forward zooms in, within 5..24.
    in = {};
    in.wheel = 1;
    cameraInput(in, 0.016f);
    EXPECT_FLOAT_EQ(camState.camDist, 11.8f);
    in.wheel = 10;
    cameraInput(in, 0.016f);
    EXPECT_EQ(camState.camDist, CAM_DIST_MIN);
    in.wheel = -30;
    cameraInput(in, 0.016f);
    EXPECT_EQ(camState.camDist, CAM_DIST_MAX);
    in.wheel = 3;
    in.wheelTaken = true;  // the wheel scrolls a list instead
    cameraInput(in, 0.016f);
    EXPECT_EQ(camState.camDist, CAM_DIST_MAX);
}

TEST_F(CameraTest, PlacementOrbitsThePlayer) {
    P.pos = {10.5f, 0, 20.5f};
    camState.camYaw = 0.0f;
    camState.camPitch = 0.5f;
    camState.camDist = 10.0f;
    placeCamera(0.016f);
    EXPECT_FLOAT_EQ(camera.target.x, 10.5f);
    EXPECT_FLOAT_EQ(camera.target.y, 0.8f);
    EXPECT_FLOAT_EQ(camera.target.z, 20.5f);
    EXPECT_NEAR(camera.position.x, 10.5f + cosf(0.5f) * 10, 1e-4);
    EXPECT_NEAR(camera.position.y, 0.8f + sinf(0.5f) * 10, 1e-4);
    EXPECT_NEAR(camera.position.z, 20.5f, 1e-4);
    EXPECT_FLOAT_EQ(camera.fovy, 45.0f);
    camState.camFixed = true;
    camState.camFixedPos = {1, 2, 3};
    camState.camFixedTarget = {4, 5, 6};
    placeCamera(0.016f);
    EXPECT_TRUE(Vector3Equals(camera.position, camState.camFixedPos));
    EXPECT_TRUE(Vector3Equals(camera.target, camState.camFixedTarget));
}

TEST_F(CameraTest, ShakeMovesThePositionAndRunsDown) {
    P.pos = {10.5f, 0, 20.5f};
    placeCamera(0.016f);
    Vector3 still = camera.position;
    shakeT = 0.5f;
    rndScript({100, -100});
    placeCamera(0.1f);
    EXPECT_NEAR(camera.position.x, still.x + 0.35f * 0.5f, 1e-5);
    EXPECT_NEAR(camera.position.y, still.y - 0.35f * 0.5f, 1e-5);
    EXPECT_NEAR(camera.position.z, still.z, 1e-5);
    EXPECT_NEAR(camera.target.x, 10.5f, 1e-6);  // the target does not shake
    EXPECT_NEAR(shakeT, 0.4f, 1e-6);
}

// A rule sets the shake outright (a smaller one replaces a larger one running) or raises it to a
// floor (a stronger one running stays); the rules that raise are the fire breaths and a crushing
// blow, every other one sets.
TEST_F(CameraTest, AShakeIsSetOutrightOrRaisedToAFloor) {
    // clang-format off
    const struct {
        float running, asked;
        bool raise;
        float after;
    } cases[] = {
        {0.0f, 0.3f, false, 0.3f},   // none running: the request
        {0.7f, 0.15f, false, 0.15f}, // a set lowers a larger shake still running
        {0.2f, 0.6f, false, 0.6f},
        {0.0f, 0.3f, true, 0.3f},
        {0.2f, 0.6f, true, 0.6f},    // a stronger floor raises it
        {0.6f, 0.18f, true, 0.6f},   // a weaker floor leaves the running shake as it is
        {0.4f, 0.4f, true, 0.4f},
    };
    // clang-format on
    for (const auto& c : cases) {
        shakeT = c.running;
        if (c.raise) raiseCameraShake(c.asked);
        else setCameraShake(c.asked);
        EXPECT_FLOAT_EQ(shakeT, c.after) << c.running << (c.raise ? " raised to " : " set to ") << c.asked;
    }
    resetCameraShake();
    EXPECT_EQ(shakeT, 0.0f);
}

TEST_F(CameraTest, LightEasesTowardNightOrDay) {
    light = 1.0f;
    dayTick = 200;
    for (int i = 0; i < 60; i++) easeLight(1 / 60.0f);
    EXPECT_NEAR(light, 0.68f, 0.01f);
    dayTick = 50;
    for (int i = 0; i < 6000; i++) easeLight(1 / 60.0f);
    EXPECT_NEAR(light, 1.0f, 1e-3);
    easeLight(5.0f);  // a long frame takes the whole remaining step, no overshoot
    EXPECT_NEAR(light, 1.0f, 1e-6);
    camState.lightOverride = 0.3f;
    easeLight(0.016f);
    EXPECT_FLOAT_EQ(light, 0.3f);
}

Ray downAt(float x, float z, float height = 30) { return {{x, height, z}, {0, -1, 0}}; }

TEST_F(CameraTest, PickingCharacters) {
    int v = spawn(NPC_VILLAGER, 10, 10);
    npcs[v].pos = {10.5f, 0, 10.5f};
    // A ray level with the ground from the side, at a height: a standing villager is 1.45 tall.
    Ray side = {{0, 1.0f, 10.5f}, {1, 0, 0}};
    EXPECT_EQ(pickCharacter(side), v);
    npcs[v].faintT = 10;  // fainted: only the low box
    EXPECT_EQ(pickCharacter(side), -1);
    Ray low = {{0, 0.3f, 10.5f}, {1, 0, 0}};
    EXPECT_EQ(pickCharacter(low), v);
    npcs[v].faintT = 0;
    // The bat floats: a ray below it misses, one through it hits.
    int b = spawn(NPC_BAT, 30, 10);
    npcs[b].pos = {30.5f, 0, 10.5f};
    Ray under = {{25, 0.5f, 10.5f}, {1, 0, 0}};
    EXPECT_EQ(pickCharacter(under), -1);
    Ray through = {{25, 1.1f, 10.5f}, {1, 0, 0}};
    EXPECT_EQ(pickCharacter(through), b);
    // Nearest wins; dead ones are not picked.
    EXPECT_EQ(pickCharacter(side), v);
    npcs[v].alive = false;
    Ray far = {{0, 1.1f, 10.5f}, {1, 0, 0}};
    EXPECT_EQ(pickCharacter(far), b);
    // Equal distances: the earlier one.
    npcs.clear();
    int a1 = spawn(NPC_GOBLIN, 5, 5), a2 = spawn(NPC_GOBLIN, 5, 5);
    npcs[a1].pos = npcs[a2].pos = {5.5f, 0, 5.5f};
    EXPECT_EQ(pickCharacter(downAt(5.5f, 5.5f)), a1);
    (void)a2;
}

TEST_F(CameraTest, PickBoxesByType) {
    struct Case {
        int type;
        float y0, y1, half;
    };
    const Case cases[] = {
        {NPC_VILLAGER, 0, 1.45f, 0.38f}, {NPC_IGOR, 0, 1.45f, 0.38f},      {NPC_BAT, 0.85f, 1.40f, 0.38f},
        {NPC_VEXMORA, 0, 2.5f, 0.38f},   {NPC_CHICKEN, 0, 0.5f, 0.38f},    {NPC_SCORCHWING, 0, 4.2f, 1.4f},
        {NPC_ARCHON, 0, 3.2f, 1.0f},     {NPC_BROODMOTHER, 0, 1.8f, 1.0f}, {NPC_PYRRHAX, 0, 3.4f, 0.38f},
        {NPC_JAGUAR, 0, 1.0f, 0.38f},    {NPC_SENTINEL, 0, 1.45f, 0.38f},
    };
    for (const Case& c : cases) {
        NPC n;
        n.type = c.type;
        n.pos = {3.0f, 0, 4.0f};
        BoundingBox b = pickBox(n);
        EXPECT_FLOAT_EQ(b.min.y, c.y0) << c.type;
        EXPECT_FLOAT_EQ(b.max.y, c.y1) << c.type;
        EXPECT_FLOAT_EQ(b.max.x - 3.0f, c.half) << c.type;
        EXPECT_FLOAT_EQ(4.0f - b.min.z, c.half) << c.type;
    }
    NPC chicken;
    chicken.type = NPC_CHICKEN;
    chicken.faintT = 5;  // only people lie down
    EXPECT_FLOAT_EQ(pickBox(chicken).max.y, 0.5f);
}

TEST_F(CameraTest, PickingTheGround) {
    int x, z;
    EXPECT_TRUE(pickGround(downAt(12.7f, 40.2f), x, z));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(z, 40);
    Ray slant = {{0, 10, 0}, Vector3Normalize({1, -1, 2})};
    EXPECT_TRUE(pickGround(slant, x, z));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(z, 20);
    Ray up = {{5, 1, 5}, {0, 1, 0}};
    EXPECT_FALSE(pickGround(up, x, z));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(z, -1);
    Ray flat = {{5, 1, 5}, Vector3Normalize({1, -0.0005f, 0})};
    EXPECT_FALSE(pickGround(flat, x, z));
    EXPECT_FALSE(pickGround(downAt(-0.5f, 5), x, z));  // off the map
    EXPECT_FALSE(pickGround(downAt(248.1f, 5), x, z));
    EXPECT_FALSE(pickGround(downAt(5, 96.0f), x, z));
    EXPECT_TRUE(pickGround(downAt(247.9f, 95.9f), x, z));
}

TEST_F(CameraTest, MouseRayThroughTheScreenCentreHitsTheLookAtPoint) {
    P.pos = {50.5f, 0, 40.5f};
    placeCamera(0.016f);
    Ray r = mouseRay({640, 380}, camera, 1280, 760);
    Vector3 toTarget = Vector3Normalize(Vector3Subtract(camera.target, camera.position));
    EXPECT_NEAR(Vector3DotProduct(r.direction, toTarget), 1.0f, 1e-4);
    int x, z;
    EXPECT_TRUE(pickGround(r, x, z));
    // The look-at point is 0.8 above the player, so the ground point lies a little beyond him.
    EXPECT_LE(std::abs(x - 50), 2);
    EXPECT_LE(std::abs(z - 40), 2);
}

}  // namespace
