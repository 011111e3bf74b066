// worldpass_fixtures.h -- recording the world pass on a small hand-made patch of map.
#pragma once

#include <vector>

#include "render/draw.h"
#include "tests/render/render_fixtures.h"
#include "world/map.h"
#include "world/npc.h"

// A fresh game with the map reset to grass, by day, the player far from the map's edges.
class WorldPassTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        light = 1.0f;
    }
};

inline void setCell(int x, int z, int tile, int obj = OBJ_NONE, int deplete = 0) {
    int i = cellIdx(x, z);
    tileT[i] = tile;
    objT[i] = obj;
    depleteT[i] = deplete;
}

// Primitives of one kind.
inline int countKind(const std::vector<Prim>& prims, int kind) {
    int n = 0;
    for (const Prim& p : prims) n += p.kind == kind;
    return n;
}

// A character of the type standing on cell (x, z).
inline NPC npcAt(int type, int x, int z) {
    NPC n;
    n.type = type;
    n.tileX = x;
    n.tileZ = z;
    n.pos = {x + 0.5f, 0, z + 0.5f};
    n.colour = {120, 90, 60, 255};
    return n;
}
