// draw.h -- the thin drawing layer under every figure, creature and world object: boxes,
// cylinders, cones, spheres, lines and circles, and the matrix stack (push, translate, rotate in
// degrees, scale, pop), all in the current 3D mode.
//
// Two back ends: the graphics library (raylib's shapes over rlgl's matrix stack) and a recorder
// that draws nothing and keeps, per primitive, its kind, world-space centre, size, colour, whether
// it glows, the matrix depth and the number of vertices the library would have sent. Tests use the
// recorder without a window (matrix balance, glowing parts, positions); benchmarks count with it.
//
// Around the primitives the layer can also gather the world-space bounds of what is drawn, draw
// hidden (nothing is sent, the bounds still count, so a part the view cannot see keeps every side
// effect of its drawing), and hold a view, by which small spheres are drawn with fewer segments.
#pragma once

#include <vector>

#include "core/palette.h"
#include "raylib.h"
#include "render/view_frustum.h"

// A colour on its way to a primitive. A plain Color converts to a paint that darkens with the
// night (the caller has passed it through lit, or it is a caller-lit figure colour); glow(c)
// marks a colour drawn unchanged day and night (eyes, flames, magic).
struct Paint {
    Color col = NO_COLOUR;
    bool glow = false;
    Paint() = default;
    Paint(Color c) : col(c) {}
    Paint(Color c, bool glowing) : col(c), glow(glowing) {}
};
inline Paint glow(Color c) { return Paint(c, true); }

// The colour (r, g, b, a) darkened by the night, or glowing.
Paint litRgb(int r, int g, int b, int a = 255);
inline Paint glowRgb(int r, int g, int b, int a = 255) {
    return glow(Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a});
}

// Matrix stack. Every figure pushes before it moves the frame and pops before it returns.
void matPush();
void matPop();
void matTranslate(float x, float y, float z);
void matRotate(float degrees, float x, float y, float z);
void matScale(float x, float y, float z);
inline void matScale(float s) { matScale(s, s, s); }

// Primitives, in the current frame.
void drawBox(Vector3 centre, float w, float h, float l, Paint p);  // solid box
inline void drawCube(Vector3 centre, float edge, Paint p) { drawBox(centre, edge, edge, edge, p); }
void drawBoxWires(Vector3 centre, float w, float h, float l, Paint p);
// A cylinder standing on its base centre, radius rTop at the top; rTop 0 makes a cone.
void drawCylinder(Vector3 base, float rTop, float rBottom, float height, int sides, Paint p);
// A cylinder from a (radius ra) to b (radius rb); rb 0 makes a cone pointing at b.
void drawCylinderEx(Vector3 a, Vector3 b, float ra, float rb, int sides, Paint p);
void drawSphere(Vector3 centre, float radius, int rings, int slices, Paint p);
// The top face of a box and those of its four sides that the mask names; the bottom never shows.
// The ground tiles use it: a side that a neighbouring tile covers is never seen, so it is left out.
// TOP_HIDDEN leaves out the top as well, where what stands on the tile covers it whole.
enum TileSide : int { SIDE_X_POS = 1, SIDE_X_NEG = 2, SIDE_Z_POS = 4, SIDE_Z_NEG = 8, SIDES_ALL = 15, TOP_HIDDEN = 16 };
void drawTileFaces(Vector3 centre, float w, float h, float l, int sides, Paint p);
void drawLine3D(Vector3 a, Vector3 b, Paint p);
// A circle of lines, turned by degrees about axis (90 about x lays it on the ground).
void drawCircle3D(Vector3 centre, float radius, Vector3 axis, float degrees, Paint p);

// The point towards angle a (radians, x = cos, z = sin) at distance r from a square body's centre,
// measured square-wise (to the side it faces, not along the slant): a part placed there stands as
// far out of the body toward a corner as straight out of a side.
Vector2 onSquare(float r, float a);

// The recorder.
enum PrimKind : int {
    PRIM_BOX = 0,
    PRIM_BOX_WIRES = 1,
    PRIM_CYLINDER = 2,
    PRIM_CYLINDER_EX = 3,
    PRIM_SPHERE = 4,
    PRIM_LINE = 5,
    PRIM_CIRCLE = 6,
    PRIM_TILE = 7,
};

struct Prim {
    int kind = PRIM_BOX;
    Vector3 centre = {0, 0, 0};  // world space: box/sphere/circle centre, cylinder base, line start
    Vector3 end = {0, 0, 0};     // world space: cylinder top or end, line end
    Vector3 size = {0, 0, 0};    // local: box w, h, l; cylinders (rStart, rEnd, height); sphere radius in x
    Color col = NO_COLOUR;
    bool glow = false;
    int sides = 0;            // cylinders; rings for spheres; the side mask of tile faces
    int depth = 0;            // matrix depth when drawn
    int verts = 0;            // vertices the graphics library sends for it
    Matrix frame = {};        // the frame it was drawn in
    bool blend = true;        // drawn with colour blending on
    bool colourOnly = false;  // drawn with the colour-only shader (no texture fetch)
};

struct DrawRecord {
    bool on = false;        // primitives go to the recorder, not to the graphics library
    bool keepPrims = true;  // keep each primitive (off: only count, as the benchmarks do)
    std::vector<Prim> prims;
    long long count = 0;  // primitives drawn since recording started
    long long verts = 0;
    int depth = 0;  // current matrix depth (pushes minus pops)
    int maxDepth = 0;
    int badPops = 0;  // pops with nothing pushed
};

extern DrawRecord drawRec;

// Starts recording from an empty record and an identity frame; stops and returns to the library.
void startRecording(bool keepPrims = true);
void stopRecording();
// An empty record with recording off: the start of a game.
void resetDrawRecord();

// Bounds of what is drawn: from beginBounds to endBounds every primitive drawn (or drawn hidden, or
// queued as translucent) widens one world-space box; endBounds gives it and whether anything was
// drawn at all. Not nested.
void beginBounds();
bool endBounds(BoundingBox& box);

// While hidden, primitives are neither drawn, recorded nor queued; matrices and bounds go on.
void setDrawHidden(bool hidden);

// The view the pass draws for. With a view on, a sphere gets no more rings and slices than its
// outline needs on the screen (within a third of a pixel), never more than it asked for.
// startRecording turns the view off.
void setDrawView(const ViewFrustum& v);
const ViewFrustum& drawView();
void sphereDetail(Vector3 worldCentre, float worldRadius, int& rings, int& slices);

// The software renderer (Mesa's) takes the memory it sorts each frame's triangles into anew and
// frees it once the frame is drawn. By default the C library gives free memory at the top of its
// heap back to the system at once, so every frame had the same pages faulted in again: several
// milliseconds of the main thread a frame, growing with what the frame draws. From the first
// call on (the world pass makes it), up to 64 MB of free memory stay with the program.
void keepFrameMemory();

// The shader the opaque parts are drawn with (see below) goes with the window that loaded it; a
// window opened later loads its own. For closing the window.
void releaseDrawShaders();

// Clears colour, depth and stencil together (one clear of the packed depth and stencil buffer is
// cheaper than clearing depth alone, which must keep the stencil).
void clearFrame(Color c);

// Translucent parts: while deferral is on, every primitive whose colour has an alpha below 255 is
// queued with the frame it was drawn in instead of being drawn, so that it cannot hide, through
// the depth buffer, what is drawn after it. drawDeferredTranslucent draws the queue in order,
// without writing depth, and ends the deferral. The world pass brackets its stages with them.
// The render state follows: while deferral is on the opaque parts are drawn without blending and
// with a colour-only shader (an opaque colour needs neither, and the picture is the same); the
// queue is drawn with blending and the library's own shader, which stay on after it.
void beginTranslucentDeferral();
void drawDeferredTranslucent();
bool deferringTranslucent();

// Vertices the graphics library emits for each primitive.
int boxVerts();
int cylinderVerts(float rTop, int sides);
int cylinderExVerts(Vector3 a, Vector3 b, float ra, float rb, int sides);
int sphereVerts(int rings, int slices);
int tileFacesVerts(int sides);
