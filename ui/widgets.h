// widgets.h -- the small parts the side panel, its tabs and the windows draw with: filled
// triangles, cells, tooltips and their placing, close boxes, labels at any size, cell labels cut
// to fit, and scroll bars with their click and wheel rules.
#pragma once

#include <string>
#include <vector>

#include "core/palette.h"
#include "raylib.h"

// One line of a tooltip.
struct TipLine {
    std::string text;
    Color col = BLACK_TEXT;
};

// A filled triangle whatever the winding of its corners.
void fillTriangle(Vector2 a, Vector2 b, Vector2 c, Color col);
// A cell of the panel palette: the fill and a one-pixel outline.
void drawPanelCell(Rectangle r, Color fill = UI_CELL, Color line = UI_CELL_LINE);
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

// A label at size 10 within maxW pixels: the words as they are when they fit, else cut to the
// most letters that fit with a closing "." that marks them shortened; never below three letters.
std::string fitCellLabel(const std::string& words, int maxW);

// The name label of a spell or incantation cell at size 10, whole within maxW pixels: one row
// when it fits; else two, split at the first blank, or a single word broken in its middle with a
// hyphen (earlier where the first half would not fit; two letters at the least). A row that still
// does not fit is cut as fitCellLabel cuts (no name of the game needs that).
std::vector<std::string> cellLabelRows(const std::string& words, int maxW);
// Draws the rows centred on cx, the last with its top at y; a second row goes 10 pixels lower.
void drawCellLabel(const std::vector<std::string>& rows, float cx, int y, Color col);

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
