// The world pass at the named places, by day and by night, and a staged fight, each rendered at
// 1280 x 760 into build/scene_<place>_<day|night>.png and scene_fight.png, and a shore seen close
// and low into shore_ashfall.png, to be looked at; a few coarse probes check what must hold in
// every picture.
#include <gtest/gtest.h>

#include <string>

#include "content/items.h"
#include "content/possessions.h"
#include "core/lighting.h"
#include "core/rec_clock.h"
#include "dialogue/quest_marks.h"
#include "raylib.h"
#include "render/world_pass.h"
#include "shell/camera.h"
#include "shell/game_state.h"
#include "tests/support/world_scenes.h"
#include "ui/overlays.h"
#include "ui/quest_overlays.h"
#include "world/day_clock.h"
#include "world/frame_step.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/view_window.h"

namespace {

constexpr int W = 1280, H = 760;

// Runs a few frames (particles and animations get going) and exports the last one; with markers,
// the quest markers over the people are drawn over the world as in play.
Image renderScene(const std::string& path, int w = W, int h = H, bool markers = false) {
    RenderTexture2D rt = LoadRenderTexture(w, h);
    float clock = 3.0f;
    for (int f = 0; f < 12; f++) {
        clock += 1.0f / 60;
        BeginTextureMode(rt);
        playSceneFrame({camera, w, h}, 1.0f / 60, clock);
        if (markers) drawQuestMarkers(camera, w, h, clock);
        EndTextureMode();
    }
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    ExportImage(img, path.c_str());
    UnloadRenderTexture(rt);
    return img;
}

float brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

// The mean brightness of a block of pixels.
float meanBrightness(const Image& img, int x0, int y0, int w, int h) {
    float sum = 0;
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) sum += brightness(GetImageColor(img, x, y));
    return sum / (w * h);
}

class WorldScenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        resetGameState();
        buildSceneWorld();
    }
};

}  // namespace

TEST_F(WorldScenes, EveryPlaceByDayAndNight) {
    for (const WorldScene& s : WORLD_SCENES) {
        std::string base = std::string("scene_") + s.name;
        stageScene(s, false);
        EXPECT_GE(eqItem.kind, 0) << s.name << ": the kit's weapon is defined";
        Image day = renderScene(base + "_day.png");
        stageScene(s, true);
        Image night = renderScene(base + "_night.png");
        // The world view is darker at night, and the player stands at the centre of it.
        float dayLight = meanBrightness(day, 0, 0, W - 250, H);
        float nightLight = meanBrightness(night, 0, 0, W - 250, H);
        EXPECT_LT(nightLight, 0.75f * dayLight) << s.name;
        EXPECT_GT(dayLight, 30.0f) << s.name;
        UnloadImage(day);
        UnloadImage(night);
    }
}

TEST_F(WorldScenes, StagedFightShowsBarsSplatsAndBanner) {
    stageFight();
    Image img = renderScene("scene_fight.png");
    int red = 0, green = 0, splat = 0, blue = 0, gold = 0;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            Color c = GetImageColor(img, x, y);
            red += c.r == 230 && c.g == 41 && c.b == 55;
            green += c.r == 0 && c.g == 228 && c.b == 48;
            splat += c.r == 180 && c.g == 0 && c.b == 0;
            blue += c.r == 40 && c.g == 80 && c.b == 200;
            gold += c.r > 200 && c.g > 150 && c.g < 215 && c.b < 80;  // blended while it fades
        }
    EXPECT_GT(red, 30);     // the red parts of both bars
    EXPECT_GT(green, 60);   // the goblin's half bar and the player's 7 of 10
    EXPECT_GT(splat, 200);  // the hit on the goblin
    EXPECT_GT(blue, 200);   // the miss on the player
    EXPECT_GT(gold, 20);    // the special attack's name
    UnloadImage(img);
}

TEST_F(WorldScenes, InPlayTheWorldIsDrawnOnlyLeftOfTheSidePanel) {
    // The pass as play draws it on the window, read back before the frame is shown: with the
    // world shown left of column sw, every pixel right of it keeps the sky's clear colour.
    stageScene(WORLD_SCENES[0], false);
    int sw = GetScreenWidth() * 3 / 4, sh = GetScreenHeight();
    Color sky = skyColour(light);
    auto nonSky = [&](int shownW, int x0, int x1) {
        stepWorldFrame(1.0f / 60, 3.0f, false);
        BeginDrawing();
        drawWorldPass(camera, 3.0f, false, shownW);
        Image img = LoadImageFromScreen();
        EndDrawing();
        int n = 0;
        for (int y = 0; y < sh; y++)
            for (int x = x0; x < x1; x++) {
                Color c = GetImageColor(img, x, y);
                n += c.r != sky.r || c.g != sky.g || c.b != sky.b;
            }
        UnloadImage(img);
        return n;
    };
    EXPECT_EQ(nonSky(sw, sw, GetScreenWidth()), 0);
    EXPECT_GT(nonSky(sw, 0, sw), sw * sh / 2);
    EXPECT_GT(nonSky(0, sw, GetScreenWidth()), 0);  // the whole width while nothing covers it
}

TEST_F(WorldScenes, WhatThePanelOverTheWorldCoversWholeIsNotDrawnAndNothingElseChanges) {
    // The pass as play draws it, with the chat box's place covered and without, both of one
    // frame's state (drawing changes nothing) and the figures' clock held: outside that place
    // every pixel is the same, and inside it cells wholly behind the box were left out.
    stageScene(WORLD_SCENES[0], false);
    recClock = 40.0;
    int w = GetScreenWidth(), h = GetScreenHeight();
    Rectangle box = {0, (float)(h - h / 4), (float)(w / 2), (float)(h / 4)};
    stepWorldFrame(1.0f / 60, 3.0f, false);
    auto frame = [&](Rectangle covered) {
        BeginDrawing();
        drawWorldPass(camera, 3.0f, false, w, covered);
        Image img = LoadImageFromScreen();
        EndDrawing();
        return img;
    };
    Image open = frame({0, 0, 0, 0}), covered = frame(box);
    int outside = 0, inside = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            Color a = GetImageColor(open, x, y), b = GetImageColor(covered, x, y);
            bool differs = a.r != b.r || a.g != b.g || a.b != b.b;
            bool in = CheckCollisionPointRec({x + 0.5f, y + 0.5f}, box);
            (in ? inside : outside) += differs;
        }
    recClock = -1.0;
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, w * h / 50);
    UnloadImage(open);
    UnloadImage(covered);
}

TEST_F(WorldScenes, AtAShoreTheSlotUnderTheLandShowsWaterNotSky) {
    // The coast east of the player on the water at (166, 66) (the Ashfall Isle region), with Port
    // Tamaru's pier, at dawn, close and low, at 1600 x 900. Land ends 0.03 above the water beside
    // it; a view slipping through that slot past the pier's corner meets the water's side facing
    // the planks, not the sky.
    stageScene(WORLD_SCENES[0], false);
    P.tileX = 166;
    P.tileZ = 66;
    P.pos = {166.5f, 0, 66.5f};
    dayTick = 0;  // just after sunrise, the light still easing up
    light = 0.6f;
    camState.camYaw = 2.38f;
    camState.camPitch = 0.25f;
    camState.camDist = 8.05f;
    placeCamera(0.0f);
    Image img = renderScene("shore_ashfall.png", 1600, 900);
    // Just under the pier's western corner, left of where the seam under its front begins, as it
    // began before the tiles were cut to their seen faces.
    Color sky = skyColour(light);
    int skyPixels = 0;
    for (int y = 594; y < 603; y++)
        for (int x = 1196; x < 1214; x++) {
            Color c = GetImageColor(img, x, y);
            skyPixels += c.r == sky.r && c.g == sky.g && c.b == sky.b;
        }
    EXPECT_EQ(skyPixels, 0);
    UnloadImage(img);
}

TEST_F(WorldScenes, ALowCameraTurnedAwayFromTheQuestGiversShowsNoMarkerInTheSky) {
    // At the castle by night, the camera as low and far as it goes, east of the player, looking
    // west over the castle to the map's edge: every quest giver but those of the castle stands
    // east of the camera, behind it. Their markers, projected as the graphics library does, would
    // hang upside down in the sky.
    stageScene(WORLD_SCENES[0], true);
    camState.camPitch = CAM_PITCH_MIN;
    camState.camDist = CAM_DIST_MAX;
    camState.camYaw = 0.0f;
    placeCamera(0.0f);
    Image img = renderScene("scene_markers_low_camera.png", W, H, true);
    // Over the castle's far wall is sky: no marker's yellow in it. Igor's stands below, in front.
    int marker = 0;
    for (int y = 40; y < 270; y++)
        for (int x = 0; x < W - 250; x++) {
            Color c = GetImageColor(img, x, y);
            marker += c.r > 240 && c.g > 200 && c.g < 235 && c.b < 60;
        }
    EXPECT_EQ(marker, 0);
    UnloadImage(img);
}

TEST_F(WorldScenes, NoMarkerOverTheGroundBeyondTheDrawnWindow) {
    // In Grimrock, the camera as low and far as it goes, west of the player, looking east along
    // the road: Archmage Velkor and Apprentice Pim stand in front of it some thirty cells away,
    // beyond the window of cells the world draws, and Sir Aldric a few cells off. Only Sir
    // Aldric's "!" shows; over the far edge of the drawn ground there is none, by day or by night.
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        stageScene(WORLD_SCENES[1], night);
        camState.camPitch = CAM_PITCH_MIN;
        camState.camDist = CAM_DIST_MAX;
        camState.camYaw = 3.14159265f;
        placeCamera(0.0f);
        Image img = renderScene(std::string("scene_markers_far_") + (night ? "night" : "day") + ".png", W, H, true);
        int near = 0, far = 0;
        for (const NPC& n : npcs) {
            Vector2 at;
            if (!questMark(n) || !projectToScreen({camera, W, H}, {n.pos.x, 2.0f, n.pos.z}, at)) continue;
            if (at.x < 20 || at.x >= W - 250 - 20 || at.y < 20 || at.y >= H - 20) continue;  // off the world view
            int yellow = 0;  // the marker's colour round the point where it would stand
            for (int y = (int)at.y - 16; y < (int)at.y + 4; y++)
                for (int x = (int)at.x - 10; x < (int)at.x + 10; x++) {
                    Color c = GetImageColor(img, x, y);
                    yellow += c.r > 240 && c.g > 200 && c.g < 235 && c.b < 60;
                }
            bool drawn = npcDrawn(n, P.tileX, P.tileZ, false);
            (drawn ? near : far)++;
            if (drawn) EXPECT_GT(yellow, 0) << n.name;
            else EXPECT_EQ(yellow, 0) << n.name;
        }
        EXPECT_GE(near, 1) << "Sir Aldric, in view";
        EXPECT_GE(far, 2) << "the tower's two, in front of the camera beyond the window";
        UnloadImage(img);
    }
}
