// draw2d.h -- the interface's 2D drawing calls: drawn by the graphics library, or recorded.
//
// The interface draws through these functions, one for each of the library's 2D calls it uses,
// named as the library's in lower camel case and taking its arguments (drawText for DrawText,
// drawTexturePro for DrawTexturePro; flushDrawing for rlDrawRenderBatchActive). While no
// recording runs each calls the library's own function, unchanged; while one runs nothing is drawn
// and the call is kept with its arguments, its text copied. Two records compare cheaply, so the
// frame can tell whether the interface would draw anything else than last time; a record replays
// into the current target exactly the calls it holds, in their order, through the library.
//
// The record is made at the game's own calls, so what the library does inside one (DrawText
// drawing through DrawTextEx and DrawTexturePro, a font's loading setting its filter, the end of
// the frame flushing the batch) goes straight to the library and is never recorded: a recorded
// call is the one call the interface made, and its replay lets the library do the rest again.
//
// A texture's contents can change under the same id: the record keeps, with each textured call,
// how many times that texture was written (updateTexture) or drawn into (beginTextureMode)
// before, so that a new minimap or a talking head's new picture makes the record differ. A
// texture the interface draws is written and drawn into through those two alone.
//
// Code drawn under a recording uses no other drawing call (a test reads the interface's sources
// for it).
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "raylib.h"

enum Draw2dKind : int {
    D2_TEXT = 1,
    D2_TEXT_EX,
    D2_RECT,
    D2_RECT_REC,
    D2_RECT_LINES,
    D2_RECT_LINES_EX,
    D2_CIRCLE,
    D2_CIRCLE_V,
    D2_RING,
    D2_POLY,
    D2_TRIANGLE,
    D2_TRIANGLE_LINES,
    D2_LINE,
    D2_LINE_EX,
    D2_TEXTURE,
    D2_TEXTURE_EX,
    D2_TEXTURE_REC,
    D2_TEXTURE_PRO,
    D2_SCISSOR_BEGIN,
    D2_SCISSOR_END,
    D2_TEXTURE_FILTER,
    D2_FLUSH,
};

// One call and its arguments. Every field is 4 bytes wide, so that a call compares as memory.
struct Draw2dCall {
    int kind = 0;
    int i[4] = {};     // integer arguments in their order (positions, sizes, sides, a filter)
    float f[12] = {};  // float arguments in their order (a Vector2 or a Rectangle as its floats)
    Color col = {0, 0, 0, 0};
    Texture2D tex = {};   // the texture drawn (or filtered)
    unsigned texGen = 0;  // how often it had been written or drawn into when the call was made
    int text = -1;        // start of the call's text in the record's texts, -1 none
    int font = -1;        // the font of drawTextEx, in the record's fonts
};

// Calls compare as memory, so every byte of one must be one of its fields: a field that leaves
// padding beside it breaks the build here rather than the comparison. The text's and the font's
// places come last, as sameCall compares all before them. (The floats compare as their bits: 0
// and -0 differ, which at worst draws a frame anew.)
static_assert(sizeof(Draw2dCall) == sizeof(Draw2dCall::kind) + sizeof(Draw2dCall::i) + sizeof(Draw2dCall::f) +
                                        sizeof(Draw2dCall::col) + sizeof(Draw2dCall::tex) + sizeof(Draw2dCall::texGen) +
                                        sizeof(Draw2dCall::text) + sizeof(Draw2dCall::font),
              "a 2D call holds padding, which its byte-wise comparison would read");
static_assert(std::has_unique_object_representations_v<Color> && std::has_unique_object_representations_v<Texture2D>,
              "a colour or a texture compares by more than its bytes");
static_assert(offsetof(Draw2dCall, font) == offsetof(Draw2dCall, text) + sizeof(int) &&
                  offsetof(Draw2dCall, font) + sizeof(int) == sizeof(Draw2dCall),
              "the text's and the font's places are a call's last fields");

struct Draw2dRecord {
    std::vector<Draw2dCall> calls;
    std::string texts;        // every call's text, each ending in a 0
    std::vector<Font> fonts;  // the fonts drawTextEx was given, in call order
    void clear() {
        calls.clear();
        texts.clear();
        fonts.clear();
    }
};

// From now on the calls below go into the record (emptied first) instead of to the library.
// Recordings do not nest.
void beginDraw2dRecording(Draw2dRecord& into);
void endDraw2dRecording();
bool draw2dRecording();

// Whether two records hold the same calls with the same arguments, texts, fonts and texture
// contents.
bool sameDrawing(const Draw2dRecord& a, const Draw2dRecord& b);

// Draws the record's calls, in order, into the current target.
void replayDrawing(const Draw2dRecord& r);
// Draws one call of the record.
void replayCall(const Draw2dRecord& r, const Draw2dCall& c);

// Whether call x of record a and call y of record b are the same call with the same arguments,
// text, font and texture contents, wherever their texts lie in their records.
bool sameCall(const Draw2dRecord& a, const Draw2dCall& x, const Draw2dRecord& b, const Draw2dCall& y);

// A rectangle that holds all the call draws, with room to spare (never less: a text's measure, a
// turned texture's whole circle, a line's thickness and a margin around each); an empty one for a
// call that draws nothing itself (a scissor, a filter, a flush).
Rectangle callBounds(const Draw2dRecord& r, const Draw2dCall& c);

// The times the texture of this id has been written or drawn into since the program began.
unsigned textureGeneration(unsigned id);

// ---- the calls, as the library's of the same name ----

// Text in the library's default font, at a size in pixels.
void drawText(const char* text, int x, int y, int size, Color col);
// Text in a font (which the record keeps), at a size and a spacing between letters.
void drawTextEx(Font font, const char* text, Vector2 pos, float size, float spacing, Color col);

// A filled rectangle; its outline one pixel wide; its outline thick pixels wide, inside it.
void drawRectangle(int x, int y, int w, int h, Color col);
void drawRectangleRec(Rectangle r, Color col);
void drawRectangleLines(int x, int y, int w, int h, Color col);
void drawRectangleLinesEx(Rectangle r, float thick, Color col);

// A filled circle; a ring between two radii from one angle to another (degrees) in segments; a
// regular polygon of sides, turned by rotation (degrees).
void drawCircle(int x, int y, float radius, Color col);
void drawCircleV(Vector2 centre, float radius, Color col);
void drawRing(Vector2 centre, float inner, float outer, float from, float to, int segments, Color col);
void drawPoly(Vector2 centre, int sides, float radius, float rotation, Color col);

// A filled triangle (its corners counter-clockwise on the screen) and a triangle's outline.
void drawTriangle(Vector2 a, Vector2 b, Vector2 c, Color col);
void drawTriangleLines(Vector2 a, Vector2 b, Vector2 c, Color col);

// A line one pixel wide, and one thick pixels wide.
void drawLine(int x0, int y0, int x1, int y1, Color col);
void drawLineEx(Vector2 a, Vector2 b, float thick, Color col);

// A texture at its own size; scaled and turned (degrees) about its top left corner; a part of it
// (a negative height flips it); a part of it into a rectangle, turned about origin within it.
void drawTexture(Texture2D t, int x, int y, Color tint);
void drawTextureEx(Texture2D t, Vector2 pos, float rotation, float scale, Color tint);
void drawTextureRec(Texture2D t, Rectangle src, Vector2 pos, Color tint);
void drawTexturePro(Texture2D t, Rectangle src, Rectangle dst, Vector2 origin, float rotation, Color tint);

// Drawing clipped to a rectangle of the screen until endScissorMode.
void beginScissorMode(int x, int y, int w, int h);
void endScissorMode();
// How a texture is sampled from the next call on that draws it.
void setTextureFilter(Texture2D t, int filter);
// What was drawn so far reaches the target before what follows (a filter's change, a clip).
void flushDrawing();

// Never recorded: the texture's contents replaced, or drawing begun into a target until
// EndTextureMode; each counts a new generation of the texture first (id 0 is no texture: nothing
// is drawn from it, and a buffer without a texture of its own is drawn into under it).
void updateTexture(Texture2D t, const void* pixels);
void beginTextureMode(RenderTexture2D target);
