// object_labels.cpp -- the label of the object on a cell: ore rocks are named by their metal.
#include <algorithm>
#include <string>

#include "content/metals.h"
#include "world/map.h"
#include "world/world_objects.h"

std::string objLabel(int x, int z) {
    int c = cellIdx(x, z);
    if (objT[c] == OBJ_ORE_ROCK) {
        int m = std::clamp(oreKind[c], 0, METAL_COUNT - 1);
        return std::string(METALS[m].name) + (depleteT[c] > 0 ? " rock (empty)" : " rock");
    }
    return objName(objT[c]);
}
