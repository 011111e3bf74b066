// Pictures of the parts of the world that must show, written into the build folder to be looked
// at: health bars over the tall fighters (gallery_bars.png), characters behind glass, wisp shells
// and the mythic rock's halo (gallery_translucent.png), parts that used to be buried
// (gallery_hidden_parts.png, gallery_hidden_parts_more.png, gallery_hidden_parts_recipes.png),
// arrows at night and in their landing frame (gallery_arrows.png) and the icons that used to look
// alike, at their 36 px size (gallery_icons_36.png). A few pixels are probed; the rest is for the eye.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/item_text.h"
#include "core/lighting.h"
#include "devmodes/recording.h"
#include "render/colour.h"
#include "render/creatures.h"
#include "render/draw.h"
#include "render/eastern_objects.h"
#include "render/figure_kinds.h"
#include "render/humanoid.h"
#include "render/projectile_drawing.h"
#include "render/world_figures.h"
#include "render/world_objects_draw.h"
#include "render/world_pass.h"
#include "shell/game_state.h"
#include "tests/content/content_fixtures.h"
#include "tests/render/render_item_fixtures.h"
#include "tests/window/render_gallery.h"
#include "ui/overlays.h"
#include "world/day_clock.h"
#include "world/frame_step.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/projectiles.h"

namespace {

const Color BG = {70, 80, 95, 255};

// One cell of a picture: its camera, its 3D drawing and what is drawn over it in 2D.
struct Shot {
    Camera3D cam;
    std::function<void()> draw3d;
    std::function<void(const Camera3D&, int)> draw2d;
};

Camera3D lookAt(Vector3 target, float dist, float pitch, float yawDeg, float fovy = 40) {
    float yaw = yawDeg * DEG2RAD;
    Camera3D cam = {};
    cam.position = {target.x + dist * std::cos(pitch) * std::sin(yaw), target.y + dist * std::sin(pitch),
                    target.z + dist * std::cos(pitch) * std::cos(yaw)};
    cam.target = target;
    cam.up = {0, 1, 0};
    cam.fovy = fovy;
    cam.projection = CAMERA_PERSPECTIVE;
    return cam;
}

// A shot of a 3D drawing alone, from the camera lookAt gives.
Shot at(Vector3 target, float dist, float pitch, float yawDeg, std::function<void()> draw) {
    Shot s;
    s.cam = lookAt(target, dist, pitch, yawDeg);
    s.draw3d = std::move(draw);
    return s;
}

// Renders the shots into a grid of cell x cell pixels and writes it beside the tests.
Image renderShots(const std::string& file, int cols, int cell, const std::vector<Shot>& shots, Color bg = BG) {
    int rows = ((int)shots.size() + cols - 1) / cols;
    return renderCells(
        std::string(GetApplicationDirectory()) + file, cols, rows, cell,
        [&](int i) { return i < (int)shots.size() ? shots[i].cam : shots[0].cam; },
        [&](int i) {
            if (i < (int)shots.size()) shots[i].draw3d();
        },
        [&](int i, const Camera3D& cam) {
            if (i < (int)shots.size() && shots[i].draw2d) shots[i].draw2d(cam, cell);
        },
        bg);
}

// A patch of ground of one tile round (x, z) with nothing standing on it.
void clearPatch(int x, int z, int tile, int r = 3) {
    for (int dx = -r; dx <= r; dx++)
        for (int dz = -r; dz <= r; dz++) {
            int c = cellIdx(x + dx, z + dz);
            tileT[c] = tile;
            objT[c] = OBJ_NONE;
            depleteT[c] = 0;
        }
}

double dist(Color a, Color b) {
    return std::sqrt((double)(a.r - b.r) * (a.r - b.r) + (double)(a.g - b.g) * (a.g - b.g) +
                     (double)(a.b - b.b) * (a.b - b.b));
}

Color blend(Color top, Color under) {
    float a = top.a / 255.0f;
    return {(unsigned char)(top.r * a + under.r * (1 - a)), (unsigned char)(top.g * a + under.g * (1 - a)),
            (unsigned char)(top.b * a + under.b * (1 - a)), 255};
}

class LookGallery : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        light = 1.0f;
        dayTick = 100;
        recClock = 1.3;
    }
    void TearDown() override {
        recClock = -1.0;
        resetGameState();
    }
};

}  // namespace

TEST_F(LookGallery, HealthBarsStandAboveTheTallFighters) {
    const int types[] = {NPC_ARCHON,  NPC_TROLL, NPC_BROODMOTHER, NPC_VEXMORA, NPC_MAGMA_DEMON, NPC_LAVA_FIEND,
                         NPC_PYRRHAX, NPC_GUARD, NPC_SENTINEL,    NPC_WRAITH,  NPC_SCORCHWING,  NPC_PHARAOH};
    std::vector<Shot> shots;
    for (int type : types) {
        float h = npcBarHeight(type);
        Shot s;
        s.cam = lookAt({0, h * 0.55f, 0}, 1.5f * h + 2.0f, 0.5f, 30);
        s.draw3d = [type] {
            FigureCall c;
            c.type = type;
            drawFigureOf(c, 1.3f);
        };
        s.draw2d = [h](const Camera3D& cam, int cell) {
            Vector2 p = GetWorldToScreenEx({0, h, 0}, cam, cell, cell);
            drawHealthBar({(int)p.x, (int)p.y}, 20);
        };
        shots.push_back(s);
    }
    Image img = renderShots("gallery_bars.png", 4, 220, shots);
    // Each bar is drawn where the overlay puts it: red beyond the green part.
    for (size_t i = 0; i < shots.size(); i++) {
        float h = npcBarHeight(types[i]);
        Vector2 p = GetWorldToScreenEx({0, h, 0}, shots[i].cam, 220, 220);
        Color c = pixelAt(img, (int)(i % 4) * 220 + (int)p.x + 10, (int)(i / 4) * 220 + (int)p.y + 2);
        EXPECT_LT(dist(c, {230, 41, 55, 255}), 30) << types[i];
    }
    UnloadImage(img);
}

TEST_F(LookGallery, WhatStandsBehindGlassShellsAndHalosShows) {
    // The world pass itself draws three spots near the player: a banker behind a bank booth's
    // glass, a villager behind a wisp, and one behind the Mythic Blood rock's halo.
    P.tileX = P.tileZ = 50;
    P.pos = {50.5f, 0, 80.5f};  // the player's own figure out of the pictures
    clearPatch(50, 50, TILE_GRASS, 12);
    clearPatch(42, 50, TILE_FLOOR, 2);
    objT[cellIdx(42, 50)] = OBJ_BANK_BOOTH;
    objT[cellIdx(58, 50)] = OBJ_ORE_ROCK;
    oreKind[cellIdx(58, 50)] = 6;
    spawn(NPC_WISP, 50, 51);  // first in the list: drawn before the villager behind it
    int banker = spawn(NPC_BANKER, 42, 49);
    int v1 = spawn(NPC_VILLAGER, 50, 49);
    int v2 = spawn(NPC_VILLAGER, 58, 49);
    for (NPC& n : npcs) {
        n.pos = {n.tileX + 0.5f, 0, n.tileZ + 0.5f};
        n.yaw = 0;
    }
    npcs[banker].colour = npcs[v1].colour = npcs[v2].colour = {220, 30, 30, 255};
    npcs[0].colour = {60, 120, 255, 255};  // the wisp
    const float xs[] = {42.5f, 50.5f, 58.5f};
    std::vector<Shot> shots;
    for (float x : xs) {
        Shot s;
        s.cam = lookAt({x, 1.0f, 50.5f}, 4.5f, 0.15f, 0);
        s.draw3d = [] {
            stepWorldFrame(0.0f, 1.0f, false);
            drawWorldScene(1.0f, false);
        };
        shots.push_back(s);
    }
    Image img = renderShots("gallery_translucent.png", 3, 260, shots, skyColour(1.0f));
    // The banker's face shows through the glass: the pixel is the glass over his skin, not the
    // glass over the sky.
    Vector2 p = GetWorldToScreenEx({42.5f, 1.3f, 49.64f}, shots[0].cam, 260, 260);
    Color seen = pixelAt(img, (int)p.x, (int)p.y);
    Color glass = {170, 210, 235, 90};
    EXPECT_LT(dist(seen, blend(glass, {215, 175, 140, 255})), dist(seen, blend(glass, skyColour(1.0f))))
        << "banker hidden";
    // The villager's red shirt shows through the wisp's blue shells, beside its core: over the
    // ground behind him the shells give a red of about 85, over his shirt about 115.
    p = GetWorldToScreenEx({50.64f, 0.95f, 50.5f}, shots[1].cam, 260, 260);
    seen = pixelAt(img, 260 + (int)p.x, (int)p.y);
    EXPECT_GT(seen.r, 100) << "villager hidden";
    UnloadImage(img);
    parts.clear();
}

TEST_F(LookGallery, PartsThatWereBuriedShow) {
    ObjCell night;
    night.night = true;
    ObjCell day;
    std::vector<Shot> shots;
    shots.push_back(at({0, 1.2f, 0}, 4.0f, 0.3f, 20, [&] { drawObjEastAt(53, 190, 40, {0, 0, 0}, 1.0f, day); }));
    shots.push_back(at({0, 1.4f, 0}, 4.5f, 0.2f, 15, [&] {
        for (int i = -1; i <= 1; i++) drawObjEastAt(55, 7 + i, 0, {(float)i, 0, 0}, 1.0f, night);  // a wall along x
    }));
    shots.push_back(at({0, 0.5f, 0}, 2.2f, 0.7f, 160, [] { drawSpider({0, 0, 0}, 0, 0, 0, 1.0f, false); }));
    shots.push_back(at({0, 1.0f, 0}, 4.5f, 0.6f, 160, [] { drawSpider({0, 0, 0}, 0, 0, 0, 2.4f, true); }));
    shots.push_back(at({0, 1.35f, 0}, 1.0f, 0.25f, 30, [] { drawBuiltObject(OBJ_TORCH, 0, 0, 0.0f, 0.0f, 0.2f); }));
    shots.push_back(at({0, 1.35f, 0}, 1.3f, 0.1f, 0, [] {
        drawHumanoid({0, 0, 0}, 0, lit({60, 20, 30, 255}), lit({50, 10, 20, 255}), lit({225, 200, 190, 255}), 0,
                     FIG_MORWEN, false, nullptr, 0, nullptr, nullptr);
    }));
    shots.push_back(at({0, 1.5f, 0}, 1.3f, 0.2f, 0, [] {
        drawHumanoid({0, 0, 0}, 0, lit({120, 90, 60, 255}), lit({30, 30, 35, 255}), lit({205, 165, 130, 255}), 0,
                     FIG_KHABUB, false, nullptr, 0, nullptr, nullptr);
    }));
    shots.push_back(at({0, 0.3f, 0}, 2.2f, 0.15f, 80, [] {
        drawBox({0, -0.05f, 0}, 2.5f, 0.1f, 2.5f, litRgb(196, 160, 108));
        drawScorpion({0, 0, 0}, 0, 0, 1.0f);
    }));
    shots.push_back(at({0, 1.0f, 0}, 5.5f, 0.25f, 35, [&] {
        drawBox({0, -0.05f, 0}, 4, 0.1f, 4, litRgb(235, 240, 248));
        drawObjEastAt(60, 182, 46, {0, 0, 0}, 1.0f, day);
    }));
    dayTick = 300;  // the torch and the window band by night
    Image img = renderShots("gallery_hidden_parts.png", 3, 260, shots);
    for (size_t i = 0; i < shots.size(); i++)
        EXPECT_GT(dist(pixelAt(img, (int)(i % 3) * 260 + 130, (int)(i / 3) * 260 + 130), BG), 0) << i;
    UnloadImage(img);
}

TEST_F(LookGallery, ArrowsAtNightAndAtTheirTarget) {
    addArrow("Bronze arrows", 2);
    addArrow("Jade arrows", 25);
    arrowTypes[0].col = {184, 112, 58, 255};
    arrowTypes[1].col = {44, 238, 146, 255};
    clearPatch(50, 50, TILE_GRASS, 4);
    int g = spawn(NPC_GOBLIN, 52, 50);
    npcs[g].pos = {52.5f, 0, 50.5f};
    npcs[g].hp = npcs[g].maxHp = 50;
    auto ground = [] {
        for (int x = 47; x <= 53; x++)
            for (int z = 47; z <= 53; z++) drawCell(x, z, 1.0f);
    };
    auto flying = [ground](int type, float night) {
        return [=] {
            light = night;
            ground();
            drawProjectile(Proj{{48.5f, 1.15f, 50.5f}, 0, 3, ~type, 0.45f}, 0.0f);
            drawFigureOf(figureCallOf(npcs[0]), 1.0f);
        };
    };
    std::vector<Shot> shots;
    Camera3D cam = lookAt({50.6f, 0.8f, 50.5f}, 5.5f, 0.3f, 0, 45);
    shots.push_back({cam, flying(0, 1.0f), nullptr});
    shots.push_back({cam, flying(0, 0.42f), nullptr});
    shots.push_back({cam, flying(1, 0.42f), nullptr});
    shots.push_back({cam,
                     [ground] {
                         light = 0.42f;
                         ground();
                         projs = {Proj{{48.5f, 1.15f, 50.5f}, 0, 3, ~0, 0.99f}};
                         drawFigureOf(figureCallOf(npcs[0]), 1.0f);
                         stepProjectileFrame(0.02f);  // lands, and is drawn at the goblin
                         drawProjectiles(0.0f);
                     },
                     nullptr});
    Image img = renderShots("gallery_arrows.png", 4, 240, shots);
    ASSERT_EQ(projs.size(), 1u);
    EXPECT_TRUE(projs[0].landed);
    stepProjectileFrame(0.02f);  // the next frame's step removes it
    EXPECT_TRUE(projs.empty());
    EXPECT_LT(npcs[g].hp, 50);
    UnloadImage(img);
    light = 1.0f;
    parts.clear();
}

TEST_F(LookGallery, IconsThatLookedAlikeAt36Pixels) {
    clearItemTables();
    loadShippedContent();
    const char* rows[][3] = {
        {"Black platebody", "Obsidian platebody", nullptr},  {"Black full helm", "Obsidian full helm", nullptr},
        {"Blood scythe", "Archon's Requiem", nullptr},       {"Adamant arrows", "Jade arrows", nullptr},
        {"Crimson cloak", "Bloodmoon cape", "Kharzul cape"},
    };
    const int W = 3 * 150, H = 5 * 60;
    RenderTexture2D rt = LoadRenderTexture(W, H);
    BeginTextureMode(rt);
    ClearBackground({30, 25, 20, 255});
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 3; c++) {
            if (!rows[r][c]) continue;
            int x = c * 150, y = r * 60;
            DrawRectangle(x + 4, y + 4, 40, 40, {48, 41, 32, 255});  // an inventory cell
            Texture2D t = lookNamed(rows[r][c]).tex;
            EXPECT_NE(t.id, 0u) << rows[r][c];
            DrawTextureEx(t, {(float)x + 6, (float)y + 6}, 0, 2, WHITE);  // 18 x 18 at twice: 36 px
            DrawText(rows[r][c], x + 4, y + 47, 10, {230, 215, 180, 255});
        }
    EndTextureMode();
    UnloadImage(exportOpaque(rt, std::string(GetApplicationDirectory()) + "gallery_icons_36.png"));
    UnloadRenderTexture(rt);
}

TEST_F(LookGallery, CrystalsAndTheAltarsBloodShow) {
    ObjCell rock;
    rock.metal = 2;
    rock.metalCol = {60, 210, 200, 255};
    std::vector<Shot> shots;
    // Cell 100's crystals 2 and 5 lie on the rock's diagonals.
    shots.push_back(at({0, 0.4f, 0}, 3.0f, 1.2f, 0, [&] { drawObjEastAt(49, 100, 40, {0, 0, 0}, 1.0f, rock); }));
    shots.push_back(at({0, 0.4f, 0}, 3.0f, 0.35f, 225, [&] { drawObjEastAt(49, 100, 40, {0, 0, 0}, 1.0f, rock); }));
    shots.push_back(at({0, 0.95f, 0}, 1.2f, 0.9f, 10, [&] { drawObjEastAt(52, 20, 30, {0, 0, 0}, 1.0f, rock); }));
    Image img = renderShots("gallery_hidden_parts_more.png", 3, 260, shots);
    // Crystal 2 stands out of the +x side near the corner, seen from above; the blood fills the
    // middle of the bowl in its own colour, with no bowl showing through it.
    Vector2 p = GetWorldToScreenEx({0.48f, 0.56f, 0.34f}, shots[0].cam, 260, 260);
    EXPECT_LT(dist(pixelAt(img, (int)p.x, (int)p.y), rock.metalCol), 40) << "crystal toward the corner";
    for (float dx : {-0.08f, 0.0f, 0.08f})
        for (float dz : {-0.08f, 0.0f, 0.08f}) {
            p = GetWorldToScreenEx({dx, 0.98f, dz}, shots[2].cam, 260, 260);
            EXPECT_LT(dist(pixelAt(img, 520 + (int)p.x, (int)p.y), {170, 10, 30, 255}), 20) << dx << ", " << dz;
        }
    UnloadImage(img);
}

TEST_F(LookGallery, RosesThornsBooksTheLeafAndTheGlowShow) {
    std::vector<Shot> shots;
    // Cell 100's roses 1 and 4 and cell 3's thorns lie toward the bushes' corners; cell 0's
    // bloodwood leaf is half way down at clock 1.3, level with the lower crown.
    shots.push_back(at({0, 0.4f, 0}, 2.2f, 0.6f, 20, [] { drawNaturalObject(OBJ_ROSE_BUSH, 100, 20, 0, 0, 1.3f); }));
    shots.push_back(
        at({0, 0.4f, 0}, 2.4f, 0.35f, 45, [] { drawNaturalObject(OBJ_BLOODTHORN_BUSH, 3, 10, 0, 0, 1.3f); }));
    shots.push_back(
        at({0.3f, 1.0f, 0.3f}, 2.2f, 0.1f, 10, [] { drawNaturalObject(OBJ_BLOODWOOD_TREE, 0, 7, 0, 0, 1.3f); }));
    shots.push_back(at({0, 0.9f, 0}, 2.6f, 0.1f, 25, [] { drawBuiltObject(OBJ_BOOKSHELF, 116, 22, 0, 0, 1.3f); }));
    shots.push_back(at({0, 0.3f, 0}, 1.2f, -0.12f, 30, [] {
        dayTick = 300;  // the mushrooms glow at their brightest by night
        light = 0.42f;
        drawNaturalObject(OBJ_GLOWCAP_MUSHROOMS, 64, 71, 0, 0, 1.3f);
        dayTick = 100;
        light = 1.0f;
    }));
    Image img = renderShots("gallery_hidden_parts_recipes.png", 3, 260, shots);
    // The leaf shows in its own glowing red where it falls past the crown.
    Vector2 p = GetWorldToScreenEx({0.5f * std::sin(1.3f), 0.96f, 0.7f}, shots[2].cam, 260, 260);
    EXPECT_LT(dist(pixelAt(img, 520 + (int)p.x, (int)p.y), {200, 20, 30, 255}), 30) << "falling leaf";
    UnloadImage(img);
}
