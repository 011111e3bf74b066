// wide_viewport.h -- the world drawn through a viewport wider than the picture.
//
// The software renderer clips, on the main thread, every triangle that leaves the viewport, and
// once one triangle of a batch needs it the whole batch takes its slow path. The world's edges
// always leave the window, so while the world is drawn the viewport reaches twice the picture's
// size beyond each side and the projection is narrowed by the same factor: every point lands on the
// pixel it did before, and only triangles that reach beyond the margin are clipped.
#pragma once

// From here until endWideViewport, the open 3D mode's view is drawn through the wider viewport.
// What is batched is drawn first, in the viewport it was batched for.
void beginWideViewport();

// Draws what was batched in the wider viewport and puts the viewport and projection back.
void endWideViewport();
