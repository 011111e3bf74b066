// render_gallery.cpp -- the gallery helpers.
#include "tests/window/render_gallery.h"

#include <cmath>

// Draws the cells one at a time into a single cell-sized render texture, then copies each into the
// sheet. The grid is laid out row by row, so cell i goes in column i % cols and row i / cols.
Image renderCells(const std::string& path, int cols, int rows, int cell, const std::function<Camera3D(int)>& cameraOf,
                  const std::function<void(int)>& draw3d, const std::function<void(int, const Camera3D&)>& draw2d,
                  Color background) {
    RenderTexture2D rt = LoadRenderTexture(cell, cell);
    // The sheet starts in the background colour. Any part of a cell that is never drawn keeps that
    // colour.
    Image sheet = GenImageColor(cols * cell, rows * cell, background);
    for (int i = 0; i < cols * rows; i++) {
        Camera3D cam = cameraOf(i);
        BeginTextureMode(rt);
        ClearBackground(background);
        BeginMode3D(cam);
        draw3d(i);
        EndMode3D();
        if (draw2d) draw2d(i, cam);
        EndTextureMode();
        // Render textures come back bottom-up, so each cell is flipped upright before it is copied
        // into the sheet.
        Image one = LoadImageFromTexture(rt.texture);
        ImageFlipVertical(&one);
        // The cell's top-left corner goes to (i % cols * cell, i / cols * cell). For example, with
        // 4 columns of 220 pixels, cell 5 lands at (220, 220).
        ImageDraw(&sheet, one, {0, 0, (float)cell, (float)cell},
                  {(float)(i % cols * cell), (float)(i / cols * cell), (float)cell, (float)cell}, WHITE);
        UnloadImage(one);
    }
    // An empty path skips the export, and the sheet is still returned.
    if (!path.empty()) ExportImage(sheet, path.c_str());
    // The render texture is freed here, but the sheet is not: the caller unloads it.
    UnloadRenderTexture(rt);
    return sheet;
}

Image exportOpaque(const RenderTexture2D& rt, const std::string& path) {
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    // The pixels are converted to 8-bit RGBA first, so that every pixel is 4 bytes and byte 4*i+3
    // is its alpha.
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    unsigned char* px = (unsigned char*)img.data;
    for (int i = 0; i < img.width * img.height; i++) px[4 * i + 3] = 255;
    ExportImage(img, path.c_str());
    return img;
}

// Places one camera on a circle of radius dist around the vertical axis, at the given height and
// yaw, and uses that same camera for every cell.
Image renderGallery(const std::string& path, int cols, int rows, int cell, GalleryView view,
                    const std::function<void(int)>& draw, Color background) {
    float yaw = view.yawDeg * DEG2RAD;
    Camera3D cam = {};
    cam.position = {view.dist * std::sin(yaw), view.height, view.dist * std::cos(yaw)};
    cam.target = {0, view.lookY, 0};
    cam.up = {0, 1, 0};
    cam.fovy = view.fovy;
    cam.projection = CAMERA_PERSPECTIVE;
    // The camera is captured by reference, which holds only because renderCells returns before cam
    // goes out of scope. No 2D pass is drawn.
    return renderCells(path, cols, rows, cell, [&](int) { return cam; }, draw, nullptr, background);
}

namespace {
// Sets a sprite cell and outlines its empty neighbours, as the baker does.
void put(Icon& ic, int c, int r, Color col) {
    // Points outside the icon grid are dropped, so shapes may run past the edge without any checks
    // at the call site.
    if (c < 0 || r < 0 || c >= ICON_SIZE || r >= ICON_SIZE) return;
    col.a = 255;
    ic.px[c][r] = col;
}
// Darkens each empty pixel that shares a side with a filled pixel. Diagonal neighbours do not
// count.
void outline(Icon& ic) {
    // Neighbours are read from the untouched ic and written into the copy, so new outline pixels
    // do not spread the outline further within the same pass.
    Icon out = ic;
    for (int c = 0; c < ICON_SIZE; c++)
        for (int r = 0; r < ICON_SIZE; r++) {
            if (ic.px[c][r].a == 255) continue;
            bool near = false;
            for (int dc = -1; dc <= 1; dc++)
                for (int dr = -1; dr <= 1; dr++) {
                    int x = c + dc, y = r + dr;
                    // The check (dc == 0) != (dr == 0) keeps only the four side neighbours and
                    // leaves out the centre and the corners.
                    if ((dc == 0) != (dr == 0) && x >= 0 && y >= 0 && x < ICON_SIZE && y < ICON_SIZE &&
                        ic.px[x][y].a == 255)
                        near = true;
                }
            // The outline's alpha is 254 rather than 255, so a later outline pass would not count
            // these pixels as filled.
            if (near) out.px[c][r] = Color{30, 20, 20, 254};
        }
    ic = out;
}
}  // namespace

Icon swordIcon(Color blade, Color hilt) {
    Icon ic;
    for (int k = 0; k <= 2; k++) put(ic, 4 + k, 13 - k, hilt);   // grip from the hand up
    for (int k = -2; k <= 2; k++) put(ic, 7 + k, 10 + k, hilt);  // cross guard
    put(ic, 3, 14, Color{225, 185, 60, 255});                    // pommel
    // The blade climbs diagonally from the guard and is two pixels wide: each step sets one pixel
    // in the blade colour and a darker one beside it.
    for (int k = 0; k < 9; k++) {
        put(ic, 7 + k, 10 - k, blade);
        put(ic, 8 + k, 10 - k, ColorBrightness(blade, -0.25f));
    }
    // The outline comes last because it only borders pixels that are already filled.
    outline(ic);
    return ic;
}

Icon axeIcon(Color head, Color haft) {
    Icon ic;
    for (int k = -1; k <= 10; k++) put(ic, 4 + k, 13 - k, haft);
    for (int a = 0; a < 4; a++)
        for (int b = 0; b < 4; b++) put(ic, 11 + a - b, 2 + a + b, head);
    outline(ic);
    return ic;
}

Icon staffIcon(Color wood, Color gem) {
    Icon ic;
    for (int k = -2; k <= 9; k++) put(ic, 4 + k, 13 - k, wood);
    for (int a = 0; a < 2; a++)
        for (int b = 0; b < 2; b++) put(ic, 14 + a, 2 + b, gem);
    outline(ic);
    return ic;
}

Color pixelAt(const Image& img, int x, int y) { return GetImageColor(img, x, y); }
