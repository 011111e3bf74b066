// draw.cpp -- the drawing layer's two back ends: raylib's shapes and the recorder.
//
// The recorder keeps its own matrix stack, composed exactly as rlgl composes its own (each step
// multiplies on the left of the current matrix), so a recorded centre is where the library would
// have put the primitive.
//
// Deferred translucent parts keep the frame they were drawn in (the recorder's, or rlgl's
// accumulated transform) and are drawn in that frame when the queue is emptied.
//
// Bounds, hidden drawing and the sphere detail are decided in the public draw functions, before a
// primitive is queued or drawn, in the frame it is drawn in: rlgl's accumulated transform while a
// matrix is pushed, the identity at depth 0 (where rlgl transforms nothing).
#include "render/draw.h"

#include <GL/gl.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "raymath.h"
#include "render/colour.h"
#include "rlgl.h"

DrawRecord drawRec;

Paint litRgb(int r, int g, int b, int a) {
    return lit(Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a});
}

namespace {
Matrix recFrame = MatrixIdentity();
std::vector<Matrix> recStack;

// The render state the world pass draws opaque parts with (see beginTranslucentDeferral).
bool opaqueState = false;

bool hidden = false;
ViewFrustum view;
bool gathering = false;
bool gatheredAny = false;
BoundingBox gathered = {};
const Matrix* frameOverride = nullptr;  // the frame of a deferred part being drawn

// The frame a primitive is drawn in now (see the file comment).
Matrix currentFrame() {
    if (frameOverride) return *frameOverride;
    if (drawRec.on) return recFrame;
    return drawRec.depth > 0 ? rlGetMatrixTransform() : MatrixIdentity();
}

bool isIdentity(const Matrix& m) {
    return m.m0 == 1 && m.m5 == 1 && m.m10 == 1 && m.m15 == 1 && m.m1 == 0 && m.m2 == 0 && m.m3 == 0 && m.m4 == 0 &&
           m.m6 == 0 && m.m7 == 0 && m.m8 == 0 && m.m9 == 0 && m.m11 == 0 && m.m12 == 0 && m.m13 == 0 && m.m14 == 0;
}

// Widens the gathered bounds by the local box lo..hi in the current frame; false when the
// primitive is to go no further (hidden drawing).
bool admit(Vector3 lo, Vector3 hi) {
    if (gathering) {
        Vector3 a = lo, b = hi;
        if (drawRec.on || drawRec.depth > 0 || frameOverride) {
            Matrix m = currentFrame();
            if (!isIdentity(m)) {
                // The box's centre moves by the frame; its half extents spread by the frame's
                // absolute linear part.
                Vector3 c = Vector3Transform(Vector3Scale(Vector3Add(lo, hi), 0.5f), m);
                Vector3 e = Vector3Scale(Vector3Subtract(hi, lo), 0.5f);
                Vector3 r = {std::fabs(m.m0) * e.x + std::fabs(m.m4) * e.y + std::fabs(m.m8) * e.z,
                             std::fabs(m.m1) * e.x + std::fabs(m.m5) * e.y + std::fabs(m.m9) * e.z,
                             std::fabs(m.m2) * e.x + std::fabs(m.m6) * e.y + std::fabs(m.m10) * e.z};
                a = Vector3Subtract(c, r);
                b = Vector3Add(c, r);
            }
        }
        if (!gatheredAny) {
            gathered = {a, b};
            gatheredAny = true;
        } else {
            gathered.min = Vector3Min(gathered.min, a);
            gathered.max = Vector3Max(gathered.max, b);
        }
    }
    return !hidden;
}

void record(int kind, Vector3 centre, Vector3 end, Vector3 size, Paint p, int sides, int verts) {
    drawRec.count++;
    drawRec.verts += verts;
    if (!drawRec.keepPrims) return;
    Prim q;
    q.kind = kind;
    q.centre = Vector3Transform(centre, recFrame);
    q.end = Vector3Transform(end, recFrame);
    q.size = size;
    q.col = p.col;
    q.glow = p.glow;
    q.sides = sides;
    q.depth = drawRec.depth;
    q.verts = verts;
    q.frame = recFrame;
    q.blend = !opaqueState;
    q.colourOnly = opaqueState;
    drawRec.prims.push_back(q);
}
}  // namespace

void startRecording(bool keepPrims) {
    drawRec = DrawRecord{};
    drawRec.on = true;
    drawRec.keepPrims = keepPrims;
    drawRec.prims.reserve(1024);
    recFrame = MatrixIdentity();
    recStack.clear();
    recStack.reserve(32);
    setDrawView(ViewFrustum{});
}

void stopRecording() { drawRec.on = false; }

void resetDrawRecord() { drawRec = DrawRecord{}; }

int boxVerts() { return 36; }

int cylinderVerts(float rTop, int sides) {
    if (sides < 3) sides = 3;
    return rTop > 0 ? 12 * sides : 6 * sides;  // side wall and two caps, or cone and base
}

int cylinderExVerts(Vector3 a, Vector3 b, float ra, float rb, int sides) {
    if (sides < 3) sides = 3;
    if (a.x == b.x && a.y == b.y && a.z == b.z) return 0;  // the library draws nothing
    return sides * (6 + (ra > 0 ? 3 : 0) + (rb > 0 ? 3 : 0));
}

int sphereVerts(int rings, int slices) { return (rings + 1) * slices * 6; }

int tileFacesVerts(int sides) {
    int n = (sides & TOP_HIDDEN) ? 0 : 1;  // the top
    for (int b = SIDE_X_POS; b <= SIDE_Z_NEG; b <<= 1) n += (sides & b) != 0;
    return 6 * n;
}

void matPush() {
    drawRec.depth++;
    if (drawRec.depth > drawRec.maxDepth) drawRec.maxDepth = drawRec.depth;
    if (drawRec.on) {
        recStack.push_back(recFrame);
    } else {
        rlPushMatrix();
    }
}

void matPop() {
    if (drawRec.depth <= 0) {
        drawRec.badPops++;
    } else {
        drawRec.depth--;
    }
    if (drawRec.on) {
        if (!recStack.empty()) {
            recFrame = recStack.back();
            recStack.pop_back();
        }
    } else {
        rlPopMatrix();
    }
}

void matTranslate(float x, float y, float z) {
    if (drawRec.on) {
        recFrame = MatrixMultiply(MatrixTranslate(x, y, z), recFrame);
    } else {
        rlTranslatef(x, y, z);
    }
}

void matRotate(float degrees, float x, float y, float z) {
    if (drawRec.on) {
        recFrame = MatrixMultiply(MatrixRotate(Vector3{x, y, z}, degrees * DEG2RAD), recFrame);
    } else {
        rlRotatef(degrees, x, y, z);
    }
}

void matScale(float x, float y, float z) {
    if (drawRec.on) {
        recFrame = MatrixMultiply(MatrixScale(x, y, z), recFrame);
    } else {
        rlScalef(x, y, z);
    }
}

namespace {

// The triangles of one solid, in its local frame. With a view on, a triangle facing away from
// the eye is dropped before it is sent: the graphics library culls back faces anyway, so the
// picture is the same, but the vertices need not be transformed, sent and set up. Sent or only
// counted (under the recorder), the triangles are those the library's own shape functions give,
// in the same order and on the same floats, so what is drawn covers the same pixels.
struct Tris {
    bool send = false;
    bool cull = false;
    Vector3 eye = {0, 0, 0};  // in the local frame
    bool mirrored = false;    // the frame turns faces inside out: the library then culls the others
    int verts = 0;

    void add(Vector3 a, Vector3 b, Vector3 c) {
        if (cull) {
            Vector3 n = Vector3CrossProduct(Vector3Subtract(b, a), Vector3Subtract(c, a));
            float s = Vector3DotProduct(n, Vector3Subtract(eye, a));
            if (mirrored ? s >= 0 : s <= 0) return;
        }
        verts += 3;
        if (send) {
            rlVertex3f(a.x, a.y, a.z);
            rlVertex3f(b.x, b.y, b.z);
            rlVertex3f(c.x, c.y, c.z);
        }
    }
};

// Triangles for a solid whose local frame is the current frame moved to at and scaled by scale.
Tris trisFor(Vector3 at, float scale) {
    Tris t;
    t.send = !drawRec.on;
    t.cull = view.on;
    if (!t.cull) return t;
    Matrix f = currentFrame();
    if (isIdentity(f)) {
        t.eye = Vector3Scale(Vector3Subtract(view.eye, at), 1.0f / scale);
    } else {
        Matrix full =
            MatrixMultiply(MatrixMultiply(MatrixScale(scale, scale, scale), MatrixTranslate(at.x, at.y, at.z)), f);
        t.eye = Vector3Transform(view.eye, MatrixInvert(full));
        float det = full.m0 * (full.m5 * full.m10 - full.m9 * full.m6) -
                    full.m4 * (full.m1 * full.m10 - full.m9 * full.m2) +
                    full.m8 * (full.m1 * full.m6 - full.m5 * full.m2);
        t.mirrored = det < 0;
    }
    return t;
}

// Opens a solid as the library's shape functions do: moved (and scaled) by the matrix stack.
void openSolid(Vector3 at, float scale, Color col) {
    rlPushMatrix();
    rlTranslatef(at.x, at.y, at.z);
    if (scale != 1.0f) rlScalef(scale, scale, scale);
    rlBegin(RL_TRIANGLES);
    rlColor4ub(col.r, col.g, col.b, col.a);
}

void closeSolid() {
    rlEnd();
    rlPopMatrix();
}

// The faces of a box, each as six corners (x, y, z bits: 4 x + 2 y + z, 1 the high side) in the
// order of the library's DrawCube: +z, -z, top, bottom, +x, -x; and the tile side each one is.
constexpr int BOX_FACE_SIDE[6] = {SIDE_Z_POS, SIDE_Z_NEG, 0, -1, SIDE_X_POS, SIDE_X_NEG};
constexpr unsigned char BOX_FACE_CORNERS[6][6] = {{1, 5, 3, 7, 3, 5}, {0, 2, 4, 6, 4, 2}, {2, 3, 7, 6, 2, 7},
                                                  {0, 5, 1, 4, 5, 0}, {4, 6, 7, 5, 4, 7}, {0, 3, 2, 1, 3, 0}};

// The faces of a box centred on the local origin: all six, or (tile) the top and the named sides.
void boxFaces(Tris& t, float w, float h, float l, bool tile, int sides) {
    // Corners as DrawCube computes them: the half sizes either side of 0.
    float xs[2] = {0.0f - w / 2, 0.0f + w / 2}, ys[2] = {0.0f - h / 2, 0.0f + h / 2},
          zs[2] = {0.0f - l / 2, 0.0f + l / 2};
    for (int f = 0; f < 6; f++) {
        if (tile && (BOX_FACE_SIDE[f] < 0 || (BOX_FACE_SIDE[f] && !(sides & BOX_FACE_SIDE[f])) ||
                     (BOX_FACE_SIDE[f] == 0 && (sides & TOP_HIDDEN))))
            continue;
        const unsigned char* k = BOX_FACE_CORNERS[f];
        auto corner = [&](int i) { return Vector3{xs[k[i] >> 2], ys[(k[i] >> 1) & 1], zs[k[i] & 1]}; };
        t.add(corner(0), corner(1), corner(2));
        t.add(corner(3), corner(4), corner(5));
    }
}

void boxSolid(int kind, Vector3 c, float w, float h, float l, bool tile, int sides, Paint p) {
    Tris t = trisFor(c, 1.0f);
    if (t.send) openSolid(c, 1.0f, p.col);
    boxFaces(t, w, h, l, tile, sides);
    if (t.send) closeSolid();
    else record(kind, c, c, {w, h, l}, p, sides, t.cull ? t.verts : tile ? tileFacesVerts(sides) : boxVerts());
}

void boxNow(Vector3 centre, float w, float h, float l, Paint p) { boxSolid(PRIM_BOX, centre, w, h, l, false, 0, p); }

void tileFacesNow(Vector3 c, float w, float h, float l, int sides, Paint p) {
    boxSolid(PRIM_TILE, c, w, h, l, true, sides, p);
}

void boxWiresNow(Vector3 centre, float w, float h, float l, Paint p) {
    if (drawRec.on) {
        record(PRIM_BOX_WIRES, centre, centre, {w, h, l}, p, 0, 24);
    } else {
        DrawCubeWires(centre, w, h, l, p.col);
    }
}

// DrawCylinder's triangles: the wall (or the cone), the top cap, the base.
void cylinderTris(Tris& t, float rTop, float rBottom, float height, int sides) {
    if (sides < 3) sides = 3;
    const float angleStep = 360.0f / sides;
    auto ring = [&](int i, float r, float y) {
        return Vector3{sinf(DEG2RAD * i * angleStep) * r, y, cosf(DEG2RAD * i * angleStep) * r};
    };
    if (rTop > 0) {
        for (int i = 0; i < sides; i++) {
            t.add(ring(i, rBottom, 0), ring(i + 1, rBottom, 0), ring(i + 1, rTop, height));
            t.add(ring(i, rTop, height), ring(i, rBottom, 0), ring(i + 1, rTop, height));
        }
        for (int i = 0; i < sides; i++) t.add({0, height, 0}, ring(i, rTop, height), ring(i + 1, rTop, height));
    } else {
        for (int i = 0; i < sides; i++) t.add({0, height, 0}, ring(i, rBottom, 0), ring(i + 1, rBottom, 0));
    }
    for (int i = 0; i < sides; i++) t.add({0, 0, 0}, ring(i + 1, rBottom, 0), ring(i, rBottom, 0));
}

void cylinderNow(Vector3 base, float rTop, float rBottom, float height, int sides, Paint p) {
    Tris t = trisFor(base, 1.0f);
    if (t.send) {
        openSolid(base, 1.0f, p.col);
        cylinderTris(t, rTop, rBottom, height, sides);
        closeSolid();
        return;
    }
    if (t.cull) cylinderTris(t, rTop, rBottom, height, sides);
    Vector3 top = {base.x, base.y + height, base.z};
    record(PRIM_CYLINDER, base, top, {rBottom, rTop, height}, p, sides, t.cull ? t.verts : cylinderVerts(rTop, sides));
}

// DrawCylinderEx's triangles, in the current frame (it moves nothing itself).
void cylinderExTris(Tris& t, Vector3 startPos, Vector3 endPos, float startRadius, float endRadius, int sides) {
    if (sides < 3) sides = 3;
    Vector3 direction = {endPos.x - startPos.x, endPos.y - startPos.y, endPos.z - startPos.z};
    if ((direction.x == 0) && (direction.y == 0) && (direction.z == 0)) return;
    Vector3 b1 = Vector3Normalize(Vector3Perpendicular(direction));
    Vector3 b2 = Vector3Normalize(Vector3CrossProduct(b1, direction));
    float baseAngle = (2.0f * PI) / sides;
    auto rim = [&](Vector3 o, int i, float r) {
        float s = sinf(baseAngle * i) * r, c = cosf(baseAngle * i) * r;
        return Vector3{o.x + s * b1.x + c * b2.x, o.y + s * b1.y + c * b2.y, o.z + s * b1.z + c * b2.z};
    };
    for (int i = 0; i < sides; i++) {
        Vector3 w1 = rim(startPos, i, startRadius), w2 = rim(startPos, i + 1, startRadius);
        Vector3 w3 = rim(endPos, i, endRadius), w4 = rim(endPos, i + 1, endRadius);
        if (startRadius > 0) t.add(startPos, w2, w1);
        t.add(w1, w2, w3);
        t.add(w2, w4, w3);
        if (endRadius > 0) t.add(endPos, w3, w4);
    }
}

void cylinderExNow(Vector3 a, Vector3 b, float ra, float rb, int sides, Paint p) {
    Tris t = trisFor({0, 0, 0}, 1.0f);
    if (t.send) {
        rlBegin(RL_TRIANGLES);
        rlColor4ub(p.col.r, p.col.g, p.col.b, p.col.a);
        cylinderExTris(t, a, b, ra, rb, sides);
        rlEnd();
        return;
    }
    if (t.cull) cylinderExTris(t, a, b, ra, rb, sides);
    record(PRIM_CYLINDER_EX, a, b, {ra, rb, Vector3Distance(a, b)}, p, sides,
           t.cull ? t.verts : cylinderExVerts(a, b, ra, rb, sides));
}

// DrawSphereEx's triangles on the unit sphere: latitude bands turned slice by slice.
void sphereTris(Tris& t, int rings, int slices) {
    float ringangle = DEG2RAD * (180.0f / (rings + 1));
    float sliceangle = DEG2RAD * (360.0f / slices);
    float cosring = cosf(ringangle), sinring = sinf(ringangle);
    float cosslice = cosf(sliceangle), sinslice = sinf(sliceangle);
    Vector3 v[4] = {};
    v[2] = Vector3{0, 1, 0};
    v[3] = Vector3{sinring, cosring, 0};
    for (int i = 0; i < rings + 1; i++) {
        for (int j = 0; j < slices; j++) {
            v[0] = v[2];
            v[1] = v[3];
            v[2] = Vector3{cosslice * v[2].x - sinslice * v[2].z, v[2].y, sinslice * v[2].x + cosslice * v[2].z};
            v[3] = Vector3{cosslice * v[3].x - sinslice * v[3].z, v[3].y, sinslice * v[3].x + cosslice * v[3].z};
            t.add(v[0], v[3], v[1]);
            t.add(v[0], v[2], v[3]);
        }
        v[2] = v[3];
        v[3] = Vector3{cosring * v[3].x + sinring * v[3].y, -sinring * v[3].x + cosring * v[3].y, v[3].z};
    }
}

void sphereNow(Vector3 centre, float radius, int rings, int slices, Paint p) {
    if (view.on) {
        Matrix m = currentFrame();
        float scale = std::max(
            {Vector3Length({m.m0, m.m1, m.m2}), Vector3Length({m.m4, m.m5, m.m6}), Vector3Length({m.m8, m.m9, m.m10})});
        sphereDetail(Vector3Transform(centre, m), radius * scale, rings, slices);
    }
    Tris t = trisFor(centre, radius);
    if (t.send) {
        openSolid(centre, radius, p.col);
        sphereTris(t, rings, slices);
        closeSolid();
        return;
    }
    if (t.cull) sphereTris(t, rings, slices);
    record(PRIM_SPHERE, centre, centre, {radius, radius, radius}, p, rings,
           t.cull ? t.verts : sphereVerts(rings, slices));
}

void lineNow(Vector3 a, Vector3 b, Paint p) {
    if (drawRec.on) {
        record(PRIM_LINE, a, b, {0, 0, 0}, p, 0, 2);
    } else {
        DrawLine3D(a, b, p.col);
    }
}

void circleNow(Vector3 centre, float radius, Vector3 axis, float degrees, Paint p) {
    if (drawRec.on) {
        record(PRIM_CIRCLE, centre, centre, {radius, radius, 0}, p, 36, 72);
    } else {
        DrawCircle3D(centre, radius, axis, degrees, p.col);
    }
}

// One translucent primitive waiting for the end of the pass, with the frame it was drawn in.
struct Deferred {
    int kind = PRIM_BOX;
    Vector3 a = {0, 0, 0};
    Vector3 b = {0, 0, 0};     // cylinder end, line end, circle axis
    Vector3 size = {0, 0, 0};  // box w, h, l; cylinders rTop/ra, rBottom/rb, height; sphere and circle radius
    float degrees = 0.0f;
    int sides = 0;   // cylinders; rings for spheres
    int slices = 0;  // spheres
    Paint p;
    Matrix frame = {};
    int depth = 0;
};

bool deferring = false;
std::vector<Deferred> deferred;

// True when p must wait: it is translucent and the pass defers translucent parts.
bool defers(Paint p) { return deferring && p.col.a < 255; }

void queue(int kind, Vector3 a, Vector3 b, Vector3 size, Paint p, int sides = 0, int slices = 0, float degrees = 0) {
    Deferred d;
    d.kind = kind;
    d.a = a;
    d.b = b;
    d.size = size;
    d.degrees = degrees;
    d.sides = sides;
    d.slices = slices;
    d.p = p;
    d.frame = drawRec.on ? recFrame : rlGetMatrixTransform();
    d.depth = drawRec.depth;
    deferred.push_back(d);
}

void emit(const Deferred& d) {
    switch (d.kind) {
        case PRIM_BOX: boxNow(d.a, d.size.x, d.size.y, d.size.z, d.p); break;
        case PRIM_BOX_WIRES: boxWiresNow(d.a, d.size.x, d.size.y, d.size.z, d.p); break;
        case PRIM_CYLINDER: cylinderNow(d.a, d.size.x, d.size.y, d.size.z, d.sides, d.p); break;
        case PRIM_CYLINDER_EX: cylinderExNow(d.a, d.b, d.size.x, d.size.y, d.sides, d.p); break;
        case PRIM_SPHERE: sphereNow(d.a, d.size.x, d.sides, d.slices, d.p); break;
        case PRIM_LINE: lineNow(d.a, d.b, d.p); break;
        case PRIM_CIRCLE: circleNow(d.a, d.size.x, d.b, d.degrees, d.p); break;
        case PRIM_TILE: tileFacesNow(d.a, d.size.x, d.size.y, d.size.z, d.sides, d.p); break;
        default: break;
    }
}

}  // namespace

void drawBox(Vector3 centre, float w, float h, float l, Paint p) {
    if (!admit({centre.x - w / 2, centre.y - h / 2, centre.z - l / 2},
               {centre.x + w / 2, centre.y + h / 2, centre.z + l / 2}))
        return;
    if (defers(p)) queue(PRIM_BOX, centre, centre, {w, h, l}, p);
    else boxNow(centre, w, h, l, p);
}

void drawBoxWires(Vector3 centre, float w, float h, float l, Paint p) {
    if (!admit({centre.x - w / 2, centre.y - h / 2, centre.z - l / 2},
               {centre.x + w / 2, centre.y + h / 2, centre.z + l / 2}))
        return;
    if (defers(p)) queue(PRIM_BOX_WIRES, centre, centre, {w, h, l}, p);
    else boxWiresNow(centre, w, h, l, p);
}

void drawTileFaces(Vector3 centre, float w, float h, float l, int sides, Paint p) {
    if (!admit({centre.x - w / 2, centre.y - h / 2, centre.z - l / 2},
               {centre.x + w / 2, centre.y + h / 2, centre.z + l / 2}))
        return;
    sides &= SIDES_ALL | TOP_HIDDEN;
    if (defers(p)) queue(PRIM_TILE, centre, centre, {w, h, l}, p, sides);
    else tileFacesNow(centre, w, h, l, sides, p);
}

void drawCylinder(Vector3 base, float rTop, float rBottom, float height, int sides, Paint p) {
    float r = std::max(rTop, rBottom);
    float y0 = std::min(base.y, base.y + height), y1 = std::max(base.y, base.y + height);
    if (!admit({base.x - r, y0, base.z - r}, {base.x + r, y1, base.z + r})) return;
    if (defers(p)) queue(PRIM_CYLINDER, base, base, {rTop, rBottom, height}, p, sides);
    else cylinderNow(base, rTop, rBottom, height, sides, p);
}

void drawCylinderEx(Vector3 a, Vector3 b, float ra, float rb, int sides, Paint p) {
    float r = std::max(ra, rb);
    if (!admit(Vector3SubtractValue(Vector3Min(a, b), r), Vector3AddValue(Vector3Max(a, b), r))) return;
    if (defers(p)) queue(PRIM_CYLINDER_EX, a, b, {ra, rb, 0}, p, sides);
    else cylinderExNow(a, b, ra, rb, sides, p);
}

void drawSphere(Vector3 centre, float radius, int rings, int slices, Paint p) {
    if (!admit(Vector3SubtractValue(centre, radius), Vector3AddValue(centre, radius))) return;
    if (defers(p)) queue(PRIM_SPHERE, centre, centre, {radius, radius, radius}, p, rings, slices);
    else sphereNow(centre, radius, rings, slices, p);
}

Vector2 onSquare(float r, float a) {
    float ca = std::cos(a), sa = std::sin(a);
    float s = r / std::max(std::fabs(ca), std::fabs(sa));
    return {s * ca, s * sa};
}

void drawLine3D(Vector3 a, Vector3 b, Paint p) {
    if (!admit(Vector3Min(a, b), Vector3Max(a, b))) return;
    if (defers(p)) queue(PRIM_LINE, a, b, {0, 0, 0}, p);
    else lineNow(a, b, p);
}

void drawCircle3D(Vector3 centre, float radius, Vector3 axis, float degrees, Paint p) {
    if (!admit(Vector3SubtractValue(centre, radius), Vector3AddValue(centre, radius))) return;
    if (defers(p)) queue(PRIM_CIRCLE, centre, axis, {radius, radius, 0}, p, 0, 0, degrees);
    else circleNow(centre, radius, axis, degrees, p);
}

void beginBounds() {
    gathering = true;
    gatheredAny = false;
    gathered = BoundingBox{};
}

bool endBounds(BoundingBox& box) {
    gathering = false;
    box = gathered;
    return gatheredAny;
}

void setDrawHidden(bool h) { hidden = h; }

void setDrawView(const ViewFrustum& v) { view = v; }

const ViewFrustum& drawView() { return view; }

void sphereDetail(Vector3 worldCentre, float worldRadius, int& rings, int& slices) {
    if (!view.on || worldRadius <= 0) return;
    float d = Vector3Distance(worldCentre, view.eye);
    if (d <= 2 * worldRadius) return;                                 // close enough to fill the view: as asked
    float px = worldRadius * view.pixelsPerUnit / (d - worldRadius);  // its radius on the screen, a little over
    // A polygon of n sides strays r (1 - cos(pi / n)) inside the circle it stands for; keep that
    // under a third of a pixel. The rings share the half turn from pole to pole, so half as many.
    int n = 64;
    if (px > 0.34f) n = (int)std::ceil(PI / std::acos(1.0f - 0.33f / px));
    n = std::max(n, 6);
    int r = std::max((n + 1) / 2 - 1, 2);
    slices = std::min(slices, n);
    rings = std::min(rings, r);
}

void keepFrameMemory() {
#if defined(__GLIBC__)
    static bool kept = false;
    if (kept) return;
    kept = true;
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void clearFrame(Color c) {
    rlClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

namespace {

// The colour-only shader: the vertex colour as it comes, no texture fetched. The library's own
// shader multiplies the colour by its white default texture, which changes nothing in an opaque
// colour; skipping the fetch saves it on every sample. Every primitive of this layer has one
// colour at all its corners, so the colour is taken flat from one corner instead of being
// interpolated across the triangle: the same colour, without the per-pixel interpolation (the
// software renderer's fragments cost about a twentieth less). GLSL 1.20 has no flat qualifier.
const char* const COLOUR_VS_330 =
    "#version 330\n"
    "in vec3 vertexPosition; in vec4 vertexColor; flat out vec4 fragColor; uniform mat4 mvp;\n"
    "void main() { fragColor = vertexColor; gl_Position = mvp * vec4(vertexPosition, 1.0); }\n";
const char* const COLOUR_FS_330 =
    "#version 330\n"
    "flat in vec4 fragColor; out vec4 finalColor;\n"
    "void main() { finalColor = fragColor; }\n";
const char* const COLOUR_VS_120 =
    "#version 120\n"
    "attribute vec3 vertexPosition; attribute vec4 vertexColor; varying vec4 fragColor;\n"
    "uniform mat4 mvp;\n"
    "void main() { fragColor = vertexColor;"
    " gl_Position = mvp * vec4(vertexPosition, 1.0); }\n";
const char* const COLOUR_FS_120 =
    "#version 120\n"
    "varying vec4 fragColor;\n"
    "void main() { gl_FragColor = fragColor; }\n";

Shader colourShader = {0, nullptr};
bool colourShaderTried = false;

// Loaded once, with the first window that needs it; a driver that refuses it leaves the library's
// own shader in use (the picture is the same, only slower).
bool colourShaderReady() {
    if (!colourShaderTried) {
        colourShaderTried = true;
        bool gl21 = rlGetVersion() == RL_OPENGL_21;
        Shader s = LoadShaderFromMemory(gl21 ? COLOUR_VS_120 : COLOUR_VS_330, gl21 ? COLOUR_FS_120 : COLOUR_FS_330);
        if (s.id != 0 && s.id != rlGetShaderIdDefault()) colourShader = s;
    }
    return colourShader.id != 0;
}

}  // namespace

void releaseDrawShaders() {
    if (colourShader.id != 0) UnloadShader(colourShader);
    colourShader = {0, nullptr};
    colourShaderTried = false;
}

namespace {

void enterOpaqueState() {
    opaqueState = true;
    if (drawRec.on) return;
    rlDrawRenderBatchActive();
    rlDisableColorBlend();
    if (colourShaderReady()) rlSetShader(colourShader.id, colourShader.locs);
}

void leaveOpaqueState() {
    if (!opaqueState) return;
    opaqueState = false;
    if (drawRec.on) return;
    rlDrawRenderBatchActive();
    rlSetShader(rlGetShaderIdDefault(), rlGetShaderLocsDefault());
    rlEnableColorBlend();
}

}  // namespace

void beginTranslucentDeferral() {
    deferred.clear();
    deferring = true;
    enterOpaqueState();
}

bool deferringTranslucent() { return deferring; }

void drawDeferredTranslucent() {
    deferring = false;
    leaveOpaqueState();
    if (deferred.empty()) return;
    if (drawRec.on) {
        Matrix frame = recFrame;
        int depth = drawRec.depth;
        for (const Deferred& d : deferred) {
            recFrame = d.frame;
            drawRec.depth = d.depth;
            emit(d);
        }
        recFrame = frame;
        drawRec.depth = depth;
    } else {
        // What is already batched is drawn with depth writes; the translucent parts test depth
        // but leave it alone, so none of them hides another.
        rlDrawRenderBatchActive();
        rlDisableDepthMask();
        for (const Deferred& d : deferred) {
            rlPushMatrix();
            rlLoadIdentity();  // the stored frame is whole: it already holds any outer transform
            rlMultMatrixf(MatrixToFloatV(d.frame).v);
            frameOverride = &d.frame;
            emit(d);
            frameOverride = nullptr;
            rlPopMatrix();
        }
        rlDrawRenderBatchActive();
        rlEnableDepthMask();
    }
    deferred.clear();
}
