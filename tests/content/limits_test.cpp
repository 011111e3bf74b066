// The content readers at the limits of their numbers: every number field of every keyword at the
// largest and smallest int, and past the long long range where that ends the line anyway. What they read is held to the
// content bound, and everything the game computes from it (generated bonuses, values, prices, the worn
// sums, hits and healing) stays exact and inside the int range. Run under the sanitizer build
// (with UBSAN_OPTIONS=halt_on_error=1) this also shows that none of it overflows.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "content/content_lines.h"
#include "content/item_text.h"
#include "tests/content/content_fixtures.h"
#include "world/combat.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/use_item.h"

namespace {

const char* const WEAPONS_AT_LIMITS =
    "forge blade 2147483647 -2147483648 2147483647 swing 2147483647 -2147483648 staff 99999999999999999999\n"
    "..##\n"
    "\n"
    "arrowtype 2147483647 1 2 3 Heavy arrows\n"
    "arrowtype -2147483648 1 2 3 Light arrows\n"
    "weapon Colossus\n"
    "stats 2147483647 2147483647 2147483647 2147483647\n"
    "bow 2147483647 2147483647\n"
    "spec double 2147483647 Everything\n"
    "mine 99999999999999999999\n"
    "chop 2147483647\n"
    "\n"
    "weapon Splinter\n"
    "stats -2147483648 -2147483648 -2147483648 -2147483648\n"
    "bow -2147483648 -99999999999999999999\n"
    "spec double -2147483648 Nothing\n"
    "mine -2147483648\n";

const char* const ARMOUR_AT_LIMITS =
    "tier Vast 1 2 3 2147483647 2147483647\n"
    "tier Thin 1 2 3 -2147483648 -2147483648\n"
    "piece body 2147483647 platebody\n"
    "piece head -2147483648 helm\n"
    "\n"
    "jewel neck 2147483647 2147483647 2147483647 Amulet of All\n"
    "jewel ring -2147483648 -2147483648 -2147483648 Ring of None\n"
    "robeset Vast 1 2 3 4 5 6 2147483647 2147483647\n"
    "robeset Thin 1 2 3 4 5 6 -2147483648 -2147483648\n"
    "robepiece legs 2147483647 2147483647 robe bottom\n"
    "robepiece feet -2147483648 -2147483648 slippers\n"
    "cape 2147483647 2147483647 2147483647 2147483647 flame 1 2 3 4 5 6 Cape of All\n"
    "cape -2147483648 -2147483648 -2147483648 -2147483648 none 1 2 3 4 5 6 Cape of None\n"
    "tome 2147483647 2147483647 2147483647 Tome of All\n"
    "tome -2147483648 -2147483648 -2147483648 Tome of None\n";

const char* const ITEMS_AT_LIMITS =
    "food 2147483647 2147483647 Feast\n"
    "food -2147483648 -2147483648 Famine\n"
    "junk 99999999999999999999 Crown\n"
    "potion heal 2147483647 r q Elixir of All\n"
    "potion blood -2147483648 r q Elixir of None\n"
    "potion str 2147483647 r q Tonic of All\n";

bool bounded(int v) { return v >= -CONTENT_NUM_MAX && v <= CONTENT_NUM_MAX; }

// The value by its formula, in 64 bits: what itemValue must give when nothing was cut off.
long long exactValue(const Item& it) {
    switch (it.kind) {
        case ITEM_WEAPON: return 12LL * (weapons[it.id].atk + weapons[it.id].str) + 40;
        case ITEM_ARMOUR: {
            const Armour& a = armours[it.id];
            if (a.robe || a.tome) return 3LL * a.mag * a.mag + 40;
            if (a.tier < 0) return 45LL * (a.atk + a.str + a.def);
            return 6LL * a.def * a.def + 15;
        }
        default: {
            const Misc& m = miscs[it.id];
            return m.value != 0 ? m.value : m.food ? 3LL * m.heal + 4 : 1;
        }
    }
}

class ContentLimits : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        readWeaponsText(WEAPONS_AT_LIMITS);
        readArmourText(ARMOUR_AT_LIMITS);
        readItemsText(ITEMS_AT_LIMITS);
        forgeAll();
    }
};

}  // namespace

TEST_F(ContentLimits, EveryNumberReadIsHeldToTheBound) {
    ASSERT_EQ(forgeKinds.size(), 1u);
    const ForgeKind& k = forgeKinds[0];
    EXPECT_EQ(k.atkPct, CONTENT_NUM_MAX);
    EXPECT_EQ(k.strPct, -CONTENT_NUM_MAX);
    EXPECT_EQ(k.speed, CONTENT_NUM_MAX);
    EXPECT_EQ(k.bars, CONTENT_NUM_MAX);
    EXPECT_EQ(k.lvlOff, -CONTENT_NUM_MAX);
    EXPECT_EQ(k.magPct, CONTENT_NUM_MAX);  // past the long long range: held at the bound
    ASSERT_EQ(arrowTypes.size(), 2u);
    EXPECT_EQ(arrowTypes[0].power, CONTENT_NUM_MAX);
    EXPECT_EQ(arrowTypes[1].power, -CONTENT_NUM_MAX);
    for (const Weapon& w : weapons) {
        SCOPED_TRACE(w.name);
        for (int v : {w.atk, w.str, w.speed, w.mag, w.chop, w.mine, w.bowTier, w.rangedLevel, w.specCost})
            EXPECT_TRUE(bounded(v)) << v;
    }
    ASSERT_GE(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].atk, CONTENT_NUM_MAX);
    EXPECT_EQ(weapons[0].mine, CONTENT_NUM_MAX);
    EXPECT_EQ(weapons[1].bowTier, -CONTENT_NUM_MAX);
    EXPECT_EQ(weapons[1].mine, -CONTENT_NUM_MAX);
    // Generated bonuses are held like the numbers they come from.
    ASSERT_EQ(armours.size(), 4u + 2u + 4u + 2u + 2u);
    for (const Armour& a : armours) {
        SCOPED_TRACE(a.name);
        for (int v : {a.def, a.level, a.atk, a.str, a.mag}) EXPECT_TRUE(bounded(v)) << v;
    }
    EXPECT_EQ(armours[0].name, "Vast platebody");
    EXPECT_EQ(armours[0].def, CONTENT_NUM_MAX);  // 10000 x 10000 / 100 is held to the bound
    EXPECT_EQ(armours[1].def, 1);                // a negative product gives the least defence
    EXPECT_EQ(armours[3].def, CONTENT_NUM_MAX);  // two negative numbers
    for (const Misc& m : miscs) EXPECT_TRUE(bounded(m.heal) && bounded(m.blood) && bounded(m.value)) << m.name;
    ASSERT_GE(miscs.size(), 3u);
    EXPECT_EQ(miscs[2].value, CONTENT_NUM_MAX);
    for (const Potion& p : potions) EXPECT_TRUE(bounded(p.amount)) << p.name;
    // The blade forged in every metal.
    for (const Weapon& w : weapons) EXPECT_TRUE(bounded(w.atk) && bounded(w.str) && bounded(w.mag)) << w.name;
}

TEST_F(ContentLimits, ValuesAndPricesStayExact) {
    std::vector<Item> all;
    for (size_t i = 0; i < weapons.size(); i++) all.push_back({ITEM_WEAPON, (int)i, 0});
    for (size_t i = 0; i < armours.size(); i++) all.push_back({ITEM_ARMOUR, (int)i, 0});
    for (size_t i = 0; i < miscs.size(); i++) all.push_back({ITEM_MISC, (int)i, 0});
    for (const Item& it : all) {
        SCOPED_TRACE(baseName(it));
        long long exact = exactValue(it);
        ASSERT_LT(exact, INT_MAX);  // the bound keeps every product in range
        EXPECT_EQ(itemValue(it), exact);
        EXPECT_GE(sellPrice(it), 1);
    }
    for (size_t p = 0; p < potions.size(); p++) EXPECT_GE(itemValue({ITEM_POTION, (int)p, 4}), 1);
    // Stacks as large as a stack can be: valued at the limit, sold for half of it.
    EXPECT_EQ(itemValue({ITEM_ARROWS, 0, INT_MAX}), INT_MAX);
    EXPECT_EQ(sellPrice({ITEM_ESSENCE, 0, INT_MAX}), INT_MAX / 2);
    // The shops are stocked from these tables and price every entry.
    buildShop();
    buildEastShops();
    for (const std::vector<Item>* s : {&marloStock, &fennickStock, &grevaneStock})
        for (const Item& it : *s) EXPECT_LE(itemValue(it), INT_MAX) << baseName(it);
}

TEST_F(ContentLimits, WornSumsHitsAndHealingStayInRange) {
    // Everything strongest worn at once, the strongest weapon wielded, level 99 everywhere.
    for (int s = 0; s < SKILL_COUNT; s++) skXp[s] = xpTable[99];
    for (size_t i = 0; i < armours.size(); i++) {
        const Armour& a = armours[i];
        const Armour* now = wornAt(a.slot);
        if (!now || a.def + a.atk + a.str + a.mag > now->def + now->atk + now->str + now->mag)
            wornItem[a.slot] = {ITEM_ARMOUR, (int)i, 0};
    }
    eqItem = {ITEM_WEAPON, 0, 0};
    EXPECT_LE(armourAtk(), 9 * CONTENT_NUM_MAX);
    EXPECT_LE(armourDef(), 9 * CONTENT_NUM_MAX);
    EXPECT_LE(staffMag(), 10 * CONTENT_NUM_MAX);
    EXPECT_GE(meleeMaxHit(1.0f), 1);

    // A blow, and an arrow from the strongest bow, at a goblin.
    int g = spawn(NPC_GOBLIN, 9, 9);
    npcs[g].hp = npcs[g].maxHp = 1000000;
    EXPECT_GE(playerAttack(npcs[g], g, 1.0f, 1.0f, false), 0);
    inv = {{ITEM_ARROWS, 0, 100}};
    EXPECT_GE(fireArrow(npcs[g], g, 1.0f, 1.0f, 0.0f), 0);

    // Eating the feast and drinking the strongest healing and strength keep the meters in range.
    inv = {{ITEM_MISC, 0, 0}, {ITEM_POTION, 0, 4}, {ITEM_POTION, 2, 4}};
    P.hp = 1;
    for (int slot = 2; slot >= 0; slot--) useItem(slot);
    EXPECT_EQ(P.hp, lvl(SKILL_HITPOINTS));
    EXPECT_TRUE(P.blood >= 0 && P.blood <= 100) << P.blood;
    EXPECT_LE(eff(SKILL_STRENGTH), 99 + CONTENT_NUM_MAX + 9);
}
