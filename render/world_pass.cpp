// world_pass.cpp -- the 3D pass, the dispatch of each cell's object to its recipe, and the
// closing stage of projectiles and effects. It only draws: what moves at frame rate was moved by
// the frame step before (world/frame_step.h).
//
// Stages in order: the cells (ground, decorations, object), the characters, the particles, the
// player, then projectiles, special-attack effects, the phantom and the tutorial's guide arrow.
// Nothing is sorted. Translucent parts (glass, ghostly shells, halos, smoke, fading effects) wait
// until everything opaque of the pass is drawn and then follow in the order they came, so none of
// them hides, through the depth buffer, a character or an object behind it. The opaque parts are
// drawn without blending and with a colour-only shader, the translucent ones blended (see
// render/draw.h); the frame is cleared, depth and stencil with the colour, in one go.
//
// Cells and characters the view cannot see are walked hidden (render/view_culling.h): the same
// drawing code runs, which only keeps their bounds, and sends nothing. In play the side panel
// covers the screen's right part: the pass draws under a scissor left of it and culls to that part
// of the view. On screen the stages are drawn through a viewport wider than the picture
// (render/wide_viewport.h), so the software renderer seldom has to clip a triangle.
#include "render/world_pass.h"

#include <algorithm>

#include "core/lighting.h"
#include "core/rec_clock.h"
#include "render/draw.h"
#include "render/effect_drawing.h"
#include "render/ground_tiles.h"
#include "render/phantom_figure.h"
#include "render/player_figure.h"
#include "render/projectile_drawing.h"
#include "render/view_culling.h"
#include "render/wide_viewport.h"
#include "render/world_characters.h"
#include "render/world_figures.h"
#include "render/world_objects_draw.h"
#include "render/world_pass_hooks.h"
#include "world/day_clock.h"
#include "world/map.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/skill_swings.h"

Color skyColour(float light) {
    float s = (light - 0.42f) / 0.58f;
    return Color{(unsigned char)(int)(14 + 106 * s), (unsigned char)(int)(12 + 138 * s),
                 (unsigned char)(int)(32 + 158 * s), 255};
}

void drawCell(int x, int z, float clock) { drawCell(x, z, clock, {x, x + 1, z, z + 1}); }

void drawCell(int x, int z, float clock, const CellWindow& shown) {
    int i = cellIdx(x, z);
    int sides = tileSidesSeen(x, z, shown.x0, shown.x1, shown.z0, shown.z1);
    // A wall block or a building's body stands on the tile's top (at 0, the ground's height) and
    // covers it whole.
    if (coversItsTile(objT[i]) && tileCentreY(tileT[i]) == tileCentreY(TILE_GRASS)) sides |= TOP_HIDDEN;
    if (!drawGroundTile(x, z, clock, sides)) return;
    int code = objT[i];
    if (code == OBJ_NONE) return;
    float X = x + 0.5f, Z = z + 0.5f;
    const PlayerLooks& L = playerLooks;
    if (x == L.treeHitX && z == L.treeHitZ) X += treeShake(L.treeHitT);
    if (showsStump(code, depleteT[i])) {
        drawStump(code, X, Z);
        return;
    }
    if (code == OBJ_FISHING_SPOT) {
        drawFishSpot(x, z, clock);
        return;
    }
    if (drawNaturalObject(code, x, z, X, Z, clock) || drawBuiltObject(code, x, z, X, Z, clock)) return;
    // Empty and filler cells below the eastern codes draw nothing, so they skip the call.
    if (code < OBJ_ORE_ROCK) return;
    if (x == L.rockHitX && z == L.rockHitZ) X += rockShake(L.rockHitT);
    drawObjEast(code, x, z, {X, 0, Z}, clock);
}

ViewFrustum leftPartOf(ViewFrustum v, float share) {
    if (!v.on || share >= 1.0f) return v;
    // The right plane moves in from clip x = w to clip x = (2 share - 1) w. With the left plane
    // l = w + x and the right plane r = w - x, that plane is (share - 1) l + share r.
    const Vector4 l = v.planes[0], r = v.planes[1];
    float a = share - 1.0f, b = share;
    v.planes[1] = {a * l.x + b * r.x, a * l.y + b * r.y, a * l.z + b * r.z, a * l.w + b * r.w};
    return v;
}

namespace {

// What a cell's drawing stands for: when any of it changes, the bounds it drew are renewed.
void cellKey(int x, int z, bool summoning, int (&key)[SEEN_KEY_LEN]) {
    int i = cellIdx(x, z);
    const PlayerLooks& L = playerLooks;
    int shake = (x == L.treeHitX && z == L.treeHitZ && L.treeHitT > 0 ? 1 : 0) |
                (x == L.rockHitX && z == L.rockHitZ && L.rockHitT > 0 ? 2 : 0);
    key[0] = tileT[i];
    key[1] = objT[i];
    key[2] = depleteT[i];
    key[3] = shake | (isDay() ? 0 : 4) | (summoning ? 8 : 0);
    key[4] = oreKind[i];
    key[5] = spotKind[i];
}

constexpr float CELL_MARGIN = 0.1f;  // what an animation may move past its kept bounds in a frame

}  // namespace

void drawCells(float clock, bool cinematic) {
    CellWindow w = cellWindow(P.tileX, P.tileZ, cinematic);
    bool summoning = summoningActive();
    int key[SEEN_KEY_LEN];
    for (int x = w.x0; x < w.x1; x++)
        for (int z = w.z0; z < w.z1; z++) {
            cellKey(x, z, summoning, key);
            drawSeen(cellSeen(cellIdx(x, z)), key, {0, 0, 0}, CELL_MARGIN, false, [&] { drawCell(x, z, clock, w); });
        }
}

namespace {

// Projectiles (one that landed this frame at its target), the delayed hits' and special attacks'
// effect records, the phantom and the tutorial's arrow.
void closingStage(float clock) {
    drawProjectiles((float)animTime());
    drawEffects();
    drawPhantom(clock);
    if (worldPassHooks.drawGuideArrow) worldPassHooks.drawGuideArrow(clock);
}

// The stages; on screen, only the left share of the screen counts as seen, less what the covered
// rectangle (screen pixels, none when empty) will hide.
void drawStages(float clock, bool cinematic, float shownShare, Rectangle covered = {0, 0, 0, 0}) {
    // On screen the view is the open 3D mode's; under the recorder it is the one the caller set.
    bool onScreen = !drawRec.on;
    if (onScreen) {
        ViewFrustum seen = leftPartOf(frustumOfOpenMode(), shownShare);  // read before the viewport widens
        setDrawView(coveredBy(seen, covered, GetScreenWidth(), GetScreenHeight()));
        beginWideViewport();
    }
    beginTranslucentDeferral();
    drawCells(clock, cinematic);
    drawWorldCharacters(clock, cinematic);
    drawParticles();
    drawPlayerFigure(clock);
    closingStage(clock);
    drawDeferredTranslucent();
    if (onScreen) {
        endWideViewport();
        setDrawView(ViewFrustum{});
    }
}

}  // namespace

void drawWorldScene(float clock, bool cinematic) { drawStages(clock, cinematic, 1.0f); }

void drawWorldPass(const Camera3D& cam, float clock, bool cinematic, int shownW, Rectangle covered) {
    keepFrameMemory();
    clearFrame(skyColour(light));
    BeginMode3D(cam);
    // Right of shownW the interface covers the world: nothing is drawn or sent there.
    int w = GetScreenWidth(), h = GetScreenHeight();
    bool part = shownW > 0 && shownW < w;
    if (part) BeginScissorMode(0, 0, shownW, h);
    drawStages(clock, cinematic, part ? (float)shownW / (float)w : 1.0f, covered);
    if (part) EndScissorMode();
    EndMode3D();
}
