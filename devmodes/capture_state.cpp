// capture_state.cpp -- the capture modes' state and the set-up steps the scene tables share.
#include "devmodes/capture_state.h"

#include <algorithm>
#include <cmath>

#include "content/items.h"
#include "content/possessions.h"
#include "raylib.h"
#include "shell/camera.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/spells.h"

CaptureRunner runner;
float smooth01(float x) {
    // Smoothstep: the input is clamped to 0..1, then 3x² − 2x³, so 0.5 gives 0.5 and 0.25 gives
    // 0.15625.
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

void setCaption(const std::string& title, const std::string& subtitle, float t, float inStart, float inEnd,
                float outStart, float outEnd) {
    runner.caption.title = title;
    runner.caption.subtitle = subtitle;
    // The lower of the fade-in and fade-out ramps wins; with in 0..0.2 and out 0.8..1, alpha is
    // 0.5 at t 0.1 and 1 at t 0.5.
    runner.caption.alpha =
        std::min(smooth01((t - inStart) / (inEnd - inStart)), 1.0f - smooth01((t - outStart) / (outEnd - outStart)));
}

// ---- Shared set-up steps ----

void placePlayerFacing(int x, int z, float yaw) {
    placePlayer(x, z);
    P.yaw = yaw;
}

void setOrbit(float yaw, float pitch, float dist, float height) {
    camState.camYaw = yaw;
    camState.camPitch = pitch;
    camState.camDist = dist;
    camState.camTargetY = height;
}

void wearPiece(int armour) {
    // A piece pushed out of its slot goes to the bag; kind below 0 means the slot held nothing.
    Item off = swapGear({ITEM_ARMOUR, armour, 0});
    if (off.kind >= 0) stowItem(off);
}

void equipArmourNamed(const std::string& name) {
    // Every armour of that name is worn in turn, not only the first.
    for (int i = 0; i < (int)armours.size(); i++)
        if (armours[i].name == name) wearPiece(i);
}

void wieldNamed(const std::string& name) {
    size_t before = inv.size();
    // quietLoot silences the loot message while the weapon is given.
    quietLoot = true;
    giveWeapon(name);
    quietLoot = false;
    // The weapon is wielded only if the bag grew, so a full bag wields nothing.
    if (inv.size() > before) equipFromInv((int)inv.size() - 1);
}

void emptyBag() {
    while (!inv.empty()) removeInv((int)inv.size() - 1);
}

void stripGear() {
    resetEquipment();
    emptyBag();
}

void moveCharacter(int idx, int x, int z, bool home) {
    NPC& n = npcs[idx];
    n.tileX = x;
    n.tileZ = z;
    if (home) {
        n.homeX = x;
        n.homeZ = z;
    }
    n.pos = {x + 0.5f, 0.0f, z + 0.5f};
}

void attackCharacter(int idx) {
    P.target = idx;
    P.action = ACTION_ATTACK;
    P.attackCd = 0;
}

int stageFoe(int type, int width) {
    int i = nearestOfType(type, P.tileX, P.tileZ, ANY_STATE);
    if (i < 0) return -1;
    NPC& n = npcs[i];
    n.alive = true;
    n.faintT = 0;
    n.hp = n.maxHp;
    int x = n.tileX, z = n.tileZ;
    // The farthest open tile east of the player, from width down to 1, is taken. With width 3 and
    // x+3 blocked, the foe lands at x+2. If none is open, it stays where it was found.
    for (int dx = width; dx >= 1; dx--) {
        int cx = P.tileX + dx, cz = P.tileZ;
        if (onMap(cx, cz) && !blocked[cellIdx(cx, cz)]) {
            x = cx;
            z = cz;
            break;
        }
    }
    moveCharacter(i, x, z, false);
    attackCharacter(i);
    return i;
}

void autocastNamed(const std::string& name) { P.autocast = spellIdx(name); }

float yawFacingPlayer(float d) { return PI / 2 - P.yaw + PI + d; }
