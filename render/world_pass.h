// world_pass.h -- the 3D pass of every frame: the sky, the window of cells round the player with
// their ground tiles and objects, the characters, the particles, the player and the closing
// stage (projectiles, special-attack effects, the phantom). Nothing of the world is cached but the
// bounds of what each cell drew: every cell in the window is drawn again from the map grids each
// frame, and only the cells and characters whose bounds meet the view reach the screen.
//
// drawWorldPass runs the skill swing timers, opens the frame (BeginDrawing), clears it to the sky and runs the stages inside
// the camera's 3D mode; the frame loop then draws its 2D interface and ends the frame.
// drawWorldScene is the same pass without the frame and the 3D mode, so tests and benchmarks can
// run it under the drawing recorder.
#pragma once

#include "raylib.h"
#include "render/view_frustum.h"

constexpr int VIEW_RADIUS = 26;            // cells drawn on the low side of the player in play
constexpr int VIEW_RADIUS_CINEMATIC = 40;  // the same while a cover or trailer scene runs

// The drawn cells: columns x0 <= x < x1 and rows z0 <= z < z1.
struct CellWindow {
    int x0 = 0;
    int x1 = 0;
    int z0 = 0;
    int z1 = 0;
};

// R cells on the low side of (px, pz) and R - 1 on the high side, clipped to the map.
CellWindow cellWindow(int px, int pz, bool cinematic);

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

// The closing stage's three frame-rate updates, each a step of the records by dt followed by
// their drawing: projectiles; delayed hits, bolts, rings and special-attack shapes; the phantom
// ally while it is out (clock is the animation clock). A projectile that landed, or a record that
// ran out, in this step is drawn this once and removed after the drawing.
void updateProjectiles(float dt);
void updateSpecFx(float dt);
void updatePhantom(float dt, float clock);

// Stages 2 to 6 inside the current 3D mode, the translucent parts of all of them last. dt is the
// frame time, clock the animation clock.
void drawWorldScene(float dt, float clock, bool cinematic);

// The whole pass: the skill swing timers that run just before it, BeginDrawing, the sky,
// BeginMode3D, the stages, EndMode3D. shownW is the width of the screen's left part the world
// shows in (the rest is covered by the opaque side panel, drawn later): the world is drawn there
// only, under a scissor, and the view's culling is narrowed to it. 0, or the screen's width,
// draws the whole screen, as while a cover or trailer scene runs.
void drawWorldPass(const Camera3D& cam, float dt, float clock, bool cinematic, int shownW);
