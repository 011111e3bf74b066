// The tutorial on screen: the guide arrow over its target and the box above the chat, drawn into
// a 1280 x 760 picture (tutorial_box.png beside the tests, for looking at) and probed at a few
// pixels: the box's fill, its skip button lit under the mouse, and the arrow's yellow.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogue/tutorial.h"
#include "shell/game_state.h"
#include "world/npc.h"

namespace {

Color pixel(const Image& img, int x, int y) { return GetImageColor(img, x, y); }

TEST(TutorialDraw, BoxAndArrowOnScreen) {
    resetGameState();
    startTutorial();
    tut = 1;  // the arrow stands at the keep's door
    const int w = 1280, h = 760;
    RenderTexture2D rt = LoadRenderTexture(w, h);
    Camera3D cam = {};
    cam.position = {12.5f, 3.0f, 13.0f};
    cam.target = {12.5f, 1.8f, 9.0f};
    cam.up = {0, 1, 0};
    cam.fovy = 45;
    cam.projection = CAMERA_PERSPECTIVE;
    Vector2 mouse = {540, (float)h - 226};  // over the skip button
    BeginTextureMode(rt);
    ClearBackground(Color{14, 12, 28, 255});
    BeginMode3D(cam);
    DrawPlane({12.5f, 0, 9.0f}, {20, 20}, Color{40, 70, 40, 255});
    tutorialDraw3D(0.0f);
    EndMode3D();
    tutorialDrawUI(mouse, h, 0.0f);
    EndTextureMode();
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    ExportImage(img, TextFormat("%s/tutorial_box.png", GetApplicationDirectory()));

    Color fill = pixel(img, 300, h - 170);
    EXPECT_NEAR(fill.r, 30 * 235 / 255 + 40 * 20 / 255, 3);  // (30,22,18) at alpha 235 over the ground
    Color skip = pixel(img, 590, h - 220);
    EXPECT_EQ(skip.r, 120);
    EXPECT_EQ(skip.g, 35);
    Vector2 arrow = GetWorldToScreenEx({12.5f, 1.2f + 0.25f + 0.7f, 9.0f}, cam, w, h);
    Color a = pixel(img, (int)arrow.x, (int)arrow.y);
    EXPECT_EQ(a.r, 255);
    EXPECT_GT(a.g, 190);
    EXPECT_LT(a.b, 80);
    UnloadImage(img);
    UnloadRenderTexture(rt);
    resetGameState();
}

}  // namespace

#include "shell/camera.h"
#include "shell/world_scenes.h"

namespace {

// A new game's first frame at the castle: the arrow bobs over Igor and the box asks the player to
// meet him (tutorial_castle.png beside the tests).
TEST(TutorialDraw, TheFirstStepAtTheCastle) {
    resetGameState();
    buildSceneWorld();
    stageScene(WORLD_SCENES[0], false);
    startTutorial();
    Vector3 at;
    ASSERT_TRUE(tutorialTarget(at));
    int igor = npcOfType(NPC_IGOR);
    EXPECT_FLOAT_EQ(at.x, npcs[igor].pos.x);
    const int w = 1280, h = 760;
    RenderTexture2D rt = LoadRenderTexture(w, h);
    BeginTextureMode(rt);
    drawSceneFrame({camera, w, h}, 1.0f / 60, 3.0f);
    tutorialDrawUI({0, 0}, h, 3.0f);
    EndTextureMode();
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    ExportImage(img, TextFormat("%s/tutorial_castle.png", GetApplicationDirectory()));
    // Yellow of the arrow just above Igor's head.
    Vector2 top = GetWorldToScreenEx({at.x, at.y + 0.25f + 0.15f * std::sin(12.0f) + 0.62f, at.z}, camera, w, h);
    Color c = GetImageColor(img, (int)top.x, (int)top.y);
    EXPECT_GT(c.r, 230);
    EXPECT_GT(c.g, 190);
    EXPECT_LT(c.b, 90);
    UnloadImage(img);
    UnloadRenderTexture(rt);
    resetGameState();
}

}  // namespace
