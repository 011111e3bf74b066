// draw2d.cpp -- the interface's 2D drawing calls: to the library, or into a record.
#include "core/draw2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "rlgl.h"

namespace {

// Null while no recording runs; every draw function below checks it to choose between the library
// and the record.
Draw2dRecord* recording = nullptr;
// Texture id to write count. An id never written or drawn into has no entry and reads as 0.
std::unordered_map<unsigned, unsigned> generations;

// Needs a recording to be running. The colour defaults to all zero for calls that take none (a
// scissor, a filter, a flush). The returned reference points into the vector, so the caller must
// fill it in before anything else is added.
Draw2dCall& add(int kind, Color col = {0, 0, 0, 0}) {
    Draw2dCall c;
    c.kind = kind;
    c.col = col;
    recording->calls.push_back(c);
    return recording->calls.back();
}

// Stores the text's offset, appends the text, then a terminating 0, so textOf can point straight
// into the string. After "ab" and then "c", texts is "ab\0c\0" and the offsets are 0 and 3. A null
// text is kept as an empty one.
void keepText(Draw2dCall& c, const char* text) {
    c.text = (int)recording->texts.size();
    recording->texts.append(text ? text : "");
    recording->texts.push_back('\0');
}

// The generation is read when the call is made, so a later updateTexture on the same id makes an
// otherwise equal call compare different.
void keepTexture(Draw2dCall& c, Texture2D t) {
    c.tex = t;
    c.texGen = textureGeneration(t.id);
}

void put(float* f, Vector2 v) {
    f[0] = v.x;
    f[1] = v.y;
}
void put(float* f, Rectangle r) {
    f[0] = r.x;
    f[1] = r.y;
    f[2] = r.width;
    f[3] = r.height;
}
Vector2 v2(const float* f) { return {f[0], f[1]}; }
Rectangle rect(const float* f) { return {f[0], f[1], f[2], f[3]}; }

// A call without text (offset -1) reads as the empty string.
const char* textOf(const Draw2dRecord& r, const Draw2dCall& c) { return c.text >= 0 ? r.texts.c_str() + c.text : ""; }

// Compares the glyph and rectangle arrays by address, not by content, so two separately loaded
// copies of one font do not match.
bool sameFont(const Font& a, const Font& b) {
    return a.texture.id == b.texture.id && a.baseSize == b.baseSize && a.glyphCount == b.glyphCount &&
           a.recs == b.recs && a.glyphs == b.glyphs;
}

}  // namespace

unsigned textureGeneration(unsigned id) {
    auto it = generations.find(id);
    return it == generations.end() ? 0 : it->second;
}

void beginDraw2dRecording(Draw2dRecord& into) {
    // Clearing first means a reused record never mixes calls from an earlier frame.
    into.clear();
    recording = &into;
}

void endDraw2dRecording() { recording = nullptr; }

bool draw2dRecording() { return recording != nullptr; }

bool sameDrawing(const Draw2dRecord& a, const Draw2dRecord& b) {
    // Texts are appended in call order, so records with the same calls and the same texts have
    // identical offsets and identical text strings; comparing whole strings is therefore enough.
    if (a.calls.size() != b.calls.size() || a.texts != b.texts || a.fonts.size() != b.fonts.size()) return false;
    // One memcmp covers kind, arguments, colour, texture, generation and the text and font places;
    // the static_asserts in the header rule out padding bytes. Empty vectors skip the call.
    if (!a.calls.empty() && std::memcmp(a.calls.data(), b.calls.data(), a.calls.size() * sizeof(Draw2dCall)) != 0)
        return false;
    // Fonts are compared field by field, since a Font holds pointers and a bytewise comparison
    // could not use sameFont's rules.
    for (size_t k = 0; k < a.fonts.size(); k++)
        if (!sameFont(a.fonts[k], b.fonts[k])) return false;
    return true;
}

bool sameCall(const Draw2dRecord& a, const Draw2dCall& x, const Draw2dRecord& b, const Draw2dCall& y) {
    if (std::memcmp(&x, &y, offsetof(Draw2dCall, text)) != 0) return false;  // all but the text's and font's places
    // Offsets differ between records, so the texts are compared by content. The sign check keeps a
    // call with no text apart from one with an empty text.
    if ((x.text < 0) != (y.text < 0) || std::strcmp(textOf(a, x), textOf(b, y)) != 0) return false;
    if ((x.font < 0) != (y.font < 0)) return false;
    // The font index likewise differs between records, so the fonts it points to are compared
    // instead.
    return x.font < 0 || sameFont(a.fonts[x.font], b.fonts[y.font]);
}

void replayDrawing(const Draw2dRecord& r) {
    for (const Draw2dCall& c : r.calls) replayCall(r, c);
}

void replayCall(const Draw2dRecord& r, const Draw2dCall& c) {
    const int* i = c.i;
    const float* f = c.f;
    // The argument slots match the recording functions below: for D2_TEXTURE_PRO, f[0..3] is the
    // source, f[4..7] the destination, f[8..9] the origin and f[10] the rotation. An unknown kind
    // draws nothing.
    switch (c.kind) {
        case D2_TEXT: DrawText(textOf(r, c), i[0], i[1], i[2], c.col); break;
        case D2_TEXT_EX: DrawTextEx(r.fonts[c.font], textOf(r, c), v2(f), f[2], f[3], c.col); break;
        case D2_RECT: DrawRectangle(i[0], i[1], i[2], i[3], c.col); break;
        case D2_RECT_REC: DrawRectangleRec(rect(f), c.col); break;
        case D2_RECT_LINES: DrawRectangleLines(i[0], i[1], i[2], i[3], c.col); break;
        case D2_RECT_LINES_EX: DrawRectangleLinesEx(rect(f), f[4], c.col); break;
        case D2_CIRCLE: DrawCircle(i[0], i[1], f[0], c.col); break;
        case D2_CIRCLE_V: DrawCircleV(v2(f), f[2], c.col); break;
        case D2_RING: DrawRing(v2(f), f[2], f[3], f[4], f[5], i[0], c.col); break;
        case D2_POLY: DrawPoly(v2(f), i[0], f[2], f[3], c.col); break;
        case D2_TRIANGLE: DrawTriangle(v2(f), v2(f + 2), v2(f + 4), c.col); break;
        case D2_TRIANGLE_LINES: DrawTriangleLines(v2(f), v2(f + 2), v2(f + 4), c.col); break;
        case D2_LINE: DrawLine(i[0], i[1], i[2], i[3], c.col); break;
        case D2_LINE_EX: DrawLineEx(v2(f), v2(f + 2), f[4], c.col); break;
        case D2_TEXTURE: DrawTexture(c.tex, i[0], i[1], c.col); break;
        case D2_TEXTURE_EX: DrawTextureEx(c.tex, v2(f), f[2], f[3], c.col); break;
        case D2_TEXTURE_REC: DrawTextureRec(c.tex, rect(f), v2(f + 4), c.col); break;
        case D2_TEXTURE_PRO: DrawTexturePro(c.tex, rect(f), rect(f + 4), v2(f + 8), f[10], c.col); break;
        case D2_SCISSOR_BEGIN: BeginScissorMode(i[0], i[1], i[2], i[3]); break;
        case D2_SCISSOR_END: EndScissorMode(); break;
        case D2_TEXTURE_FILTER: SetTextureFilter(c.tex, i[0]); break;
        case D2_FLUSH: rlDrawRenderBatchActive(); break;
        default: break;
    }
}

namespace {

// The box of two corners, grown by pad on every side.
Rectangle box(float x0, float y0, float x1, float y1, float pad) {
    // Takes the smaller corner and the absolute extent, so corners may come in either order. For
    // example, box(10, 20, 4, 8, 2) gives x 2, y 6, width 10, height 16.
    return {std::min(x0, x1) - pad, std::min(y0, y1) - pad, std::fabs(x1 - x0) + 2 * pad, std::fabs(y1 - y0) + 2 * pad};
}
// A square of side twice the radius, centred on (x, y), with no padding of its own.
Rectangle around(float x, float y, float radius) { return box(x - radius, y - radius, x + radius, y + radius, 0); }
Rectangle rectBox(const float* f, float pad) { return box(f[0], f[1], f[0] + f[2], f[1] + f[3], pad); }

// A text's measure from its top left corner, as the library lays it out, with a size's margin.
Rectangle textBox(Font font, const char* text, float x, float y, float size, float spacing) {
    Vector2 m = MeasureTextEx(font, text, size, spacing);
    // The height is at least the font size, and the whole box is padded by the size: a size of 20
    // at (0, 0) measuring 50 wide covers -20..70 across.
    return box(x, y, x + m.x, y + std::max(m.y, size), size);
}

// A texture of w x h drawn at (x, y) (its origin's place), turned by rotation about that place
// around the origin (ox, oy) within it.
Rectangle textureBox(float x, float y, float w, float h, float ox, float oy, float rotation) {
    constexpr float PAD = 2;
    // A negative size (a flip) still covers its full extent.
    w = std::fabs(w), h = std::fabs(h);
    // Unturned, the texture's top left corner sits at (x - ox, y - oy).
    if (rotation == 0) return box(x - ox, y - oy, x - ox + w, y - oy + h, PAD);
    // Turned, the box is the circle through the corner farthest from the origin, which holds every
    // rotation. A 10 x 4 texture turned about its top left corner has a radius of about 10.77,
    // plus the pad.
    float rx = std::max(std::fabs(ox), std::fabs(w - ox)), ry = std::max(std::fabs(oy), std::fabs(h - oy));
    return around(x, y, std::sqrt(rx * rx + ry * ry) + PAD);
}

}  // namespace

Rectangle callBounds(const Draw2dRecord& r, const Draw2dCall& c) {
    constexpr float PAD = 2;  // a smoothed edge's spill
    const int* i = c.i;
    const float* f = c.f;
    switch (c.kind) {
        case D2_TEXT: {
            int size = std::max(i[2], 10);  // as the library draws the default font
            // The spacing is size / 10 in integer division: size 16 gives 1, size 25 gives 2.
            return textBox(GetFontDefault(), textOf(r, c), (float)i[0], (float)i[1], (float)size, (float)(size / 10));
        }
        case D2_TEXT_EX: return textBox(r.fonts[c.font], textOf(r, c), f[0], f[1], f[2], f[3]);
        case D2_RECT:
        // A filled rectangle and its one-pixel outline share one box.
        case D2_RECT_LINES: return box((float)i[0], (float)i[1], (float)(i[0] + i[2]), (float)(i[1] + i[3]), PAD);
        case D2_RECT_REC: return rectBox(f, PAD);
        // The outline's thickness is added to the pad, on top of the smoothing margin.
        case D2_RECT_LINES_EX: return rectBox(f, PAD + std::fabs(f[4]));
        case D2_CIRCLE: return around((float)i[0], (float)i[1], std::fabs(f[0]) + PAD);
        case D2_CIRCLE_V: return around(f[0], f[1], std::fabs(f[2]) + PAD);
        // Uses the larger of the two radii, whichever argument holds it.
        case D2_RING: return around(f[0], f[1], std::max(std::fabs(f[2]), std::fabs(f[3])) + PAD);
        case D2_POLY: return around(f[0], f[1], std::fabs(f[2]) + PAD);
        case D2_TRIANGLE:
        case D2_TRIANGLE_LINES: {
            // The box spans the smallest and largest of the three corners' coordinates.
            float x0 = std::min({f[0], f[2], f[4]}), x1 = std::max({f[0], f[2], f[4]});
            float y0 = std::min({f[1], f[3], f[5]}), y1 = std::max({f[1], f[3], f[5]});
            return box(x0, y0, x1, y1, PAD);
        }
        // One extra pixel covers the line's own width.
        case D2_LINE: return box((float)i[0], (float)i[1], (float)i[2], (float)i[3], PAD + 1);
        case D2_LINE_EX: return box(f[0], f[1], f[2], f[3], PAD + std::fabs(f[4]));
        case D2_TEXTURE: return textureBox((float)i[0], (float)i[1], (float)c.tex.width, (float)c.tex.height, 0, 0, 0);
        // The scale multiplies both sides; the rotation turns about the top left corner, so the
        // origin is (0, 0).
        case D2_TEXTURE_EX: return textureBox(f[0], f[1], c.tex.width * f[3], c.tex.height * f[3], 0, 0, f[2]);
        // The size comes from the source rectangle (f[2], f[3]) and the position from f[4], f[5].
        // A negative height that flips the texture is made positive in textureBox.
        case D2_TEXTURE_REC: return textureBox(f[4], f[5], f[2], f[3], 0, 0, 0);
        // The destination rectangle gives the position (f[4], f[5]) and size (f[6], f[7]); the
        // origin (f[8], f[9]) and rotation (f[10]) are passed on.
        case D2_TEXTURE_PRO: return textureBox(f[4], f[5], f[6], f[7], f[8], f[9], f[10]);
        // Scissors, filters, flushes and any unknown kind draw nothing, so they get an empty
        // rectangle.
        default: return {0, 0, 0, 0};
    }
}

// The calls: to the library, or into the record.

void drawText(const char* text, int x, int y, int size, Color col) {
    // With no recording running, the library's function is called directly with the same
    // arguments.
    if (!recording) return DrawText(text, x, y, size, col);
    Draw2dCall& c = add(D2_TEXT, col);
    c.i[0] = x, c.i[1] = y, c.i[2] = size;
    keepText(c, text);
}

void drawTextEx(Font font, const char* text, Vector2 pos, float size, float spacing, Color col) {
    if (!recording) return DrawTextEx(font, text, pos, size, spacing, col);
    Draw2dCall& c = add(D2_TEXT_EX, col);
    put(c.f, pos);
    c.f[2] = size, c.f[3] = spacing;
    // The font gets the next index in the record's fonts, so the indices follow call order.
    c.font = (int)recording->fonts.size();
    recording->fonts.push_back(font);
    // The font's texture goes into the call's bytes, but without a generation, since keepTexture
    // is not used.
    c.tex = font.texture;
    keepText(c, text);
}

void drawRectangle(int x, int y, int w, int h, Color col) {
    if (!recording) return DrawRectangle(x, y, w, h, col);
    Draw2dCall& c = add(D2_RECT, col);
    c.i[0] = x, c.i[1] = y, c.i[2] = w, c.i[3] = h;
}

void drawRectangleRec(Rectangle r, Color col) {
    if (!recording) return DrawRectangleRec(r, col);
    // Fills the returned call at once, before anything else can be added.
    put(add(D2_RECT_REC, col).f, r);
}

void drawRectangleLines(int x, int y, int w, int h, Color col) {
    if (!recording) return DrawRectangleLines(x, y, w, h, col);
    Draw2dCall& c = add(D2_RECT_LINES, col);
    c.i[0] = x, c.i[1] = y, c.i[2] = w, c.i[3] = h;
}

void drawRectangleLinesEx(Rectangle r, float thick, Color col) {
    if (!recording) return DrawRectangleLinesEx(r, thick, col);
    Draw2dCall& c = add(D2_RECT_LINES_EX, col);
    put(c.f, r);
    c.f[4] = thick;
}

void drawCircle(int x, int y, float radius, Color col) {
    if (!recording) return DrawCircle(x, y, radius, col);
    Draw2dCall& c = add(D2_CIRCLE, col);
    c.i[0] = x, c.i[1] = y;
    c.f[0] = radius;
}

void drawCircleV(Vector2 centre, float radius, Color col) {
    if (!recording) return DrawCircleV(centre, radius, col);
    Draw2dCall& c = add(D2_CIRCLE_V, col);
    put(c.f, centre);
    c.f[2] = radius;
}

void drawRing(Vector2 centre, float inner, float outer, float from, float to, int segments, Color col) {
    if (!recording) return DrawRing(centre, inner, outer, from, to, segments, col);
    Draw2dCall& c = add(D2_RING, col);
    put(c.f, centre);
    c.f[2] = inner, c.f[3] = outer, c.f[4] = from, c.f[5] = to;
    // The segment count is the ring's only integer argument.
    c.i[0] = segments;
}

void drawPoly(Vector2 centre, int sides, float radius, float rotation, Color col) {
    if (!recording) return DrawPoly(centre, sides, radius, rotation, col);
    Draw2dCall& c = add(D2_POLY, col);
    put(c.f, centre);
    c.f[2] = radius, c.f[3] = rotation;
    c.i[0] = sides;
}

void drawTriangle(Vector2 a, Vector2 b, Vector2 v, Color col) {
    if (!recording) return DrawTriangle(a, b, v, col);
    Draw2dCall& c = add(D2_TRIANGLE, col);
    // The three corners take f[0..5] in argument order, which is the order the replay reads them
    // back in.
    put(c.f, a), put(c.f + 2, b), put(c.f + 4, v);
}

void drawTriangleLines(Vector2 a, Vector2 b, Vector2 v, Color col) {
    if (!recording) return DrawTriangleLines(a, b, v, col);
    Draw2dCall& c = add(D2_TRIANGLE_LINES, col);
    put(c.f, a), put(c.f + 2, b), put(c.f + 4, v);
}

void drawLine(int x0, int y0, int x1, int y1, Color col) {
    if (!recording) return DrawLine(x0, y0, x1, y1, col);
    Draw2dCall& c = add(D2_LINE, col);
    c.i[0] = x0, c.i[1] = y0, c.i[2] = x1, c.i[3] = y1;
}

void drawLineEx(Vector2 a, Vector2 b, float thick, Color col) {
    if (!recording) return DrawLineEx(a, b, thick, col);
    Draw2dCall& c = add(D2_LINE_EX, col);
    put(c.f, a), put(c.f + 2, b);
    c.f[4] = thick;
}

void drawTexture(Texture2D t, int x, int y, Color tint) {
    if (!recording) return DrawTexture(t, x, y, tint);
    Draw2dCall& c = add(D2_TEXTURE, tint);
    keepTexture(c, t);
    c.i[0] = x, c.i[1] = y;
}

void drawTextureEx(Texture2D t, Vector2 pos, float rotation, float scale, Color tint) {
    if (!recording) return DrawTextureEx(t, pos, rotation, scale, tint);
    Draw2dCall& c = add(D2_TEXTURE_EX, tint);
    keepTexture(c, t);
    put(c.f, pos);
    c.f[2] = rotation, c.f[3] = scale;
}

void drawTextureRec(Texture2D t, Rectangle src, Vector2 pos, Color tint) {
    if (!recording) return DrawTextureRec(t, src, pos, tint);
    Draw2dCall& c = add(D2_TEXTURE_REC, tint);
    keepTexture(c, t);
    put(c.f, src), put(c.f + 4, pos);
}

void drawTexturePro(Texture2D t, Rectangle src, Rectangle dst, Vector2 origin, float rotation, Color tint) {
    if (!recording) return DrawTexturePro(t, src, dst, origin, rotation, tint);
    Draw2dCall& c = add(D2_TEXTURE_PRO, tint);
    keepTexture(c, t);
    put(c.f, src), put(c.f + 4, dst), put(c.f + 8, origin);
    c.f[10] = rotation;
}

void beginScissorMode(int x, int y, int w, int h) {
    if (!recording) return BeginScissorMode(x, y, w, h);
    Draw2dCall& c = add(D2_SCISSOR_BEGIN);
    c.i[0] = x, c.i[1] = y, c.i[2] = w, c.i[3] = h;
}

void endScissorMode() {
    if (!recording) return EndScissorMode();
    // Ending a scissor takes no arguments; the kind alone is recorded.
    add(D2_SCISSOR_END);
}

void setTextureFilter(Texture2D t, int filter) {
    if (!recording) return SetTextureFilter(t, filter);
    Draw2dCall& c = add(D2_TEXTURE_FILTER);
    // The filter call keeps the texture but no generation, so only the texture's fields and the
    // filter are compared.
    c.tex = t;
    c.i[0] = filter;
}

void flushDrawing() {
    if (!recording) return rlDrawRenderBatchActive();
    // Recorded as a call of its own, so a replay flushes at the same point among the calls.
    add(D2_FLUSH);
}

void updateTexture(Texture2D t, const void* pixels) {
    // Id 0 is skipped. The count rises before the write, so any call recorded afterwards carries
    // the new generation and differs from one recorded before.
    if (t.id != 0) generations[t.id]++;
    UpdateTexture(t, pixels);
}

void beginTextureMode(RenderTexture2D target) {
    // Drawing into a target counts as a new generation of its texture, the same way a write does.
    if (target.texture.id != 0) generations[target.texture.id]++;
    BeginTextureMode(target);
}
