// incantation_tab.cpp -- the incantation tab (the points with their bar, the thirteen
// incantations as icon cells, a tooltip with the drain, a press to chant or stop) and the ward
// badge drawn over the player's head while a ward is active.
#include "ui/incantation_tab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/chat.h"
#include "core/draw2d.h"
#include "ui/overlays.h"
#include "ui/widgets.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/player.h"

// Four columns 58 pixels apart and rows 50 apart from y 284, so the 56 by 48 cells leave a 2-pixel
// gap; incantation 5 sits in column 1, row 1, at x + 68, y 334.
Rectangle incantCell(int x, int i) { return {(float)(x + 10 + 58 * (i % 4)), (float)(284 + 50 * (i / 4)), 56, 48}; }

std::string incantShortName(const std::string& name) {
    std::string s = name;
    // The width is measured at size 10 against 52 pixels, the same width drawIncantTab passes to
    // cellLabelRows. A name with no space stays whole however wide it is.
    if (textWidth(s.c_str(), 10) > 52) {
        size_t sp = s.find(' ');
        if (sp != std::string::npos) s = s.substr(sp + 1);
    }
    return s;
}

// The cells never overlap, so a press toggles at most one incantation.
void incantClick(Vector2 m, int x) {
    for (int i = 0; i < INCANT_COUNT; i++)
        if (CheckCollisionPointRec(m, incantCell(x, i))) toggleIncant(i);
}

void drawIncantIcon(int i, Vector2 c, Color col, float t, bool pulse) {
    // The pulse swings the outer shape's size between -1.5 and +1.5 pixels, about once every 1.26
    // units of t; the inner marks keep their size. Groups not named below fall to the default
    // shape.
    float p = pulse ? 1.5f * std::sin(5 * t) : 0.0f;
    switch (incants[i].group) {
        case INCANT_DEFENCE:
            drawPoly(c, 4, 11 + p, 0, col);
            drawPoly(c, 4, 6, 0, ColorBrightness(col, -0.4f));
            break;
        case INCANT_STRENGTH:
            fillTriangle({c.x, c.y - 12 - p}, {c.x - 9, c.y + 9}, {c.x + 9, c.y + 9}, col);
            drawCircleV({c.x, c.y + 3}, 4, ColorBrightness(col, 0.4f));
            break;
        case INCANT_ATTACK:
            drawCircleV(c, 10 + p, col);
            drawCircleV(c, 4, BLACK_TEXT);
            drawCircleV({c.x + 1, c.y - 1}, 1.5f, PURE_WHITE);
            break;
        case INCANT_WARD:
            drawRing(c, 7, 11 + p, 0, 360, 20, col);
            drawLineEx({c.x - 6, c.y - 6}, {c.x + 6, c.y + 6}, 2, col);
            break;
        default:
            drawCircleV(c, 11 + p, col);
            fillTriangle({c.x - 11, c.y - 2}, {c.x - 4, c.y - 2}, {c.x - 7, c.y - 14}, col);
            fillTriangle({c.x + 4, c.y - 2}, {c.x + 11, c.y - 2}, {c.x + 7, c.y - 14}, col);
            break;
    }
}

// The points text rounds up, so 0.2 points left shows as 1. The bar's fill is the share of points
// against the Incantations level, clamped to the 222-pixel track, so points above the level still
// fill it only once.
void drawIncantTab(int x, Vector2 mouse, float clock, int W) {
    int L = lvl(SKILL_INCANTATIONS);
    txt("Incantations", x + 14, 256, 16, UI_ARTS_HEADING);
    txt(TextFormat("Points: %d / %d", (int)std::ceil(incPts), L), x + 128, 258, 14, UI_ARTS_COUNT);
    float f = std::clamp(incPts / (float)L, 0.0f, 1.0f);
    drawRectangle(x + 14, 276, 222, 5, {40, 10, 15, 255});
    drawRectangle(x + 14, 276, (int)(f * 222), 5, {200, 20, 40, 255});

    // The tooltip is drawn only after every cell, so it lies over the cells below it.
    int hovered = -1;
    for (int i = 0; i < INCANT_COUNT; i++) {
        Rectangle r = incantCell(x, i);
        if (incOn[i]) {
            drawRectangleRec(r, UI_BUTTON_ON);
            drawRectangleLinesEx(r, 2, UI_CHOSEN_LINE);
        } else {
            drawPanelCell(r);
        }
        // A locked incantation draws its icon, name and level in the locked colours but can still
        // be pressed here.
        bool locked = !incantUnlocked(i);
        std::vector<std::string> label = cellLabelRows(incantShortName(incants[i].name), 52);
        // A name on two rows lifts the icon to make room.
        float iconY = r.y + (label.size() > 1 ? 14 : 18);
        drawIncantIcon(i, {r.x + 28, iconY}, locked ? UI_LOCKED_ICON : incants[i].col, clock, incOn[i]);
        drawCellLabel(label, r.x + 28, (int)r.y + (label.size() > 1 ? 37 : 35), locked ? UI_LOCKED_NAME : UI_TEXT);
        drawText(TextFormat("L%d", incants[i].level), (int)r.x + 3, (int)r.y + 2, 10,
                 locked ? UI_LOCKED_LEVEL : UI_OPEN_LEVEL);
        if (CheckCollisionPointRec(mouse, r)) hovered = i;
    }
    drawText(
        "Click to chant. Points drain while active.\nBury bones for XP; offer them at a blood\naltar for 3x. "
        "Altars restore your points.",
        x + 14, 492, 11, UI_HINT);

    if (hovered < 0) return;
    const Incantation& in = incants[hovered];
    std::vector<std::string> desc = wrapText(in.desc, 230, 12);
    // The 250-wide box is centred on the mouse but held left of the screen's edge: with W 800 and
    // the mouse at x 700, min(575, 550) puts it at 550.
    int left = (int)std::fmin(mouse.x - 125, (float)(W - 250));
    int my = (int)mouse.y;
    drawTipBox({(float)left, (float)(my + 16), 250, (float)(44 + 14 * (int)desc.size())});
    drawText(TextFormat("%s  (Incantations %d)", in.name, in.level), left + 7, my + 21, 14, BLACK_TEXT);
    // The shown figure is 100 times the stored drain, so a drain of 0.05 reads "5.0".
    drawText(TextFormat("Drains %.1f points / minute", 100 * in.drain), left + 7, my + 38, 12, BLOOD_RED);
    for (size_t k = 0; k < desc.size(); k++)
        drawText(desc[k].c_str(), left + 7, my + 54 + 14 * (int)k, 12, UI_TIP_DESCRIPTION);
}

// Every active ward draws its badge at the same point, so a later ward covers an earlier one. The
// letter comes from the ward's offset from INC_WARD_HEXES, which needs the wards to be
// consecutive.
void drawWardIcon(Vector2 p) {
    static const char* const LETTER[3] = {"M", "R", "B"};
    for (int w = INC_WARD_HEXES; w <= INC_WARD_BLADES; w++) {
        if (!incOn[w]) continue;
        Color col = incants[w].col;
        drawCircleV(p, 11, {20, 10, 15, 220});
        drawRing(p, 8, 11, 0, 360, 20, col);
        const char* l = LETTER[w - INC_WARD_HEXES];
        drawText(l, (int)p.x - textWidth(l, 12) / 2, (int)p.y - 6, 12, col);
    }
}

void drawWardOverlay(const Camera3D& cam, int screenW, int screenH) {
    if (!incOn[INC_WARD_HEXES] && !incOn[INC_WARD_ARROWS] && !incOn[INC_WARD_BLADES]) return;
    Vector2 p;
    // The badge is placed 2.35 units above the player's position and drawn only when
    // projectToScreen returns true.
    if (projectToScreen({cam, screenW, screenH}, {P.pos.x, 2.35f, P.pos.z}, p)) drawWardIcon(p);
}
