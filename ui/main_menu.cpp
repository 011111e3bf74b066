// main_menu.cpp -- the title screen: blood moon, hills, castle, embers, title and buttons.
#include "ui/main_menu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sounds.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "core/random.h"
#include "ui/widgets.h"

// Draws the title screen and turns its presses into a choice. menuButtonRect places the three
// buttons relative to the screen size; menuHovered and drawButtons both use it, so the hit test
// and the drawing always agree. menuPress flips the shared mainMenu.adminAllowed, which menuLabel
// and drawButtons read for the switch's label, colours and hint. The embers are made once by
// makeEmbers, moved each frame by stepEmbers and drawn by drawMainMenu, which paints scene, title
// and buttons in that order so each layer covers the one before.
MainMenuState mainMenu;

// Assigning a fresh record puts both fields back to their defaults.
void resetMainMenu() { mainMenu = MainMenuState{}; }

static const Color BACKGROUND = {10, 5, 12, 255};
static const Color NIGHT_SHAPE = {32, 13, 24, 255};

// Each button is 340 x 54, centred, the first at 55% of the height and the rest 70 apart, leaving
// 16 pixels between them; on a 760-high screen button 0 starts at 418 and button 2 at 558.
Rectangle menuButtonRect(int i, int sw, int sh) { return {sw / 2.0f - 170, 0.55f * sh + 70 * i, 340, 54}; }

int menuHovered(Vector2 mouse, int sw, int sh) {
    // The three rectangles do not overlap, so at most one can match.
    for (int i = 0; i < 3; i++)
        if (CheckCollisionPointRec(mouse, menuButtonRect(i, sw, sh))) return i;
    return -1;
}

// 214 is the third button's bottom (140 + 54) plus 20, so the hint sits 20 pixels under it; on 760
// high that is 418 + 214 = 632.
int menuHintTop(int sh) { return (int)(0.55f * sh + 214); }

Rectangle menuCastleWindow(int sw, int sh) {
    // The hint's 16 pixels plus a 2-pixel gap; on 760 high both rules give 650, while on 720 high
    // the hint rule wins with 628 over 610.
    int y = std::max(sh - 110, menuHintTop(sh) + 16 + 2);
    return {sw / 2 - 12.0f, (float)y, 24, 34};
}

const char* menuLabel(int i, bool saveExists) {
    if (i == MENU_PLAY) return saveExists ? "CONTINUE" : "NEW GAME";
    if (i == MENU_ADMIN) return mainMenu.adminAllowed ? "ADMIN PANEL: ON" : "ADMIN PANEL: OFF";
    return "QUIT";
}

int menuPress(bool enterOrSpace, bool leftClick, int hovered) {
    // The keys are checked before the click, so enter or space returns 1 whatever is hovered.
    if (enterOrSpace) {
        sfx("talk", 0.0f);
        return 1;
    }
    if (!leftClick) return -1;
    switch (hovered) {
        case MENU_PLAY: sfx("levelup", 0.0f); return 1;
        case MENU_ADMIN:
            // The switch returns -1 so the menu stays and redraws with the new label.
            mainMenu.adminAllowed = !mainMenu.adminAllowed;
            sfx(mainMenu.adminAllowed ? "spec" : "talk", 0.0f);
            return -1;
        case MENU_QUIT: return 0;
        default: return -1;
    }
}

static void drawScene(float T, int sw, int sh, const std::vector<Ember>& embers) {
    ClearBackground(BACKGROUND);
    Vector2 moon = {sw / 2.0f, 0.3f * sh};
    // Six translucent discs shrink from radius 252 to 142 while their alpha grows from 0.035 to
    // 0.21, each pulsing by up to 4 pixels, giving the moon's glow.
    for (int n = 1; n <= 6; n++)
        drawCircleV(moon, 252 - 22 * (n - 1) + 4 * sinf(0.8f * T), Fade({150, 10, 25, 255}, 0.035f * n));
    drawCircleV(moon, 120, {120, 14, 26, 255});
    drawCircleV({moon.x - 34, moon.y - 22}, 26, {105, 10, 22, 255});
    drawCircleV({moon.x + 40, moon.y + 30}, 18, {100, 10, 20, 255});
    // One triangle every 24 pixels, 52 wide at the base so neighbours overlap; the peak depends
    // only on x, so the hills stand still, e.g. at x 0 the peak is at sh - 120.
    for (int x = 0; x < sw; x += 24) {
        float peak = sh - 50 - (70 + 40 * fabsf(sinf(0.013f * x)) + 25 * sinf(0.051f * x));
        fillTriangle({x - 20.0f, (float)sh}, {x + 32.0f, (float)sh}, {x + 6.0f, peak}, NIGHT_SHAPE);
    }
    int cx = sw / 2;
    drawRectangle(cx - 150, sh - 150, 300, 150, NIGHT_SHAPE);
    // Six 30-pixel merlons 54 apart, the last ending at cx + 150, the keep's right edge.
    for (int k = 0; k < 6; k++) drawRectangle(cx - 150 + 54 * k, sh - 175, 30, 30, NIGHT_SHAPE);
    // The window's alpha flickers between 90 and 210.
    drawRectangleRec(menuCastleWindow(sw, sh), {255, 180, 60, (unsigned char)(int)(sinf(7 * T) * 60 + 150)});
    // Each ember's alpha swings between 0.1 and 0.6, offset by its own phase.
    for (const Ember& e : embers)
        drawCircleV(e.pos, e.radius, Fade({200, 30, 50, 255}, sinf(2 * T + e.phase) * 0.25f + 0.35f));
}

static void drawTitle(int sw, int sh) {
    Font font = GetFontDefault();
    const char* title = "UMBRAVALE";
    Vector2 size = MeasureTextEx(font, title, 120, 15);
    Vector2 at = {(float)(int)((sw - size.x) / 2), 0.2f * sh};
    // Three rings of eight faint copies at 45-degree steps and radii 9, 6 and 3 make the title's
    // glow, drawn before the shadow and the face.
    for (int k = 3; k >= 1; k--)
        for (int j = 0; j < 8; j++)
            drawTextEx(font, title, {at.x + cosf(0.785f * j) * 3 * k, at.y + sinf(0.785f * j) * 3 * k}, 120, 15,
                       Fade({190, 0, 25, 255}, 0.14f));
    drawTextEx(font, title, {at.x + 5, at.y + 5}, 120, 15, BLACK_TEXT);
    drawTextEx(font, title, at, 120, 15, {235, 40, 55, 255});
    const char* sub = "AN OLD-SCHOOL VAMPIRE RPG";
    Vector2 subSize = MeasureTextEx(font, sub, 26, 5);
    drawTextEx(font, sub, {(float)(int)((sw - subSize.x) / 2), at.y + size.y + 16}, 26, 5, {220, 200, 180, 255});
}

static void drawButtons(int sw, int sh, int hovered, bool saveExists) {
    Font font = GetFontDefault();
    for (int i = 0; i < 3; i++) {
        Rectangle r = menuButtonRect(i, sw, sh);
        bool hot = i == hovered;
        // The switch's green, when on, is chosen before the hover gold.
        bool on = i == MENU_ADMIN && mainMenu.adminAllowed;
        drawRectangleRec(r, hot ? Color{120, 30, 35, 235} : Color{40, 22, 26, 220});
        Color border = on ? Color{90, 220, 110, 255} : hot ? Color{255, 200, 80, 255} : Color{110, 60, 55, 255};
        drawRectangleLinesEx(r, hot ? 3.0f : 2.0f, border);
        const char* label = menuLabel(i, saveExists);
        Vector2 size = MeasureTextEx(font, label, 26, 4);
        drawTextEx(font, label, {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2}, 26, 4,
                   on ? Color{120, 240, 140, 255} : Color{240, 225, 200, 255});
    }
    const char* hint =
        mainMenu.adminAllowed
            ? "Admin panel on: press F1 in game (spawn items, max stats, god mode, teleports). F5 = dev chest."
            : "Admin panel off: play it straight. Turn it on for F1 cheats.";
    drawText(hint, (sw - MeasureText(hint, 16)) / 2, menuHintTop(sh), 16,
             mainMenu.adminAllowed ? Color{120, 230, 140, 255} : Color{170, 150, 140, 255});
    const char* maker = "a Pellworth game";
    drawText(maker, sw - MeasureText(maker, 16) - 16, sh - 28, 16, {150, 110, 160, 255});
}

std::vector<Ember> makeEmbers(int sw, int sh) {
    // The phase is spread over about one full turn of the sine, so the embers sway and fade out of
    // step.
    std::vector<Ember> embers(70);
    for (Ember& e : embers) {
        e.pos = {(float)rnd(0, sw), (float)rnd(0, sh)};
        e.speed = (float)rnd(15, 60);
        e.radius = rnd(10, 35) / 10.0f;
        e.phase = rnd(0, 628) / 100.0f;
    }
    return embers;
}

void stepEmbers(std::vector<Ember>& embers, float T, float dt, int sw, int sh) {
    for (Ember& e : embers) {
        e.pos.x += sinf(e.phase + T) * 12 * dt;
        e.pos.y -= e.speed * dt;
        // An ember 10 pixels past the top comes back 10 below the bottom at a new random x, so the
        // count stays at 70.
        if (e.pos.y < -10) {
            e.pos.y = sh + 10.0f;
            e.pos.x = (float)rnd(0, sw);
        }
    }
}

void drawMainMenu(float T, int sw, int sh, const std::vector<Ember>& embers, int hovered, bool saveExists) {
    drawScene(T, sw, sh, embers);
    drawTitle(sw, sh);
    drawButtons(sw, sh, hovered, saveExists);
}
