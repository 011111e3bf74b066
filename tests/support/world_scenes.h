// world_scenes.h -- named places of the world staged for pictures and frame timing: the player
// put on a place's cell in a kit that suits it, by day or by night, with the camera behind him;
// and a staged fight with health bars, hit splats, the special-attack banner and an arrow in
// flight. The world is built once; staging a scene only moves the player and sets the clock.
// The tests and benchmarks share it (their support library); the game itself never stages one.
#pragma once

#include "ui/overlays.h"

struct WorldScene {
    const char* name;  // used in picture names: scene_<name>_<day|night>.png
    int x;
    int z;
    float camYaw;    // the camera's angle round the player, chosen to face the place
    float camPitch;  // its elevation and distance, as the player would turn and zoom
    float camDist;
};

constexpr int WORLD_SCENE_COUNT = 8;
extern const WorldScene WORLD_SCENES[WORLD_SCENE_COUNT];

// The experience table, the map, the characters and the content tables, from the content files
// in the working folder. Call once, after resetGameState.
void buildSceneWorld();

// A fresh game over the world generated from seed 1: the start state, the experience table, the
// player with 10 hitpoints, the tutorial finished and the camera placed. The content tables stay
// as they are.
void startFreshWorld();

// The player on the scene's cell with its kit, the day clock and the light of day or night, the
// effect lists emptied and the camera placed.
void stageScene(const WorldScene& s, bool night);

// A fight in Grimrock's square by day: a goblin with its health bar and splats, the player's bar,
// a miss on the player, the special-attack banner, an arrow in flight and experience drops.
void stageFight();

// One frame of the staged world: the world's frame step, then its picture into the current target
// (the screen or a render texture of view.w x view.h): the sky, the 3D pass and the world overlays
// of the 2D interface, with a side panel edge PANEL_W pixels from the right; last the timers of those
// overlays run down by dt, as the next frame of play would begin.
void playSceneFrame(const OverlayView& view, float dt, float clock);
