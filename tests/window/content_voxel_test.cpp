// The weapon icons as the hand holds them: a row of weapons built from their icons as cubes,
// seen from the side, saved beside the tests as voxel_weapons.png for looking at.
#include <gtest/gtest.h>

#include <string>

#include "core/lighting.h"
#include "render/draw.h"
#include "render/gear_figures.h"
#include "tests/content/content_fixtures.h"

TEST(ContentVoxels, WeaponsStandInTheHandAsTheirIcons) {
    clearItemTables();
    loadShippedContent();
    const char* const names[] = {"Bone dagger",       "Duskfang",          "Eclipse Edge",
                                 "Khopesh of Anubis", "Crimson claws",     "Staff of Embers",
                                 "Oxidite pickaxe",   "Bloodstone scythe", "Mythic Blood warhammer",
                                 "Bloodlash whip"};
    float saved = light;
    light = 1.0f;
    RenderTexture2D rt = LoadRenderTexture(1000, 160);
    BeginTextureMode(rt);
    ClearBackground(Color{48, 41, 32, 255});
    Camera3D cam = {};
    cam.position = {-6.0f, 0.3f, 4.75f};  // from the left side, so forward (+z) runs to the right
    cam.target = {0.0f, 0.3f, 4.75f};
    cam.up = {0.0f, 1.0f, 0.0f};
    cam.fovy = 1.6f;
    cam.projection = CAMERA_ORTHOGRAPHIC;
    BeginMode3D(cam);
    int drawnWeapons = 0;
    for (int i = 0; i < (int)std::size(names); i++) {
        int w = -1;
        for (size_t k = 0; k < weapons.size(); k++)
            if (weapons[k].name == names[i]) w = (int)k;
        if (w < 0) continue;
        drawnWeapons++;
        matPush();
        matTranslate(0.0f, 0.0f, 0.2f + i * 1.0f);  // the grip of each at its own place
        drawVoxelWeapon(weapons[w], 0.045f);
        matPop();
    }
    EndMode3D();
    EndTextureMode();
    light = saved;
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    // The blade rises from the grip: more of each weapon lies above the grip's height (y = 0, the
    // picture's row 80 + 0.3 / 1.6 x 160 = 110) than below it.
    int above = 0, below = 0;
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++) {
            Color c = GetImageColor(img, x, y);
            if (c.r == 48 && c.g == 41 && c.b == 32) continue;
            (y < 110 ? above : below)++;
        }
    EXPECT_EQ(drawnWeapons, (int)std::size(names));
    EXPECT_GT(above, below);
    ExportImage(img, (std::string(GetApplicationDirectory()) + "voxel_weapons.png").c_str());
    UnloadImage(img);
    UnloadRenderTexture(rt);
}
