// items.cpp -- the definition tables and the look-up of an item by name.
#include "content/items.h"

std::vector<Weapon> weapons;
std::vector<ForgeKind> forgeKinds;
std::vector<ArrowType> arrowTypes;
std::map<char, Color> weaponPal;
std::vector<Armour> armours;
std::vector<Misc> miscs;
std::vector<Potion> potions;
std::map<char, Color> itemPal;
Texture2D coinTex = {};
Texture2D essenceTex = {};
Icon coinIcon;
Icon essenceIcon;
SpriteRows oreRows;
SpriteRows barRows;
// -1 in each of the seven entries means that metal has no ore or bar item yet.
int oreItem[METAL_COUNT] = {-1, -1, -1, -1, -1, -1, -1};
int barItem[METAL_COUNT] = {-1, -1, -1, -1, -1, -1, -1};

const char* specialKeyword(SpecialAttack attack) {
    switch (attack) {
        case SPEC_DOUBLE: return "double";
        case SPEC_SURE: return "sure";
        case SPEC_SMITE: return "smite";
        case SPEC_BONK: return "bonk";
        case SPEC_BLEED: return "bleed";
        case SPEC_STUN: return "stun";
        case SPEC_SEVER: return "sever";
        case SPEC_LASH: return "lash";
        case SPEC_INSTANT: return "instant";
        case SPEC_FROST: return "frost";
        case SPEC_INFERNO: return "inferno";
        case SPEC_SOLAR: return "solar";
        case SPEC_SOULDRAIN: return "souldrain";
        case SPEC_CLAWS: return "claws";
        case SPEC_ECLIPSE: return "eclipse";
        case SPEC_VOIDBOLT: return "voidbolt";
        case SPEC_CLONES: return "clones";
        case SPEC_BATSWARM: return "batswarm";
        case SPEC_CHAIN: return "chain";
        case SPEC_QUAKE: return "quake";
        case SPEC_REAP: return "reap";
        case SPEC_BLOODTIDE: return "bloodtide";
        case SPEC_VOLLEY: return "volley";
        case SPECIAL_ATTACK_COUNT: break;
    }
    // Only SPECIAL_ATTACK_COUNT or a value outside the enum reaches here.
    return "";
}

int specialAttackOf(const std::string& keyword) {
    // The scan compares the word with each keyword in enum order: "bleed" gives 4, the index of
    // SPEC_BLEED.
    for (int k = 0; k < SPECIAL_ATTACK_COUNT; k++)
        if (keyword == specialKeyword((SpecialAttack)k)) return k;
    return -1;
}

template <typename T>
static int indexNamed(const std::vector<T>& table, const std::string& name) {
    // A linear scan, so if two entries share a name, the lowest index is returned.
    for (size_t i = 0; i < table.size(); i++)
        if (table[i].name == name) return (int)i;
    return -1;
}

int itemNamed(int kind, const std::string& name) {
    switch (kind) {
        case ITEM_WEAPON: return indexNamed(weapons, name);
        case ITEM_ARMOUR: return indexNamed(armours, name);
        case ITEM_POTION: return indexNamed(potions, name);
        case ITEM_ARROWS: return indexNamed(arrowTypes, name);
        // Junk items are stored in miscs, so both kinds search that table.
        case ITEM_MISC:
        case ITEM_JUNK: return indexNamed(miscs, name);
        // Coins, essence, ITEM_NONE and unknown kinds have no named table and give -1.
        default: return -1;
    }
}

int findMisc(const std::string& name) { return itemNamed(ITEM_MISC, name); }

int findArrow(const std::string& name) { return itemNamed(ITEM_ARROWS, name); }

void clearItemTables() {
    weapons.clear();
    forgeKinds.clear();
    arrowTypes.clear();
    weaponPal.clear();
    armours.clear();
    miscs.clear();
    potions.clear();
    itemPal.clear();
    coinTex = {};
    essenceTex = {};
    coinIcon = Icon{};
    essenceIcon = Icon{};
    oreRows.clear();
    barRows.clear();
    // The ore and bar indices go back to -1 so that a later generator run finds no stale misc
    // index.
    for (int m = 0; m < METAL_COUNT; m++) oreItem[m] = barItem[m] = -1;
}
