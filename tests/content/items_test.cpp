// Definition records and the name lookups.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.h"

using ItemDefs = GameTest;

// Lookups compare the whole name exactly, case and trailing blanks included, and return the index
// of the first match, so a later duplicate is never returned and a miss gives -1. The two arrows
// differ only in addArrow's second argument, and findArrow still returns 0, the earlier one.
TEST_F(ItemDefs, LookupsMatchTheWholeNameAndTakeTheFirst) {
    int first = addMisc("Bones");
    addMisc("Bones");
    addArrow("Bronze arrow", 7);
    addArrow("Bronze arrow", 9);
    EXPECT_EQ(findMisc("Bones"), first);
    EXPECT_EQ(findMisc("bones"), -1);
    EXPECT_EQ(findMisc("Bones "), -1);
    EXPECT_EQ(findMisc(""), -1);
    EXPECT_EQ(findArrow("Bronze arrow"), 0);
    EXPECT_EQ(findArrow("Bronze"), -1);
}

TEST_F(ItemDefs, EveryKindIsLookedUpByTheSameRule) {
    // Each table holds another name first, then the same name twice: the first of the two is
    // the one, whatever the kind; junk lives in the misc table.
    const struct {
        // Kept as a plain int so the loop can pass it straight to itemNamed and print it when an
        // expectation fails.
        int kind;
        // Capture-free lambdas convert to this function pointer, so each adder can take fixed
        // extra arguments and still be called the same way.
        int (*add)(const std::string&);
    } kinds[] = {
        {ITEM_WEAPON, [](const std::string& n) { return addWeapon(n); }},
        {ITEM_ARMOUR, [](const std::string& n) { return addArmour(n, SLOT_BODY); }},
        {ITEM_POTION, [](const std::string& n) { return addPotion(n, "heal"); }},
        {ITEM_ARROWS, [](const std::string& n) { return addArrow(n, 1); }},
        {ITEM_MISC, [](const std::string& n) { return addMisc(n); }},
    };
    for (const auto& k : kinds) {
        k.add("Other");
        int first = k.add("Twin");
        k.add("Twin");
        EXPECT_EQ(itemNamed(k.kind, "Twin"), first) << k.kind;
        EXPECT_EQ(itemNamed(k.kind, "twin"), -1) << k.kind;
        EXPECT_EQ(itemNamed(k.kind, "Twin "), -1) << k.kind;
    }
    // ITEM_JUNK has no table of its own here, so itemNamed must give the same index for it as for
    // ITEM_MISC.
    EXPECT_EQ(itemNamed(ITEM_JUNK, "Twin"), itemNamed(ITEM_MISC, "Twin"));
    EXPECT_EQ(findMisc("Twin"), itemNamed(ITEM_MISC, "Twin"));
    EXPECT_EQ(findArrow("Twin"), itemNamed(ITEM_ARROWS, "Twin"));
    // Kinds with no name table, and a value outside the enum, give -1 instead of searching any
    // table.
    for (int kind : {(int)ITEM_NONE, (int)ITEM_COINS, (int)ITEM_ESSENCE, 99})
        EXPECT_EQ(itemNamed(kind, "Twin"), -1) << kind;
}

// A default-constructed record holds these initial values; metal and forgeKind at -1 mark a weapon
// that no metal generated.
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
    // Before forgeAll runs, no ore item exists, so each metal's oreItem entry holds -1.
    for (int m = 0; m < METAL_COUNT; m++) EXPECT_EQ(oreItem[m], -1);
}
