// motion.cpp -- the drawn positions eased toward their cells.
#include "world/motion.h"

#include <cmath>

#include "raymath.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/player_looks.h"

// The goal is the centre of the cell at ground height, so a character on cell (4, 7) comes to rest
// at (4.5, 0, 7.5).
void easeToward(Vector3& pos, float& yaw, float& walkPhase, bool& moving, int cellX, int cellZ, float step, float dt) {
    Vector3 goal = {cellX + 0.5f, 0.0f, cellZ + 0.5f};
    float d = Vector3Distance(pos, goal);
    if (d > 3.0f) {
        pos = goal;  // teleports, respawns and stalls jump
    } else if (d > 0.01f) {
        yaw = atan2f(goal.x - pos.x, goal.z - pos.z);
        moving = true;
        walkPhase += 10.0f * dt;
        pos = Vector3MoveTowards(pos, goal, fminf(step, d));
    } else {
        moving = false;
        walkPhase = 0.0f;
    }
}

void smoothMotion(float dt) {
    // Running counts only while run energy is left. The step is speed / 0.6 * 1.05 cells a second
    // times dt, which gives 1.75 cells a second walking and 3.5 running.
    float speed = (P.running && P.runEnergy > 0.0f) ? 2.0f : 1.0f;
    easeToward(P.pos, P.yaw, playerLooks.walkPhase, playerLooks.moving, P.tileX, P.tileZ, speed / 0.6f * 1.05f * dt,
               dt);
    for (NPC& n : npcs) easeToward(n.pos, n.yaw, n.walkPhase, n.moving, n.tileX, n.tileZ, 2.1666665f * dt, dt);
}
