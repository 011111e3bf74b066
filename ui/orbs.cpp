// orbs.cpp -- drawing the four orbs and the presses on the run and special orbs.
#include "ui/orbs.h"

#include <algorithm>

#include "core/chat.h"
#include "core/palette.h"
#include "world/experience.h"
#include "world/player.h"
#include "world/special_attacks.h"

int orbFillHeight(float fill) { return (int)(std::clamp(fill, 0.0f, 1.0f) * 28); }

void drawOrb(int panelX, int y, Color col, int value, float fill, const char* label) {
    int cx = panelX + 22;
    Vector2 c = {(float)cx, (float)y};
    DrawCircleV(c, 17, {20, 18, 14, 255});
    DrawCircleV(c, 14, ColorBrightness(col, -0.7f));
    int h = orbFillHeight(fill);
    BeginScissorMode(panelX + 8, y + 14 - h, 28, h + 1);
    DrawCircleV(c, 14, col);
    EndScissorMode();
    const char* v = TextFormat("%d", value);
    int x = cx - textWidth(v, 16) / 2;
    DrawText(v, x + 1, y - 6, 16, BLACK_TEXT);
    DrawText(v, x, y - 7, 16, UI_WHITE);
    DrawText(label, panelX + 8, y + 17, 10, {230, 210, 150, 255});
}

void drawOrbs(int panelX) {
    int hpLevel = lvl(SKILL_HITPOINTS);
    drawOrb(panelX, 40, {170, 20, 20, 255}, std::max(P.hp, 0), (float)P.hp / hpLevel, "HP");
    drawOrb(panelX, 88, {120, 0, 30, 255}, P.blood, P.blood / 100.0f, "BLOOD");
    drawOrb(panelX, 136, P.running ? Color{230, 190, 30, 255} : Color{140, 125, 60, 255}, (int)P.runEnergy,
            P.runEnergy / 100.0f, "RUN");
    drawOrb(panelX, 184, P.specArmed ? Color{60, 220, 90, 255} : Color{40, 130, 60, 255}, P.specEnergy,
            P.specEnergy / 100.0f, "SPEC");
}

void orbClick(Vector2 m, int panelX) {
    if (CheckCollisionPointCircle(m, {(float)(panelX + 22), 136}, 17)) toggleRun();
    if (CheckCollisionPointCircle(m, {(float)(panelX + 22), 184}, 17)) toggleSpec();
}
