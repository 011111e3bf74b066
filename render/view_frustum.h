// view_frustum.h -- what the camera can see: the six planes of the view volume, the eye and the
// screen's scale, built from a camera and a screen size the way the graphics library's 3D mode
// builds its matrices, or read back from the 3D mode that is open.
//
// Boxes are tested whole against the planes: a box is outside only when it lies entirely behind
// one plane, so the test may keep a box that just misses a corner of the view, never drops one
// that shows. Where an opaque panel will cover part of the screen, a box whose every corner
// shows within that part is unseen as well.
#pragma once

#include "raylib.h"

struct ViewFrustum {
    bool on = false;             // false: no view is known, everything counts as seen
    Vector4 planes[6] = {};      // a x + b y + c z + d >= 0 inside: left, right, bottom, top, near, far
    Vector3 eye = {0, 0, 0};     // the camera's position
    float pixelsPerUnit = 0.0f;  // screen pixels covered by one unit seen face-on at distance 1
    Matrix clip = {};            // world to clip space: the view, then the projection
    // A part of the screen that something opaque drawn later covers whole, in normalised device
    // coordinates (x and y from -1 to 1, y up); a side on the screen's edge reaches on past it.
    bool covered = false;
    float coverX0 = 0, coverX1 = 0, coverY0 = 0, coverY1 = 0;
};

// The view of a perspective camera on a screen of w x h pixels.
ViewFrustum frustumOfCamera(const Camera3D& cam, int w, int h);

// The view of the open 3D mode, read from the graphics library's matrices (needs a window).
ViewFrustum frustumOfOpenMode();

// The view given by a view matrix and a projection matrix, on a screen h pixels high.
ViewFrustum frustumOfMatrices(Matrix view, Matrix proj, int h);

// The view with the screen rectangle r (pixels from the top left of a w x h screen) covered: what
// lies wholly behind it counts as unseen. Nothing is taken within a pixel and a half of r's
// inner edges, so an edge pixel's samples still see what stands there.
ViewFrustum coveredBy(ViewFrustum v, Rectangle r, int w, int h);

// Whether any of box b can lie in the view, in front of what covers it; always true for a view
// that is off.
bool boxInView(const ViewFrustum& v, BoundingBox b);
