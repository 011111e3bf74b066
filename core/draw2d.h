// draw2d.h -- the graphics library's 2D drawing calls, passed straight through or recorded.
//
// The interface draws with the library's own functions (DrawText, DrawRectangle, DrawCircleV,
// DrawTextureEx...). Every program of the game is linked so that those calls come here first
// (the linker's --wrap, listed in the top CMakeLists.txt as UMB_DRAW2D_CALLS): while no recording
// runs they go on to the library unchanged; while one runs nothing is drawn and each call is kept
// with its arguments, its text copied. Two records compare cheaply, so the frame can tell whether
// the interface would draw anything else than last time; a record replays into the current
// target exactly the calls it holds, in their order.
//
// A texture's contents can change under the same id: the record keeps, with each textured call,
// how many times that texture was written (UpdateTexture) or drawn into (BeginTextureMode)
// before, so that a new minimap or a talking head's new picture makes the record differ.
//
// Recorded: DrawText, DrawTextEx, DrawRectangle, DrawRectangleRec, DrawRectangleLines,
// DrawRectangleLinesEx, DrawCircle, DrawCircleV, DrawRing, DrawPoly, DrawTriangle,
// DrawTriangleLines, DrawLine, DrawLineEx, DrawTexture, DrawTextureEx, DrawTextureRec,
// DrawTexturePro, BeginScissorMode, EndScissorMode, SetTextureFilter and rlDrawRenderBatchActive.
// Code drawn under a recording uses no other drawing call (a test reads the interface's sources
// for it).
#pragma once

#include <string>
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
    int font = -1;        // the font of DrawTextEx, in the record's fonts
};

struct Draw2dRecord {
    std::vector<Draw2dCall> calls;
    std::string texts;        // every call's text, each ending in a 0
    std::vector<Font> fonts;  // the fonts DrawTextEx was given, in call order
    void clear() {
        calls.clear();
        texts.clear();
        fonts.clear();
    }
};

// From now on the 2D calls go into the record (emptied first) instead of to the library.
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
