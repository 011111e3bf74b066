// draw2d.cpp -- the 2D drawing calls' way to the library, or into a record.
#include "core/draw2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "rlgl.h"

// The library's own functions, reached under the names the linker gives them.
extern "C" {
void __real_DrawText(const char* text, int x, int y, int size, Color c);
void __real_DrawTextEx(Font font, const char* text, Vector2 pos, float size, float spacing, Color c);
void __real_DrawRectangle(int x, int y, int w, int h, Color c);
void __real_DrawRectangleRec(Rectangle r, Color c);
void __real_DrawRectangleLines(int x, int y, int w, int h, Color c);
void __real_DrawRectangleLinesEx(Rectangle r, float thick, Color c);
void __real_DrawCircle(int x, int y, float radius, Color c);
void __real_DrawCircleV(Vector2 centre, float radius, Color c);
void __real_DrawRing(Vector2 centre, float inner, float outer, float from, float to, int segments, Color c);
void __real_DrawPoly(Vector2 centre, int sides, float radius, float rotation, Color c);
void __real_DrawTriangle(Vector2 a, Vector2 b, Vector2 c, Color col);
void __real_DrawTriangleLines(Vector2 a, Vector2 b, Vector2 c, Color col);
void __real_DrawLine(int x0, int y0, int x1, int y1, Color c);
void __real_DrawLineEx(Vector2 a, Vector2 b, float thick, Color c);
void __real_DrawTexture(Texture2D t, int x, int y, Color tint);
void __real_DrawTextureEx(Texture2D t, Vector2 pos, float rotation, float scale, Color tint);
void __real_DrawTextureRec(Texture2D t, Rectangle src, Vector2 pos, Color tint);
void __real_DrawTexturePro(Texture2D t, Rectangle src, Rectangle dst, Vector2 origin, float rotation, Color tint);
void __real_BeginScissorMode(int x, int y, int w, int h);
void __real_EndScissorMode(void);
void __real_SetTextureFilter(Texture2D t, int filter);
void __real_rlDrawRenderBatchActive(void);
void __real_UpdateTexture(Texture2D t, const void* pixels);
void __real_BeginTextureMode(RenderTexture2D target);
}

namespace {

Draw2dRecord* recording = nullptr;
std::unordered_map<unsigned, unsigned> generations;

Draw2dCall& add(int kind, Color col = {0, 0, 0, 0}) {
    Draw2dCall c;
    c.kind = kind;
    c.col = col;
    recording->calls.push_back(c);
    return recording->calls.back();
}

void keepText(Draw2dCall& c, const char* text) {
    c.text = (int)recording->texts.size();
    recording->texts.append(text ? text : "");
    recording->texts.push_back('\0');
}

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

const char* textOf(const Draw2dRecord& r, const Draw2dCall& c) { return c.text >= 0 ? r.texts.c_str() + c.text : ""; }

bool sameFont(const Font& a, const Font& b) {
    return a.texture.id == b.texture.id && a.baseSize == b.baseSize && a.glyphCount == b.glyphCount && a.recs == b.recs &&
           a.glyphs == b.glyphs;
}

}  // namespace

unsigned textureGeneration(unsigned id) {
    auto it = generations.find(id);
    return it == generations.end() ? 0 : it->second;
}

void beginDraw2dRecording(Draw2dRecord& into) {
    into.clear();
    recording = &into;
}

void endDraw2dRecording() { recording = nullptr; }

bool draw2dRecording() { return recording != nullptr; }

bool sameDrawing(const Draw2dRecord& a, const Draw2dRecord& b) {
    if (a.calls.size() != b.calls.size() || a.texts != b.texts || a.fonts.size() != b.fonts.size()) return false;
    if (!a.calls.empty() && std::memcmp(a.calls.data(), b.calls.data(), a.calls.size() * sizeof(Draw2dCall)) != 0) return false;
    for (size_t k = 0; k < a.fonts.size(); k++)
        if (!sameFont(a.fonts[k], b.fonts[k])) return false;
    return true;
}

bool sameCall(const Draw2dRecord& a, const Draw2dCall& x, const Draw2dRecord& b, const Draw2dCall& y) {
    if (std::memcmp(&x, &y, offsetof(Draw2dCall, text)) != 0) return false;  // all but the text's and font's places
    if ((x.text < 0) != (y.text < 0) || std::strcmp(textOf(a, x), textOf(b, y)) != 0) return false;
    if ((x.font < 0) != (y.font < 0)) return false;
    return x.font < 0 || sameFont(a.fonts[x.font], b.fonts[y.font]);
}

void replayDrawing(const Draw2dRecord& r) {
    for (const Draw2dCall& c : r.calls) replayCall(r, c);
}

void replayCall(const Draw2dRecord& r, const Draw2dCall& c) {
    const int* i = c.i;
    const float* f = c.f;
    switch (c.kind) {
    case D2_TEXT: __real_DrawText(textOf(r, c), i[0], i[1], i[2], c.col); break;
    case D2_TEXT_EX: __real_DrawTextEx(r.fonts[c.font], textOf(r, c), v2(f), f[2], f[3], c.col); break;
    case D2_RECT: __real_DrawRectangle(i[0], i[1], i[2], i[3], c.col); break;
    case D2_RECT_REC: __real_DrawRectangleRec(rect(f), c.col); break;
    case D2_RECT_LINES: __real_DrawRectangleLines(i[0], i[1], i[2], i[3], c.col); break;
    case D2_RECT_LINES_EX: __real_DrawRectangleLinesEx(rect(f), f[4], c.col); break;
    case D2_CIRCLE: __real_DrawCircle(i[0], i[1], f[0], c.col); break;
    case D2_CIRCLE_V: __real_DrawCircleV(v2(f), f[2], c.col); break;
    case D2_RING: __real_DrawRing(v2(f), f[2], f[3], f[4], f[5], i[0], c.col); break;
    case D2_POLY: __real_DrawPoly(v2(f), i[0], f[2], f[3], c.col); break;
    case D2_TRIANGLE: __real_DrawTriangle(v2(f), v2(f + 2), v2(f + 4), c.col); break;
    case D2_TRIANGLE_LINES: __real_DrawTriangleLines(v2(f), v2(f + 2), v2(f + 4), c.col); break;
    case D2_LINE: __real_DrawLine(i[0], i[1], i[2], i[3], c.col); break;
    case D2_LINE_EX: __real_DrawLineEx(v2(f), v2(f + 2), f[4], c.col); break;
    case D2_TEXTURE: __real_DrawTexture(c.tex, i[0], i[1], c.col); break;
    case D2_TEXTURE_EX: __real_DrawTextureEx(c.tex, v2(f), f[2], f[3], c.col); break;
    case D2_TEXTURE_REC: __real_DrawTextureRec(c.tex, rect(f), v2(f + 4), c.col); break;
    case D2_TEXTURE_PRO: __real_DrawTexturePro(c.tex, rect(f), rect(f + 4), v2(f + 8), f[10], c.col); break;
    case D2_SCISSOR_BEGIN: __real_BeginScissorMode(i[0], i[1], i[2], i[3]); break;
    case D2_SCISSOR_END: __real_EndScissorMode(); break;
    case D2_TEXTURE_FILTER: __real_SetTextureFilter(c.tex, i[0]); break;
    case D2_FLUSH: __real_rlDrawRenderBatchActive(); break;
    default: break;
    }
}

namespace {

// The box of two corners, grown by pad on every side.
Rectangle box(float x0, float y0, float x1, float y1, float pad) {
    return {std::min(x0, x1) - pad, std::min(y0, y1) - pad, std::fabs(x1 - x0) + 2 * pad, std::fabs(y1 - y0) + 2 * pad};
}
Rectangle around(float x, float y, float radius) { return box(x - radius, y - radius, x + radius, y + radius, 0); }
Rectangle rectBox(const float* f, float pad) { return box(f[0], f[1], f[0] + f[2], f[1] + f[3], pad); }

// A text's measure from its top left corner, as the library lays it out, with a size's margin.
Rectangle textBox(Font font, const char* text, float x, float y, float size, float spacing) {
    Vector2 m = MeasureTextEx(font, text, size, spacing);
    return box(x, y, x + m.x, y + std::max(m.y, size), size);
}

// A texture of w x h drawn at (x, y) (its origin's place), turned by rotation about that place
// around the origin (ox, oy) within it.
Rectangle textureBox(float x, float y, float w, float h, float ox, float oy, float rotation) {
    constexpr float PAD = 2;
    w = std::fabs(w), h = std::fabs(h);
    if (rotation == 0) return box(x - ox, y - oy, x - ox + w, y - oy + h, PAD);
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
        return textBox(GetFontDefault(), textOf(r, c), (float)i[0], (float)i[1], (float)size, (float)(size / 10));
    }
    case D2_TEXT_EX: return textBox(r.fonts[c.font], textOf(r, c), f[0], f[1], f[2], f[3]);
    case D2_RECT:
    case D2_RECT_LINES: return box((float)i[0], (float)i[1], (float)(i[0] + i[2]), (float)(i[1] + i[3]), PAD);
    case D2_RECT_REC: return rectBox(f, PAD);
    case D2_RECT_LINES_EX: return rectBox(f, PAD + std::fabs(f[4]));
    case D2_CIRCLE: return around((float)i[0], (float)i[1], std::fabs(f[0]) + PAD);
    case D2_CIRCLE_V: return around(f[0], f[1], std::fabs(f[2]) + PAD);
    case D2_RING: return around(f[0], f[1], std::max(std::fabs(f[2]), std::fabs(f[3])) + PAD);
    case D2_POLY: return around(f[0], f[1], std::fabs(f[2]) + PAD);
    case D2_TRIANGLE:
    case D2_TRIANGLE_LINES: {
        float x0 = std::min({f[0], f[2], f[4]}), x1 = std::max({f[0], f[2], f[4]});
        float y0 = std::min({f[1], f[3], f[5]}), y1 = std::max({f[1], f[3], f[5]});
        return box(x0, y0, x1, y1, PAD);
    }
    case D2_LINE: return box((float)i[0], (float)i[1], (float)i[2], (float)i[3], PAD + 1);
    case D2_LINE_EX: return box(f[0], f[1], f[2], f[3], PAD + std::fabs(f[4]));
    case D2_TEXTURE: return textureBox((float)i[0], (float)i[1], (float)c.tex.width, (float)c.tex.height, 0, 0, 0);
    case D2_TEXTURE_EX: return textureBox(f[0], f[1], c.tex.width * f[3], c.tex.height * f[3], 0, 0, f[2]);
    case D2_TEXTURE_REC: return textureBox(f[4], f[5], f[2], f[3], 0, 0, 0);
    case D2_TEXTURE_PRO: return textureBox(f[4], f[5], f[6], f[7], f[8], f[9], f[10]);
    default: return {0, 0, 0, 0};
    }
}

// The calls as the linker hands them over: to the library, or into the record.
extern "C" {

void __wrap_DrawText(const char* text, int x, int y, int size, Color col) {
    if (!recording) return __real_DrawText(text, x, y, size, col);
    Draw2dCall& c = add(D2_TEXT, col);
    c.i[0] = x, c.i[1] = y, c.i[2] = size;
    keepText(c, text);
}

void __wrap_DrawTextEx(Font font, const char* text, Vector2 pos, float size, float spacing, Color col) {
    if (!recording) return __real_DrawTextEx(font, text, pos, size, spacing, col);
    Draw2dCall& c = add(D2_TEXT_EX, col);
    put(c.f, pos);
    c.f[2] = size, c.f[3] = spacing;
    c.font = (int)recording->fonts.size();
    recording->fonts.push_back(font);
    c.tex = font.texture;
    keepText(c, text);
}

void __wrap_DrawRectangle(int x, int y, int w, int h, Color col) {
    if (!recording) return __real_DrawRectangle(x, y, w, h, col);
    Draw2dCall& c = add(D2_RECT, col);
    c.i[0] = x, c.i[1] = y, c.i[2] = w, c.i[3] = h;
}

void __wrap_DrawRectangleRec(Rectangle r, Color col) {
    if (!recording) return __real_DrawRectangleRec(r, col);
    put(add(D2_RECT_REC, col).f, r);
}

void __wrap_DrawRectangleLines(int x, int y, int w, int h, Color col) {
    if (!recording) return __real_DrawRectangleLines(x, y, w, h, col);
    Draw2dCall& c = add(D2_RECT_LINES, col);
    c.i[0] = x, c.i[1] = y, c.i[2] = w, c.i[3] = h;
}

void __wrap_DrawRectangleLinesEx(Rectangle r, float thick, Color col) {
    if (!recording) return __real_DrawRectangleLinesEx(r, thick, col);
    Draw2dCall& c = add(D2_RECT_LINES_EX, col);
    put(c.f, r);
    c.f[4] = thick;
}

void __wrap_DrawCircle(int x, int y, float radius, Color col) {
    if (!recording) return __real_DrawCircle(x, y, radius, col);
    Draw2dCall& c = add(D2_CIRCLE, col);
    c.i[0] = x, c.i[1] = y;
    c.f[0] = radius;
}

void __wrap_DrawCircleV(Vector2 centre, float radius, Color col) {
    if (!recording) return __real_DrawCircleV(centre, radius, col);
    Draw2dCall& c = add(D2_CIRCLE_V, col);
    put(c.f, centre);
    c.f[2] = radius;
}

void __wrap_DrawRing(Vector2 centre, float inner, float outer, float from, float to, int segments, Color col) {
    if (!recording) return __real_DrawRing(centre, inner, outer, from, to, segments, col);
    Draw2dCall& c = add(D2_RING, col);
    put(c.f, centre);
    c.f[2] = inner, c.f[3] = outer, c.f[4] = from, c.f[5] = to;
    c.i[0] = segments;
}

void __wrap_DrawPoly(Vector2 centre, int sides, float radius, float rotation, Color col) {
    if (!recording) return __real_DrawPoly(centre, sides, radius, rotation, col);
    Draw2dCall& c = add(D2_POLY, col);
    put(c.f, centre);
    c.f[2] = radius, c.f[3] = rotation;
    c.i[0] = sides;
}

void __wrap_DrawTriangle(Vector2 a, Vector2 b, Vector2 v, Color col) {
    if (!recording) return __real_DrawTriangle(a, b, v, col);
    Draw2dCall& c = add(D2_TRIANGLE, col);
    put(c.f, a), put(c.f + 2, b), put(c.f + 4, v);
}

void __wrap_DrawTriangleLines(Vector2 a, Vector2 b, Vector2 v, Color col) {
    if (!recording) return __real_DrawTriangleLines(a, b, v, col);
    Draw2dCall& c = add(D2_TRIANGLE_LINES, col);
    put(c.f, a), put(c.f + 2, b), put(c.f + 4, v);
}

void __wrap_DrawLine(int x0, int y0, int x1, int y1, Color col) {
    if (!recording) return __real_DrawLine(x0, y0, x1, y1, col);
    Draw2dCall& c = add(D2_LINE, col);
    c.i[0] = x0, c.i[1] = y0, c.i[2] = x1, c.i[3] = y1;
}

void __wrap_DrawLineEx(Vector2 a, Vector2 b, float thick, Color col) {
    if (!recording) return __real_DrawLineEx(a, b, thick, col);
    Draw2dCall& c = add(D2_LINE_EX, col);
    put(c.f, a), put(c.f + 2, b);
    c.f[4] = thick;
}

void __wrap_DrawTexture(Texture2D t, int x, int y, Color tint) {
    if (!recording) return __real_DrawTexture(t, x, y, tint);
    Draw2dCall& c = add(D2_TEXTURE, tint);
    keepTexture(c, t);
    c.i[0] = x, c.i[1] = y;
}

void __wrap_DrawTextureEx(Texture2D t, Vector2 pos, float rotation, float scale, Color tint) {
    if (!recording) return __real_DrawTextureEx(t, pos, rotation, scale, tint);
    Draw2dCall& c = add(D2_TEXTURE_EX, tint);
    keepTexture(c, t);
    put(c.f, pos);
    c.f[2] = rotation, c.f[3] = scale;
}

void __wrap_DrawTextureRec(Texture2D t, Rectangle src, Vector2 pos, Color tint) {
    if (!recording) return __real_DrawTextureRec(t, src, pos, tint);
    Draw2dCall& c = add(D2_TEXTURE_REC, tint);
    keepTexture(c, t);
    put(c.f, src), put(c.f + 4, pos);
}

void __wrap_DrawTexturePro(Texture2D t, Rectangle src, Rectangle dst, Vector2 origin, float rotation, Color tint) {
    if (!recording) return __real_DrawTexturePro(t, src, dst, origin, rotation, tint);
    Draw2dCall& c = add(D2_TEXTURE_PRO, tint);
    keepTexture(c, t);
    put(c.f, src), put(c.f + 4, dst), put(c.f + 8, origin);
    c.f[10] = rotation;
}

void __wrap_BeginScissorMode(int x, int y, int w, int h) {
    if (!recording) return __real_BeginScissorMode(x, y, w, h);
    Draw2dCall& c = add(D2_SCISSOR_BEGIN);
    c.i[0] = x, c.i[1] = y, c.i[2] = w, c.i[3] = h;
}

void __wrap_EndScissorMode(void) {
    if (!recording) return __real_EndScissorMode();
    add(D2_SCISSOR_END);
}

void __wrap_SetTextureFilter(Texture2D t, int filter) {
    if (!recording) return __real_SetTextureFilter(t, filter);
    Draw2dCall& c = add(D2_TEXTURE_FILTER);
    c.tex = t;
    c.i[0] = filter;
}

void __wrap_rlDrawRenderBatchActive(void) {
    if (!recording) return __real_rlDrawRenderBatchActive();
    add(D2_FLUSH);
}

// Id 0 is no texture: nothing is drawn from it, and a buffer without a texture of its own is
// drawn into under it.
void __wrap_UpdateTexture(Texture2D t, const void* pixels) {
    if (t.id != 0) generations[t.id]++;
    __real_UpdateTexture(t, pixels);
}

void __wrap_BeginTextureMode(RenderTexture2D target) {
    if (target.texture.id != 0) generations[target.texture.id]++;
    __real_BeginTextureMode(target);
}
}
