// items.cpp -- the definition tables and the two name lookups that the game calls most.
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

int findMisc(const std::string& name) {
    for (size_t i = 0; i < miscs.size(); i++)
        if (miscs[i].name == name) return (int)i;
    return -1;
}

int findArrow(const std::string& name) {
    for (size_t i = 0; i < arrowTypes.size(); i++)
        if (arrowTypes[i].name == name) return (int)i;
    return -1;
}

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
