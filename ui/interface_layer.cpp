// interface_layer.cpp -- the kept texture of the interface's panels and its tiles on the screen.
#include "ui/interface_layer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/draw2d.h"
#include "core/palette.h"
#include "rlgl.h"

// The layer draws only outside a recording (under one, the panels are drawn straight into it), so
// its own 2D calls go straight to the library.
namespace {

constexpr int TILE = 16;
constexpr unsigned char EMPTY = 0, OPAQUE = 1, BLENDED = 2;  // what a tile of the texture holds

struct Layer {
    int w = 0, h = 0;
    int samples = 0;                         // of the multisampled buffer; 0 draws into the texture itself
    unsigned msFbo = 0, msColour = 0;        // the multisampled buffer and its colour
    RenderTexture2D tex = {};                // the resolved picture
    Draw2dRecord last, fresh;                // the last frame's record and this one's
    bool seen = false;                       // last holds the last frame's record
    bool held = false;                       // tex holds last's picture
    int straight = 0;                        // frames drawn straight onto the screen
    std::vector<Rectangle> opaque, blended;  // the tiles drawn on, joined into rectangles
    std::vector<unsigned char> touched;      // per tile: whether the record's calls reach it
    std::vector<Rectangle> touchedRects;     // those tiles joined, within the screen
    std::vector<unsigned char> px;           // the texture's pixels read back, bottom row first
    std::vector<unsigned char> kind;         // per tile: EMPTY, OPAQUE or BLENDED in the texture
    Draw2dRecord kept;                       // the record the texture holds the picture of
    bool keeps = false;                      // kept and kind are the texture's
    int redraws = 0;
    int partly = 0;  // frames drawn straight only where they changed
};
Layer layer;

void release() {
    if (layer.msFbo) glDeleteFramebuffers(1, &layer.msFbo);
    if (layer.msColour) glDeleteRenderbuffers(1, &layer.msColour);
    if (layer.tex.id) UnloadRenderTexture(layer.tex);
    int redraws = layer.redraws, straight = layer.straight, partly = layer.partly;
    layer = Layer{};
    layer.redraws = redraws;
    layer.straight = straight;
    layer.partly = partly;
}

void make(int w, int h) {
    release();
    layer.w = w;
    layer.h = h;
    layer.tex = LoadRenderTexture(w, h);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);  // the screen's, which is bound now
    if (samples <= 1) return;
    glGenRenderbuffers(1, &layer.msColour);
    glBindRenderbuffer(GL_RENDERBUFFER, layer.msColour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &layer.msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, layer.msColour);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (complete) {
        layer.samples = samples;
    } else {  // drawn single-sampled then
        glDeleteFramebuffers(1, &layer.msFbo);
        glDeleteRenderbuffers(1, &layer.msColour);
        layer.msFbo = layer.msColour = 0;
    }
}

// Rectangles of the tiles of one kind, joined along rows and then down equal runs.
std::vector<Rectangle> joinTiles(const std::vector<unsigned char>& kind, int cols, int rows, unsigned char want) {
    std::vector<Rectangle> done, open;  // open: runs of the rows above, still growing down
    for (int y = 0; y < rows; y++) {
        std::vector<Rectangle> next;
        for (int x = 0; x < cols;) {
            if (kind[(size_t)y * cols + x] != want) {
                x++;
                continue;
            }
            int start = x;
            while (x < cols && kind[(size_t)y * cols + x] == want) x++;
            Rectangle r = {(float)(start * TILE), (float)(y * TILE), (float)((x - start) * TILE), (float)TILE};
            for (Rectangle& o : open)
                if (o.width > 0 && o.x == r.x && o.width == r.width) {
                    r = {o.x, o.y, o.width, o.height + TILE};
                    o.width = 0;  // carried on in r
                    break;
                }
            next.push_back(r);
        }
        for (const Rectangle& o : open)
            if (o.width > 0) done.push_back(o);
        open = next;
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

// Rectangles of the tiles of one kind, cut to the screen: the last column and row end at its edge.
std::vector<Rectangle> joinTilesOnScreen(const std::vector<unsigned char>& kind, int cols, int rows,
                                         unsigned char want) {
    std::vector<Rectangle> quads = joinTiles(kind, cols, rows, want);
    for (Rectangle& q : quads) {
        q.width = std::min(q.width, (float)layer.w - q.x);
        q.height = std::min(q.height, (float)layer.h - q.y);
    }
    return quads;
}

// Marks the tiles the calls [from, to) of the record can reach, by their bounds.
void markReach(std::vector<unsigned char>& tiles, int cols, int rows, const Draw2dRecord& r, size_t from, size_t to) {
    for (size_t k = from; k < to; k++) {
        Rectangle b = callBounds(r, r.calls[k]);
        if (b.width <= 0 || b.height <= 0) continue;
        int x0 = std::max(0, (int)std::floor(b.x / TILE)),
            x1 = std::min(cols - 1, (int)std::floor((b.x + b.width) / TILE));
        int y0 = std::max(0, (int)std::floor(b.y / TILE)),
            y1 = std::min(rows - 1, (int)std::floor((b.y + b.height) / TILE));
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) tiles[(size_t)y * cols + x] = 1;
    }
}

// The tiles the record's calls can reach: only those are resolved, read back and sorted; the
// others hold nothing.
void markTouched(int cols, int rows) {
    layer.touched.assign((size_t)cols * rows, 0);
    markReach(layer.touched, cols, rows, layer.last, 0, layer.last.calls.size());
    layer.touchedRects = joinTilesOnScreen(layer.touched, cols, rows, 1);
}

// The record replayed into the texture, over transparent black. Colours go in weighted by their
// alpha and the alpha gathers as coverage, so that laying the texture with (1, 1 - alpha) gives
// what the calls would have drawn on the screen.
void redraw() {
    RenderTexture2D target = layer.tex;
    if (layer.samples > 0)
        target = RenderTexture2D{layer.msFbo, {0, layer.w, layer.h, 1, layer.tex.texture.format}, {}};
    beginTextureMode(target);
    ClearBackground(NO_COLOUR);
    rlSetBlendFactorsSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_FUNC_ADD,
                              GL_FUNC_ADD);
    BeginBlendMode(BLEND_CUSTOM_SEPARATE);
    replayDrawing(layer.last);
    EndBlendMode();
    EndTextureMode();
    markTouched((layer.w + TILE - 1) / TILE, (layer.h + TILE - 1) / TILE);
    if (layer.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layer.tex.id);
        for (const Rectangle& q : layer.touchedRects) {  // the texture's rows go bottom up
            int x0 = (int)q.x, y0 = layer.h - (int)(q.y + q.height), x1 = (int)(q.x + q.width), y1 = layer.h - (int)q.y;
            glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    layer.kept = layer.last;
    layer.keeps = true;
    layer.redraws++;
}

// Sorts the tiles the record reaches by what they hold, read back from the texture: nothing (left
// out), only opaque pixels (laid without blending, which spares reading the screen under them) or
// anything else (blended).
void sortTiles() {
    int w = layer.w, h = layer.h;
    layer.px.resize((size_t)w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.tex.id);
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, w);
    for (const Rectangle& q : layer.touchedRects) {  // each into its place in the whole picture
        int x0 = (int)q.x, y0 = h - (int)(q.y + q.height);
        glPixelStorei(GL_PACK_SKIP_PIXELS, x0);
        glPixelStorei(GL_PACK_SKIP_ROWS, y0);
        glReadPixels(x0, y0, (int)q.width, (int)q.height, GL_RGBA, GL_UNSIGNED_BYTE, layer.px.data());
    }
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    int cols = (w + TILE - 1) / TILE, rows = (h + TILE - 1) / TILE;
    std::vector<unsigned char>& kind = layer.kind;
    kind.assign((size_t)cols * rows, EMPTY);
    for (int ty = 0; ty < rows; ty++)
        for (int tx = 0; tx < cols; tx++) {
            if (!layer.touched[(size_t)ty * cols + tx]) continue;
            bool any = false, all = true;
            for (int y = ty * TILE; y < std::min(h, (ty + 1) * TILE); y++) {
                const unsigned char* row = layer.px.data() + ((size_t)(h - 1 - y) * w) * 4;  // read bottom up
                for (int x = tx * TILE; x < std::min(w, (tx + 1) * TILE); x++) {
                    unsigned char a = row[x * 4 + 3];
                    any = any || a != 0;
                    all = all && a == 255;
                }
            }
            kind[(size_t)ty * cols + tx] = !any ? EMPTY : all ? OPAQUE : BLENDED;
        }
    layer.opaque = joinTilesOnScreen(kind, cols, rows, OPAQUE);
    layer.blended = joinTilesOnScreen(kind, cols, rows, BLENDED);
}

void lay(const std::vector<Rectangle>& quads) {
    for (const Rectangle& q : quads)
        drawTextureRec(layer.tex.texture, {q.x, layer.h - q.y - q.height, q.width, -q.height}, {q.x, q.y}, PURE_WHITE);
}

// The tiles are whole pixels on the screen's grid, so every sample of a pixel they touch is
// covered: laid with multisampling off, each pixel takes the texel in all its samples, the same
// picture, while the renderer skips testing each sample against the tiles' edges.
void layOver(const std::vector<Rectangle>& opaque, const std::vector<Rectangle>& blended) {
    flushDrawing();
    bool multisampled = glIsEnabled(GL_MULTISAMPLE);
    if (multisampled) glDisable(GL_MULTISAMPLE);
    rlDisableColorBlend();
    lay(opaque);
    flushDrawing();
    rlEnableColorBlend();
    BeginBlendMode(BLEND_ALPHA_PREMULTIPLY);
    lay(blended);
    EndBlendMode();
    flushDrawing();
    if (multisampled) glEnable(GL_MULTISAMPLE);
}

// A record that differs from the one the texture holds only in some of its calls, the others the
// same and in the same order around them: the tiles those calls reach (in either record) are
// drawn straight, clipped to them, from all of this frame's calls that reach them (and every
// filter setting and flush, in order, so that each call samples as it would); every other tile
// meets the same calls in the same order as the texture's picture, and is laid from it. False
// (nothing drawn) where that cannot be told: no texture yet, a clipping set by the record itself,
// a filter setting among the changed calls, or changes spread over many places.
bool drawPartly(const Draw2dRecord& now) {
    if (!layer.keeps) return false;
    const Draw2dRecord& was = layer.kept;
    for (const Draw2dRecord* r : {&was, &now})
        for (const Draw2dCall& c : r->calls)
            if (c.kind == D2_SCISSOR_BEGIN || c.kind == D2_SCISSOR_END) return false;
    size_t nw = was.calls.size(), nn = now.calls.size(), head = 0, tail = 0;
    while (head < nw && head < nn && sameCall(was, was.calls[head], now, now.calls[head])) head++;
    while (tail < nw - head && tail < nn - head &&
           sameCall(was, was.calls[nw - 1 - tail], now, now.calls[nn - 1 - tail]))
        tail++;
    for (size_t k = head; k < nw - tail; k++)
        if (was.calls[k].kind == D2_TEXTURE_FILTER) return false;
    for (size_t k = head; k < nn - tail; k++)
        if (now.calls[k].kind == D2_TEXTURE_FILTER) return false;
    int cols = (layer.w + TILE - 1) / TILE, rows = (layer.h + TILE - 1) / TILE;
    std::vector<unsigned char> changed((size_t)cols * rows, 0);
    markReach(changed, cols, rows, was, head, nw - tail);
    markReach(changed, cols, rows, now, head, nn - tail);
    std::vector<Rectangle> straight = joinTilesOnScreen(changed, cols, rows, 1);
    constexpr size_t MOST_PLACES = 16;  // each place replays the calls that reach it
    if (straight.size() > MOST_PLACES) return false;
    std::vector<unsigned char> rest = layer.kind;
    for (size_t t = 0; t < rest.size(); t++)
        if (changed[t]) rest[t] = EMPTY;
    layOver(joinTilesOnScreen(rest, cols, rows, OPAQUE), joinTilesOnScreen(rest, cols, rows, BLENDED));
    std::vector<Rectangle> bounds;
    bounds.reserve(nn);
    for (const Draw2dCall& c : now.calls) bounds.push_back(callBounds(now, c));
    for (const Rectangle& q : straight) {
        beginScissorMode((int)q.x, (int)q.y, (int)q.width, (int)q.height);
        for (size_t k = 0; k < nn; k++) {
            int kind = now.calls[k].kind;
            if (kind == D2_TEXTURE_FILTER || kind == D2_FLUSH || CheckCollisionRecs(bounds[k], q))
                replayCall(now, now.calls[k]);
        }
        endScissorMode();
    }
    return true;
}

}  // namespace

void drawThroughInterfaceLayer(int w, int h, const std::function<void()>& draw) {
    if (!IsWindowReady() || rlGetActiveFramebuffer() != 0 || draw2dRecording() || w <= 0 || h <= 0) {
        draw();
        return;
    }
    if (layer.w != w || layer.h != h) make(w, h);
    beginDraw2dRecording(layer.fresh);
    draw();
    endDraw2dRecording();
    if (!layer.seen || !sameDrawing(layer.fresh, layer.last)) {
        // Changed since the last frame: drawn straight onto the screen, as without the texture,
        // while it keeps changing (a tooltip following the mouse, a pulse, a talking head); only
        // where it changed when the rest is the texture's.
        if (drawPartly(layer.fresh)) layer.partly++;
        else replayDrawing(layer.fresh);
        std::swap(layer.fresh, layer.last);
        layer.seen = true;
        layer.held = false;
        layer.straight++;
        return;
    }
    // The same as in the last frame: from the texture, drawn anew first if it holds an older one.
    if (!layer.held) {
        redraw();
        sortTiles();
        layer.held = true;
    }
    layOver(layer.opaque, layer.blended);
}

int interfaceLayerRedraws() { return layer.redraws; }

int interfaceLayerStraight() { return layer.straight; }

int interfaceLayerPartly() { return layer.partly; }

int interfaceLayerQuads() { return (int)(layer.opaque.size() + layer.blended.size()); }

void releaseInterfaceLayer() { release(); }
