// Item names, examine texts and values across every kind, and the coin text.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/item_text.h"
#include "tests/support/fixtures.h"

// Builds one entry of each kind the cases need and keeps their indices. These are six arrow types
// named Arrow0 to Arrow5 for bows to name, a bow whose tier 9 lies past them and a bow with a
// special attack. Then come metal, robe, jewel and tome armour, a plain and an elemental cape,
// misc items with and without examine text or value, and four potions.
class ItemText : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Six arrow types, indices 0 to 5, so a bow tier above 5 must fall back to the last one,
        // and the arrows case can name Arrow2.
        for (int t = 0; t < 6; t++) addArrow("Arrow" + std::to_string(t), 5);
        sword = addWeapon("Iron sword", 3, 4);
        bow = addBow("Yew bow", 9, 30);
        specBow = addBow("Storm bow", 2);
        // Only specBow gets a special, whose name its examine text quotes.
        weapons[specBow].specCost = 50;
        weapons[specBow].specName = "Thunder Volley";
        helm = addArmour("Iron full helm", SLOT_HEAD, 2, 3);
        robe = addArmour("Mystic robe", SLOT_BODY, 201, 1);
        armours[robe].robe = true;
        armours[robe].mag = 2;
        jewel = addArmour("Amulet of Fangs", SLOT_NECK, TIER_JEWEL);
        armours[jewel].atk = 4;
        armours[jewel].str = 2;
        tome = addArmour("Tome of Ash", SLOT_SHIELD, TIER_TOME);
        armours[tome].tome = true;
        armours[tome].mag = 5;
        cape = addArmour("Red cape", SLOT_CAPE, TIER_CAPE, 1);
        fireCape = addArmour("Flame cape", SLOT_CAPE, TIER_CAPE, 2);
        armours[fireCape].element = ELEMENT_FLAME;
        armours[fireCape].atk = 1;
        bread = addMisc("Bread", 0, true, 10);
        miscs[bread].examine = "Fresh enough.";
        junk = addMisc("Rusty key");
        valued = addMisc("Gold ring", 25);
        heal = addPotion("Healing potion", "heal");
        sun = addPotion("Sun potion", "sun");
        blood = addPotion("Blood potion", "blood");
        str = addPotion("Strength potion", "str");
    }
    int sword, bow, specBow, helm, robe, jewel, tome, cape, fireCape, bread, junk, valued;
    int heal, sun, blood, str;
};

// Each case checks name, base name, examine text and value together. A potion's name carries its
// dose count in brackets, which the base name drops. ITEM_JUNK and the unknown kind 12 give the
// same results as ITEM_MISC for the same index.
TEST_F(ItemText, NamesValuesAndExamineTextsByKind) {
    // An Item is kind, index and count; the count is the dose for potions and the amount for
    // coins, essence and arrows.
    struct Case {
        Item item;
        std::string name, base, examine;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {{ITEM_WEAPON, sword, 0}, "Iron sword", "Iron sword", "A trusty weapon.", 12 * 7 + 40},
        // A tier above the number of arrow types names the last one.
        {{ITEM_WEAPON, bow, 0}, "Yew bow", "Yew bow", "Fires up to Arrow5. Needs 30 Ranged.", 40},
        {{ITEM_WEAPON, specBow, 0}, "Storm bow", "Storm bow", "Its special attack: Thunder Volley.", 40},
        {{ITEM_ARMOUR, helm, 0}, "Iron full helm", "Iron full helm", "Solid Iron full helm. Clanks a bit.", 69},
        {{ITEM_ARMOUR, robe, 0}, "Mystic robe", "Mystic robe", "Solid Mystic robe. Clanks a bit.", 52},
        {{ITEM_ARMOUR, jewel, 0}, "Amulet of Fangs", "Amulet of Fangs", "Hums with quiet power.", 270},
        {{ITEM_ARMOUR, tome, 0}, "Tome of Ash", "Tome of Ash", "Hums with quiet power.", 3 * 25 + 40},
        {{ITEM_ARMOUR, cape, 0}, "Red cape", "Red cape", "A sweeping cloak. Very dramatic.", 45},
        {{ITEM_ARMOUR, fireCape, 0}, "Flame cape", "Flame cape", "A legendary cape. It moves on its own.", 135},
        {{ITEM_MISC, bread, 0}, "Bread", "Bread", "Fresh enough.", 34},
        {{ITEM_JUNK, bread, 0}, "Bread", "Bread", "Fresh enough.", 34},
        {{12, bread, 0}, "Bread", "Bread", "Fresh enough.", 34},
        {{ITEM_MISC, junk, 0}, "Rusty key", "Rusty key", "", 1},
        {{ITEM_JUNK, valued, 0}, "Gold ring", "Gold ring", "", 25},
        {{ITEM_POTION, heal, 4}, "Healing potion(4)", "Healing potion", "Restores hitpoints.", 50},
        {{ITEM_POTION, heal, 1}, "Healing potion(1)", "Healing potion", "Restores hitpoints.", 12},
        {{ITEM_POTION, heal, 0}, "Healing potion(0)", "Healing potion", "Restores hitpoints.", 1},
        {{ITEM_POTION, sun, 1}, "Sun potion(1)", "Sun potion",
         "Drink to fight at full strength in daylight for a minute.", 40},
        {{ITEM_POTION, sun, 4}, "Sun potion(4)", "Sun potion",
         "Drink to fight at full strength in daylight for a minute.", 160},
        {{ITEM_POTION, blood, 2}, "Blood potion(2)", "Blood potion", "Smells like dinner.", 30},
        {{ITEM_POTION, str, 1}, "Strength potion(1)", "Strength potion", "Temporarily boosts a combat skill.", 22},
        {{ITEM_COINS, 0, 500}, "Coins", "Coins", "Lovely money! 500 coins.", 500},
        {{ITEM_ESSENCE, 0, 7}, "Blood essence", "Blood essence", "7 drops of blood essence. Spells feed on it.", 42},
        {{ITEM_ARROWS, 2, 10}, "Arrow2", "Arrow2", "10 Arrow2. Ranged strength +5.", 40},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Tags any failure with the case's name, the only way the loop has to say which case
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(itemName(c.item), c.name);
        EXPECT_EQ(baseName(c.item), c.base);
        EXPECT_EQ(itemExamine(c.item), c.examine);
        // Potion values scale with doses: Healing is 50 at four doses, 12 at one and 1 at none,
        // while Sun is 40 a dose.
        EXPECT_EQ(itemValue(c.item), c.value);
    }
}

// A negative tier and a tier into an emptied arrow table both give "no arrows" instead of an index
// outside arrowTypes.
TEST_F(ItemText, BowExamineNeverReadsOutsideTheArrowTable) {
    weapons[bow].bowTier = -2;
    EXPECT_EQ(itemExamine({ITEM_WEAPON, bow, 0}), "Fires up to no arrows. Needs 30 Ranged.");
    arrowTypes.clear();
    weapons[bow].bowTier = 3;
    EXPECT_EQ(itemExamine({ITEM_WEAPON, bow, 0}), "Fires up to no arrows. Needs 30 Ranged.");
}

// Values past the int range are held at its limit instead of wrapping to a negative price.
TEST_F(ItemText, LargeValuesStopAtTheLimit) {
    // INT_MAX; each case below would pass it without the hold.
    const int MAX = 2147483647;
    armours[helm].def = 20000;  // 6 x 20000 x 20000 + 15 is past the limit
    armours[robe].mag = 30000;
    armours[jewel].atk = 50000000;
    weapons[sword].atk = weapons[sword].str = 100000000;
    arrowTypes[0].power = 10000;
    // Essence is worth 6 a drop: 357913941 drops give 2147483646, one short of the limit, while
    // INT_MAX drops are held at the limit.
    struct Case {
        Item item;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {{ITEM_ARMOUR, helm, 0}, MAX},        {{ITEM_ARMOUR, robe, 0}, MAX},
        {{ITEM_ARMOUR, jewel, 0}, MAX},       {{ITEM_WEAPON, sword, 0}, MAX},
        {{ITEM_ESSENCE, 0, MAX}, MAX},        {{ITEM_ESSENCE, 0, 357913941}, 2147483646},
        {{ITEM_ARROWS, 0, 1000}, MAX},        {{ITEM_ARROWS, 1, MAX}, MAX},
        {{ITEM_COINS, 0, MAX}, MAX},          {{ITEM_POTION, sun, MAX}, MAX},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(itemValue(c.item), c.value) << baseName(c.item);
    // 18918 squared is 357890724, and times 6 plus 15 that is 2147344359, under the limit. 18919
    // gives 6 x 357928561 = 2147571366, which is past it.
    armours[helm].def = 18918;  // the largest defence whose value still fits
    EXPECT_EQ(itemValue({ITEM_ARMOUR, helm, 0}), 6 * 18918 * 18918 + 15);
}

// Below 100000 the number prints as it is, negatives included. From 100000 it shows whole
// thousands with K, cut rather than rounded, so 9999999 gives 9999K; from 10 million it shows
// whole millions with M.
TEST(FmtCoins, Boundaries) {
    // clang-format off
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {-42, "-42"},       {99999, "99999"},    {100000, "100K"},
        {9999999, "9999K"}, {10000000, "10M"}, {2147483647, "2147M"},
    };
    // clang-format on
    for (auto [n, text] : cases) EXPECT_EQ(fmtCoins(n), text) << n;
}

// A name of more than one thing takes "are": its head word ends in one s. The shipped names of
// each kind: the plural pieces and piles, and the singular heads whose last word is plural.
TEST(PluralName, TheHeadWordDecides) {
    // Each false case tests one rule: a doubled s (Glass), a plural word after 'of' that is not
    // the head (Staff of Embers), a name that is only 's', and the empty name.
    const std::pair<const char*, bool> cases[] = {
        {"Bronze boots", true},
        {"Mithril gauntlets", true},
        {"Rune platelegs", true},
        {"Crimson claws", true},
        {"Oak logs", true},
        {"Bones", true},
        {"Khabeebi spices", true},
        {"Iron arrows", true},
        {"Bronze full helm", false},
        {"Staff of Embers", false},
        {"Khopesh of Anubis", false},
        {"Amulet of Fangs", false},
        {"Book of Leeches", false},
        {"Glass", false},
        {"Blood essence", false},
        {"s", false},
        {"", false},
    };
    for (auto [name, plural] : cases) EXPECT_EQ(pluralName(name), plural) << name;
}
