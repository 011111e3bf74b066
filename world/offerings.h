// offerings.h -- bones and blood altars: burying bones, offering them at an altar for three or
// four times the experience, and kneeling at an altar to restore incantation points.
#pragma once

#include <string>

#include "world/map.h"
#include "world/player.h"

// An object of that code stands in the 3 x 3 cells around the player.
bool nextTo(int code);

// Runs emit(x, z) for every object of this code in the 3 x 3 cells around the player, columns
// first.
template <typename Emit>
void aroundPlayerObjects(int code, Emit emit) {
    for (int x = P.tileX - 1; x <= P.tileX + 1; x++)
        for (int z = P.tileZ - 1; z <= P.tileZ + 1; z++)
            if (onMap(x, z) && objT[cellIdx(x, z)] == code) emit(x, z);
}

int boneXp(const std::string& name);  // "Bones" 5, "Big bones" 15, "Dragon bones" 72, else 0
int altarMul();                       // 0 no altar beside the player, 4 for a Bloodwastes altar, else 3
bool useBones(int slot);              // false when the item is not bones
void offerTick();
void prayAtAltar();
