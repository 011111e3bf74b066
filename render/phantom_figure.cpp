// phantom_figure.cpp -- the phantom's figure.
#include "render/phantom_figure.h"

#include <algorithm>
#include <cmath>

#include "render/draw.h"
#include "world/phantom.h"

// The alpha is 215 times life/8, capped at 1. A life of 8 or more gives 215, a life of 4 gives 107
// (107.5 cut to an int), and a life of 0 gives 0.
int phantomAlpha(int life) { return (int)(215.0f * std::min(life * 0.125f, 1.0f)); }

void drawPhantomBody(Vector3 pos, float fade, float yaw, int life, float time) {
    int a = std::clamp(phantomAlpha(life), 0, 255);
    Paint A = glowRgb(130, 60, 210, a), B = glowRgb(80, 30, 150, a);
    float y = phantomHeight(fade, time);
    matPush();
    matTranslate(pos.x, y, pos.z);
    // The yaw is in radians and matRotate takes degrees; 57.295776 is 180/π.
    matRotate(yaw * 57.295776f, 0, 1, 0);
    drawBox({0, 0.25f, 0}, 0.7f, 0.6f, 0.6f, A);
    for (int j = -1; j <= 1; j++) drawBox({0.22f * j, 0.62f - 0.06f * std::abs(j), -0.05f}, 0.14f, 0.2f, 0.14f, A);
    for (int u = -1; u <= 1; u += 2) {
        matPush();
        matTranslate(0.42f * u, 0.15f, 0);
        // Each arm's matrix is pushed at its shoulder, so the box swings about that point, up to
        // 25 degrees each way. The phase offset u keeps the two arms out of step.
        matRotate(25.0f * std::sin(4.0f * time + u), 0, 0, 1);
        drawBox({0.12f * u, 0, 0}, 0.26f, 0.12f, 0.14f, A);
        matPop();
    }
    for (int k = 0; k < 4; k++) {
        float w = 0.45f - 0.1f * k;
        drawBox({0.08f * k * std::sin(3.0f * time + k), -0.15f - 0.16f * k, -0.05f * k}, w, 0.16f, 0.8f * w,
                k % 2 == 0 ? A : B);
    }
    // The eyes sit at z 0.301, just in front of the body's front face at 0.3 (depth 0.6 about 0),
    // so they do not fight it for depth.
    drawBox({-0.15f, 0.38f, 0.301f}, 0.12f, 0.1f, 0.01f, glowRgb(255, 30, 40, a));
    drawBox({0.15f, 0.38f, 0.301f}, 0.12f, 0.1f, 0.01f, glowRgb(255, 30, 40, a));
    drawBox({0, 0.14f, 0.301f}, 0.44f, 0.12f, 0.01f, glowRgb(250, 250, 250, a));
    // The teeth at 0.303 lie just in front of the grin at 0.301, so the grin shows between them.
    for (int i = -3; i <= 3; i++) drawBox({0.06f * i, 0.14f, 0.303f}, 0.012f, 0.12f, 0.01f, glowRgb(60, 20, 90, a));
    matPop();
}

void drawPhantom(float time) {
    if (phantom.active) drawPhantomBody(phantom.pos, phantom.fade, phantom.yaw, phantom.life, time);
}
