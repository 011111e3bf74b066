// widgets.cpp -- the small parts every panel and window draws with: triangles, cells, tooltips,
// close boxes, labels at any size, cut cell labels and scroll bars.
#include "ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "core/chat.h"
#include "core/draw2d.h"

void fillTriangle(Vector2 a, Vector2 b, Vector2 c, Color col) {
    // raylib fills only counter-clockwise triangles; the other winding draws nothing.
    drawTriangle(a, b, c, col);
    drawTriangle(a, c, b, col);
}

void drawPanelCell(Rectangle r, Color fill, Color line) {
    drawRectangleRec(r, fill);
    drawRectangleLinesEx(r, 1, line);
}

void drawTipBox(Rectangle r) {
    drawRectangleRec(r, UI_TIP);
    drawRectangleLinesEx(r, 1, BLACK_TEXT);
}

void drawCloseBox(Rectangle r, Vector2 mouse, int textY) {
    bool hot = CheckCollisionPointRec(mouse, r);
    drawRectangleRec(r, hot ? Color{150, 40, 30, 255} : Color{100, 30, 25, 255});
    txt("X", (int)r.x + 8, textY, 18, PURE_WHITE);
}

int tipLeftOf(float mx, int W, int width) { return (int)std::min(mx, (float)W) - width; }

int windowTipLeft(float mx, int panelX, int width) { return std::max(0, std::min((int)mx + 12, panelX - 4 - width)); }

int widestText(const std::vector<TipLine>& lines, int fontSize) {
    int w = 0;
    for (const TipLine& l : lines) w = std::max(w, textWidth(l.text.c_str(), fontSize));
    return w;
}

int labelWidth(const char* text, int size) {
    // A test's stand-in measures every size itself; without a window there is no font to ask.
    if (size >= 10 || textWidth != MeasureText || GetFontDefault().texture.id == 0) return textWidth(text, size);
    return (int)MeasureTextEx(GetFontDefault(), text, (float)size, size / 10.0f).x;
}

void drawLabel(const char* text, int x, int y, int size, Color col, bool shadow) {
    if (size >= 10) {
        if (shadow) txt(text, x, y, size, col);
        else drawText(text, x, y, size, col);
        return;
    }
    // Scaled below its 10-pixel grid, the font sampled point by point loses whole rows and
    // columns of its letters; smoothed, it stays readable. What is batched so far is drawn
    // before the filter changes, and this label before it changes back.
    Font f = GetFontDefault();
    flushDrawing();
    setTextureFilter(f.texture, TEXTURE_FILTER_BILINEAR);
    if (shadow) drawTextEx(f, text, {(float)x + 1, (float)y + 1}, (float)size, size / 10.0f, BLACK_TEXT);
    drawTextEx(f, text, {(float)x, (float)y}, (float)size, size / 10.0f, col);
    flushDrawing();
    setTextureFilter(f.texture, TEXTURE_FILTER_POINT);
}

std::string fitCellLabel(const std::string& words, int maxW) {
    if (textWidth(words.c_str(), 10) <= maxW) return words;
    std::string s = words;
    while (s.size() > 3 && textWidth((s + ".").c_str(), 10) > maxW) s.pop_back();
    return s + ".";
}

std::vector<std::string> cellLabelRows(const std::string& words, int maxW) {
    if (textWidth(words.c_str(), 10) <= maxW) return {words};
    size_t blank = words.find(' ');
    if (blank != std::string::npos)
        return {fitCellLabel(words.substr(0, blank), maxW), fitCellLabel(words.substr(blank + 1), maxW)};
    // Broken in the middle, the halves read best; the first half fewer where it would not fit.
    size_t n = std::max<size_t>(2, (words.size() + 1) / 2);
    while (n > 2 && textWidth((words.substr(0, n) + "-").c_str(), 10) > maxW) n--;
    return {words.substr(0, n) + "-", fitCellLabel(words.substr(n), maxW)};
}

void drawCellLabel(const std::vector<std::string>& rows, float cx, int y, Color col) {
    int top = y - 10 * ((int)rows.size() - 1);
    for (size_t k = 0; k < rows.size(); k++)
        drawText(rows[k].c_str(), (int)(cx - textWidth(rows[k].c_str(), 10) / 2), top + 10 * (int)k, 10, col);
}

int scrollMax(const ScrollBar& bar) { return std::max(0, bar.rows - bar.shown); }

// The thumb's height in floating point: the shown share of the track.
static float thumbHeight(const ScrollBar& bar) {
    return bar.rows > bar.shown ? bar.track.height * bar.shown / bar.rows : bar.track.height;
}

Rectangle scrollThumb(const ScrollBar& bar, int first) {
    float t = thumbHeight(bar);
    int max = scrollMax(bar);
    float y = bar.track.y + (max > 0 ? std::clamp(first, 0, max) * (bar.track.height - t) / max : 0.0f);
    return {bar.track.x, (float)(int)y, bar.track.width, (float)(int)t};
}

int scrollAt(const ScrollBar& bar, float y) {
    int max = scrollMax(bar);
    if (max == 0) return 0;
    float t = thumbHeight(bar);
    float f = (y - bar.track.y - t / 2) / (bar.track.height - t);
    return std::clamp((int)std::lround(f * max), 0, max);
}

int scrollByWheel(const ScrollBar& bar, int first, float wheel) {
    return (int)std::min((float)scrollMax(bar), std::max(0.0f, first - wheel));
}

void drawScrollBar(const ScrollBar& bar, int first, Color track, Color thumb) {
    if (scrollMax(bar) == 0) return;
    drawRectangleRec(bar.track, track);
    drawRectangleRec(scrollThumb(bar, first), thumb);
}
