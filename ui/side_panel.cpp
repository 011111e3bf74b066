// side_panel.cpp -- the side panel's frame, the tab bar with its icons, the tutorial's flashing
// tab, the open tab's content and the routing of a press over the interface.
#include "ui/side_panel.h"

#include <algorithm>
#include <cmath>

#include "core/chat.h"
#include "core/draw2d.h"
#include "dialogue/tutorial.h"
#include "ui/bank_shop_windows.h"
#include "ui/chat_box.h"
#include "ui/cheat_panel.h"
#include "ui/gear_tab.h"
#include "ui/incantation_tab.h"
#include "ui/interface_state.h"
#include "ui/inventory_tab.h"
#include "ui/kit_tab.h"
#include "ui/orbs.h"
#include "ui/quest_tab.h"
#include "ui/settings_tab.h"
#include "ui/skills_tab.h"
#include "ui/smithing_window.h"
#include "ui/spellbook_tab.h"
#include "ui/tutorial_draw.h"
#include "ui/widgets.h"
#include "world/kits.h"
#include "world/open_windows.h"
#include "world/shops.h"

// Each tab's button, left edge and width from the panel's edge, by tab code. The four labelled
// tabs are as wide as their labels at the font's own size 10 and a margin; the five icon tabs
// share what is left.
struct TabButton {
    int x, w;
};
static const TabButton TAB_BUTTONS[9] = {
    {4, 29},    // Skills
    {34, 38},   // Combat
    {73, 29},   // Items
    {103, 38},  // Quests
    {222, 24},  // music
    {142, 19},  // gear
    {162, 19},  // spells
    {202, 19},  // presets
    {182, 19},  // incantations
};

Rectangle tabRect(int x, int t) {
    // An unknown tab sits where the music tab does, as wide as an icon's.
    TabButton b = t >= 0 && t < 9 ? TAB_BUTTONS[t] : TabButton{TAB_BUTTONS[TAB_MUSIC].x, 19};
    return {(float)(x + b.x), TAB_BAR_Y, (float)b.w, TAB_BAR_H};
}

int tabAt(int x, Vector2 m) {
    int hit = -1;
    for (int t = 0; t <= 8; t++)
        if (CheckCollisionPointRec(m, tabRect(x, t))) hit = t;
    return hit;
}

void drawHarp(int x, int y, Color c) {
    drawLineEx({(float)x + 3, (float)y + 2}, {(float)x + 3, (float)y + 25}, 3, c);
    drawLineEx({(float)x + 3, (float)y + 25}, {(float)x + 21, (float)y + 25}, 2, c);
    drawLineEx({(float)x + 21, (float)y + 25}, {(float)x + 21, (float)y + 9}, 3, c);
    auto neck = [&](float k) { return Vector2{x + 3 + 18 * k / 7, y + 2 + 6 * std::sin(PI * k / 7) + k}; };
    for (int k = 0; k < 8; k++) drawLineEx(neck((float)k), neck((float)k + 1), 3, c);
    for (int i = 0; i < 4; i++) {
        float sx = x + 7 + 3.6f * i;
        float t = (sx - x - 3) / 18;
        drawLineEx({sx, y + 2 + 6 * std::sin(PI * t) + 7 * t}, {sx, (float)y + 25}, 1, {240, 235, 210, 255});
    }
}

void drawIncantTabIcon(Rectangle r, bool active) {
    drawRectangleRec(r, active ? UI_BUTTON_ON : UI_BUTTON);
    Vector2 c = {r.x + r.width / 2, r.y + 15};
    Color bat = {200, 30, 45, 255};
    drawCircleV(c, 4, bat);
    fillTriangle({c.x - 2, c.y - 1}, {c.x - 10, c.y - 6}, {c.x - 8, c.y + 4}, bat);
    fillTriangle({c.x + 2, c.y - 1}, {c.x + 8, c.y + 4}, {c.x + 10, c.y - 6}, bat);
}

void drawSidePanelFrame(int panelX, int screenH) {
    Rectangle r = {(float)panelX, 0, PANEL_W, (float)screenH};
    drawRectangleRec(r, {62, 53, 41, 255});
    drawRectangleLinesEx(r, 3, {35, 30, 22, 255});
}

int tabLabelSize(int t) { return labelWidth(TAB_LABELS[t], 10) <= tabRect(0, t).width - 2 ? 10 : 8; }

static void drawTabButton(int panelX, int t) {
    Rectangle r = tabRect(panelX, t);
    if (t == TAB_INCANTS) {
        drawIncantTabIcon(r, ui.sideTab == t);
        return;
    }
    drawRectangleRec(r, ui.sideTab == t ? UI_BUTTON_ON : UI_BUTTON);
    // The icons were drawn for buttons 21 pixels wide: moved left by what the button lacks, they
    // stand centred in it.
    int bx = (int)r.x + ((int)r.width - 21);
    float x = (float)bx;
    switch (t) {
        case TAB_SKILLS:
        case TAB_COMBAT:
        case TAB_ITEMS:
        case TAB_QUESTS: {
            int size = tabLabelSize(t);
            drawLabel(TAB_LABELS[t], (int)(r.x + r.width / 2) - labelWidth(TAB_LABELS[t], size) / 2, 231, size,
                      UI_LABEL, true);
            break;
        }
        case TAB_GEAR:
            drawRectangle(bx + 3, 228, 17, 15, {200, 200, 210, 255});
            drawRectangle(bx + 5, 234, 13, 3, {30, 25, 20, 255});
            drawRectangle(bx + 10, 225, 3, 4, UI_ICON_GOLD);
            break;
        case TAB_SPELLS:
            drawRectangle(bx + 4, 226, 15, 20, {140, 15, 30, 255});
            drawRectangle(bx + 4, 226, 3, 20, {90, 5, 15, 255});
            fillTriangle({x + 10, 231}, {x + 12, 240}, {x + 14, 231}, UI_ICON_GOLD);
            break;
        case TAB_PRESETS:
            drawLineEx({x + 4, 245}, {x + 19, 227}, 3, {200, 200, 215, 255});
            drawLineEx({x + 6, 238}, {x + 11, 243}, 2, UI_ICON_GOLD);
            drawLineEx({x + 19, 245}, {x + 5, 227}, 3, UI_ICON_WOOD);
            drawCircleV({x + 5, 227}, 3, {150, 70, 230, 255});
            break;
        default: drawHarp((int)r.x - 1, 223, UI_ICON_GOLD); break;  // the harp is 24 wide
    }
}

void drawTabs(int panelX, Vector2 mouse, int screenW, int screenH, float clock) {
    for (int t : {0, 1, 2, 3, 8, 5, 6, 7, 4}) drawTabButton(panelX, t);

    int flash = tutorialTab();
    if (flash >= 0 && flash != ui.sideTab) {
        unsigned char a = (unsigned char)(int)(140 + 110 * std::sin(8 * clock));
        drawRectangleLinesEx(tabRect(panelX, flash), 3, {255, 220, 40, a});
    }

    switch (ui.sideTab) {
        case TAB_SKILLS: drawSkillsTab(panelX, mouse, screenW); break;
        case TAB_COMBAT: drawCombatTab(panelX); break;
        case TAB_ITEMS: drawInventoryTab(panelX, mouse, screenW); break;
        case TAB_QUESTS: drawQuestTab(panelX, screenH); break;
        case TAB_MUSIC: drawSettingsTab(panelX, mouse); break;
        case TAB_GEAR: drawGearTab(panelX, mouse, screenW); break;
        case TAB_SPELLS: drawSpellbookTab(panelX, mouse, clock); break;
        case TAB_PRESETS: drawPresetTab(panelX, mouse, clock); break;
        case TAB_INCANTS: drawIncantTab(panelX, mouse, clock, screenW); break;
        default: break;
    }
}

// The open tab's share of a left press, after the tab bar has had it.
static void tabContentClick(Vector2 m, int x, int screenH) {
    switch (ui.sideTab) {
        case TAB_PRESETS:
            for (int i = 0; i < PRESET_COUNT; i++)
                if (CheckCollisionPointRec(m, presetRect(x, i))) applyPreset(i);
            break;
        case TAB_INCANTS: incantClick(m, x); break;
        case TAB_SPELLS: spellClick(m, x); break;
        case TAB_GEAR: gearClick(m, x); break;
        case TAB_MUSIC: settingsClick(m, x); break;
        case TAB_COMBAT: combatClick(m, x); break;
        case TAB_ITEMS: invLeftClick(m, x); break;
        case TAB_QUESTS: questTabClick(m, x, screenH); break;  // its scroll bar
        default: break;                                        // the skills take no presses
    }
}

void interfaceClick(Vector2 m, bool left, bool right, int screenW, int screenH) {
    if (!left && !right) return;
    int x = screenW - PANEL_W;
    // Top first: the cheat panel is drawn over the tutorial box, which is drawn over the
    // windows. Each takes every press on it, so nothing under it acts as well.
    if (ui.adminOpen && CheckCollisionPointRec(m, adminRect(x))) {
        if (left) adminClick(m, x);
        return;
    }
    if (inTutorial() && CheckCollisionPointRec(m, tutorialBox(screenH))) {
        if (left) tutorialClick(m, screenH);
        return;
    }
    // The one window drawn: the bank, else the shop, else the smithing window.
    if ((windows.bank || windows.shop) && CheckCollisionPointRec(m, tradeWindowRect(x))) {
        if (left) {
            if (windows.bank) bankClick(m, x);
            else shopClick(m, x);
        }
        return;
    }
    if (!windows.bank && !windows.shop && windows.smith && smithClick(m, x, !left)) return;
    if (left && chatBoxClick(m, screenH)) return;  // its scroll bar
    if (left) {
        orbClick(m, x);
        int t = tabAt(x, m);
        if (t >= 0) ui.sideTab = t;
        tabContentClick(m, x, screenH);
    }
    if (right && ui.sideTab == TAB_ITEMS && !windows.bank) invRightClick(m, x, screenW, screenH);
}
