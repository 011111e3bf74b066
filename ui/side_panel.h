// side_panel.h -- the right-hand side panel: its frame, the bar of nine tab buttons, the open
// tab's content, and the routing of a mouse press over the interface to the one part that takes
// it. Each tab keeps its layout and its click rules in pure functions (rectangles from the panel
// edge, what lies under the mouse, what a press does) so that they are tested without a window;
// the drawing only reads them.
//
// Each tab has a file of its own beside this one: skills and combat (skills_tab.cpp), items
// (inventory_tab.cpp), gear (gear_tab.cpp), spellbook (spellbook_tab.cpp), incantations
// (incantation_tab.cpp), Quick Setup (kit_tab.h) and music and settings (settings_tab.cpp). The
// Quests tab's panel and scrolling are in quest_tab.cpp; the journal it shows lives in dialogue/
// with the quests (dialogue/quest_journal.h).
#pragma once

#include <string>
#include <vector>

#include "content/possessions.h"
#include "core/palette.h"
#include "core/side_tabs.h"
#include "raylib.h"

constexpr int PANEL_W = 250;
constexpr int TAB_BAR_Y = 222;
constexpr int TAB_BAR_H = 28;

// One line of a tooltip.
struct TipLine {
    std::string text;
    Color col = BLACK_TEXT;
};

// ---- shared drawing helpers ----

// A filled triangle whatever the winding of its corners.
void fillTriangle(Vector2 a, Vector2 b, Vector2 c, Color col);
// A cell of the panel palette: the fill and a one-pixel outline.
void drawCell(Rectangle r, Color fill = UI_CELL, Color line = UI_CELL_LINE);
// A tooltip box: the pale fill and a one-pixel black outline.
void drawTipBox(Rectangle r);
// A 26 x 26 close box with a white "X" in shadowed text at (box x + 8, textY).
void drawCloseBox(Rectangle r, Vector2 mouse, int textY);
// The left edge of a tooltip placed left of the mouse: min(mx, W) - width.
int tipLeftOf(float mx, int W, int width);
// The left edge of a window's tooltip placed right of the mouse (mx + 12), moved left where it
// would reach the side panel (it then ends 4 pixels short of it), which is drawn after the
// windows and would cover its end.
int windowTipLeft(float mx, int panelX, int width);
// The widest of the texts at a font size.
int widestText(const std::vector<TipLine>& lines, int fontSize);

// Labels at any size. The default font's simple calls never draw or measure below size 10, so
// smaller labels go through the extended calls, with the letter spacing of size 10 scaled down;
// the width is measured the way the label is drawn.
int labelWidth(const char* text, int size);
void drawLabel(const char* text, int x, int y, int size, Color col, bool shadow);

// The name label of a spell or incantation cell at size 10, whole within maxW pixels: the words
// as they are when they fit, else cut to the most letters that fit with a closing "." that marks
// them shortened (the cell's tooltip names it in full); never below three letters.
std::string fitCellLabel(const std::string& words, int maxW);

// A vertical scroll bar beside a list of `rows` rows of which `shown` fit: the thumb's size is
// the shown share of the track, its place the first shown row. A press on the track moves the
// list so that the thumb's middle comes under the press.
struct ScrollBar {
    Rectangle track;
    int rows = 0;
    int shown = 1;
};
int scrollMax(const ScrollBar& bar);  // the last first row, 0 when everything fits
Rectangle scrollThumb(const ScrollBar& bar, int first);
int scrollAt(const ScrollBar& bar, float y);
// The first row after a wheel movement (one notch one row, forward scrolls up), kept in range.
int scrollByWheel(const ScrollBar& bar, int first, float wheel);
// Draws the bar only when the list is longer than what fits.
void drawScrollBar(const ScrollBar& bar, int first, Color track, Color thumb);

// ---- the panel and its bar ----

// The button of tab t for a panel whose left edge is x.
Rectangle tabRect(int x, int t);
// The tab whose button holds the point, -1 for none.
int tabAt(int x, Vector2 m);
// The labels of tabs 0 to 3 and the size each is drawn at: 10 when it fits the button, else 8.
inline const char* const TAB_LABELS[4] = {"Skills", "Combat", "Items", "Quests"};
int tabLabelSize(int t);

void drawHarp(int x, int y, Color c);
void drawIncantTabIcon(Rectangle r, bool active);

// The panel's background and outline (frame step 26.18).
void drawSidePanelFrame(int panelX, int screenH);
// The tab bar, the tutorial's flashing tab and the open tab's content (frame step 26.21).
void drawTabs(int panelX, Vector2 mouse, int screenW, int screenH, float clock);

// A press over the interface goes to what is drawn on top at the point: the cheat panel, the
// tutorial box, the one open window (bank, shop or smithing), the chat box's scroll bar, else the
// orbs, the tab bar and the open tab, or the bag's item menu. left and right tell which buttons were pressed this frame.
void interfaceClick(Vector2 m, bool left, bool right, int screenW, int screenH);

// ---- skills and combat tabs ----

Rectangle skillRow(int x, int s);
int skillAt(int x, Vector2 m);        // the hovered skill row, -1 for none
std::string skillValue(int s);        // "current/base"
int totalLevel();                     // the sum of the fifteen base levels
std::vector<TipLine> skillTooltip(int s);
void drawSkillsTab(int x, Vector2 mouse, int W);

Rectangle styleRect(int x, int i);
Rectangle specBarRect(int x);
int specFillWidth(int energy);  // the green part of the special bar, 206 pixels at 100
std::string specText();
void drawCombatTab(int x);
void combatClick(Vector2 m, int x);

// ---- inventory tab ----

Rectangle invSlot(int x, int i);
int invSlotAt(int x, Vector2 m);  // the first used slot holding the point, -1 for none
std::string itemVerb(const Item& it);
std::vector<TipLine> invTooltip(const Item& it);
// The tooltip box of lines at the mouse: left of the mouse, never left of x 1.
Rectangle invTipBox(Vector2 m, int W, int width, int lines);
void drawInventoryTab(int x, Vector2 mouse, int W);
void invLeftClick(Vector2 m, int x);
// Opens the item menu of the used slot under the point; false when there is none.
bool invRightClick(Vector2 m, int x, int W, int H);

// ---- gear tab ----

extern const int GEAR_CX[10];
extern const int GEAR_Y[10];
extern const char* const GEAR_NAMES[10];
Rectangle gearBox(int x, int slot);
bool gearFilled(int slot);
int gearMaxHit();  // the max hit the tab shows for the wielded weapon and worn gear
std::vector<TipLine> gearBonusLines();  // from y 516, 17 pixels apart
void drawGearTab(int x, Vector2 mouse, int W);
void gearClick(Vector2 m, int x);

// ---- spellbook tab ----

bool spellUnlocked(int s);
// The label of a spell's cell: without a leading "Blood ", only the first word when the rest is
// too wide, made to fit by fitCellLabel.
std::string spellShortName(const std::string& name);
std::vector<std::string> spellTooltip(int s);  // the title and cost lines; the description follows
void drawSpellbookTab(int x, Vector2 mouse, float clock);
void spellClick(Vector2 m, int x);

// ---- music and settings tab ----

// The track list shows TRACK_ROWS rows in its own area above the switches; a longer list
// scrolls with the wheel or its scroll bar. musicScroll is the first shown track.
constexpr int TRACK_ROWS = 6;
extern int musicScroll;
Rectangle trackRow(int x, int i);  // the i-th shown row
Rectangle trackArea(int x);        // the rows and the scroll bar beside them
ScrollBar trackBar(int x);
int firstTrack();                  // musicScroll kept within the list
Rectangle musicButton(int x, int b);  // 0 auto, 1 retro, 2 volume down, 3 volume up, 4 body style
std::string shortTitle(const std::string& title);
// The playing title wrapped to 210 pixels, at most two lines, the second shortened to fit.
std::vector<std::string> nowPlayingLines(const std::string& title);
void drawSettingsTab(int x, Vector2 mouse);
void settingsClick(Vector2 m, int x);
// The wheel over the track list while the music tab is open and the list is longer than its
// area; true when the list took it.
bool musicWheel(float wheel, Vector2 m, int x);

// ---- quest tab (the journal itself: dialogue/quest_journal.h) ----

// The journal runs from below the quest points to 8 pixels above the window's bottom; a longer
// list scrolls a whole quest at a time by the wheel or its scroll bar. questScroll is the first
// shown quest.
extern int questScroll;
ScrollBar questBar(int x, int screenH);
Rectangle questArea(int x, int screenH);  // the list and the scroll bar beside it
int firstQuest(int x, int screenH);       // questScroll kept within the list
void drawQuestTab(int x, int screenH);
void questTabClick(Vector2 m, int x, int screenH);
// The wheel over the list while the Quests tab is open and the list is longer than its area;
// true when the list took it.
bool questWheel(float wheel, Vector2 m, int x, int screenH);

// ---- incantation tab ----

Rectangle incantCell(int x, int i);
// The label of an incantation's cell: the text after the first space when the whole name is too
// wide, made to fit by fitCellLabel.
std::string incantShortName(const std::string& name);
void incantClick(Vector2 m, int x);
void drawIncantIcon(int i, Vector2 c, Color col, float t, bool pulse);
void drawIncantTab(int x, Vector2 mouse, float clock, int W);
// The badge of the active wards at a screen point, and its place over the player's head.
void drawWardIcon(Vector2 p);
void drawWardOverlay(const Camera3D& cam, int screenW, int screenH);
