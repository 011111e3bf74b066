// camera.cpp -- camera input and placement, light easing and world picking.
#include "shell/camera.h"

#include <cfloat>
#include <cmath>

#include "core/camera_shake.h"
#include "core/lighting.h"
#include "core/random.h"
#include "raymath.h"
#include "world/day_clock.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"

// The camera as play starts: behind the player, a little above, at middle distance (the
// start values of CameraState).
static constexpr Camera3D START_CAMERA = {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE};

CameraState camState;
// The camera starts with its position and target both at the origin; it only orbits the player
// once placeCamera has run.
Camera3D camera = START_CAMERA;

// Keys turn the camera at 1.8 radians a second and tilt it at 1.2. Holding left for half a second
// turns it 0.9 radians. A middle-button drag turns or tilts it 0.01 radians per pixel.
void cameraInput(const CameraInput& in, float dt) {
    if (in.left) camState.camYaw -= 1.8f * dt;
    if (in.right) camState.camYaw += 1.8f * dt;
    if (in.up) camState.camPitch += 1.2f * dt;
    if (in.down) camState.camPitch -= 1.2f * dt;
    if (in.middleHeld) {
        camState.camYaw += 0.01f * in.mouseDelta.x;
        camState.camPitch += 0.01f * in.mouseDelta.y;  // dragging down raises the camera
    }
    // The pitch is clamped after both the keys and the drag have added to it, so their sum stays
    // in range.
    camState.camPitch = Clamp(camState.camPitch, CAM_PITCH_MIN, CAM_PITCH_MAX);
    // Each wheel notch moves the camera 1.2 units, forward zooming in: two notches from 13 bring
    // it to 10.6.
    if (!in.wheelTaken) camState.camDist -= 1.2f * in.wheel;
    camState.camDist = Clamp(camState.camDist, CAM_DIST_MIN, CAM_DIST_MAX);
}

void easeLight(float dt) {
    float target = isDay() ? DAY_LIGHT : NIGHT_LIGHT;
    // Any positive override replaces the easing outright, so an override of exactly 0 counts as
    // none.
    if (camState.lightOverride > 0.0f) light = camState.lightOverride;
    else light += (target - light) * fminf(0.8f * dt, 1.0f);
}

void placeCamera(float dt) {
    Vector3 target = {P.pos.x, camState.camTargetY, P.pos.z};
    // The point is found by spherical coordinates round the look-at point. At yaw 0, pitch 0.85
    // and distance 13 the camera sits about 8.6 along x and about 10.6 high.
    Vector3 pos = {target.x + cosf(camState.camYaw) * cosf(camState.camPitch) * camState.camDist,
                   camState.camTargetY + sinf(camState.camPitch) * camState.camDist,
                   target.z + sinf(camState.camYaw) * cosf(camState.camPitch) * camState.camDist};
    if (camState.camFixed) {
        pos = camState.camFixedPos;
        target = camState.camFixedTarget;
    }
    // The shake also moves a fixed developer camera. It jitters x and y only, by up to 0.35 ×
    // shakeT, so it fades as shakeT runs down by dt.
    if (shakeT > 0.0f) {
        float amp = 0.35f * shakeT;
        pos.x += rnd(-100, 100) / 100.0f * amp;
        pos.y += rnd(-100, 100) / 100.0f * amp;
        shakeT -= dt;
    }
    camera.position = pos;
    camera.target = target;
    camera.up = {0, 1, 0};
    camera.fovy = 45.0f;
    camera.projection = CAMERA_PERSPECTIVE;
}

Ray mouseRay(Vector2 mouse, const Camera3D& view, int w, int h) { return GetScreenToWorldRayEx(mouse, view, w, h); }

// Height range and half-width of a character's picking box, by type.
struct PickShape {
    float y0, y1, half;
};

static PickShape pickShapeOf(int type, bool fainted) {
    // clang-format off
    switch (type) {
        // The bat's box floats between 0.85 and 1.40 above its position.
        case NPC_BAT: return {0.85f, 1.40f, 0.38f};
        case NPC_VEXMORA: case NPC_MAGMA_DEMON: return {0, 2.5f, 0.38f};
        case NPC_GOBLIN: case NPC_ASH_IMP: case NPC_FIRE_IMP: case NPC_FROST_IMP: case NPC_VOID_IMP:
            return {0, 1.1f, 0.38f};
        case NPC_CHICKEN: return {0, 0.5f, 0.38f};
        case NPC_BABY_GATOR: return {0, 0.4f, 0.38f};
        case NPC_MOTHER_GATOR: return {0, 0.7f, 0.38f};
        case NPC_IMP_MINION: return {0, 0.8f, 0.38f};
        case NPC_CINDER_HOUND: case NPC_SCORPION: case NPC_WARG: case NPC_RIME_WOLF: case NPC_JAGUAR:
            return {0, 1.0f, 0.38f};
        case NPC_LAVA_FIEND: return {0, 1.8f, 0.38f};
        case NPC_PYRRHAX: return {0, 3.4f, 0.38f};
        case NPC_WISP: return {0, 1.4f, 0.38f};
        case NPC_SCORCHWING: return {0, 4.2f, 1.4f};
        case NPC_PHARAOH: return {0, 2.9f, 0.38f};
        case NPC_ARCHON: return {0, 3.2f, 1.0f};
        case NPC_WRAITH: return {0, 1.9f, 0.38f};
        case NPC_TROLL: return {0, 2.3f, 0.38f};
        case NPC_SPIDER: return {0, 0.8f, 0.38f};
        case NPC_BROODMOTHER: return {0, 1.8f, 1.0f};
        default:  // people: villagers, hunters, priests, guards, bandits, mummies and all townsfolk
            // Only this case looks at fainted; a fainted creature of the types above keeps its
            // full box.
            return {0, fainted ? 0.4f : 1.45f, 0.38f};
    }
    // clang-format on
}

BoundingBox pickBox(const NPC& n) {
    PickShape s = pickShapeOf(n.type, n.faintT != 0);
    // The box is axis-aligned and does not turn with the character's yaw.
    return {{n.pos.x - s.half, n.pos.y + s.y0, n.pos.z - s.half}, {n.pos.x + s.half, n.pos.y + s.y1, n.pos.z + s.half}};
}

int pickCharacter(const Ray& ray) {
    int best = -1;
    float bestDist = 1e9f;
    for (int i = 0; i < (int)npcs.size(); i++) {
        if (!npcs[i].alive) continue;
        RayCollision hit = GetRayCollisionBox(ray, pickBox(npcs[i]));
        if (hit.hit && hit.distance < bestDist) {
            bestDist = hit.distance;
            best = i;
        }
    }
    return best;
}

bool pickGround(const Ray& ray, int& x, int& z) {
    x = z = -1;
    // Rays that are level or barely pointing down are refused, so the division below never uses a
    // near-zero direction.
    if (ray.direction.y >= -0.001f) return false;
    float t = -ray.position.y / ray.direction.y;
    // The floor maps a hit at x = 3.7 to cell 3 and one at -0.2 to -1, which is off the map.
    int cx = (int)floorf(ray.position.x + ray.direction.x * t);
    int cz = (int)floorf(ray.position.z + ray.direction.z * t);
    if (!onMap(cx, cz)) return false;
    x = cx;
    z = cz;
    return true;
}

void resetCamera() {
    camState = CameraState{};
    camera = START_CAMERA;
}
