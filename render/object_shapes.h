// object_shapes.h -- the shorthand the object recipes are written in: boxes and cylinders placed
// relative to the cell centre, and the colour of a part by day and night.
#pragma once

#include <cmath>

#include "render/colour.h"
#include "render/draw.h"

// One cell's drawing frame: the centre (X, Z) on the ground and the cell's shade.
struct CellAt {
    float X = 0.0f;
    float Z = 0.0f;
    int shade = 0;

    // A box centred at (X + dx, y, Z + dz), w along x, h along y, l along z.
    void box(float dx, float y, float dz, float w, float h, float l, Paint p) const {
        drawBox({X + dx, y, Z + dz}, w, h, l, p);
    }
    void wires(float dx, float y, float dz, float w, float h, float l, Paint p) const {
        drawBoxWires({X + dx, y, Z + dz}, w, h, l, p);
    }
    // A cylinder standing at height y on the cell centre; rTop 0 makes a cone.
    void cyl(float y, float rTop, float rBottom, float h, int sides, Paint p) const {
        drawCylinder({X, y, Z}, rTop, rBottom, h, sides, p);
    }
    // The colour shifted by the cell's shade, then darkened by the night.
    Paint shaded(int r, int g, int b) const { return lit(shadeC(rgbOf(r, g, b), shade)); }

    static Color rgbOf(int r, int g, int b, int a = 255) {
        return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a};
    }
};

// A block h high filling cell (x, z) from the ground up (a wall's or a hedge's): its top and the
// sides not shared with a block of the same object, which covers such a side whole; the bottom
// stands on the ground. hidden (TOP_HIDDEN) leaves out the top too, where a part laid on the
// block covers it whole.
void wallBlock(const CellAt& c, int x, int z, float h, Paint p, int hidden = 0);

// The fractional part of v (v is never negative in the recipes).
inline float frac(float v) { return std::fmod(v, 1.0f); }
