// view_frustum.cpp -- the view volume's planes from the combined view and projection matrix.
//
// raymath's matrices act on column vectors with the translation in m12..m14, and the 3D mode's
// combined matrix is projection times view; clip-space row i of it is (m[i], m[i+4], m[i+8],
// m[i+12]). Each plane is the last row plus or minus one of the first three.
#include "render/view_frustum.h"

#include <cmath>

#include "raymath.h"
#include "rlgl.h"

ViewFrustum frustumOfMatrices(Matrix view, Matrix proj, int h) {
    Matrix m = MatrixMultiply(view, proj);
    float r[4][4] = {{m.m0, m.m4, m.m8, m.m12},
                     {m.m1, m.m5, m.m9, m.m13},
                     {m.m2, m.m6, m.m10, m.m14},
                     {m.m3, m.m7, m.m11, m.m15}};
    ViewFrustum v;
    v.on = true;
    v.clip = m;
    for (int k = 0; k < 3; k++) {
        for (int s = 0; s < 2; s++) {
            float sign = s == 0 ? 1.0f : -1.0f;
            v.planes[2 * k + s] = {r[3][0] + sign * r[k][0], r[3][1] + sign * r[k][1], r[3][2] + sign * r[k][2],
                                   r[3][3] + sign * r[k][3]};
        }
    }
    Matrix inv = MatrixInvert(view);
    v.eye = {inv.m12, inv.m13, inv.m14};
    v.pixelsPerUnit = proj.m5 * 0.5f * (float)h;  // m5 is the cotangent of half the vertical field
    return v;
}

ViewFrustum frustumOfCamera(const Camera3D& cam, int w, int h) {
    Matrix view = MatrixLookAt(cam.position, cam.target, cam.up);
    double aspect = (double)w / (double)(h > 0 ? h : 1);
    double nearD = rlGetCullDistanceNear(), farD = rlGetCullDistanceFar();
    double top = nearD * std::tan(cam.fovy * 0.5 * DEG2RAD);
    double right = top * aspect;
    Matrix proj = MatrixFrustum(-right, right, -top, top, nearD, farD);
    return frustumOfMatrices(view, proj, h);
}

ViewFrustum frustumOfOpenMode() {
    return frustumOfMatrices(rlGetMatrixModelview(), rlGetMatrixProjection(), rlGetFramebufferHeight());
}

ViewFrustum coveredBy(ViewFrustum v, Rectangle r, int w, int h) {
    constexpr float EDGE = 1.5f;  // pixels kept inside each inner edge
    if (!v.on || w <= 0 || h <= 0 || r.width <= 2 * EDGE || r.height <= 2 * EDGE) return v;
    constexpr float FAR = 1e30f;
    float left = r.x, right = r.x + r.width, top = r.y, bottom = r.y + r.height;
    v.covered = true;
    v.coverX0 = left <= 0 ? -FAR : 2 * (left + EDGE) / (float)w - 1;
    v.coverX1 = right >= (float)w ? FAR : 2 * (right - EDGE) / (float)w - 1;
    v.coverY0 = bottom >= (float)h ? -FAR : 1 - 2 * (bottom - EDGE) / (float)h;
    v.coverY1 = top <= 0 ? FAR : 1 - 2 * (top + EDGE) / (float)h;
    return v;
}

namespace {

// Whether every corner of b lies in front of the eye and shows within the covered part.
bool behindCover(const ViewFrustum& v, BoundingBox b) {
    const Matrix& m = v.clip;
    for (int k = 0; k < 8; k++) {
        float x = (k & 1) ? b.max.x : b.min.x, y = (k & 2) ? b.max.y : b.min.y, z = (k & 4) ? b.max.z : b.min.z;
        float cw = m.m3 * x + m.m7 * y + m.m11 * z + m.m15;
        if (cw <= 1e-6f) return false;  // at or behind the eye: its picture has no bound
        float nx = (m.m0 * x + m.m4 * y + m.m8 * z + m.m12) / cw;
        float ny = (m.m1 * x + m.m5 * y + m.m9 * z + m.m13) / cw;
        if (nx < v.coverX0 || nx > v.coverX1 || ny < v.coverY0 || ny > v.coverY1) return false;
    }
    return true;
}

}  // namespace

bool boxInView(const ViewFrustum& v, BoundingBox b) {
    if (!v.on) return true;
    for (const Vector4& p : v.planes) {
        // The corner furthest along the plane's normal: if even it is behind, the box is.
        float x = p.x >= 0 ? b.max.x : b.min.x;
        float y = p.y >= 0 ? b.max.y : b.min.y;
        float z = p.z >= 0 ? b.max.z : b.min.z;
        if (p.x * x + p.y * y + p.z * z + p.w < 0) return false;
    }
    // The picture of a box lies within the hull of its corners' pictures.
    return !(v.covered && behindCover(v, b));
}
