// view_culling.cpp -- the kept bounds of cells and characters and the test against the view.
#include "render/view_culling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "raymath.h"
#include "world/map.h"

namespace {

// Cells are indexed like the map grids and characters by their index in npcs. Both last until
// forgetSeen.
std::vector<SeenBounds> cells;
std::vector<SeenBounds> characters;

bool sameKey(const int (&a)[SEEN_KEY_LEN], const int (&b)[SEEN_KEY_LEN]) { return std::equal(a, a + SEEN_KEY_LEN, b); }

}  // namespace

bool seenNow(const SeenBounds& s, const int (&key)[SEEN_KEY_LEN], Vector3 origin, float margin) {
    // Unknown bounds, or bounds kept for another key, are drawn so that fresh bounds can be
    // gathered.
    if (!s.known || !sameKey(s.key, key)) return true;
    // The kept box is relative to where it was drawn, so it is moved back to the origin and grown
    // by margin on each side.
    BoundingBox b = {Vector3SubtractValue(Vector3Add(s.box.min, origin), margin),
                     Vector3AddValue(Vector3Add(s.box.max, origin), margin)};
    return boxInView(drawView(), b);
}

void keepSeen(SeenBounds& s, const int (&key)[SEEN_KEY_LEN], Vector3 origin, bool drewAny, BoundingBox drawn,
              bool square) {
    bool same = s.known && sameKey(s.key, key);
    // A new key drops the old bounds, so the next drawn box replaces them rather than merging.
    if (!same) {
        s.known = false;
        std::copy(key, key + SEEN_KEY_LEN, s.key);
    }
    // When nothing was drawn, the bounds stay as they were. If they are still unknown, the cell or
    // character is drawn again next frame.
    if (!drewAny) return;
    BoundingBox b = {Vector3Subtract(drawn.min, origin), Vector3Subtract(drawn.max, origin)};
    if (square) {
        float ax = std::max(std::fabs(b.min.x), std::fabs(b.max.x)),
              az = std::max(std::fabs(b.min.z), std::fabs(b.max.z));
        // For x from -0.3 to 0.5 and z from -0.4 to 0.2, ax is 0.5 and az is 0.4, so r is √0.41 ≈
        // 0.64. The y range stays as drawn.
        float r = std::sqrt(ax * ax + az * az);  // the farthest a corner can reach at any turn
        b.min.x = b.min.z = -r;
        b.max.x = b.max.z = r;
    }
    if (s.known) {
        // Under the same key the box only grows, covering every frame of an animation.
        s.box.min = Vector3Min(s.box.min, b.min);
        s.box.max = Vector3Max(s.box.max, b.max);
    } else {
        s.box = b;
        s.known = true;
    }
}

SeenBounds& cellSeen(int i) {
    // A change of map size rebuilds the whole table, forgetting every cell's bounds.
    if (cells.size() != (size_t)MAP_W * MAP_H) cells.assign((size_t)MAP_W * MAP_H, SeenBounds{});
    return cells[i];
}

SeenBounds& characterSeen(int k) {
    // The table grows on demand, and new entries start unknown.
    if (k >= (int)characters.size()) characters.resize(k + 1);
    return characters[k];
}

void forgetSeen() {
    cells.clear();
    characters.clear();
}
