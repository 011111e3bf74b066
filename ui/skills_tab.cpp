// skills_tab.cpp -- the skills tab (levels of the fifteen skills, the total level and an
// experience tooltip) and the combat tab (combat level, attack styles, the special bar and the
// gear summary).
#include "ui/skills_tab.h"

#include <algorithm>
#include <cmath>

#include "content/possessions.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "raylib.h"
#include "ui/widgets.h"
#include "world/combat.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/player.h"
#include "world/player_orders.h"
#include "world/special_attacks.h"

// Builds the skills and combat tabs from the panel edge x. Pure functions give the row and bar
// rectangles and each value's text, and the draw and press functions read them, so a press hits
// what is drawn. Skill rows are 27 apart and 25 tall from y 258; the row hovered while drawing
// picks the two-line tooltip, which is drawn last so it lies on top. The combat tab reads P's
// attack style and special energy and sends presses to orderAttackStyle and toggleSpec.
Rectangle skillRow(int x, int s) { return {(float)(x + 12), (float)(258 + 27 * s), 226, 25}; }

// Rows leave a 2-pixel gap, so a point between two rows gives -1.
int skillAt(int x, Vector2 m) {
    for (int s = 0; s < SKILL_COUNT; s++)
        if (CheckCollisionPointRec(m, skillRow(x, s))) return s;
    return -1;
}

std::string skillValue(int s) {
    int base = lvl(s), now;
    // Hitpoints show the current hp, never below 0; incantations show incPts rounded up, so 12.2
    // shows 13; every other skill shows eff(s).
    if (s == SKILL_HITPOINTS) now = std::max(P.hp, 0);
    else if (s == SKILL_INCANTATIONS) now = (int)std::ceil(incPts);
    else now = eff(s);
    return TextFormat("%d/%d", now, base);
}

int totalLevel() {
    int sum = 0;
    for (int s = 0; s < SKILL_COUNT; s++) sum += lvl(s);
    return sum;
}

std::vector<TipLine> skillTooltip(int s) {
    int L = lvl(s);
    // The guard means xpTable is read at L+1 only while L is below MAX_LEVEL.
    std::string next = L >= MAX_LEVEL ? "Maxed. Show-off." : TextFormat("Next level at: %d", xpTable[L + 1]);
    // Always two lines: drawSkillsTab reads tip[0] and tip[1] by index.
    return {{TextFormat("%s XP: %d", skName[s], skXp[s])}, {next}};
}

void drawSkillsTab(int x, Vector2 mouse, int W) {
    int hovered = -1;
    for (int s = 0; s < SKILL_COUNT; s++) {
        Rectangle r = skillRow(x, s);
        int y = (int)r.y;
        drawPanelCell(r);
        txt(skName[s], x + 20, y + 5, 15, UI_TEXT);
        // The members star stands 4 pixels after the name's drawn width.
        if (skMembers[s]) txt("*", x + 24 + textWidth(skName[s], 15), y + 5, 18, {255, 200, 40, 255});
        std::string v = skillValue(s);
        // Right-aligned to x+228, 10 pixels inside the row's right edge at x+238.
        txt(v.c_str(), x + 228 - textWidth(v.c_str(), 15), y + 5, 15, UI_YELLOW);
        if (CheckCollisionPointRec(mouse, r)) hovered = s;
    }
    txt(TextFormat("Total level: %d", totalLevel()), x + 20, 671, 16, UI_YELLOW);
    drawText("* members skill", x + 150, 675, 10, {200, 170, 80, 255});

    // The tooltip is drawn after every row, so no row covers it.
    if (hovered < 0) return;
    std::vector<TipLine> tip = skillTooltip(hovered);
    int w = widestText(tip, 14) + 14;
    int left = tipLeftOf(mouse.x, W, w);
    int my = (int)mouse.y;
    // The box starts 14 below the pointer and is 40 tall; its two lines stand 5 and 22 pixels
    // inside it.
    drawTipBox({(float)left, (float)(my + 14), (float)w, 40});
    drawText(tip[0].text.c_str(), left + 7, my + 19, 14, BLACK_TEXT);
    drawText(tip[1].text.c_str(), left + 7, my + 36, 14, BLACK_TEXT);
}

// ---- combat tab ----

Rectangle styleRect(int x, int i) { return {(float)(x + 15), (float)(300 + 52 * i), 220, 44}; }

Rectangle specBarRect(int x) { return {(float)(x + 20), 545, 210, 24}; }

// Integer scaling to the 206-pixel inner width: 50 gives 103 and 100 gives 206, which leaves 2
// pixels on each side of the 210-wide bar.
int specFillWidth(int energy) { return energy * 206 / 100; }

std::string specText() {
    const Weapon* w = held();
    // The cost is added only for a held weapon whose specCost is nonzero; with no weapon only the
    // energy is shown.
    if (w && w->specCost != 0) return TextFormat("Special: %d%% (uses %d%%)", P.specEnergy, w->specCost);
    return TextFormat("Special: %d%%", P.specEnergy);
}

void drawCombatTab(int x) {
    txt(TextFormat("Combat Lvl: %d", combatLevel()), x + 20, 264, 20, UI_YELLOW);
    static const char* const STYLES[3] = {"Accurate", "Aggressive", "Defensive"};
    static const char* const XP[3] = {"Attack XP", "Strength XP", "Defence XP"};
    for (int i = 0; i < 3; i++) {
        Rectangle r = styleRect(x, i);
        // The style in P.attackStyle is filled dark red.
        drawRectangleRec(r, P.attackStyle == i ? Color{120, 30, 28, 255} : UI_BUTTON);
        drawRectangleLinesEx(r, 2, UI_COMBAT_DARK);
        txt(STYLES[i], x + 26, 306 + 52 * i, 16, UI_LABEL);
        txt(XP[i], x + 26, 325 + 52 * i, 12, {220, 200, 160, 255});
    }
    txt("Auto Retaliate: (On)", x + 20, 462, 16, UI_TEXT);
    txt("Blood 50+ grants +1 max hit.", x + 20, 490, 12, {200, 120, 120, 255});
    const Weapon* w = held();
    txt(TextFormat("Weapon: %s", w ? w->name.c_str() : "Fangs & claws"), x + 20, 515, 14, UI_TEXT);

    Rectangle bar = specBarRect(x);
    drawRectangleRec(bar, UI_COMBAT_DARK);
    // The fill starts 2 pixels inside the bar, is 20 tall and turns green while the special is
    // armed.
    drawRectangle((int)(x + 20) + 2, 547, specFillWidth(P.specEnergy), 20,
                  P.specArmed ? Color{70, 220, 100, 255} : UI_SPECIAL);
    if (P.specArmed) drawRectangleLinesEx(bar, 2, UI_YELLOW);
    txt(specText().c_str(), x + 28, 549, 14, PURE_WHITE);
    txt(TextFormat("Armour: +%d defence", armourDef()), x + 20, 580, 14, UI_TEXT);
}

void combatClick(Vector2 m, int x) {
    // Style rows end at y 448 and the special bar starts at 545, so a press acts on at most one of
    // them.
    for (int i = 0; i < 3; i++)
        if (CheckCollisionPointRec(m, styleRect(x, i))) orderAttackStyle(i);
    if (CheckCollisionPointRec(m, specBarRect(x))) toggleSpec();
}
