// orbs.cpp -- drawing the four orbs and the presses on the run and special orbs.
#include "ui/orbs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "world/experience.h"
#include "world/player.h"
#include "world/special_attacks.h"

int orbFillHeight(float fill) { return (int)(std::clamp(fill, 0.0f, 1.0f) * 28); }

std::vector<Vector2> circleBelow(Vector2 c, float radius, float top) {
    if (top >= c.y + radius) return {};  // the lowest corner is at c.y + radius
    // The outline as the library fills a circle: 36 corners, 10 degrees apart from angle 0.
    Vector2 corner[36];
    for (int i = 0; i < 36; i++)
        corner[i] = {c.x + std::cos(DEG2RAD * (10.0f * i)) * radius, c.y + std::sin(DEG2RAD * (10.0f * i)) * radius};
    std::vector<Vector2> out;
    for (int i = 0; i < 36; i++) {
        Vector2 a = corner[i], b = corner[(i + 1) % 36];
        bool aIn = a.y >= top, bIn = b.y >= top;
        if (aIn) out.push_back(a);
        if (aIn != bIn) out.push_back({a.x + (b.x - a.x) * (top - a.y) / (b.y - a.y), top});
    }
    return out;
}

void drawOrb(int panelX, int y, Color col, int value, float fill, const char* label) {
    int cx = panelX + 22;
    Vector2 c = {(float)cx, (float)y};
    drawCircleV(c, 17, {20, 18, 14, 255});
    drawCircleV(c, 14, ColorBrightness(col, -0.7f));
    // The filled part: the circle below the line h pixels above its bottom, cut as a polygon (the
    // same pixels as the circle drawn under a clip rectangle from that line down, without the two
    // batch flushes a clip costs).
    int h = orbFillHeight(fill);
    std::vector<Vector2> part = circleBelow(c, 14, (float)(y + 14 - h));
    for (size_t i = 1; i + 1 < part.size(); i++) drawTriangle(part[0], part[i + 1], part[i], col);
    const char* v = TextFormat("%d", value);
    int x = cx - textWidth(v, 16) / 2;
    drawText(v, x + 1, y - 6, 16, BLACK_TEXT);
    drawText(v, x, y - 7, 16, PURE_WHITE);
    drawText(label, panelX + 8, y + 17, 10, {230, 210, 150, 255});
}

void drawOrbs(int panelX) {
    int hpLevel = lvl(SKILL_HITPOINTS);
    drawOrb(panelX, 40, {170, 20, 20, 255}, std::max(P.hp, 0), (float)P.hp / hpLevel, "HP");
    drawOrb(panelX, 88, {120, 0, 30, 255}, P.blood, P.blood / 100.0f, "BLOOD");
    drawOrb(panelX, 136, P.running ? Color{230, 190, 30, 255} : Color{140, 125, 60, 255}, (int)P.runEnergy,
            P.runEnergy / 100.0f, "RUN");
    drawOrb(panelX, 184, P.specArmed ? Color{60, 220, 90, 255} : UI_SPECIAL, P.specEnergy, P.specEnergy / 100.0f,
            "SPEC");
}

void orbClick(Vector2 m, int panelX) {
    if (CheckCollisionPointCircle(m, {(float)(panelX + 22), 136}, 17)) toggleRun();
    if (CheckCollisionPointCircle(m, {(float)(panelX + 22), 184}, 17)) toggleSpec();
}
