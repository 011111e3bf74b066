// view_window.cpp -- the cell window and the characters in it.
//
// The volcano's interior is a world of its own: from inside it nothing outside is drawn and from
// outside nothing inside, so the walls never show the people beyond them.
#include "world/view_window.h"

#include <algorithm>
#include <cstdlib>

#include "world/map.h"

CellWindow cellWindow(int px, int pz, bool cinematic) {
    int R = cinematic ? VIEW_RADIUS_CINEMATIC : VIEW_RADIUS;
    CellWindow w;
    w.x0 = std::max(0, px - R);
    w.x1 = std::min(px + R, MAP_W);
    w.z0 = std::max(0, pz - R);
    w.z1 = std::min(pz + R, MAP_H);
    return w;
}

bool inCinderInterior(int x, int z) { return x >= 2 && x <= 46 && z >= 66 && z <= 94; }

bool npcDrawn(const NPC& n, int px, int pz, bool cinematic) {
    if (!n.alive) return false;
    int R = cinematic ? VIEW_RADIUS_CINEMATIC : VIEW_RADIUS;
    if (std::abs(n.tileX - px) >= R || std::abs(n.tileZ - pz) >= R) return false;
    return inCinderInterior(n.tileX, n.tileZ) == inCinderInterior(px, pz);
}
