// Definition records and the name lookups.
#include <gtest/gtest.h>

#include "fixtures.h"

using ItemDefs = GameTest;

// Lookups compare the whole name, case and spaces included. With duplicates they return the first
// index, and anything else gives -1.
TEST_F(ItemDefs, LookupsMatchTheWholeNameAndTakeTheFirst) {
    int first = addMisc("Bones");
    addMisc("Bones");
    addArrow("Bronze arrow", 7);
    addArrow("Bronze arrow", 9);
    EXPECT_EQ(findMisc("Bones"), first);
    EXPECT_EQ(findMisc("bones"), -1);
    EXPECT_EQ(findMisc("Bones "), -1);
    EXPECT_EQ(findMisc(""), -1);
    // The first of the two "Bronze arrow" records is found, at index 0.
    EXPECT_EQ(findArrow("Bronze arrow"), 0);
    EXPECT_EQ(findArrow("Bronze"), -1);
}

// The defaults a record has before any content sets its fields.
TEST_F(ItemDefs, RecordDefaults) {
    Weapon w;
    EXPECT_EQ(w.speed, 4);
    EXPECT_EQ(w.metal, -1);
    EXPECT_EQ(w.forgeKind, -1);
    EXPECT_EQ(w.rangedLevel, 1);
    EXPECT_TRUE(sameColor(w.glow, {255, 60, 70, 255}));
    EXPECT_TRUE(sameColor(w.partCol[0], {127, 106, 79, 255}));
    EXPECT_TRUE(sameColor(w.partCol[2], {255, 255, 255, 255}));
    EXPECT_TRUE(sameColor(w.partCol[3], {0, 0, 0, 0}));
    ForgeKind k;
    EXPECT_EQ(k.atkPct, 100);
    EXPECT_EQ(k.strPct, 100);
    EXPECT_EQ(k.speed, 4);
    EXPECT_EQ(k.bars, 1);
    Armour a;
    EXPECT_EQ(a.level, 1);
    // No metal has an ore item until content links one.
    for (int m = 0; m < METAL_COUNT; m++) EXPECT_EQ(oreItem[m], -1);
}
