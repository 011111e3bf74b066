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

// The camera as play starts: behind the player, a little above, at middle distance. The
// definitions below and resetCamera both take these.
static constexpr float START_YAW = 0.8f;
static constexpr float START_PITCH = 0.85f;
static constexpr float START_DIST = 13.0f;
static constexpr float START_TARGET_Y = 0.8f;
static constexpr Vector3 ORIGIN = {0, 0, 0};
static constexpr float NO_LIGHT_OVERRIDE = -1.0f;
static constexpr Camera3D START_CAMERA = {ORIGIN, ORIGIN, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE};

float camYaw = START_YAW;
float camPitch = START_PITCH;
float camDist = START_DIST;
float camTargetY = START_TARGET_Y;
bool camFixed = false;
Vector3 camFixedPos = ORIGIN;
Vector3 camFixedTarget = ORIGIN;
float lightOverride = NO_LIGHT_OVERRIDE;
Camera3D camera = START_CAMERA;

void cameraInput(const CameraInput& in, float dt) {
    if (in.left) camYaw -= 1.8f * dt;
    if (in.right) camYaw += 1.8f * dt;
    if (in.up) camPitch += 1.2f * dt;
    if (in.down) camPitch -= 1.2f * dt;
    if (in.middleHeld) {
        camYaw += 0.01f * in.mouseDelta.x;
        camPitch += 0.01f * in.mouseDelta.y;  // dragging down raises the camera
    }
    camPitch = Clamp(camPitch, CAM_PITCH_MIN, CAM_PITCH_MAX);
    if (!in.wheelTaken) camDist -= 1.2f * in.wheel;
    camDist = Clamp(camDist, CAM_DIST_MIN, CAM_DIST_MAX);
}

void easeLight(float dt) {
    float target = isDay() ? DAY_LIGHT : NIGHT_LIGHT;
    if (lightOverride > 0.0f)
        light = lightOverride;
    else
        light += (target - light) * fminf(0.8f * dt, 1.0f);
}

void placeCamera(float dt) {
    Vector3 target = {P.pos.x, camTargetY, P.pos.z};
    Vector3 pos = {target.x + cosf(camYaw) * cosf(camPitch) * camDist, camTargetY + sinf(camPitch) * camDist,
                   target.z + sinf(camYaw) * cosf(camPitch) * camDist};
    if (camFixed) {
        pos = camFixedPos;
        target = camFixedTarget;
    }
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

Ray mouseRay(Vector2 mouse, const Camera3D& cam, int w, int h) { return GetScreenToWorldRayEx(mouse, cam, w, h); }

// Height range and half-width of a character's picking box, by type.
struct PickShape {
    float y0, y1, half;
};

static PickShape pickShapeOf(int type, bool fainted) {
    switch (type) {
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
            return {0, fainted ? 0.4f : 1.45f, 0.38f};
    }
}

BoundingBox pickBox(const NPC& n) {
    PickShape s = pickShapeOf(n.type, n.faintT != 0);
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
    if (ray.direction.y >= -0.001f) return false;
    float t = -ray.position.y / ray.direction.y;
    int cx = (int)floorf(ray.position.x + ray.direction.x * t);
    int cz = (int)floorf(ray.position.z + ray.direction.z * t);
    if (!onMap(cx, cz)) return false;
    x = cx;
    z = cz;
    return true;
}

void resetCamera() {
    camYaw = START_YAW;
    camPitch = START_PITCH;
    camDist = START_DIST;
    camTargetY = START_TARGET_Y;
    camFixed = false;
    camFixedPos = camFixedTarget = ORIGIN;
    lightOverride = NO_LIGHT_OVERRIDE;
    camera = START_CAMERA;
}
