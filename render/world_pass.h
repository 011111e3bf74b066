// world_pass.h -- the 3D pass of every frame: the sky, the window of cells round the player with
// their ground tiles and objects (world/view_window.h), the characters, the particles, the player
// and the closing stage (projectiles, special-attack effects, the phantom). Nothing of the world
// is cached but the bounds of what each cell drew: every cell in the window is drawn again from
// the map grids each frame, and only the cells and characters whose bounds meet the view reach
// the screen.
//
// The pass only draws. What it shows moving was moved before it by the frame's step
// (world/frame_step.h): the strokes, the cells' and characters' looks, the particles, the
// projectiles and their hits, the effects and the phantom; a frame that is not drawn plays the
// same. drawWorldPass clears the opened frame to the sky and runs the stages inside the camera's
// 3D mode; the frame loop opens the frame before it and draws its 2D interface after it.
// drawWorldScene is the same pass without the sky and the 3D mode, so tests and benchmarks can run
// it under the drawing recorder.
#pragma once

#include "raylib.h"
#include "render/view_frustum.h"
#include "world/view_window.h"

// The view narrowed to the screen's left part, share of its width (0 to 1) wide; 1 keeps it whole.
ViewFrustum leftPartOf(ViewFrustum v, float share);

// The clear colour: (14, 12, 32) at night light 0.42, (120, 150, 190) by day.
Color skyColour(float light);

// One cell: its ground tile, the tile's decorations, then its object. The tile shows the sides
// that can be seen while the cells of window shown are drawn; a lone cell shows all four.
void drawCell(int x, int z, float clock, const CellWindow& shown);
void drawCell(int x, int z, float clock);

// Stage 2: every cell of the window round the player, columns outer, rows inner, ascending; a
// cell the view cannot see is walked hidden.
void drawCells(float clock, bool cinematic);

// Stages 2 to 6 inside the current 3D mode, the translucent parts of all of them last; the
// closing stage draws the projectiles (one that landed in this frame's step at its target), the
// bolts, rings and special-attack shapes (one that ran out in it once more), the phantom ally
// while it is out and the tutorial's arrow. clock is the animation clock.
void drawWorldScene(float clock, bool cinematic);

// The whole pass into the opened frame: the sky, BeginMode3D, the stages, EndMode3D. shownW is the
// width of the screen's left part the world shows in (the rest is covered by the opaque side
// panel, drawn later): the world is drawn there only, under a scissor, and the view's culling is
// narrowed to it. 0, or the screen's width, draws the whole screen, as while a cover or trailer
// scene runs. covered is a rectangle of the screen (pixels from the top left) that an opaque panel
// drawn later covers, as the chat box does in play: cells and characters wholly behind it are not
// drawn. An empty one covers nothing.
void drawWorldPass(const Camera3D& cam, float clock, bool cinematic, int shownW, Rectangle covered = {0, 0, 0, 0});
