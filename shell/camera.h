// camera.h -- the orbiting camera behind the player, the light level's easing, and picking what
// lies under the mouse.
//
// Everything here runs once per frame in the frame loop; the functions take their inputs (keys,
// mouse, frame time, screen size) as arguments so that the maths can be tested without a window.
#pragma once

#include "raylib.h"

struct NPC;

constexpr float CAM_PITCH_MIN = 0.25f;
constexpr float CAM_PITCH_MAX = 1.35f;
constexpr float CAM_DIST_MIN = 5.0f;
constexpr float CAM_DIST_MAX = 24.0f;

// Where the camera orbits and what a developer scene forces on it. The camera owns it;
// resetCamera puts it back by assigning a fresh record.
struct CameraState {
    float camYaw = 0.8f;      // radians around the player
    float camPitch = 0.85f;   // radians above the ground, kept in CAM_PITCH_MIN..CAM_PITCH_MAX
    float camDist = 13.0f;    // world units from the look-at point, kept in CAM_DIST_MIN..CAM_DIST_MAX
    float camTargetY = 0.8f;  // height of the look-at point
    bool camFixed = false;    // a developer scene holds the camera at camFixedPos / camFixedTarget
    Vector3 camFixedPos = {0, 0, 0};
    Vector3 camFixedTarget = {0, 0, 0};
    float lightOverride = -1.0f;  // a light level forced by a developer scene; 0 or below for none
};

extern CameraState camState;
extern Camera3D camera;  // placed every frame by placeCamera

// The camera keys and mouse of one frame.
struct CameraInput {
    bool left = false, right = false, up = false, down = false;  // arrow keys held
    bool middleHeld = false;
    Vector2 mouseDelta = {0, 0};  // pixels moved since the last frame
    float wheel = 0.0f;           // notches, forward positive
    bool wheelTaken = false;      // another part of the interface uses the wheel this frame
};

// Turns, tilts and zooms the camera; the pitch and distance are clamped every frame.
void cameraInput(const CameraInput& in, float dt);

// The light level eased toward day (1.0) or night (0.42), or forced by camState.lightOverride.
void easeLight(float dt);

// Places the camera behind the player (or where a developer scene holds it) and applies the
// shake, which runs down by dt.
void placeCamera(float dt);

// The ray from the camera through a screen point, for a screen of w x h pixels.
Ray mouseRay(Vector2 mouse, const Camera3D& view, int w, int h);

// The picking box of a character: it stands on its drawn position; a fainted person is only as
// high as he lies.
BoundingBox pickBox(const NPC& n);

// The living character whose box the ray meets first, -1 for none; on equal distances the
// earlier character in the list wins.
int pickCharacter(const Ray& ray);

// The ground cell the ray meets on the plane y = 0; false (x and z -1) when the ray does not
// point down or meets the ground off the map.
bool pickGround(const Ray& ray, int& x, int& z);

// The camera and its developer overrides back to their start values.
void resetCamera();
