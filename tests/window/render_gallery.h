// render_gallery.h -- helpers of the picture galleries: a grid of cells rendered one by one into a
// render texture and exported as one PNG in the build folder, and hand-made weapon icons.
#pragma once

#include <functional>
#include <string>

#include "content/items.h"
#include "raylib.h"

// Renders cols x rows cells of cell x cell pixels, each in 3D by its own camera (draw3d(i)) and
// then in 2D over it (draw2d(i, camera), may be empty). Returns the sheet (the caller unloads it)
// and writes path (nothing when it is empty).
Image renderCells(const std::string& path, int cols, int rows, int cell, const std::function<Camera3D(int)>& cameraOf,
                  const std::function<void(int)>& draw3d, const std::function<void(int, const Camera3D&)>& draw2d,
                  Color background);

// The picture in a render texture, upright and fully opaque (blending lowers a render target's
// alpha), written to path. Returns it; the caller unloads it.
Image exportOpaque(const RenderTexture2D& rt, const std::string& path);

// Renders cols x rows cells of cell x cell pixels; draw(i) draws cell i in 3D around the origin,
// seen by a camera from (dist·sin(yawDeg), height, dist·cos(yawDeg)) looking at (0, lookY, 0).
// Returns the exported image (the caller unloads it) and writes path (nothing when it is empty).
struct GalleryView {
    float dist = 4.0f;
    float height = 2.2f;
    float lookY = 0.9f;
    float yawDeg = 30.0f;
    float fovy = 40.0f;
};
Image renderGallery(const std::string& path, int cols, int rows, int cell, GalleryView view,
                    const std::function<void(int)>& draw, Color background = {70, 80, 95, 255});

// Weapon icons with the grip at column 4, row 13, the way the icon baker lays them out.
Icon swordIcon(Color blade, Color hilt);
Icon axeIcon(Color head, Color haft);
Icon staffIcon(Color wood, Color gem);

// The colour of the image at (x, y).
Color pixelAt(const Image& img, int x, int y);
