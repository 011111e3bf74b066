// spellbook_tab.cpp -- the spellbook tab: the 25 spells as icon cells in book order, greyed
// until unlocked, the autocast spell lit and pulsing, a tooltip with the spell's numbers, and a
// press that casts a teleport or the phantom at once or sets (or clears) the autocast spell.
#include "ui/spellbook_tab.h"

#include <cmath>

#include "content/possessions.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "ui/widgets.h"
#include "world/experience.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/player_orders.h"
#include "world/spells.h"

// The six letters cut are "Blood ", so "Blood Fire Wave" becomes "Fire Wave", and only if that
// measures over 52 pixels at size 10 does it shrink to "Fire".
std::string spellShortName(const std::string& name) {
    std::string s = name;
    if (startsWith(s, "Blood ")) s = s.substr(6);
    // 52 is the same width drawSpellbookTab gives cellLabelRows; a too-wide name with no blank
    // stays whole here and is hyphenated there.
    if (textWidth(s.c_str(), 10) > 52) {
        size_t sp = s.find(' ');
        if (sp != std::string::npos) s = s.substr(0, sp);
    }
    return s;
}

// Each TextFormat result becomes a std::string at once, since raylib reuses its formatting
// buffers. Max hit adds an eighth of staffMag() by integer division: maxHit 10 with staffMag 20
// shows 12.
std::vector<std::string> spellTooltip(int s) {
    const SpellDef& d = spells[s];
    std::string cost = d.kind == SPELL_TELEPORT
                           ? TextFormat("Costs %d essence", d.cost)
                           : TextFormat("Max hit %d   Costs %d essence", d.maxHit + staffMag() / 8, d.cost);
    return {TextFormat("%s  (Magic %d)", d.name, d.level), cost};
}

// The icon of spell s centred at c; col and accent are already greyed for a locked spell.
static void drawSpellIcon(int s, Vector2 c, Color col, Color accent, float q, float t) {
    // q is the autocast pulse (0, or between -2 and 2) that swells each icon's main shape; t spins
    // the teleport ring's arc and flickers the fire's tip, whose phase is offset by s.
    switch (spells[s].kind) {
        case SPELL_TELEPORT:
            drawRing(c, 7, 11 + q, 90 * t, 280 + 90 * t, 16, col);
            drawCircleV(c, 4, accent);
            break;
        case SPELL_FIRE:
            fillTriangle({c.x, c.y - 12 - 1.5f * std::sin(9 * t + s)}, {c.x - 8, c.y + 8}, {c.x + 8, c.y + 8}, col);
            drawCircleV({c.x, c.y + 4}, 8 + q, col);
            drawCircleV({c.x, c.y + 5}, 4, accent);
            break;
        case SPELL_ICE:
            // Three bars at 0, 60 and 120 degrees through the centre make a six-pointed star.
            for (float a : {0.0f, 1.047f, 2.094f}) {
                Vector2 d = {(10 + q) * std::cos(a), (10 + q) * std::sin(a)};
                drawLineEx({c.x - d.x, c.y - d.y}, {c.x + d.x, c.y + d.y}, 3, col);
            }
            drawCircleV(c, 3, accent);
            break;
        case SPELL_EARTH:
            drawPoly(c, 6, 10 + q, 15, col);
            drawPoly({c.x - 2, c.y - 2}, 6, 4, 15, accent);
            break;
        case SPELL_STORM: {
            // Four points joined by three thick segments make a zigzag bolt; the pulse thickens it
            // by q / 2.
            Vector2 p[4] = {{c.x + 3, c.y - 11}, {c.x - 4, c.y + 1}, {c.x + 3, c.y - 1}, {c.x - 3, c.y + 11}};
            for (int i = 0; i < 3; i++) drawLineEx(p[i], p[i + 1], 3 + q / 2, col);
            break;
        }
        case SPELL_VOID:
            drawCircleV(c, 11 + q, col);
            drawCircleV(c, 7, accent);
            break;
        // Spells of any other kind get a faint half-alpha circle down left, the main disc and a
        // highlight up left.
        default:
            drawCircleV({c.x - 8, c.y + 6}, 4, {col.r, col.g, col.b, (unsigned char)(col.a / 2)});
            drawCircleV(c, 10 + q, col);
            drawCircleV({c.x - 3, c.y - 3}, 3, accent);
            break;
    }
}

// The accent of an unlocked spell's icon, by kind.
static Color spellAccent(int s) {
    switch (spells[s].kind) {
        case SPELL_FIRE: return FLAME_CORE;
        case SPELL_EARTH: return ColorBrightness(spells[s].col, 0.4f);
        case SPELL_VOID: return {10, 0, 18, 255};
        case SPELL_TELEPORT:
        case SPELL_ICE: return PURE_WHITE;
        default: return {255, 240, 230, 255};
    }
}

void drawSpellbookTab(int x, Vector2 mouse, float clock) {
    txt("Blood Demon Arts", x + 14, 254, 14, UI_ARTS_HEADING);
    txt(TextFormat("Essence: %d", stackHeld(ITEM_ESSENCE, 0)), x + 140, 254, 14, UI_ARTS_COUNT);
    const std::vector<int>& order = spellOrder();
    int hovered = -1;
    // Cells are placed by position k in spellOrder, while hovered, the autocast check and the icon
    // use the spell index s.
    for (int k = 0; k < (int)order.size(); k++) {
        int s = order[k];
        Rectangle r = spellCell(x, k);
        float q = 0;
        // The autocast cell is filled and outlined instead of plain, and its icon pulses by 2
        // sin(5 clock), up to 2 pixels either way.
        if (s == P.autocast) {
            drawRectangleRec(r, UI_BUTTON_ON);
            drawRectangleLinesEx(r, 2, UI_CHOSEN_LINE);
            q = 2 * std::sin(5 * clock);
        } else {
            drawPanelCell(r);
        }
        bool open = spellUnlocked(s);
        std::vector<std::string> label = cellLabelRows(spellShortName(spells[s].name), 52);
        // A name on two rows lifts the icon to make room.
        float iconY = r.y + (label.size() > 1 ? 12 : 16);
        drawSpellIcon(s, {r.x + 28, iconY}, open ? spells[s].col : UI_LOCKED_ICON,
                      open ? spellAccent(s) : Color{90, 80, 70, 255}, q, clock);
        drawCellLabel(label, r.x + 28, (int)r.y + (label.size() > 1 ? 34 : 31), open ? UI_TEXT : UI_LOCKED_NAME);
        drawText(TextFormat("L%d", spells[s].level), (int)r.x + 3, (int)r.y + 2, 10,
                 open ? UI_OPEN_LEVEL : UI_LOCKED_LEVEL);
        if (CheckCollisionPointRec(mouse, r)) hovered = s;
    }
    drawText("Click a spell to autocast, then attack.\nTeleports cast instantly.", x + 18, 608, 11, UI_HINT);
    int ac = autocastSpell();
    if (ac >= 0) txt(TextFormat("Autocasting: %s", spells[ac].name), x + 18, 636, 13, spells[ac].col);

    // The tooltip is drawn after every cell and the footer, so it lies on top of them.
    if (hovered < 0) return;
    std::vector<std::string> head = spellTooltip(hovered);
    std::vector<std::string> desc = wrapText(spells[hovered].desc, 230, 12);
    // The 250-pixel box is centred on the mouse, but its left edge never goes right of x: with the
    // mouse 200 pixels right of x it starts at x, not at x + 75.
    int left = (int)std::fmin(mouse.x - 125, (float)x);
    int my = (int)mouse.y;
    // 44 pixels hold the title and cost rows with their margins; each wrapped description row adds
    // 14, the first at my + 54.
    drawTipBox({(float)left, (float)(my + 16), 250, (float)(44 + 14 * (int)desc.size())});
    drawText(head[0].c_str(), left + 7, my + 21, 14, BLACK_TEXT);
    drawText(head[1].c_str(), left + 7, my + 38, 12, BLOOD_RED);
    for (size_t k = 0; k < desc.size(); k++)
        drawText(desc[k].c_str(), left + 7, my + 54 + 14 * (int)k, 12, UI_TIP_DESCRIPTION);
}

// Every cell under m is handled. Teleports and the phantom act at once and never touch autocast,
// while any other spell toggles: pressing the autocast spell clears it, and another becomes the
// autocast only when spellReady(s, true) allows.
void spellClick(Vector2 m, int x) {
    const std::vector<int>& order = spellOrder();
    for (int k = 0; k < (int)order.size(); k++) {
        if (!CheckCollisionPointRec(m, spellCell(x, k))) continue;
        int s = order[k];
        const SpellDef& d = spells[s];
        if (d.kind == SPELL_TELEPORT) {
            castTeleport(s);
        } else if (d.kind == SPELL_PHANTOM) {
            summonPhantom(s);
        } else if (s == P.autocast) {
            orderAutocast(-1);
            say("You stop casting spells.", BLACK_TEXT);
        } else if (spellReady(s, true)) {
            orderAutocast(s);
            say(std::string("Autocasting ") + d.name + ". Attack anything to cast.", d.col);
        }
    }
}
