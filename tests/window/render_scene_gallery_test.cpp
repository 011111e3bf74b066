// Galleries of the eastern objects and tiles, the fishing-spot markers, the chatheads, the
// phantom and the special-attack shapes, written into the build folder to be looked at.
#include <gtest/gtest.h>

#include <cmath>

#include "core/lighting.h"
#include "devmodes/recording.h"
#include "render/chathead.h"
#include "render/colour.h"
#include "render/creatures.h"
#include "render/draw.h"
#include "render/eastern_objects.h"
#include "render/effect_drawing.h"
#include "render/phantom_figure.h"
#include "shell/game_state.h"
#include "tests/window/render_gallery.h"
#include "world/effect_shapes.h"
#include "world/effects_update.h"
#include "world/particles.h"

namespace {

// Renders three picture grids through renderGallery, each cell drawn by a callback around the
// origin: the eastern objects on their floor tiles with a fishing spot, the chatheads, and the
// creatures with the special-attack shapes. Cell i sits at column i % 4 and row i / 4, so each
// test can probe one pixel or scan one area per cell. The tests also set shared globals (the game
// state, light, recClock) and clear the particle list afterwards.
const Color BG = {70, 80, 95, 255};

// A floor of 3 x 3 tiles of the kind under the object.
void floorOf(int kind, int x0, int z0) {
    // Nine unit boxes 0.1 thick, with their tops at y = 0 around the origin, each coloured by the
    // tile at (x0 + dx, z0 + dz).
    for (int dx = -1; dx <= 1; dx++)
        for (int dz = -1; dz <= 1; dz++)
            drawBox({(float)dx, -0.05f, (float)dz}, 1.0f, 0.1f, 1.0f, lit(tileColEast(kind, x0 + dx, z0 + dz, 1.0f)));
}

// Alpha is ignored, so only a visible change of colour counts.
bool differs(Color a, Color b) { return a.r != b.r || a.g != b.g || a.b != b.b; }

}  // namespace

TEST(SceneGallery, EasternObjectsAndTiles) {
    resetGameState();
    light = 1.0f;
    struct Obj {
        int code;
        int tile;
        int metal;
        bool depleted;
        bool night;
    };
    // code picks the object and 0 stands for the fishing spot over water; tile is the floor kind
    // and metal indexes metals.
    const Obj objs[16] = {
        {49, 23, 0, false, false}, {49, 23, 3, false, false}, {49, 23, 5, false, false}, {49, 23, 6, false, false},
        {49, 23, 2, true, false},  {50, 20, 0, false, false}, {51, 20, 0, false, false}, {52, 21, 0, false, false},
        {53, 17, 0, false, false}, {54, 19, 0, false, false}, {55, 20, 0, false, true},  {56, 20, 0, false, true},
        {58, 21, 0, false, false}, {59, 18, 0, false, false}, {60, 17, 0, false, false}, {0, 22, 0, false, false},
    };
    // One row per metal index: the main colour, then the accent, which is black for the first
    // five.
    const Color metals[7][2] = {{{150, 90, 60, 255}, {0, 0, 0, 255}},      {{190, 190, 200, 255}, {0, 0, 0, 255}},
                                {{80, 160, 90, 255}, {0, 0, 0, 255}},      {{220, 180, 60, 255}, {0, 0, 0, 255}},
                                {{90, 120, 220, 255}, {0, 0, 0, 255}},     {{120, 40, 200, 255}, {230, 150, 255, 255}},
                                {{200, 10, 40, 255}, {255, 160, 180, 255}}};
    GalleryView v;
    v.dist = 6.0f;
    v.height = 4.0f;
    v.lookY = 1.0f;
    Image img = renderGallery(
        "gallery_east_objects.png", 4, 4, 220, v,
        [&](int i) {
            const Obj& o = objs[i];
            // The gothic wall (7, 0) has a window and a spike; the spire is bigger than its cell.
            int x = o.code == 55 ? 7 : o.code == 58 ? 170 : 3, z = o.code == 58 ? 5 : 0;
            if (o.code == 0) {
                drawBox({0, -0.15f, 0}, 3.0f, 0.1f, 3.0f, Color{40, 70, 120, 255});  // water below the ripples
            } else {
                floorOf(o.tile, x, z);
            }
            ObjCell cell;
            cell.metal = o.metal;
            cell.metalCol = metals[o.metal][0];
            cell.metalAccent = metals[o.metal][1];
            cell.depleted = o.depleted;
            cell.night = o.night;
            matPush();
            if (o.code == 56) matScale(0.5f);
            // The object is drawn at its world tile, so shifting by -(x + 0.5, z + 0.5) moves that
            // tile's centre to the cell's origin.
            matTranslate(-(x + 0.5f), 0, -(z + 0.5f));
            if (o.code == 0) {
                drawFishSpotAt(x, z, 4, 3.8f);  // a leaping fish over a golden spot
            } else {
                EXPECT_TRUE(drawObjEastAt(o.code, x, z, {x + 0.5f, 0, z + 0.5f}, 1.0f, cell));
            }
            matPop();
        },
        BG);
    // The probe sits near each cell's centre, 10 pixels low; for example, i = 5 gives (330, 340).
    for (int i = 0; i < 16; i++) EXPECT_TRUE(differs(pixelAt(img, i % 4 * 220 + 110, i / 4 * 220 + 120), BG)) << i;
    UnloadImage(img);
    // Clears the particle list so nothing the drawing left in it carries into later tests.
    parts.clear();
}

TEST(SceneGallery, Chatheads) {
    const int types[16] = {-1, 0, 1, 3, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47, 2, 55};
    GalleryView v;
    v.dist = 0.95f;
    v.height = 0.0f;
    v.lookY = -0.03f;
    v.yawDeg = 0;
    v.fovy = 30;
    // The background is fully transparent, so an alpha above 0 at a probe shows the head was drawn
    // there.
    Image img = renderGallery("gallery_chatheads.png", 4, 4, 140, v,
                              [&](int i) {
                                  Color shoulders = i == 0 ? Color{55, 10, 22, 255} : Color{120, 80, 60, 255};
                                  drawChathead(types[i], shoulders, i % 2 == 1, 1.0f + 0.37f * i,
                                               types[i] == -1 ? -0.45f : 0.45f);
                              },
                              {0, 0, 0, 0});
    for (int i = 0; i < 16; i++) {
        // The middle of the face, lower by the portrait's drop where a hat makes it smaller.
        int dy = (int)std::lround(chatheadFraming(types[i]).drop * 70 / (0.95f * std::tan(15 * DEG2RAD)));
        Color c = pixelAt(img, i % 4 * 140 + 70, i / 4 * 140 + 70 + dy);
        EXPECT_GT(c.a, 0) << i;
        EXPECT_GT(c.r, 120) << i;
    }
    UnloadImage(img);
}

TEST(SceneGallery, CreaturesPhantomAndShapes) {
    resetGameState();
    light = 1.0f;
    // Fixed for these pictures, then set to -1.0 after them.
    recClock = 0.8;
    GalleryView v;
    v.dist = 5.0f;
    v.height = 3.0f;
    v.lookY = 0.8f;
    Image img = renderGallery(
        "gallery_effects.png", 4, 3, 220, v,
        [&](int i) {
            switch (i) {
                case 0: drawPhantomBody({0, 0, 0}, 1.0f, 0.6f, 60, 0.5f); break;
                case 1: drawWisp({0, 0, 0}, {90, 170, 255, 255}, 0.3f); break;
                case 2: drawWraith({0, 0, 0}, 0.4f); break;  // (its falling wisps are the frame step's)
                case 3: drawBat({0, 0, 0}, 0.5f, 0.05f); break;
                default: {
                    // Cells 4 to 11 take effect kinds 0 to 7 in red, with three kinds recoloured
                    // below.
                    SpecFx fx{i - 4, {0, 0, 0}, {2.0f, 0, -1.5f}, 0.35f, 1.0f, {200, 30, 60, 255}, 1.7f};
                    if (fx.kind == FX_ICE_SPIKES) fx.col = {150, 210, 255, 255};
                    if (fx.kind == FX_FLAMES) fx.col = {255, 120, 20, 255};
                    if (fx.kind == FX_LIGHTNING) fx.col = {150, 180, 255, 255};
                    if (fx.kind == FX_CLONE) fx.to = {0.6f, 0, -0.4f};
                    // Cell 11 draws a scattered bolt and a ring instead of drawSpecFx.
                    if (i == 11) {
                        Bolt b{{0, 0, 0}, 0.3f, {170, 200, 255, 255}};
                        scatterBolt(b);  // bent as a frame's step bends it
                        drawBolt(b);
                        drawRing3D(0, 0, 1.5f, 0.5f, {255, 80, 80, 255});
                    } else {
                        if (fx.kind == FX_LIGHTNING) scatterLightningShape(fx);
                        drawSpecFx(fx);
                    }
                }
            }
        },
        BG);
    for (int i = 0; i < 12; i++) {
        bool any = false;
        // Scans each cell's inner area every 4 pixels from 20 to 196 and stops at the first pixel
        // that is not background.
        for (int y = 20; y < 200 && !any; y += 4)
            for (int x = 20; x < 200 && !any; x += 4) any = differs(pixelAt(img, i % 4 * 220 + x, i / 4 * 220 + y), BG);
        EXPECT_TRUE(any) << i;
    }
    UnloadImage(img);
    parts.clear();
    recClock = -1.0;
}
