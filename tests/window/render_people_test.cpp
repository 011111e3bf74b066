// Galleries of people: the player in kits and poses.
#include <gtest/gtest.h>

#include "render/colour.h"
#include "render/humanoid.h"
#include "shell/game_state.h"
#include "shell/lighting.h"
#include "devmodes/recording.h"
#include "tests/window/render_gallery.h"

TEST(RenderPeople, PlayerKits) {
    resetGameState();
    light = 1.0f;
    recClock = 1.3;
    Weapon sword;
    sword.icon = swordIcon({200, 205, 215, 255}, {110, 70, 40, 255});
    Weapon axe;
    axe.icon = axeIcon({150, 150, 160, 255}, {110, 70, 40, 255});
    Weapon staff;
    staff.icon = staffIcon({110, 70, 40, 255}, {80, 200, 255, 255});
    staff.anim = ANIM_CAST;
    GalleryView v;
    Image img = renderGallery("gallery_player_quick.png", 4, 2, 256, v, [&](int i) {
        Color body = lit({55, 10, 22, 255}), legs = lit({25, 20, 30, 255}), skin = lit({225, 220, 232, 255});
        PoseFx fx;
        const Weapon* w = i % 3 == 0 ? &sword : i % 3 == 1 ? &axe : &staff;
        float attack = i < 4 ? 0.0f : 1.0f - 0.15f * (i - 3);
        fx.mode = i % 3 == 2 ? POSE_CAST : POSE_SLASH;
        drawHumanoid({0, 0, 0}, 0.0f, body, legs, skin, 0.7f * i, 1, false, w, attack, nullptr, &fx);
    });
    UnloadImage(img);
    recClock = -1;
}
