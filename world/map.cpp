// map.cpp -- the map grids.
#include "world/map.h"

#include <algorithm>
#include <iterator>

// All eight grids start zeroed: grass, with nothing standing and every cell open.
int tileT[MAP_CELLS] = {};
int objT[MAP_CELLS] = {};
bool blocked[MAP_CELLS] = {};
int oreKind[MAP_CELLS] = {};
int spotKind[MAP_CELLS] = {};
int depleteT[MAP_CELLS] = {};
int shadeV[MAP_CELLS] = {};
bool fixedObj[MAP_CELLS] = {};

// This returns every grid to that zeroed state, wiping fires, depletion counts and fixed marks.
void resetMap() {
    std::fill(std::begin(tileT), std::end(tileT), 0);
    std::fill(std::begin(objT), std::end(objT), 0);
    std::fill(std::begin(blocked), std::end(blocked), false);
    std::fill(std::begin(oreKind), std::end(oreKind), 0);
    std::fill(std::begin(spotKind), std::end(spotKind), 0);
    std::fill(std::begin(depleteT), std::end(depleteT), 0);
    std::fill(std::begin(shadeV), std::end(shadeV), 0);
    std::fill(std::begin(fixedObj), std::end(fixedObj), false);
}
