// world_figures.cpp -- figures drawn from the world's records and grids.
//
// Cells outside the map have no grids to read: they draw as a plain cell (no timer, shade 0) so a
// stray coordinate can never read past the grids.
#include "render/world_figures.h"

#include "content/metals.h"
#include "render/eastern_objects.h"
#include "world/day_clock.h"
#include "world/map.h"

FigureCall figureCallOf(const NPC& n) {
    FigureCall c;
    c.type = n.type;
    c.pos = n.pos;
    c.yaw = n.yaw;
    c.walk = n.walkPhase;
    c.colour = n.colour;
    c.homeX = n.homeX;
    c.fainted = n.faintT > 0;
    return c;
}

bool drawNpcEast(const NPC& n, float clock) { return drawEastFigure(figureCallOf(n), clock); }

bool drawObjEast(int code, int x, int z, Vector3 pos, float time) {
    ObjCell cell;
    cell.night = !isDay();
    if (onMap(x, z)) {
        int i = cellIdx(x, z);
        cell.depleted = depleteT[i] > 0;
        cell.metal = oreKind[i];
        cell.shade = shadeV[i];
        // A metal index outside the table draws the first metal's colours.
        int m = cell.metal >= 0 && cell.metal < METAL_COUNT ? cell.metal : 0;
        cell.metalCol = METALS[m].col;
        cell.metalAccent = METALS[m].accent;
    }
    return drawObjEastAt(code, x, z, pos, time, cell);
}

void drawFishSpot(int x, int z, float time) { drawFishSpotAt(x, z, onMap(x, z) ? spotKind[cellIdx(x, z)] : 0, time); }
