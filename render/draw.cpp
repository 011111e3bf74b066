// draw.cpp -- the drawing layer's two back ends: raylib's shapes and the recorder.
//
// The recorder keeps its own matrix stack, composed exactly as rlgl composes its own (each step
// multiplies on the left of the current matrix), so a recorded centre is where the library would
// have put the primitive.
//
// Deferred translucent parts keep the frame they were drawn in (the recorder's, or rlgl's
// accumulated transform) and are drawn in that frame when the queue is emptied.
#include "render/draw.h"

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

void boxNow(Vector3 centre, float w, float h, float l, Paint p) {
    if (drawRec.on) {
        record(PRIM_BOX, centre, centre, {w, h, l}, p, 0, boxVerts());
    } else {
        DrawCube(centre, w, h, l, p.col);
    }
}

void boxWiresNow(Vector3 centre, float w, float h, float l, Paint p) {
    if (drawRec.on) {
        record(PRIM_BOX_WIRES, centre, centre, {w, h, l}, p, 0, 24);
    } else {
        DrawCubeWires(centre, w, h, l, p.col);
    }
}

void cylinderNow(Vector3 base, float rTop, float rBottom, float height, int sides, Paint p) {
    if (drawRec.on) {
        Vector3 top = {base.x, base.y + height, base.z};
        record(PRIM_CYLINDER, base, top, {rBottom, rTop, height}, p, sides, cylinderVerts(rTop, sides));
    } else {
        DrawCylinder(base, rTop, rBottom, height, sides, p.col);
    }
}

void cylinderExNow(Vector3 a, Vector3 b, float ra, float rb, int sides, Paint p) {
    if (drawRec.on) {
        record(PRIM_CYLINDER_EX, a, b, {ra, rb, Vector3Distance(a, b)}, p, sides, cylinderExVerts(a, b, ra, rb, sides));
    } else {
        DrawCylinderEx(a, b, ra, rb, sides, p.col);
    }
}

void sphereNow(Vector3 centre, float radius, int rings, int slices, Paint p) {
    if (drawRec.on) {
        record(PRIM_SPHERE, centre, centre, {radius, radius, radius}, p, rings, sphereVerts(rings, slices));
    } else {
        DrawSphereEx(centre, radius, rings, slices, p.col);
    }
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
    default: break;
    }
}

}  // namespace

void drawBox(Vector3 centre, float w, float h, float l, Paint p) {
    if (defers(p)) queue(PRIM_BOX, centre, centre, {w, h, l}, p);
    else boxNow(centre, w, h, l, p);
}

void drawBoxWires(Vector3 centre, float w, float h, float l, Paint p) {
    if (defers(p)) queue(PRIM_BOX_WIRES, centre, centre, {w, h, l}, p);
    else boxWiresNow(centre, w, h, l, p);
}

void drawCylinder(Vector3 base, float rTop, float rBottom, float height, int sides, Paint p) {
    if (defers(p)) queue(PRIM_CYLINDER, base, base, {rTop, rBottom, height}, p, sides);
    else cylinderNow(base, rTop, rBottom, height, sides, p);
}

void drawCylinderEx(Vector3 a, Vector3 b, float ra, float rb, int sides, Paint p) {
    if (defers(p)) queue(PRIM_CYLINDER_EX, a, b, {ra, rb, 0}, p, sides);
    else cylinderExNow(a, b, ra, rb, sides, p);
}

void drawSphere(Vector3 centre, float radius, int rings, int slices, Paint p) {
    if (defers(p)) queue(PRIM_SPHERE, centre, centre, {radius, radius, radius}, p, rings, slices);
    else sphereNow(centre, radius, rings, slices, p);
}

Vector2 onSquare(float r, float a) {
    float ca = std::cos(a), sa = std::sin(a);
    float s = r / std::max(std::fabs(ca), std::fabs(sa));
    return {s * ca, s * sa};
}

void drawLine(Vector3 a, Vector3 b, Paint p) {
    if (defers(p)) queue(PRIM_LINE, a, b, {0, 0, 0}, p);
    else lineNow(a, b, p);
}

void drawCircle(Vector3 centre, float radius, Vector3 axis, float degrees, Paint p) {
    if (defers(p)) queue(PRIM_CIRCLE, centre, axis, {radius, radius, 0}, p, 0, 0, degrees);
    else circleNow(centre, radius, axis, degrees, p);
}

void beginTranslucentDeferral() {
    deferred.clear();
    deferring = true;
}

bool deferringTranslucent() { return deferring; }

void drawDeferredTranslucent() {
    deferring = false;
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
            emit(d);
            rlPopMatrix();
        }
        rlDrawRenderBatchActive();
        rlEnableDepthMask();
    }
    deferred.clear();
}
