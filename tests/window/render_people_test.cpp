// Galleries of people and creatures: every character type, the player in kits and in each pose.
// Each test writes a PNG into the build folder to be looked at, and probes a few pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/lighting.h"
#include "devmodes/recording.h"
#include "render/colour.h"
#include "render/creatures.h"
#include "render/draw.h"
#include "render/figure_kinds.h"
#include "render/humanoid.h"
#include "shell/game_state.h"
#include "tests/window/render_gallery.h"
#include "world/npc.h"

namespace {

// Cells whose centre region differs from the background hold a figure.
int filledCells(const Image& img, int cols, int rows, int cell, Color bg) {
    // Counts the cells whose middle half holds at least one pixel that differs from the background
    // in RGB.
    int filled = 0;
    for (int i = 0; i < cols * rows; i++) {
        int x0 = i % cols * cell, y0 = i / cols * cell;
        bool any = false;
        // Only every third pixel of the middle half is sampled. For a 160-pixel cell, that means
        // rows and columns 40 to 117 of the cell. The scan stops at the first differing pixel.
        for (int y = y0 + cell / 4; y < y0 + cell * 3 / 4 && !any; y += 3)
            for (int x = x0 + cell / 4; x < x0 + cell * 3 / 4 && !any; x += 3) {
                Color c = pixelAt(img, x, y);
                any = c.r != bg.r || c.g != bg.g || c.b != bg.b;
            }
        // The bool adds 1 for a filled cell and 0 for an empty one.
        filled += any;
    }
    return filled;
}

// Shrinks the big ones so each fits its cell.
float fitScale(int type) {
    // clang-format off
    switch (type) {
        // A type that is not listed is drawn at full size.
        case NPC_SCORCHWING: return 0.28f;
        case NPC_PYRRHAX: case NPC_ARCHON: return 0.4f;
        case NPC_PHARAOH: return 0.5f;
        case NPC_BROODMOTHER: return 0.45f;
        case NPC_VEXMORA: case NPC_MAGMA_DEMON: return 0.55f;
        case NPC_TROLL: return 0.6f;
        default: return 1.0f;
    }
    // clang-format on
}

// The player's look for one picture: weapon, armour colours per slot, pose effects, attack
// progress, facing and whether lying down. A slot left at its zeroed colour means no gear there.
struct Kit {
    const Weapon* weapon = nullptr;
    Color gear[ARMOUR_SLOT_COUNT] = {};
    PoseFx fx;
    float attack = 0.0f;
    float yaw = 0.0f;
    bool lying = false;
};

// Every kit uses the same body, clothing and skin colours and the FIG_VAMPIRE figure, so the cells
// differ only by what the Kit carries.
void drawPlayerKit(const Kit& k) {
    drawHumanoid({0, 0, 0}, k.yaw, lit({55, 10, 22, 255}), lit({25, 20, 30, 255}), lit({225, 220, 232, 255}), 0.6f,
                 FIG_VAMPIRE, k.lying, k.weapon, k.attack, k.gear, &k.fx);
}

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from reset game state with full light and a fixed clock, so that
        // animated parts look the same on every run.
        resetGameState();
        light = 1.0f;
        recClock = 1.3;
    }
    // The clock is set back to -1 after each test, undoing the fixed value from SetUp.
    void TearDown() override { recClock = -1.0; }
    Weapon sword, axe, staff, bow, whip, mace;
    // Builds the test weapons. The mace reuses the axe icon in other colours, and is told apart by
    // its crush animation.
    void makeWeapons() {
        sword.icon = swordIcon({205, 210, 220, 255}, {110, 70, 40, 255});
        mace.icon = axeIcon({120, 120, 130, 255}, {90, 60, 35, 255});
        mace.anim = ANIM_CRUSH;
        axe.icon = axeIcon({170, 170, 180, 255}, {110, 70, 40, 255});
        staff.icon = staffIcon({110, 70, 40, 255}, {80, 200, 255, 255});
        staff.anim = ANIM_CAST;
        staff.glow = {120, 220, 255, 255};
        bow.bowTier = 1;
        bow.anim = ANIM_SHOOT;
        bow.partCol[0] = {120, 80, 40, 255};
        bow.partCol[1] = {60, 40, 20, 255};
        bow.partCol[3] = {200, 40, 40, 255};
        whip.anim = ANIM_LASH;
        whip.partCol[0] = {90, 50, 30, 255};
        whip.partCol[1] = {40, 30, 20, 255};
    }
};

const Color BG = {70, 80, 95, 255};

}  // namespace

TEST_F(Gallery, EveryCharacterType) {
    GalleryView v;
    v.dist = 4.2f;
    v.height = 2.0f;
    v.lookY = 0.8f;
    Image img = renderGallery(
        "gallery_people.png", 8, 8, 160, v,
        [&](int i) {
            // Cells 61 to 63 stay empty, so only the 61 types from 0 to 60 are drawn, which is
            // what the count below expects.
            if (i > 60) return;
            FigureCall c;
            c.type = i;
            c.colour = {140, 90, 60, 255};
            c.walk = 0.5f;
            c.homeX = i;
            BreathFire fire;
            // Only type 20 gets a scattered breath. Every other cell's breath pointer stays null,
            // and the local fire outlives the draw call that reads it.
            if (i == 20) fire = scatterBreath(i);  // the fire of a frame, scattered as the frame step does
            c.breath = i == 20 ? &fire : nullptr;
            float s = fitScale(i);
            // The scale is pushed and popped around the draw, so one cell's shrink cannot leak
            // into the next cell.
            matPush();
            matScale(s);
            drawFigureOf(c, 1.0f);
            matPop();
        },
        BG);
    // Expects 61 filled cells: one per drawn type, with none left blank.
    EXPECT_EQ(filledCells(img, 8, 8, 160, BG), 61);
    UnloadImage(img);
}

TEST_F(Gallery, PlayerKits) {
    makeWeapons();
    Color plate = lit({150, 150, 165, 255});
    std::vector<Kit> kits(8);
    // Melee: a sword, full plate, a kiteshield with a gold cross.
    for (int s : {SLOT_HEAD, SLOT_BODY, SLOT_LEGS, SLOT_HANDS, SLOT_FEET, SLOT_SHIELD}) kits[0].gear[s] = plate;
    kits[0].weapon = &sword;
    kits[0].fx.kiteshield = true;
    kits[0].fx.emblemCol = lit({225, 185, 60, 255});
    kits[0].yaw = 0.5f;
    // Ranged: a bow held aimed, leather.
    for (int s : {SLOT_BODY, SLOT_LEGS, SLOT_FEET}) kits[1].gear[s] = lit({110, 75, 45, 255});
    kits[1].weapon = &bow;
    kits[1].fx.aiming = true;
    kits[1].yaw = 1.2f;
    // Magic: robes with trims, a staff and a tome.
    for (int s : {SLOT_HEAD, SLOT_BODY, SLOT_LEGS}) {
        kits[2].gear[s] = lit({40, 30, 110, 255});
        kits[2].fx.robeCol[s] = lit({225, 185, 60, 255});
    }
    kits[2].gear[SLOT_SHIELD] = lit({120, 20, 160, 255});
    kits[2].gear[SLOT_NECK] = lit({80, 200, 220, 255});
    kits[2].fx.tomeCol = lit({120, 20, 160, 255});
    kits[2].weapon = &staff;
    // Capes of several elements, seen from behind.
    const int elements[5] = {ELEMENT_FLAME, ELEMENT_LAVA, ELEMENT_WATER, ELEMENT_VOID, ELEMENT_FROST};
    const Color mains[5] = {
        {120, 20, 10, 255}, {40, 25, 20, 255}, {20, 60, 140, 255}, {25, 10, 40, 255}, {170, 200, 230, 255}};
    const Color trims[5] = {
        {255, 140, 20, 255}, {255, 90, 10, 255}, {120, 220, 255, 255}, {190, 90, 255, 255}, {230, 245, 255, 255}};
    // Kits 3 to 7 are the cape kits: one element each, worn over plate and carrying the axe.
    for (int i = 0; i < 5; i++) {
        Kit& k = kits[3 + i];
        k.gear[SLOT_CAPE] = lit(mains[i]);
        k.gear[SLOT_BODY] = plate;
        k.fx.capeTrim = trims[i];
        k.fx.capeKind = elements[i];
        k.weapon = &axe;
        // A yaw of about pi turns the figure away from the camera so the cape shows, and the extra
        // 0.4 angles the view a little.
        k.yaw = 3.14159f + 0.4f;
    }
    GalleryView v;
    v.dist = 3.0f;
    v.height = 1.6f;
    v.lookY = 0.85f;
    Image img = renderGallery("gallery_player_kits.png", 4, 2, 256, v, [&](int i) { drawPlayerKit(kits[i]); }, BG);
    EXPECT_EQ(filledCells(img, 4, 2, 256, BG), 8);
    UnloadImage(img);
}

TEST_F(Gallery, PlayerPoses) {
    makeWeapons();
    struct Pose {
        const Weapon* w;
        int mode;
        float p;
        float useT;
        bool drinking;
        bool lying;
    };
    // clang-format off
    const Pose poses[12] = {
        {&sword, POSE_SLASH, 0.45f, 0, false, false}, {&sword, POSE_STAB, 0.5f, 0, false, false},
        {&mace, POSE_CRUSH, 0.35f, 0, false, false},  {&staff, POSE_CAST, 0.35f, 0, false, false},
        {&bow, POSE_SHOOT, 0.3f, 0, false, false},    {&whip, POSE_LASH, 0.5f, 0, false, false},
        {&axe, POSE_TOOL, 0.25f, 0, false, false},    {&sword, POSE_SLASH, 0.0f, 0.5f, false, false},
        {nullptr, POSE_SLASH, 0.0f, 0.5f, true, false}, {nullptr, POSE_SLASH, 0.0f, 0, false, true},
        {&sword, POSE_SLASH, 0.7f, 0, false, false},  {&axe, POSE_TOOL, 0.4f, 0, false, false},
    };
    // clang-format on
    GalleryView v;
    v.dist = 3.6f;
    v.height = 1.8f;
    v.lookY = 0.8f;
    v.yawDeg = 70;
    Image img = renderGallery(
        "gallery_player_poses.png", 4, 3, 256, v,
        [&](int i) {
            const Pose& q = poses[i];
            Kit k;
            k.weapon = q.w;
            k.fx.mode = q.mode;
            // The pose's progress p is turned into the attack value 1 - p. For example, p = 0.45
            // gives 0.55, while p = 0 means no attack, which covers the use, drink and lying
            // poses.
            k.attack = q.p > 0 ? 1 - q.p : 0;
            k.fx.useT = q.useT;
            k.fx.drinking = q.drinking;
            k.fx.useCol = q.drinking ? Color{200, 20, 40, 255} : Color{190, 120, 60, 255};
            k.lying = q.lying;
            // Only cell 8, the drinking pose with no weapon, gets a grey shield. Every other cell
            // keeps an empty shield slot.
            k.gear[SLOT_SHIELD] = i == 8 ? lit({90, 90, 100, 255}) : Color{};
            drawPlayerKit(k);
        },
        BG);
    EXPECT_EQ(filledCells(img, 4, 3, 256, BG), 12);
    UnloadImage(img);
}

TEST_F(Gallery, WeaponsInHandFromTheSide) {
    makeWeapons();
    const Weapon* ws[4] = {&sword, &axe, &staff, &mace};
    GalleryView v;
    v.dist = 2.2f;
    v.height = 1.0f;
    v.lookY = 0.7f;
    v.yawDeg = 90;  // from the figure's left, the weapon arm on the far side: forward is to the left
    // Cells 0 to 3 show the four weapons at rest in the slash pose, and cells 4 to 7 show the same
    // weapons half way through a stab.
    auto kitOf = [&](int i, bool armed) {
        Kit k;
        k.weapon = armed ? ws[i % 4] : nullptr;
        k.fx.mode = i < 4 ? POSE_SLASH : POSE_STAB;
        k.attack = i < 4 ? 0.0f : 0.5f;
        return k;
    };
    Image img =
        renderGallery("gallery_weapons_side.png", 4, 2, 256, v, [&](int i) { drawPlayerKit(kitOf(i, true)); }, BG);
    // The same cells are drawn unarmed and not written to disk. Any pixel that differs from the
    // armed sheet belongs to the weapon.
    Image bare = renderGallery("", 4, 2, 256, v, [&](int i) { drawPlayerKit(kitOf(i, false)); }, BG);
    Camera3D cam = {};
    // The same camera as renderGallery builds at yaw 90: sin is 1 and cos is about 0, so it sits
    // on the +x axis.
    cam.position = {v.dist, v.height, 0.0f};  // the gallery's camera at yaw 90
    cam.target = {0, v.lookY, 0};
    cam.up = {0, 1, 0};
    cam.fovy = v.fovy;
    cam.projection = CAMERA_PERSPECTIVE;
    const Color skin = lit({225, 220, 232, 255});
    for (int i = 0; i < 8; i++) {
        // The weapon hand is the first hand drawn; its centre as the cell's camera sees it.
        startRecording();
        drawPlayerKit(kitOf(i, true));
        stopRecording();
        // If no skin-coloured primitive is recorded, the hand stays far below the figure and the
        // distance checks below measure from there.
        Vector3 hand = {0, -100, 0};
        for (const Prim& p : drawRec.prims)
            if (p.col.r == skin.r && p.col.g == skin.g && p.col.b == skin.b) {
                hand = p.centre;
                break;
            }
        Vector2 h = GetWorldToScreenEx(hand, cam, 256, 256);
        int x0 = i % 4 * 256, y0 = i / 4 * 256;
        auto weaponAt = [&](int x, int y) {  // where the armed figure differs from the bare one
            Color a = pixelAt(img, x0 + x, y0 + y), b = pixelAt(bare, x0 + x, y0 + y);
            return a.r != b.r || a.g != b.g || a.b != b.b;
        };
        int seen = 0;
        // The starting point is far off-screen, so the first weapon pixel found is always nearer
        // and replaces it.
        Vector2 near = {-1000, -1000};
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < 256; x++) {
                if (!weaponAt(x, y)) continue;
                seen++;
                if (std::hypot(x - h.x, y - h.y) < std::hypot(near.x - h.x, near.y - h.y)) near = {(float)x, (float)y};
            }
        // More than 500 differing pixels are required, so a few stray pixels do not pass as a
        // drawn weapon.
        EXPECT_GT(seen, 500) << "cell " << i << ": the weapon is drawn";
        // From the hand to the weapon's nearest pixel nothing but the figure lies between: the
        // weapon leaves the hand, seen where the hand and the body do not cover it.
        float len = std::hypot(near.x - h.x, near.y - h.y);
        int gaps = 0;
        // Walks the straight line from the hand to the nearest weapon pixel in one-pixel steps.
        for (float t = 0; t < len; t += 1.0f) {
            int x = (int)(h.x + (near.x - h.x) * t / len), y = (int)(h.y + (near.y - h.y) * t / len);
            Color b = pixelAt(bare, x0 + x, y0 + y);
            // A gap is a pixel on that line that is neither weapon nor figure, meaning the bare
            // picture shows background there.
            gaps += !weaponAt(x, y) && b.r == BG.r && b.g == BG.g && b.b == BG.b;
        }
        EXPECT_EQ(gaps, 0) << "cell " << i << ": background between the hand at (" << h.x << ", " << h.y
                           << ") and the weapon at (" << near.x << ", " << near.y << ")";
    }
    UnloadImage(bare);
    UnloadImage(img);
}

TEST_F(Gallery, WingedKindsFrontAndBack) {
    const int kinds[4] = {FIG_WINGED_DEMON, FIG_PYRRHAX, FIG_ARCHON, FIG_VOID_IMP};
    GalleryView v;
    v.dist = 5.5f;
    v.height = 2.5f;
    v.lookY = 1.4f;
    Image img = renderGallery(
        "gallery_winged.png", 4, 2, 256, v,
        [&](int i) {
            int kind = kinds[i % 4];
            // The scale is the inverse of the kind's own scale, times 1.4. For example, a
            // kindScale of 2 would give 0.7.
            float s = 1.0f / kindScale(kind) * 1.4f;
            matPush();
            matScale(s);
            // The top row faces the camera with yaw 0, and the bottom row is turned by about pi to
            // show the back and wings.
            drawHumanoid({0, 0, 0}, i < 4 ? 0.0f : 3.14159f, lit({130, 20, 20, 255}), lit({80, 10, 10, 255}),
                         lit({170, 40, 30, 255}), 0.0f, kind, false, nullptr, 0, nullptr, nullptr);
            matPop();
        },
        BG);
    EXPECT_EQ(filledCells(img, 4, 2, 256, BG), 8);
    UnloadImage(img);
}
