// interface_layer.cpp -- the kept texture of the interface's panels and its tiles on the screen.
#include "ui/interface_layer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <vector>

#include "core/draw2d.h"
#include "rlgl.h"

namespace {

constexpr int TILE = 16;

struct Layer {
    int w = 0, h = 0;
    int samples = 0;                   // of the multisampled buffer; 0 draws into the texture itself
    unsigned msFbo = 0, msColour = 0;  // the multisampled buffer and its colour
    RenderTexture2D tex = {};          // the resolved picture
    Draw2dRecord last, fresh;          // the last frame's record and this one's
    bool seen = false;                 // last holds the last frame's record
    bool held = false;                 // tex holds last's picture
    int straight = 0;                  // frames drawn straight onto the screen
    std::vector<Rectangle> opaque, blended;  // the tiles drawn on, joined into rectangles
    int redraws = 0;
};
Layer layer;

void release() {
    if (layer.msFbo) glDeleteFramebuffers(1, &layer.msFbo);
    if (layer.msColour) glDeleteRenderbuffers(1, &layer.msColour);
    if (layer.tex.id) UnloadRenderTexture(layer.tex);
    int redraws = layer.redraws, straight = layer.straight;
    layer = Layer{};
    layer.redraws = redraws;
    layer.straight = straight;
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

// The record replayed into the texture, over transparent black. Colours go in weighted by their
// alpha and the alpha gathers as coverage, so that laying the texture with (1, 1 - alpha) gives
// what the calls would have drawn on the screen.
void redraw() {
    RenderTexture2D target = layer.tex;
    if (layer.samples > 0) target = RenderTexture2D{layer.msFbo, {0, layer.w, layer.h, 1, layer.tex.texture.format}, {}};
    BeginTextureMode(target);
    ClearBackground({0, 0, 0, 0});
    rlSetBlendFactorsSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_FUNC_ADD, GL_FUNC_ADD);
    BeginBlendMode(BLEND_CUSTOM_SEPARATE);
    replayDrawing(layer.last);
    EndBlendMode();
    EndTextureMode();
    if (layer.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layer.tex.id);
        glBlitFramebuffer(0, 0, layer.w, layer.h, 0, 0, layer.w, layer.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    layer.redraws++;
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

// Sorts the texture's tiles by what they hold, read back from it: nothing (left out), only
// opaque pixels (laid without blending, which spares reading the screen under them) or anything
// else (blended).
void sortTiles() {
    int w = layer.w, h = layer.h;
    std::vector<unsigned char> px((size_t)w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layer.tex.id);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    int cols = (w + TILE - 1) / TILE, rows = (h + TILE - 1) / TILE;
    constexpr unsigned char EMPTY = 0, OPAQUE = 1, BLENDED = 2;
    std::vector<unsigned char> kind((size_t)cols * rows, EMPTY);
    for (int ty = 0; ty < rows; ty++)
        for (int tx = 0; tx < cols; tx++) {
            bool any = false, all = true;
            for (int y = ty * TILE; y < std::min(h, (ty + 1) * TILE); y++) {
                const unsigned char* row = px.data() + ((size_t)(h - 1 - y) * w) * 4;  // read bottom up
                for (int x = tx * TILE; x < std::min(w, (tx + 1) * TILE); x++) {
                    unsigned char a = row[x * 4 + 3];
                    any = any || a != 0;
                    all = all && a == 255;
                }
            }
            kind[(size_t)ty * cols + tx] = !any ? EMPTY : all ? OPAQUE : BLENDED;
        }
    layer.opaque = joinTiles(kind, cols, rows, OPAQUE);
    layer.blended = joinTiles(kind, cols, rows, BLENDED);
    for (std::vector<Rectangle>* list : {&layer.opaque, &layer.blended})
        for (Rectangle& q : *list) {  // the last column and row end at the screen's edge
            q.width = std::min(q.width, (float)w - q.x);
            q.height = std::min(q.height, (float)h - q.y);
        }
}

void lay(const std::vector<Rectangle>& quads) {
    for (const Rectangle& q : quads)
        DrawTextureRec(layer.tex.texture, {q.x, layer.h - q.y - q.height, q.width, -q.height}, {q.x, q.y}, WHITE);
}

// The tiles are whole pixels on the screen's grid, so every sample of a pixel they touch is
// covered: laid with multisampling off, each pixel takes the texel in all its samples, the same
// picture, while the renderer skips testing each sample against the tiles' edges.
void layOver() {
    rlDrawRenderBatchActive();
    bool multisampled = glIsEnabled(GL_MULTISAMPLE);
    if (multisampled) glDisable(GL_MULTISAMPLE);
    rlDisableColorBlend();
    lay(layer.opaque);
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
    BeginBlendMode(BLEND_ALPHA_PREMULTIPLY);
    lay(layer.blended);
    EndBlendMode();
    rlDrawRenderBatchActive();
    if (multisampled) glEnable(GL_MULTISAMPLE);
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
        // while it keeps changing (a tooltip following the mouse, a pulse, a talking head).
        replayDrawing(layer.fresh);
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
    layOver();
}

int interfaceLayerRedraws() { return layer.redraws; }

int interfaceLayerStraight() { return layer.straight; }

int interfaceLayerQuads() { return (int)(layer.opaque.size() + layer.blended.size()); }

void releaseInterfaceLayer() { release(); }
