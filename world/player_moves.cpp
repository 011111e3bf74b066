// player_moves.cpp -- turning, arriving, ending the action and teleporting the player.
#include "world/player_moves.h"

#include <cmath>

#include "audio/sounds.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/path_goals.h"
#include "world/player.h"

void faceCell(int x, int z) { P.yaw = std::atan2((float)(x - P.tileX), (float)(z - P.tileZ)); }

bool atActionCell() {
    if (!P.path.empty()) return false;
    if (cheb(P.tileX, P.tileZ, P.actionX, P.actionZ) <= 1) return true;
    // Every cell next to a fountain's anchor is fountain: beside any of its cells is arrival.
    return P.action == ACTION_OBJECT && P.actionObj == OBJ_FOUNTAIN &&
           besideFountain(P.tileX, P.tileZ, P.actionX, P.actionZ);
}

void endAction() { P.action = ACTION_IDLE; }

void teleportTo(int x, int z, Color col) {
    sfx("teleport", 0.04f);
    burst({P.pos.x, 1.0f, P.pos.z}, col, 40);
    placePlayer(x, z);
    burst({x + 0.5f, 1.0f, z + 0.5f}, col, 40);
    for (NPC& c : npcs) c.aggressive = false;
}
