// What random scatter must never spoil in a generated world, over seeds that once spoiled it:
// the Bloodwastes' blood altar does not take the place of one of the two Mythic Blood rocks
// (seed 22), and every fishing spot keeps a shore the player can walk to (lake spots shut in by
// a tree in seeds 15 and 141, swamp spots by willows and reeds in seeds 630 and 897).
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fixtures.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/world_gen.h"

namespace {

using GeneratedWorld = GameTest;

void generate(unsigned seed) {
    rndSeed(seed);
    resetMap();
    genMap();
}

TEST_F(GeneratedWorld, TheAltarNeverErasesAMythicBloodRock) {
    for (unsigned seed : {0u, 7u, 22u, 101u, 2024u}) {
        generate(seed);
        int rocks = 0;
        for (int x = 0; x < MAP_W; x++)
            for (int z = 0; z < MAP_H; z++) {
                int c = cellIdx(x, z);
                if (objT[c] != OBJ_ORE_ROCK || oreKind[c] != 6) continue;
                rocks++;
                EXPECT_TRUE(x >= 196 && x <= 222 && z >= 2 && z <= 4) << x << "," << z;
            }
        EXPECT_EQ(rocks, 2) << "seed " << seed;
        EXPECT_EQ(objT[cellIdx(206, 3)], OBJ_BLOOD_ALTAR) << "seed " << seed;
        EXPECT_TRUE(blocked[cellIdx(206, 3)]);
    }
}

// A spot is fished from any of its eight neighbours; the lobster spots are walked to from the
// dock and the koi spot from the isle's pier, all others from the castle.
TEST_F(GeneratedWorld, EveryFishingSpotHasAShoreThatCanBeWalkedTo) {
    for (unsigned seed : {15u, 141u, 630u, 897u, 3u}) {
        generate(seed);
        std::vector<char> castle = reachableFrom(8, 9), dock = reachableFrom(106, 58), pier = reachableFrom(113, 72);
        int spots = 0;
        for (int x = 0; x < MAP_W; x++)
            for (int z = 0; z < MAP_H; z++) {
                int c = cellIdx(x, z);
                if (objT[c] != OBJ_FISHING_SPOT) continue;
                spots++;
                const std::vector<char>& from = spotKind[c] == SPOT_LOBSTER ? dock
                                                : spotKind[c] == SPOT_KOI   ? pier
                                                                            : castle;
                bool shore = false;
                for (int dx = -1; dx <= 1; dx++)
                    for (int dz = -1; dz <= 1; dz++)
                        if ((dx || dz) && onMap(x + dx, z + dz) && from[cellIdx(x + dx, z + dz)]) shore = true;
                EXPECT_TRUE(shore) << "seed " << seed << ": spot " << x << "," << z;
            }
        EXPECT_EQ(spots, 16) << "seed " << seed;
    }
}

}  // namespace
