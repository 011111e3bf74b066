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
int oreItem[METAL_COUNT] = {-1, -1, -1, -1, -1, -1, -1};
int barItem[METAL_COUNT] = {-1, -1, -1, -1, -1, -1, -1};

const char* const SPECIAL_KEYWORDS[SPECIAL_ATTACK_COUNT] = {
    "double",  "sure",    "smite",  "bonk",  "bleed",     "stun",  "sever",   "lash",
    "instant", "frost",   "inferno", "solar", "souldrain", "claws", "eclipse", "voidbolt",
    "clones",  "batswarm", "chain",  "quake", "reap",      "bloodtide", "volley",
};

int specialAttackOf(const std::string& keyword) {
    for (int k = 0; k < SPECIAL_ATTACK_COUNT; k++)
        if (keyword == SPECIAL_KEYWORDS[k]) return k;
    return -1;
}

template <typename T>
static int indexNamed(const std::vector<T>& table, const std::string& name) {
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
        case ITEM_MISC:
        case ITEM_JUNK: return indexNamed(miscs, name);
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
    for (int m = 0; m < METAL_COUNT; m++) oreItem[m] = barItem[m] = -1;
}
