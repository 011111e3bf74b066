// The Quick Setup tab drawn into an off-screen panel: the hovered card lights up in its kit's
// colour, the others keep the plain card colours, and the summaries wrap inside the cards.
// The picture is written beside the test program as "kits_tab.png" for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "raylib.h"
#include "tests/world/economy_fixtures.h"
#include "ui/kit_tab.h"
#include "world/kits.h"

namespace {

bool near(Color a, Color b) { return std::abs(a.r - b.r) < 4 && std::abs(a.g - b.g) < 4 && std::abs(a.b - b.b) < 4; }

}  // namespace

using KitTab = GameTest;

TEST_F(KitTab, DrawsFourCardsAndLightsTheHoveredOne) {
    addKitTables();
    setLevel(SKILL_DEFENCE, 45);
    setLevel(SKILL_ATTACK, 62);
    setLevel(SKILL_RANGED, 30);
    setLevel(SKILL_BLOODBENDING, 33);

    const int panelW = 250, panelH = 600;
    RenderTexture2D rt = LoadRenderTexture(panelW, panelH);
    ASSERT_GT(rt.id, 0u);
    Rectangle ranger = presetRect(0, PRESET_RANGER);
    Vector2 mouse = {ranger.x + 100, ranger.y + 30};
    BeginTextureMode(rt);
    ClearBackground({62, 53, 41, 255});
    drawPresetTab(0, mouse, 0.26f);  // sin(6 * 0.26) is about 1: the icon is near the top of its bob
    EndTextureMode();

    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    ExportImage(img, (std::string(GetApplicationDirectory()) + "kits_tab.png").c_str());

    // The hovered card's two-pixel outline in the Ranger green, its fill lighter than the others.
    EXPECT_TRUE(near(GetImageColor(img, (int)ranger.x + 120, (int)ranger.y), PRESET_COLS[PRESET_RANGER]));
    EXPECT_TRUE(near(GetImageColor(img, (int)ranger.x + 120, (int)ranger.y + 1), PRESET_COLS[PRESET_RANGER]));
    EXPECT_TRUE(near(GetImageColor(img, (int)ranger.x + 200, (int)ranger.y + 55), {70, 55, 45, 255}));
    for (int i : {PRESET_WARRIOR, PRESET_MAGE, PRESET_HYBRID}) {
        Rectangle r = presetRect(0, i);
        EXPECT_TRUE(near(GetImageColor(img, (int)r.x + 200, (int)r.y + 55), {48, 41, 32, 255})) << i;
        EXPECT_TRUE(near(GetImageColor(img, (int)r.x + 120, (int)r.y), {25, 20, 15, 255})) << i;
    }
    // The kit names are written in their colours somewhere on each card.
    for (int i = 0; i < PRESET_COUNT; i++) {
        Rectangle r = presetRect(0, i);
        bool found = false;
        for (int y = (int)r.y + 10; y < (int)r.y + 28 && !found; y++)
            for (int x = (int)r.x + 52; x < (int)r.x + 140 && !found; x++)
                found = near(GetImageColor(img, x, y), PRESET_COLS[i]);
        EXPECT_TRUE(found) << PRESET_NAMES[i];
    }
    // The title in yellow.
    bool title = false;
    for (int y = 258; y < 276 && !title; y++)
        for (int x = 14; x < 130 && !title; x++) title = near(GetImageColor(img, x, y), {253, 249, 0, 255});
    EXPECT_TRUE(title);
    UnloadImage(img);
    UnloadRenderTexture(rt);
}
