// overlays.h -- the heads-up overlays drawn over the finished 3D scene: health bars over
// characters in a fight and over the player, the special-attack banner, hit splats, the region
// banner, the day and sun lines at the top and the experience drops beside the side panel.
//
// The frame loop calls each at its place in the 2D interface; they only draw. The display lists
// that the rules fill (splats, experience drops, the banner) are counted down by the frame time,
// and what has run out removed, by the age functions, which the frame's update step calls while
// the interface is shown (while it is not, those lists do not age).
#pragma once

#include "raylib.h"
#include "world/damage.h"

struct NPC;

// The frame's camera and the size of the picture it is drawn into.
struct OverlayView {
    Camera3D cam = {};
    int w = 0;
    int h = 0;
};

// A point projected by the frame's camera onto the screen, truncated to whole pixels.
struct ScreenPt {
    int x = 0;
    int y = 0;
};
// Whether the point lies in front of the camera, beyond its near plane: the projection turns a
// point behind it upside down into the picture (a marker over a person behind a low camera would
// float in the sky), so nothing is drawn for one.
bool inFrontOfCamera(const Camera3D& cam, Vector3 p);
// The point's place on the screen; false, and nothing to draw, for a point not in front of the
// camera.
bool projectToScreen(const OverlayView& view, Vector3 p, ScreenPt& at);
bool projectToScreen(const OverlayView& view, Vector3 p, Vector2& at);

// Whether the character is drawn in the world this frame: a health bar, a marker or a splat
// floats only over someone the world pass draws (beyond the window of cells round the player, or
// on the other side of Mount Cinder's walls, it would point at nobody).
bool drawnUnderOverlay(const NPC& n);

// The height above a character at which its health bar floats: above the top of its figure,
// the taller eastern creatures' extra height included.
float npcBarHeight(int type);

// The green part of a 30-pixel bar for hp out of maxHp (nothing for a maximum of 0 or less).
int barFill(int hp, int maxHp);

// Draws a 30 x 5 health bar below-centred on the screen point.
void drawHealthBar(ScreenPt at, int fill);

// Character health bars (first of the 2D interface).
void drawNpcHealthBars(const OverlayView& view);

// The player's bar while in combat.
void drawPlayerHealthBar(const OverlayView& view);

// The special-attack banner: where its text and shadow go and how opaque they are.
struct BannerLayout {
    int textX = 0, textY = 0;
    int shadowX = 0, shadowY = 0;
    int alpha = 0;
};
BannerLayout specBannerLayout(ScreenPt head, int textWidth, float timeLeft);

// Draws the banner while it lasts.
void drawSpecBanner(const OverlayView& view);
// Counts the banner's time down.
void ageSpecBanner(float dt);

// The name of the region just entered, large, centred over the world view left of panelX, with
// its shadow; fading out over the last second of timeLeft (the frame loop's, counted down by its
// step). Nothing once it has run out.
void drawRegionBanner(const char* name, float timeLeft, int panelX);

// Where splat s stands in the world; false when its character is gone (it is then not drawn).
bool splatShown(const Splat& s, Vector3& at);
// The same, and a splat whose character is gone has its life set to 0.
bool splatAnchor(Splat& s, Vector3& at);

// Red for a hit, blue for a miss or a blocked blow.
Color splatColour(int amount);

// Ages every splat by dt (those whose character died end at once) and removes the finished.
void ageSplats(float dt);

// Draws the splats whose characters are there.
void drawHitSplats(const OverlayView& view);

// The day line's text and colour at a day tick.
const char* dayLineText(int tick);
Color dayLineColour(int tick);

// The second line under the day line.
enum SunLine : int { SUN_LINE_NONE = 0, SUN_LINE_WEAK = 1, SUN_LINE_WARD = 2, SUN_LINE_SHELTER = 3 };
int sunLineKind();
const char* sunLineText(int kind);
int sunWarningAlpha(float clock);

// The day line's top: y 10, or y 36 under the hover line when the hover line, which ends at
// hoverEnd (0 for none), would reach within 12 pixels of it; the sun line stands 24 lower.
int dayLineY(int panelX, int hoverEnd);

// Where the day and sun lines stand, and whether the hover line is drawn beside them. Over the
// world alone they are centred over the world view at dayLineY. A window whose top is at y 40 or
// 46 (the bank's, a shop's, the smithing window, the cheat panel) leaves no room below the hover
// line: the lines are lifted to y 4 and 24, where both end above the window; each keeps right of
// the hover line, 12 pixels clear of it; when one of them does not fit there, the hover line gives
// way (it names what a click on the world would do, which closes the window first).
struct TopLines {
    int dayX = 0, dayY = 0;
    int sunX = 0, sunY = 0;
    bool hover = true;
};
TopLines topLinesLayout(int panelX, int hoverEnd, bool windowOpen);

// Draws the day and sun lines where the layout puts them.
void drawDayLine(const TopLines& at, float clock);

// An experience drop's height on screen and opacity, by its life and its place in the list.
int xpDropY(float life, int index);
int xpDropAlpha(float life);

// Ages every drop by dt and removes the finished.
void ageXpDrops(float dt);

// Draws the drops right-aligned beside the side panel.
void drawXpDrops(int panelX);
