// economy_fixtures.h -- a small armoury for the kit, shop and save tests: metal tiers with their
// pieces, the kits' named gear, bows, arrows, food and potions.
#pragma once

#include <string>

#include "tests/support/fixtures.h"
#include "world/experience.h"

inline const char* const KIT_TIER_NAMES[10] = {"Bronze",  "Iron", "Steel",    "Black",  "Mithril",
                                               "Adamant", "Rune", "Obsidian", "Dragon", "Mythic Blood"};
inline const char* const KIT_PIECES[6] = {"full helm", "platebody", "platelegs", "gloves", "boots", "kiteshield"};
inline const int KIT_PIECE_SLOTS[6] = {SLOT_HEAD, SLOT_BODY, SLOT_LEGS, SLOT_HANDS, SLOT_FEET, SLOT_SHIELD};

// The Defence level that tier t needs: 1 for Bronze, then 10 per tier.
inline int kitTierLevel(int t) { return t == 0 ? 1 : 10 * t; }

inline int addArmourLevel(const std::string& name, int slot, int tier, int level) {
    int i = addArmour(name, slot, tier);
    armours[i].level = level;
    return i;
}

inline void addMetalArmour() {
    for (int t = 0; t < 10; t++)
        for (int p = 0; p < 6; p++)
            addArmourLevel(std::string(KIT_TIER_NAMES[t]) + " " + KIT_PIECES[p], KIT_PIECE_SLOTS[p], t,
                           kitTierLevel(t));
}

inline int addRobe(const std::string& name, int slot, int set, int level) {
    int i = addArmourLevel(name, slot, TIER_ROBE_BASE + set, level);
    armours[i].robe = true;
    return i;
}

inline int addTome(const std::string& name, int level, int mag) {
    int i = addArmourLevel(name, SLOT_SHIELD, TIER_TOME, level);
    armours[i].tome = true;
    armours[i].mag = mag;
    return i;
}

inline int addFood(const std::string& name, int heal, int blood = 0) {
    int i = addMisc(name, 0, true, heal);
    miscs[i].blood = blood;
    return i;
}

// Everything the four kits name, with two robe sets, three tomes, four bows and seven arrows.
inline void addKitTables() {
    addMetalArmour();
    for (const char* jewel : {"Amulet of Fangs", "Amulet of the Night"}) addArmour(jewel, SLOT_NECK, TIER_JEWEL);
    addArmour("Ring of Thirst", SLOT_RING, TIER_JEWEL);
    for (const char* cape : {"Crimson cloak", "Bloodmoon cape", "Black cloak", "Aquamirror cape", "Voidweave cape"})
        addArmour(cape, SLOT_CAPE, TIER_CAPE);
    addRobe("Acolyte hood", SLOT_HEAD, 0, 1);
    addRobe("Acolyte robe top", SLOT_BODY, 0, 1);
    addRobe("Acolyte robe bottom", SLOT_LEGS, 0, 1);
    addRobe("Nightweave hood", SLOT_HEAD, 1, 30);
    addRobe("Nightweave robe top", SLOT_BODY, 1, 30);
    addRobe("Nightweave robe bottom", SLOT_LEGS, 1, 30);
    addTome("Book of Leeches", 1, 3);
    addTome("Tome of Veins", 20, 8);
    addTome("Tome of Ash", 20, 8);  // as strong as the one before it

    for (const char* melee : {"Igor's cleaver", "Fangsplitter", "Crimson claws", "Bloodlash whip"})
        addWeapon(melee, 5, 5);
    for (const char* staff : {"Emerald staff", "Bloodwood staff", "Staff of the Crimson Moon", "Staff of Embers"}) {
        int s = addWeapon(staff);
        weapons[s].mag = 10;
        weapons[s].anim = ANIM_CAST;
    }
    addBow("Shortbow", 2, 1);
    addBow("Oak longbow", 3, 20);
    addBow("Yew longbow", 3, 20);  // same tier: the first one wins
    addBow("Rune bow", 6, 50);
    for (const char* arrow :
         {"Bronze arrow", "Iron arrow", "Steel arrow", "Mithril arrow", "Adamant arrow", "Rune arrow", "Dragon arrow"})
        addArrow(arrow, 5);

    addFood("Bread", 4);
    addFood("Blood pudding", 20, -5);  // costs blood: never packed
    addFood("Lobster", 12);
    addFood("Swordfish", 12);  // as good as the lobster, later in the table
    addMisc("Bones", 1);
    addPotion("Healing potion", "heal", 20);
    addPotion("Strength potion", "str", 3);
    addPotion("Attack potion", "atk", 3);
    addPotion("Blood potion", "blood", 40);
    addPotion("Sun potion", "sun", 100);
}

inline int armourIdx(const std::string& name) {
    for (size_t i = 0; i < armours.size(); i++)
        if (armours[i].name == name) return (int)i;
    return -1;
}

inline int weaponIdx(const std::string& name) {
    for (size_t i = 0; i < weapons.size(); i++)
        if (weapons[i].name == name) return (int)i;
    return -1;
}

inline std::string wornName(int slot) {
    return wornItem[slot].kind == ITEM_ARMOUR ? armours[wornItem[slot].id].name : "";
}
inline std::string wieldedName() { return eqItem.kind == ITEM_WEAPON ? weapons[eqItem.id].name : ""; }

// Number of bag entries of a kind.
inline int bagCount(int kind) {
    int n = 0;
    for (const Item& it : inv) n += it.kind == kind;
    return n;
}

// The content files the game ships, read once for a whole suite from beside the test program,
// with the metal gear and the shops built as at start-up. The tables stay loaded between the
// suite's tests; each test starts from a fresh game state.
void loadShippedEconomy();

class ShippedEconomy : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadShippedEconomy(); }
    void SetUp() override {
        resetGameState();
        rndScriptClear();
        rndSeed(12345);
    }
    void TearDown() override { rndScriptClear(); }
};
