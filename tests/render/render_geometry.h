// render_geometry.h -- the shapes of recorded primitives in world space: their corner points, as
// the graphics library would place them, and whether a point lies inside a solid primitive.
// Tests use them to see what stands above, inside or outside what.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "raylib.h"
#include "raymath.h"
#include "render/draw.h"

// Applies only the turning and scaling of a frame (no translation) to an offset.
inline Vector3 frameLinear(const Matrix& m, Vector3 d) {
    return {m.m0 * d.x + m.m4 * d.y + m.m8 * d.z, m.m1 * d.x + m.m5 * d.y + m.m9 * d.z,
            m.m2 * d.x + m.m6 * d.y + m.m10 * d.z};
}

// The primitive's own point (centre, base, start) in the frame it was drawn in.
inline Vector3 localOf(const Prim& p, Vector3 world) { return Vector3Transform(world, MatrixInvert(p.frame)); }

// The vertices of a solid primitive in world space (boxes: 8 corners; cylinders and cones: their
// rims and tips; spheres: the rings of the library's mesh). Lines and circles give their points.
inline std::vector<Vector3> primPoints(const Prim& p) {
    std::vector<Vector3> out;
    const float PI_F = 3.14159265f;
    switch (p.kind) {
        case PRIM_BOX:
        case PRIM_BOX_WIRES:
            for (int i = 0; i < 8; i++) {
                Vector3 d = {(i & 1 ? 0.5f : -0.5f) * p.size.x, (i & 2 ? 0.5f : -0.5f) * p.size.y,
                             (i & 4 ? 0.5f : -0.5f) * p.size.z};
                out.push_back(Vector3Add(p.centre, frameLinear(p.frame, d)));
            }
            break;
        case PRIM_CYLINDER: {
            int n = std::max(p.sides, 3);
            Vector3 base = localOf(p, p.centre);
            for (int i = 0; i < n; i++) {
                float a = 2 * PI_F * i / n;
                out.push_back(
                    Vector3Transform({base.x + std::sin(a) * p.size.x, base.y, base.z + std::cos(a) * p.size.x},
                                     p.frame));
                if (p.size.y > 0)
                    out.push_back(Vector3Transform({base.x + std::sin(a) * p.size.y, base.y + p.size.z,
                                                    base.z + std::cos(a) * p.size.y},
                                                   p.frame));
            }
            if (p.size.y <= 0) out.push_back(Vector3Transform({base.x, base.y + p.size.z, base.z}, p.frame));
            break;
        }
        case PRIM_CYLINDER_EX: {
            Vector3 a = localOf(p, p.centre), b = localOf(p, p.end);
            Vector3 dir = Vector3Subtract(b, a);
            if (Vector3Length(dir) == 0) break;
            Vector3 b1 = Vector3Normalize(Vector3Perpendicular(dir));
            Vector3 b2 = Vector3Normalize(Vector3CrossProduct(b1, dir));
            int n = std::max(p.sides, 3);
            for (int i = 0; i < n; i++) {
                float s = std::sin(2 * PI_F * i / n), c = std::cos(2 * PI_F * i / n);
                Vector3 rim = Vector3Add(Vector3Scale(b1, s), Vector3Scale(b2, c));
                out.push_back(Vector3Transform(Vector3Add(a, Vector3Scale(rim, p.size.x)), p.frame));
                out.push_back(Vector3Transform(Vector3Add(b, Vector3Scale(rim, p.size.y)), p.frame));
            }
            break;
        }
        case PRIM_SPHERE: {
            Vector3 c = localOf(p, p.centre);
            int rings = p.sides, slices = 8;
            for (int i = 0; i < rings + 2; i++)
                for (int j = 0; j < slices; j++) {
                    float lat = (270 + 180.0f / (rings + 1) * i) * DEG2RAD, lon = 360.0f * j / slices * DEG2RAD;
                    Vector3 v = {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
                    out.push_back(Vector3Transform(Vector3Add(c, Vector3Scale(v, p.size.x)), p.frame));
                }
            break;
        }
        default:
            out.push_back(p.centre);
            out.push_back(p.end);
            break;
    }
    return out;
}

// Points over a primitive's surface: for boxes a 5 by 5 grid on each face (corners, edges and
// faces between them), for the others their vertices.
inline std::vector<Vector3> primSamples(const Prim& p) {
    if (p.kind != PRIM_BOX) return primPoints(p);
    std::vector<Vector3> out;
    for (int i = 0; i <= 4; i++)
        for (int j = 0; j <= 4; j++)
            for (int k = 0; k <= 4; k++) {
                if (i % 4 && j % 4 && k % 4) continue;  // inside the box, not on its surface
                Vector3 d = {(i / 4.0f - 0.5f) * p.size.x, (j / 4.0f - 0.5f) * p.size.y, (k / 4.0f - 0.5f) * p.size.z};
                out.push_back(Vector3Add(p.centre, frameLinear(p.frame, d)));
            }
    return out;
}

// The highest and lowest world height any of the primitives reaches.
inline float topOf(const std::vector<Prim>& prims) {
    float top = -1e9f;
    for (const Prim& p : prims)
        for (Vector3 v : primPoints(p)) top = std::max(top, v.y);
    return top;
}
inline float bottomOf(const Prim& p) {
    float b = 1e9f;
    for (Vector3 v : primPoints(p)) b = std::min(b, v.y);
    return b;
}

// How far the world point w lies outside the solid primitive `solid` (negative: inside, by that
// depth), measured in the primitive's own frame. Boxes, upright cylinders and cones (over their
// polygon of sides) and spheres (the true sphere) are solids.
inline float outsideBy(const Prim& solid, Vector3 w) {
    Vector3 q = localOf(solid, w);
    switch (solid.kind) {
        case PRIM_BOX: {
            Vector3 c = localOf(solid, solid.centre);
            float dx = std::fabs(q.x - c.x) - solid.size.x / 2, dy = std::fabs(q.y - c.y) - solid.size.y / 2,
                  dz = std::fabs(q.z - c.z) - solid.size.z / 2;
            return std::max({dx, dy, dz});
        }
        case PRIM_CYLINDER: {
            Vector3 b = localOf(solid, solid.centre);
            float h = q.y - b.y, H = solid.size.z;
            float r = solid.size.x + (solid.size.y - solid.size.x) * std::clamp(h / H, 0.0f, 1.0f);
            // Distance outside the polygon: the largest excess over the apothem across the edges.
            int n = std::max(solid.sides, 3);
            float apothem = r * std::cos(3.14159265f / n), worst = -1e9f;
            for (int i = 0; i < n; i++) {
                float a = 2 * 3.14159265f * (i + 0.5f) / n;  // edge i's outward normal
                worst = std::max(worst, (q.x - b.x) * std::sin(a) + (q.z - b.z) * std::cos(a) - apothem);
            }
            return std::max({worst, -h, h - H});
        }
        case PRIM_SPHERE: return Vector3Distance(q, localOf(solid, solid.centre)) - solid.size.x;
        default: return 1e9f;
    }
}

// The farthest any point of `part` stands outside `solid`: at or below 0 the part is buried.
inline float pokesOutBy(const Prim& part, const Prim& solid) {
    float most = -1e9f;
    for (Vector3 v : primSamples(part)) most = std::max(most, outsideBy(solid, v));
    return most;
}

// The deepest any point of `part` lies inside `solid` (0 or less: nothing of it is inside).
inline float sinksInBy(const Prim& part, const Prim& solid) {
    float most = -1e9f;
    for (Vector3 v : primSamples(part)) most = std::max(most, -outsideBy(solid, v));
    return most;
}
