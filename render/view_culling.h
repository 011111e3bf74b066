// view_culling.h -- which cells and characters of the world pass the view can see.
//
// Each cell keeps the world-space bounds of what it drew, widened frame by frame by what it draws
// (an animation sweeps its whole reach within one cycle), and renewed when what stands on the
// cell changes: its tile or object, the object's depletion (a felled tree, a mined rock, a fire
// burning down), a struck tree's or rock's shake, the night, the summoning rings. A cell with no
// bounds yet, or whose bounds were just renewed, is drawn. A cell whose bounds lie outside the
// view is still walked, hidden: nothing reaches the graphics library, and its bounds are kept.
// Drawing changes nothing of the world, so what a hidden cell does (the water's shimmer, spores,
// sparks) is the frame step's, seen or not (world/cell_looks.h).
//
// Characters keep their bounds the same way, relative to where they stand and widened to a square
// round them so that turning cannot carry a part out of them; they are renewed when the
// character's kind or state changes.
#pragma once

#include <utility>

#include "raylib.h"
#include "render/draw.h"

constexpr int SEEN_KEY_LEN = 6;

// What one cell or character drew, and what it stood for when it drew it.
struct SeenBounds {
    bool known = false;
    BoundingBox box = {};  // relative to the origin passed to drawSeen
    int key[SEEN_KEY_LEN] = {};
};

// Whether bounds kept for this key, moved to origin and grown by margin, meet the view.
bool seenNow(const SeenBounds& s, const int (&key)[SEEN_KEY_LEN], Vector3 origin, float margin);

// Takes the bounds gathered while drawing under key into s (relative to origin); square widens
// them to a square about the origin's vertical axis.
void keepSeen(SeenBounds& s, const int (&key)[SEEN_KEY_LEN], Vector3 origin, bool drewAny, BoundingBox drawn,
              bool square);

// Draws with draw(), hidden unless seenNow, and keeps what it drew.
template <typename F>
bool drawSeen(SeenBounds& s, const int (&key)[SEEN_KEY_LEN], Vector3 origin, float margin, bool square, F&& draw) {
    bool show = seenNow(s, key, origin, margin);
    setDrawHidden(!show);
    beginBounds();
    std::forward<F>(draw)();
    BoundingBox b;
    bool any = endBounds(b);
    setDrawHidden(false);
    keepSeen(s, key, origin, any, b, square);
    return show;
}

// The bounds kept for cell i of the map grids, and for character k of the list.
SeenBounds& cellSeen(int i);
SeenBounds& characterSeen(int k);

// Forgets every kept bound (a new world, or a test that rebuilt the grids).
void forgetSeen();
