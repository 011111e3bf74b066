// The tutorial on screen: the guide arrow over its target and the box above the chat, drawn at
// 1280 x 760 into pictures beside the tests for looking at (tutorial_box.png on a bare ground,
// tutorial_castle.png in a new game's first frame,
// tutorial_door.png at the keep's door) and probed at a few pixels: the box's fill,
// its skip button lit under the mouse, and the arrow's yellow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dialogue/tutorial.h"
#include "shell/camera.h"
#include "shell/game_state.h"
#include "tests/support/world_scenes.h"
#include "ui/tutorial_draw.h"
#include "world/npc.h"

namespace {

constexpr int W = 1280, H = 760;

// Draws one frame into a picture, writes it beside the tests and returns it (the caller unloads).
Image renderToFile(const char* file, const std::function<void()>& draw) {
    RenderTexture2D rt = LoadRenderTexture(W, H);
    BeginTextureMode(rt);
    draw();
    EndTextureMode();
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    ExportImage(img, TextFormat("%s/%s", GetApplicationDirectory(), file));
    UnloadRenderTexture(rt);
    return img;
}

void expectArrowYellow(const Image& img, Vector2 at) {
    Color c = GetImageColor(img, (int)at.x, (int)at.y);
    EXPECT_GT(c.r, 230);
    EXPECT_GT(c.g, 190);
    EXPECT_LT(c.b, 90);
}

// A camera at position looking at target, 45 degrees high.
Camera3D lookFrom(Vector3 position, Vector3 target) {
    Camera3D cam = {};
    cam.position = position;
    cam.target = target;
    cam.up = {0, 1, 0};
    cam.fovy = 45;
    cam.projection = CAMERA_PERSPECTIVE;
    return cam;
}

TEST(TutorialDraw, BoxAndArrowOnScreen) {
    resetGameState();
    startTutorial();
    tutorial.tut = 1;  // the arrow stands just outside the keep's door
    Camera3D cam = lookFrom({13.5f, 3.0f, 13.0f}, {13.5f, 1.8f, 9.0f});
    Vector2 mouse = {540, (float)H - 226};  // over the skip button
    Image img = renderToFile("tutorial_box.png", [&] {
        ClearBackground(Color{14, 12, 28, 255});
        BeginMode3D(cam);
        DrawPlane({13.5f, 0, 9.0f}, {20, 20}, Color{40, 70, 40, 255});
        tutorialDraw3D(0.0f);
        EndMode3D();
        tutorialDrawUI(mouse, H, 0.0f);
    });
    Color fill = GetImageColor(img, 300, H - 170);
    EXPECT_NEAR(fill.r, 30 * 235 / 255 + 40 * 20 / 255, 3);  // (30,22,18) at alpha 235 over the ground
    Color skip = GetImageColor(img, 590, H - 220);
    EXPECT_EQ(skip.r, 120);
    EXPECT_EQ(skip.g, 35);
    expectArrowYellow(img, GetWorldToScreenEx({13.5f, 1.2f + 0.25f + 0.7f, 9.0f}, cam, W, H));
    UnloadImage(img);
    resetGameState();
}

// The castle scene of a new game at a tutorial step, seen by cam (the game's own camera when
// null) and written to file: the arrow's shaft shows yellow over the step's target, returned.
Vector3 arrowAtTheCastle(int step, const char* file, const Camera3D* cam) {
    resetGameState();
    buildSceneWorld();
    stageScene(WORLD_SCENES[0], false);
    startTutorial();
    tutorial.tut = step;
    Vector3 at = {};
    EXPECT_TRUE(tutorialTarget(at));
    const Camera3D view = cam ? *cam : camera;
    const float clock = 3.0f;
    Image img = renderToFile(file, [&] {
        playSceneFrame({view, W, H}, 1.0f / 60, clock);
        tutorialDrawUI({0, 0}, H, clock);
    });
    float shaft = at.y + 0.25f + 0.15f * std::sin(4.0f * clock) + 0.62f;
    expectArrowYellow(img, GetWorldToScreenEx({at.x, shaft, at.z}, view, W, H));
    UnloadImage(img);
    return at;
}

// A new game's first frame at the castle: the arrow bobs over Igor and the box asks the player
// to meet him.
TEST(TutorialDraw, TheFirstStepAtTheCastle) {
    Vector3 at = arrowAtTheCastle(0, "tutorial_castle.png", nullptr);
    EXPECT_FLOAT_EQ(at.x, npcs[npcOfType(NPC_IGOR)].pos.x);
    resetGameState();
}

// "Stretch your legs": the arrow hangs over the path just outside the keep's door, on a cell
// where standing completes the step, seen from the courtyard to the south-east.
TEST(TutorialDraw, TheDoorArrowStandsOutsideTheKeep) {
    Camera3D cam = lookFrom({16.0f, 3.5f, 13.5f}, {12.5f, 1.0f, 9.0f});
    Vector3 at = arrowAtTheCastle(1, "tutorial_door.png", &cam);
    EXPECT_GT((int)std::floor(at.x), 12);  // east of the keep's columns 4 to 12
    resetGameState();
}

}  // namespace
