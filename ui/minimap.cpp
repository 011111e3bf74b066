// minimap.cpp -- the minimap's colours by tile and object code, and its drawing.
//
// The cells are not drawn one square at a time: their colours go to a texture of one pixel a
// cell, which is drawn enlarged over the whole grid. The texture is compared with the map every
// frame and uploaded again only when a colour has changed.
#include "ui/minimap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "content/metals.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"

static const Color TILE_COLS[TILE_CODE_COUNT] = {
    {60, 100, 40, 255},   {140, 120, 85, 255},  {40, 70, 130, 255},   {110, 105, 115, 255}, {100, 78, 55, 255},
    {135, 128, 118, 255}, {110, 70, 45, 255},   {150, 50, 90, 255},   {85, 80, 78, 255},    {100, 92, 88, 255},
    {70, 52, 46, 255},    {255, 110, 10, 255},  {140, 100, 60, 255},  {70, 80, 45, 255},    {45, 75, 50, 255},
    {215, 180, 115, 255}, {185, 150, 100, 255}, {235, 240, 248, 255}, {170, 210, 235, 255}, {40, 95, 40, 255},
    {70, 62, 78, 255},    {110, 60, 50, 255},   {150, 10, 25, 255},   {140, 130, 115, 255},
};

Color minimapTileColour(int tile) {
    if (tile < 0 || tile >= TILE_CODE_COUNT) return {255, 0, 255, 255};
    return TILE_COLS[tile];
}

Color minimapObjColour(int obj) {
    switch (obj) {
        case OBJ_TREE:
        case OBJ_DEAD_TREE:
        case OBJ_OAK:
        case OBJ_WILLOW: return {25, 55, 20, 255};
        case OBJ_CASTLE_WALL: return {220, 220, 220, 255};
        case OBJ_COFFIN: return {230, 41, 55, 255};
        case OBJ_HUT:
        case OBJ_HUT_FILL: return {150, 90, 60, 255};
        case OBJ_FOUNTAIN:
        case OBJ_FOUNTAIN_FILL: return {80, 140, 210, 255};
        case OBJ_HOUSE:
        case OBJ_HOUSE_FILL: return {90, 95, 110, 255};
        case OBJ_BANK_WALL: return {230, 220, 190, 255};
        case OBJ_BANK_BOOTH: return {225, 185, 60, 255};
        case OBJ_TOWER_WALL: return {150, 130, 190, 255};
        case OBJ_MOUNT_CINDER:
        case OBJ_CAVE_MOUTH: return {255, 120, 20, 255};
        case OBJ_MOUNT_CINDER_FILL:
        case OBJ_VOLCANIC_ROCK: return {45, 35, 32, 255};
        case OBJ_BLOODTHORN_BUSH:
        case OBJ_BLOOD_GEYSER: return {200, 0, 40, 255};
        case OBJ_BLOODWOOD_TREE: return {150, 20, 30, 255};
        case OBJ_FIRE: return {255, 150, 30, 255};
        case OBJ_FISHING_SPOT: return {120, 190, 255, 255};
        case OBJ_PALM_TREE:
        case OBJ_CACTUS: return {50, 120, 40, 255};
        case OBJ_SUN_PYRAMID:
        case OBJ_SUN_PYRAMID_FILL:
        case OBJ_OBELISK: return {235, 200, 90, 255};
        case OBJ_SANDSTONE_HOUSE:
        case OBJ_SANDSTONE_HOUSE_FILL: return {160, 120, 80, 255};
        case OBJ_FURNACE:
        case OBJ_ANVIL: return {255, 140, 40, 255};
        case OBJ_BLOOD_ALTAR: return {255, 40, 80, 255};
        case OBJ_FROSTPINE: return {60, 100, 95, 255};
        case OBJ_VINEWOOD_TREE: return {20, 60, 20, 255};
        case OBJ_GOTHIC_WALL:
        case OBJ_BLACK_SPIRE:
        case OBJ_BLACK_SPIRE_FILL: return {30, 25, 35, 255};
        case OBJ_ICE_BOULDER: return {170, 205, 230, 255};
        case OBJ_FUR_TENT:
        case OBJ_FUR_TENT_FILL: return {150, 130, 105, 255};
        default: return NO_COLOUR;
    }
}

Color minimapCellColour(int x, int z) {
    if (!onMap(x, z)) return BLACK_TEXT;
    int i = cellIdx(x, z);
    if (objT[i] == OBJ_ORE_ROCK) {
        if (depleteT[i] > 0) return {90, 85, 80, 255};
        Color a = METALS[std::clamp(oreKind[i], 0, METAL_COUNT - 1)].accent;
        return {a.r, a.g, a.b, 255};
    }
    Color o = minimapObjColour(objT[i]);
    return o.a ? o : minimapTileColour(tileT[i]);
}

void minimapCells(int px, int pz, Color* out) {
    constexpr int HALF = MINIMAP_CELLS / 2;
    for (int dz = -HALF; dz < HALF; dz++)
        for (int dx = -HALF; dx < HALF; dx++)
            out[(dz + HALF) * MINIMAP_CELLS + dx + HALF] = minimapCellColour(px + dx, pz + dz);
}

namespace {

Texture2D cellTexture = {};
Color texturePixels[MINIMAP_CELLS * MINIMAP_CELLS];  // what the texture holds
int uploads = 0;

// Brings the texture up to the map around the player's cell.
void renewCellTexture(int px, int pz) {
    static Color now[MINIMAP_CELLS * MINIMAP_CELLS];
    minimapCells(px, pz, now);
    if (cellTexture.id == 0) {
        Image img = {now, MINIMAP_CELLS, MINIMAP_CELLS, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
        cellTexture = LoadTextureFromImage(img);
        setTextureFilter(cellTexture, TEXTURE_FILTER_POINT);
    } else if (std::memcmp(now, texturePixels, sizeof now) != 0) {
        updateTexture(cellTexture, now);
    } else {
        return;
    }
    std::memcpy(texturePixels, now, sizeof now);
    uploads++;
}

}  // namespace

const Texture2D& minimapTexture() { return cellTexture; }

int minimapUploads() { return uploads; }

void drawMinimap(int panelX) {
    drawRectangle(panelX + 41, 9, 202, 202, BLACK_TEXT);
    // The grid covers (panelX + 44, 12) to 192 x 192, each cell a 4 by 4 square, the player's
    // cell with its corner at (panelX + 140, 108); a cell off the map is black, as the frame.
    // Nothing drawn reaches past the 196 x 196 square from (panelX + 44, 12) that clips the map,
    // so no clipping is set.
    int px = P.tileX, pz = P.tileZ;
    renewCellTexture(px, pz);
    float side = 4.0f * MINIMAP_CELLS;
    drawTexturePro(cellTexture, {0, 0, (float)MINIMAP_CELLS, (float)MINIMAP_CELLS},
                   {(float)(panelX + 44), 12, side, side}, {0, 0}, 0, PURE_WHITE);
    for (const NPC& n : npcs) {
        int dx = n.tileX - px, dz = n.tileZ - pz;
        if (!n.alive || std::abs(dx) > 23 || std::abs(dz) > 23) continue;
        drawRectangle(panelX + 140 + 4 * dx, 108 + 4 * dz, 3, 3, UI_YELLOW);
    }
    drawRectangle(panelX + 140, 108, 4, 4, PURE_WHITE);
}
