// ground_tiles.cpp -- the ground tile of a cell, its flowers, lily pad or lava spark.
//
// A plain tile is one box 1 x 0.1 x 1 with its top at height 0, in the tile colour shifted by the
// cell's shade and darkened by the night. Water sits lower and shimmers through its shade; lava
// and the blood river glow the same by day and night.
//
// A tile is drawn as its faces: the top, and the sides the camera can see. The camera is always
// above the ground, so a side is seen above the top of a lower tile next to it, and a neighbour as
// high covers it whole. A higher neighbour covers it too, unless that neighbour's bottom is above
// this tile's top: land ends 0.03 above the water beside it, and a view that slips under the land
// through that slot, past a corner or across a narrow strip of land, meets the sides of the water
// facing the land. Sides facing a lower neighbour, a neighbour standing clear above, or the edge
// of the drawn window are drawn; the bottom never is.
#include "render/ground_tiles.h"

#include <cmath>

#include "core/palette.h"
#include "render/colour.h"
#include "render/draw.h"
#include "render/eastern_objects.h"
#include "render/world_figures.h"
#include "world/map.h"

const Color PETALS[4] = {{200, 20, 40, 255}, {150, 40, 170, 255}, {240, 240, 245, 255}, {90, 10, 30, 255}};

namespace {

constexpr Color rgb(int r, int g, int b) { return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, 255}; }

bool odd(int v) { return (v & 1) != 0; }

void tileBox(float x, float y, float z, int sides, Paint p) {
    drawTileFaces({x + 0.5f, y, z + 0.5f}, 1.0f, 0.1f, 1.0f, sides, p);
}

void flowers(int x, int z, float t) {
    for (int i = 0; i < 4; i++) {
        int m = (31 * x + 17 * z + 7 * i) % 100;
        float fx = x + 0.15f + 0.07f * (m % 10), fz = z + 0.15f + 0.07f * (m / 10);
        drawBox({fx, 0.12f, fz}, 0.03f, 0.24f, 0.03f, lit(rgb(40, 90, 30)));
        drawBox({fx + 0.03f * std::sin(1.5f * t + x + i), 0.26f, fz}, 0.1f, 0.08f, 0.1f, lit(PETALS[(m + i) % 4]));
    }
}

void lavaTile(int x, int z, float t, int sides) {
    tileBox((float)x, tileCentreY(TILE_LAVA), (float)z, sides,
            glowRgb(255, (int)(90 + 40 * std::sin(2 * t + 0.8f * x + 0.6f * z)), 10));
    if (lavaSparkAt(x, z, t)) {
        float f = std::fmod(2 * t, 1.0f);
        drawCube({x + 0.5f, 0.1f + 0.4f * f, z + 0.5f}, 0.1f, glow(FIRE_SPARK));
    }
}

void bogTile(int x, int z, float t, int obj, int sides) {
    tileBox((float)x, tileCentreY(TILE_BOG), (float)z, sides,
            litRgb(40, (int)(70 + 8 * std::sin(1.5f * t + 0.9f * x + 0.7f * z)), 45));
    if (obj == OBJ_FISHING_SPOT) drawFishSpot(x, z, t);
    if ((7 * x + 11 * z) % 5 == 0)
        drawBox({x + 0.3f + 0.15f * std::sin(0.3f * t + x), -0.09f, z + 0.6f}, 0.35f, 0.02f, 0.35f,
                litRgb(70, 130, 50));
}

}  // namespace

Color groundColour(int code, int x, int z, float t) {
    switch (code) {
        case TILE_GRASS: return rgb(68, 108, 44);
        case TILE_PATH: return rgb(150, 130, 95);
        case TILE_STONE_FLOOR: return odd(x + z) ? rgb(100, 96, 108) : rgb(90, 86, 98);
        case TILE_DIRT: return rgb(108, 84, 60);
        case TILE_PAVING: return (z - x) % 4 == 0 ? rgb(112, 106, 98) : rgb(128, 121, 112);
        case TILE_FLOOR:
            if (x >= 74 && x <= 76 && z <= 16) return rgb(125, 22, 32);  // the bank's red carpet
            return odd(x) ? rgb(112, 76, 46) : rgb(102, 68, 40);
        case TILE_DARK_GRASS: return rgb(58, 100, 40);
        case TILE_ROCK: return rgb(78, 72, 70);
        case TILE_ASH: return (7 * x + 3 * z) % 5 == 0 ? rgb(70, 58, 52) : rgb(92, 84, 80);
        case TILE_CAVE_FLOOR: return odd(x + z) ? rgb(58, 44, 40) : rgb(50, 38, 35);
        case TILE_PLANKS: return odd(x + z) ? rgb(120, 85, 50) : rgb(105, 72, 42);
        case TILE_SWAMP: return (5 * x + 3 * z) % 4 == 0 ? rgb(62, 72, 40) : rgb(72, 80, 46);
        case TILE_SAND: {
            float k = 0.5f + 0.5f * std::sin(0.35f * x + 0.18f * z) * std::cos(0.27f * z - 0.09f * x);
            return ColorLerp(rgb(188, 150, 92), rgb(226, 192, 128), k);  // slow dunes across the desert
        }
        case TILE_SANDSTONE: return odd(x + z) ? rgb(196, 160, 108) : rgb(182, 146, 96);
        case TILE_SNOW:
        case TILE_ICE:
        case TILE_JUNGLE:
        case TILE_DARK_COBBLE:
        case TILE_RED_EARTH:
        case TILE_GRAVEL: return tileColEast(code, x, z, t);
        default: return rgb(40, 70, 125);  // water, and any code the ground does not know
    }
}

bool lavaSparkAt(int x, int z, float t) { return ((int)(2 * t) + 13 * x + 7 * z) % 23 == 0; }

float tileCentreY(int code) {
    switch (code) {
        case TILE_LAVA: return -0.08f;
        case TILE_BOG: return -0.15f;
        case TILE_BLOOD_RIVER: return -0.18f;
        default: return isWater(code) ? -0.18f : -0.05f;
    }
}

int tileSidesSeen(int x, int z, int x0, int x1, int z0, int z1) {
    float mid = tileCentreY(tileT[cellIdx(x, z)]);
    // Seen past the edge of the window, above a lower neighbour, or under one whose bottom is
    // above this top (tiles are all 0.1 high, so centres compare as tops and bottoms do; tiles
    // that only touch, as the bog under the grass, leave no slot).
    auto seen = [&](int nx, int nz) {
        if (nx < x0 || nx >= x1 || nz < z0 || nz >= z1 || !onMap(nx, nz)) return true;
        float n = tileCentreY(tileT[cellIdx(nx, nz)]);
        return n < mid || n - mid > 0.1f + 0.001f;
    };
    int sides = 0;
    if (seen(x + 1, z)) sides |= SIDE_X_POS;
    if (seen(x - 1, z)) sides |= SIDE_X_NEG;
    if (seen(x, z + 1)) sides |= SIDE_Z_POS;
    if (seen(x, z - 1)) sides |= SIDE_Z_NEG;
    return sides;
}

bool drawGroundTile(int x, int z, float t, int sides) {
    int i = cellIdx(x, z);
    int code = tileT[i];
    switch (code) {
        case TILE_LAVA: lavaTile(x, z, t, sides); return false;
        case TILE_BOG: bogTile(x, z, t, objT[i], sides); return false;
        case TILE_BLOOD_RIVER:
            tileBox((float)x, tileCentreY(code), (float)z, sides,
                    glowRgb((int)(120 + 20 * std::sin(1.5f * t + 0.6f * x)), 8, 20));
            return false;
        default: break;
    }
    Color c = groundColour(code, x, z, t);
    tileBox((float)x, tileCentreY(code), (float)z, sides, lit(shadeC(c, shadeV[i])));
    if (code == TILE_DARK_GRASS) flowers(x, z, t);
    return true;
}
