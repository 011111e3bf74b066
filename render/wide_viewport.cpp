// wide_viewport.cpp -- the viewport widened by twice the picture each way, the projection narrowed
// to match.
//
// A pixel at normalised x lands at vx + (x + 1) w / 2. With the viewport (vx - m, w + 2m) and x
// scaled by w / (w + 2m), that is the same pixel; likewise in y. The margin stays within the
// largest viewport the graphics library takes. A scissor keeps what is drawn within the viewport
// it was (and within the scissor that was set).
#include "render/wide_viewport.h"

#include <GL/gl.h>

#include <algorithm>

#include "rlgl.h"

namespace {

struct Saved {
    bool open = false;
    GLint viewport[4] = {0, 0, 0, 0};
    GLboolean scissored = GL_FALSE;
    GLint scissor[4] = {0, 0, 0, 0};
    Matrix projection = {};
};
Saved saved;

}  // namespace

void beginWideViewport() {
    if (saved.open) return;
    rlDrawRenderBatchActive();
    GLint vp[4] = {0, 0, 0, 0}, most[2] = {0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most);
    int w = vp[2], h = vp[3];
    int mx = std::max(0, std::min(2 * w, (most[0] - w) / 2));
    int my = std::max(0, std::min(2 * h, (most[1] - h) / 2));
    if (w <= 0 || h <= 0 || (mx == 0 && my == 0)) return;
    saved.open = true;
    std::copy(vp, vp + 4, saved.viewport);
    // Nothing may land beyond the viewport it was: the scissor holds it to that, within the
    // scissor already set.
    saved.scissored = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, saved.scissor);
    int x0 = vp[0], y0 = vp[1], x1 = vp[0] + w, y1 = vp[1] + h;
    if (saved.scissored) {
        const GLint* s = saved.scissor;
        x0 = std::max(x0, s[0]), y0 = std::max(y0, s[1]);
        x1 = std::min(x1, s[0] + s[2]), y1 = std::min(y1, s[1] + s[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    saved.projection = rlGetMatrixProjection();
    Matrix p = saved.projection;
    float sx = (float)w / (float)(w + 2 * mx), sy = (float)h / (float)(h + 2 * my);
    // Row 0 of the projection gives clip x, row 1 clip y.
    p.m0 *= sx, p.m4 *= sx, p.m8 *= sx, p.m12 *= sx;
    p.m1 *= sy, p.m5 *= sy, p.m9 *= sy, p.m13 *= sy;
    rlSetMatrixProjection(p);
    rlViewport(vp[0] - mx, vp[1] - my, w + 2 * mx, h + 2 * my);
}

void endWideViewport() {
    if (!saved.open) return;
    rlDrawRenderBatchActive();
    rlSetMatrixProjection(saved.projection);
    rlViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    glScissor(saved.scissor[0], saved.scissor[1], saved.scissor[2], saved.scissor[3]);
    if (!saved.scissored) glDisable(GL_SCISSOR_TEST);
    saved.open = false;
}
