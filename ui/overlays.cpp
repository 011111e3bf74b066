// overlays.cpp -- health bars, the special-attack banner, hit splats, the region banner, the day
// and sun lines and the experience drops.
#include "ui/overlays.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/chat.h"
#include "core/draw2d.h"
#include "raymath.h"
#include "render/creatures.h"
#include "rlgl.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/special_attacks.h"
#include "world/view_window.h"

// Measures how far the point lies along the camera's unit look direction and requires more than
// the near cull distance; with the camera at the origin looking along +z, a point at z -3 gives -3
// and is rejected.
bool inFrontOfCamera(const Camera3D& cam, Vector3 p) {
    Vector3 look = Vector3Normalize(Vector3Subtract(cam.target, cam.position));
    return Vector3DotProduct(Vector3Subtract(p, cam.position), look) > RL_CULL_DISTANCE_NEAR;
}

// The projection uses the view's own width and height rather than the window's, so the point lands
// in the picture the frame was drawn into.
bool projectToScreen(const OverlayView& view, Vector3 p, Vector2& at) {
    if (!inFrontOfCamera(view.cam, p)) return false;
    at = GetWorldToScreenEx(p, view.cam, view.w, view.h);
    return true;
}

// The int casts truncate toward zero, so a projected x of 12.9 becomes 12.
bool projectToScreen(const OverlayView& view, Vector3 p, ScreenPt& at) {
    Vector2 s;
    if (!projectToScreen(view, p, s)) return false;
    at = {(int)s.x, (int)s.y};
    return true;
}

// The 2D interface is drawn only outside the cinematic scenes, so the window of cells is play's.
bool drawnUnderOverlay(const NPC& n) { return npcDrawn(n, P.tileX, P.tileZ, false); }

// Figures without a case here keep the 1.9 default; a guard, for example, gets 2.2 plus whatever
// npcHeightEast adds for its type.
float npcBarHeight(int type) {
    float h = 1.9f;
    switch (type) {
        case NPC_BAT: h = 1.8f; break;
        case NPC_GUARD: h = 2.2f; break;  // the halberd's blade rises above the helmet
        case NPC_VEXMORA:
        case NPC_MAGMA_DEMON: h = 3.0f; break;  // winged demons drawn 1.7 times as large, horns and all
        case NPC_LAVA_FIEND: h = 2.5f; break;   // the flames on its head
        case NPC_PYRRHAX: h = 4.0f; break;      // clear of the horn tips
        case NPC_SCORCHWING: h = 4.6f; break;
        case NPC_PHARAOH: h = 3.3f; break;
        case NPC_SENTINEL: h = 2.4f; break;  // the spear
        default: break;
    }
    return h + npcHeightEast(type);  // the taller eastern creatures stand higher still
}

// Negative hp counts as 0; for hp 7 of 20 the green part is 7 * 30 / 20 = 10.5, cut to 10 pixels.
int barFill(int hp, int maxHp) {
    if (maxHp <= 0) return 0;
    return (int)(std::max(hp, 0) * 30.0f / maxHp);
}

// The red full width is drawn first and the green over its left end, so swapping the two calls
// would hide the green.
void drawHealthBar(ScreenPt at, int fill) {
    drawRectangle(at.x - 15, at.y, 30, 5, {230, 41, 55, 255});
    drawRectangle(at.x - 15, at.y, fill, 5, {0, 228, 48, 255});
}

// Only characters whose hpBarT is still positive get a bar; the bar's height comes from the type,
// not from the character's own y.
void drawNpcHealthBars(const OverlayView& view) {
    ScreenPt at;
    for (const NPC& n : npcs) {
        if (n.hpBarT <= 0 || !drawnUnderOverlay(n)) continue;
        if (projectToScreen(view, {n.pos.x, npcBarHeight(n.type), n.pos.z}, at))
            drawHealthBar(at, barFill(n.hp, n.maxHp));
    }
}

void drawPlayerHealthBar(const OverlayView& view) {
    ScreenPt at;
    // Both tests share one early return: out of combat or behind the camera, nothing is drawn; the
    // maximum is the hitpoints level.
    if (P.combatT <= 0 || !projectToScreen(view, {P.pos.x, 1.9f, P.pos.z}, at)) return;
    drawHealthBar(at, barFill(P.hp, lvl(SKILL_HITPOINTS)));
}

// The text rises 20 pixels per second of its 1.2-second course and is fully opaque until its last
// second: head.y 100 with timeLeft 0.7 gives y 170, a rise of 10, textY 130 and alpha 178.
BannerLayout specBannerLayout(ScreenPt head, int textWidth, float timeLeft) {
    BannerLayout b;
    int y = std::max(head.y, 170);  // never above the top texts
    int rise = (int)((1.2f - timeLeft) * 20);
    b.alpha = (int)(std::min(timeLeft, 1.0f) * 255);
    b.textX = head.x - textWidth / 2;
    b.textY = y - 30 - rise;
    b.shadowX = b.textX + 2;
    b.shadowY = b.textY + 2;
    return b;
}

// The alpha is clamped to a byte before narrowing, and the shadow is drawn first so the gold text
// lies on top.
void drawSpecBanner(const OverlayView& view) {
    ScreenPt head;
    if (specBannerT <= 0 || !projectToScreen(view, {P.pos.x, 2.4f, P.pos.z}, head)) return;
    const char* text = specBanner.c_str();
    BannerLayout b = specBannerLayout(head, MeasureText(text, 26), specBannerT);
    unsigned char a = (unsigned char)std::clamp(b.alpha, 0, 255);
    drawText(text, b.shadowX, b.shadowY, 26, {0, 0, 0, a});
    drawText(text, b.textX, b.textY, 26, {255, 200, 40, a});
}

// The timer may end slightly below 0; the draw treats any value at or below 0 as finished.
void ageSpecBanner(float dt) {
    if (specBannerT > 0) specBannerT -= dt;
}

// Centred over the first panelX pixels; the shadow, drawn first, sits 2 pixels right and down.
void drawRegionBanner(const char* name, float timeLeft, int panelX) {
    if (timeLeft <= 0.0f) return;
    unsigned char a = (unsigned char)(int)(std::min(timeLeft, 1.0f) * 255);
    int x = (panelX - textWidth(name, 36)) / 2;
    drawText(name, x + 2, 92, 36, {0, 0, 0, a});
    drawText(name, x, 90, 36, {255, 220, 140, a});
}

// A negative target means the player; either way the splat floats at a fixed height of 0.9.
bool splatShown(const Splat& s, Vector3& at) {
    if (s.target < 0) {
        at = {P.pos.x, 0.9f, P.pos.z};
        return true;
    }
    if (s.target >= (int)npcs.size() || !npcs[s.target].alive) return false;
    const NPC& n = npcs[s.target];
    at = {n.pos.x, 0.9f, n.pos.z};
    return true;
}

// Zeroing life makes the erase in ageSplats drop the splat in the same call.
bool splatAnchor(Splat& s, Vector3& at) {
    if (splatShown(s, at)) return true;
    s.life = 0;
    return false;
}

Color splatColour(int amount) { return amount > 0 ? Color{180, 0, 0, 255} : Color{40, 80, 200, 255}; }

// A splat whose character is gone skips the dt but already has life 0, so every ended splat is
// removed here.
void ageSplats(float dt) {
    Vector3 at;
    for (Splat& s : splats)
        if (splatAnchor(s, at)) s.life -= dt;
    std::erase_if(splats, [](const Splat& s) { return s.life <= 0; });
}

void drawHitSplats(const OverlayView& view) {
    Vector3 at;
    Vector2 p;
    for (const Splat& s : splats) {
        if (!splatShown(s, at) || !projectToScreen(view, at, p)) continue;
        if (s.target >= 0 && !drawnUnderOverlay(npcs[s.target])) continue;  // it ages all the same
        int cx = (int)(p.x + s.dx), cy = (int)p.y;
        drawCircle(cx, cy, 12, splatColour(s.amount));
        const char* text = TextFormat("%d", s.amount);
        txt(text, cx - MeasureText(text, 16) / 2, cy - 8, 16, PURE_WHITE);
    }
}

// The remaining tick count is multiplied by 0.6 and truncated: 50 ticks before nightfall reads
// 30s.
const char* dayLineText(int tick) {
    if (tick < NIGHTFALL) return TextFormat("DAY  -  sunset in %ds", (int)((NIGHTFALL - tick) * 0.6f));
    return TextFormat("NIGHT  -  sunrise in %ds", (int)((DAY_LENGTH - tick) * 0.6f));
}

Color dayLineColour(int tick) { return tick < NIGHTFALL ? Color{255, 200, 60, 255} : Color{200, 40, 50, 255}; }

// Weakness is tested before daytime, so the weak line wins whenever sunWeak holds.
int sunLineKind() {
    if (sunWeak()) return SUN_LINE_WEAK;
    if (!isDay()) return SUN_LINE_NONE;
    return sunWard > 0 ? SUN_LINE_WARD : SUN_LINE_SHELTER;
}

const char* sunLineText(int kind) {
    switch (kind) {
        case SUN_LINE_WEAK: return "SUNLIGHT: -25% accuracy & damage";
        case SUN_LINE_WARD: return "Sunward elixir: full strength";
        case SUN_LINE_SHELTER: return "Sheltered from the sun: full strength";
        default: return "";
    }
}

// The sine swings the alpha between 130 and 250, staying within a byte.
int sunWarningAlpha(float clock) { return (int)(190 + 60 * std::sin(3 * clock)); }

// With panelX 500 and a day text 200 wide, left is 150; a hover line ending at 140 reaches 152, so
// the day line drops to 36.
int dayLineY(int panelX, int hoverEnd) {
    // The hover line (y 8 to 28) reaches as far right as its text; the day line stands beside it
    // at the top while there is room, else it steps down below it.
    int left = (panelX - textWidth(dayLineText(dayTick), 20)) / 2;
    return hoverEnd > 0 && hoverEnd + 12 > left ? 36 : 10;
}

// With a window open and no hover line the lines stay centred at 4 and 24; otherwise each is
// pushed right to hoverEnd + 12, and if either would then pass panelX - 4 both keep their centred
// places and the hover line is dropped.
TopLines topLinesLayout(int panelX, int hoverEnd, bool windowOpen) {
    int dayW = textWidth(dayLineText(dayTick), 20);
    int kind = sunLineKind();
    int sunW = kind == SUN_LINE_NONE ? 0 : textWidth(sunLineText(kind), 14);
    TopLines t;
    t.dayX = (panelX - dayW) / 2;
    t.sunX = (panelX - sunW) / 2;
    if (!windowOpen) {
        t.dayY = dayLineY(panelX, hoverEnd);
        t.sunY = t.dayY + 24;
        return t;
    }
    t.dayY = 4;
    t.sunY = 24;
    if (hoverEnd <= 0) return t;
    int clear = hoverEnd + 12;
    int dayX = std::max(t.dayX, clear), sunX = kind == SUN_LINE_NONE ? t.sunX : std::max(t.sunX, clear);
    if (dayX + dayW > panelX - 4 || sunX + sunW > panelX - 4) {
        t.hover = false;
        return t;
    }
    t.dayX = dayX;
    t.sunX = sunX;
    return t;
}

// Only the weak warning pulses; the other sun lines are opaque grey.
void drawDayLine(const TopLines& at, float clock) {
    txt(dayLineText(dayTick), at.dayX, at.dayY, 20, dayLineColour(dayTick));
    int kind = sunLineKind();
    if (kind == SUN_LINE_NONE) return;
    Color col =
        kind == SUN_LINE_WEAK ? Color{255, 160, 40, (unsigned char)sunWarningAlpha(clock)} : Color{200, 200, 200, 255};
    txt(sunLineText(kind), at.sunX, at.sunY, 14, col);
}

// A drop climbs as its life shrinks, 60 pixels per second: life 2.0 at index 1 gives 120 + 20 +
// 124 = 264.
int xpDropY(float life, int index) { return (int)(life * 60) + 20 * index + 124; }

// Any life of a second or more is fully opaque; below that it fades linearly.
int xpDropAlpha(float life) { return (int)(std::clamp(std::min(life, 1.0f), 0.0f, 1.0f) * 255); }

void ageXpDrops(float dt) {
    for (XpDrop& d : xpDrops) d.life -= dt;
    std::erase_if(xpDrops, [](const XpDrop& d) { return d.life <= 0; });
}

// The index is the place after removals, so later drops close up as earlier ones end; each text
// ends 12 pixels left of panelX.
void drawXpDrops(int panelX) {
    for (int i = 0; i < (int)xpDrops.size(); i++) {
        const XpDrop& d = xpDrops[i];
        unsigned char a = (unsigned char)xpDropAlpha(d.life);
        int y = xpDropY(d.life, i);
        int x = panelX - 12 - MeasureText(d.text.c_str(), 16);
        drawText(d.text.c_str(), x + 1, y + 1, 16, {0, 0, 0, a});
        drawText(d.text.c_str(), x, y, 16, {255, 255, 255, a});
    }
}
