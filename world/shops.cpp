// shops.cpp -- the six shops' stock, the shop window, buying and selling.
//
// The assortments are rules over the definition tables plus fixed name lists, so they follow
// the content files: a name the files lack is simply not stocked.
#include "world/shops.h"

#include <algorithm>
#include <functional>

#include "audio/sounds.h"
#include "content/item_text.h"
#include "content/metals.h"
#include "core/chat.h"
#include "core/palette.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/player.h"

// These lists are built once. openShop copies one into shopStock, and nothing alters them
// afterwards.
std::vector<Item> marloStock, desertStock, sanguinaStock, corvinaStock, fennickStock, grevaneStock;

static const char* const SHOP_TITLES[SHOP_COUNT] = {
    "Marlo's General Store", "Zaynab's Bazaar",        "Sanguina's Blood Market",
    "The Coffin & Candle",   "Old Fennick's Supplies", "Grevane's Smithy",
};

// buy indexes only this copy, so its order is the order the window's indices follow.
std::vector<Item> shopStock;
std::string shopTitle = SHOP_TITLES[SHOP_MARLO];

static const int ARROW_BUNDLE = 50;

// Any number outside the first five cases gives Grevane's list. openShop clamps before calling.
static std::vector<Item>& stockOf(int n) {
    switch (n) {
        case SHOP_MARLO: return marloStock;
        case SHOP_ZAYNAB: return desertStock;
        case SHOP_SANGUINA: return sanguinaStock;
        case SHOP_CORVINA: return corvinaStock;
        case SHOP_FENNICK: return fennickStock;
        default: return grevaneStock;
    }
}

// ---- Stock lists ---------------------------------------------------------------------------

void addWeaponTo(std::vector<Item>& list, const std::string& name) {
    // A negative id means no weapon has this name, so nothing is appended. This is how a name
    // missing from the content files goes unstocked.
    int id = itemNamed(ITEM_WEAPON, name);
    if (id >= 0) list.push_back({ITEM_WEAPON, id, 0});
}

void addMiscTo(std::vector<Item>& list, const std::string& name) {
    int id = findMisc(name);
    if (id >= 0) list.push_back({ITEM_MISC, id, 0});
}

// The comparison is exact and case-sensitive.
static bool oneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Every definition of a table that passes the test, in table order.
template <typename T>
static void addEvery(std::vector<Item>& list, const std::vector<T>& table, int kind, int count,
                     const std::function<bool(const T&)>& pick) {
    // The table position i becomes the entry's id.
    for (size_t i = 0; i < table.size(); i++)
        if (pick(table[i])) list.push_back({kind, (int)i, count});
}

static void addWeapons(std::vector<Item>& list, std::function<bool(const Weapon&)> pick) {
    addEvery(list, weapons, ITEM_WEAPON, 0, pick);
}
static void addArmours(std::vector<Item>& list, std::function<bool(const Armour&)> pick) {
    addEvery(list, armours, ITEM_ARMOUR, 0, pick);
}
static void addFoods(std::vector<Item>& list, std::function<bool(const Misc&)> pick) {
    // A Misc must be food with blood of at least 0 before pick is asked at all.
    addEvery<Misc>(list, miscs, ITEM_MISC, 0, [&](const Misc& m) { return m.food && m.blood >= 0 && pick(m); });
}
static void addPotions(std::vector<Item>& list, std::initializer_list<const char*> effects) {
    // Potions go in with FULL_DOSES as their count. An empty effects list stocks every potion.
    addEvery<Potion>(list, potions, ITEM_POTION, FULL_DOSES,
                     [&](const Potion& p) { return effects.size() == 0 || oneOf(p.effect, effects); });
}
static void addMiscs(std::vector<Item>& list, std::initializer_list<const char*> names) {
    for (const char* n : names) addMiscTo(list, n);
}
static void addArrows(std::vector<Item>& list, std::initializer_list<int> types) {
    // A type past the end of arrowTypes is skipped. With four types, for example, {4, 5} adds
    // nothing.
    for (int t : types)
        if (t < (int)arrowTypes.size()) list.push_back({ITEM_ARROWS, t, ARROW_BUNDLE});
}
static void addMetalWeapon(std::vector<Item>& list, int metal, const char* kind) {
    // The weapon name is the metal's name, one space, then kind, which must match the content
    // files exactly.
    addWeaponTo(list, std::string(METALS[metal].name) + " " + kind);
}

// Entries are appended in this sequence, so the groups below appear in this order in the window.
static void buildMarlo(std::vector<Item>& s) {
    addFoods(s, [](const Misc&) { return true; });
    addPotions(s, {});
    addArmours(s, [](const Armour& a) { return a.tier >= 0 && a.tier <= 2; });
    addWeapons(s, [](const Weapon& w) { return w.name == "Apprentice staff" || w.chop > 0; });
    s.push_back({ITEM_ESSENCE, 0, 10});
    addArmours(s,
               [](const Armour& a) { return (a.robe && a.tier <= TIER_ROBE_BASE + 2) || a.name == "Book of Leeches"; });
    addWeapons(s, [](const Weapon& w) {
        return oneOf(w.name, {"Bone wand", "Emerald staff", "Sapphire staff", "Amethyst staff"});
    });
    addArmours(s, [](const Armour& a) { return oneOf(a.name, {"Black cloak", "Crimson cloak"}); });
    // Looping name by name keeps the listed order rather than the weapon table's order.
    for (const char* bow : {"Shortbow", "Iron bow", "Leather whip"})
        addWeapons(s, [bow](const Weapon& w) { return w.name == bow; });
    addArrows(s, {0, 1});
    addMiscs(s, {"Tinderbox", "Small net", "Fishing rod", "Lobster pot"});
}

static void buildZaynab(std::vector<Item>& s) {
    addWeapons(s, [](const Weapon& w) { return oneOf(w.name, {"Rune bow", "Desert Scimitar"}); });
    addPotions(s, {"heal", "sun"});
    addArrows(s, {4, 5});
    addArmours(s, [](const Armour& a) { return oneOf(a.name, {"Black cloak", "Crimson cloak"}); });
    addFoods(s, [](const Misc& m) { return m.heal > 11; });
}

static void buildSanguina(std::vector<Item>& s) {
    addPotions(s, {"sun", "blood"});
    addMiscs(s, {"Blood pudding", "Bat stew", "Noxhaven tart", "Raw meat"});
    for (const char* w :
         {"Moonsliver dagger", "Vein sabre", "Batwing blade", "Gravemoss staff", "Bloodroot staff", "Frostbound staff"})
        addWeaponTo(s, w);
    s.push_back({ITEM_ESSENCE, 0, 50});
}

static void buildCorvina(std::vector<Item>& s) {
    addMiscs(s, {"Bread", "Roast chicken", "Blood pudding", "Bat stew", "Noxhaven tart", "Shrimp", "Trout", "Lobster"});
    addPotions(s, {"heal", "blood"});
}

static void buildFennick(std::vector<Item>& s) {
    // Metals 0 to 2 each get a pickaxe and then a hatchet.
    for (int m = 0; m < 3; m++) {
        addMetalWeapon(s, m, "pickaxe");
        addMetalWeapon(s, m, "hatchet");
    }
    addMiscs(s, {"Tinderbox", "Small net", "Fishing rod", "Lobster pot", "Bones"});
    addArrows(s, {1, 2, 3});
    addWeaponTo(s, "Shortbow");
}

static void buildGrevane(std::vector<Item>& s) {
    // A metal whose ore item is negative gets no ore entry.
    for (int m = 0; m < 3; m++)
        if (oreItem[m] >= 0) s.push_back({ITEM_MISC, oreItem[m], 0});
    // Pickaxes cover four metals, while swords and kiteshields cover three.
    for (int m = 0; m < 4; m++) addMetalWeapon(s, m, "pickaxe");
    for (int m = 0; m < 3; m++) {
        addMetalWeapon(s, m, "sword");
        // A negative result means that metal has no kiteshield, so none is stocked.
        int shield = metalArmour(m, "kiteshield");
        if (shield >= 0) s.push_back({ITEM_ARMOUR, shield, 0});
    }
}

// Only these two lists are cleared, so a second call rebuilds them without duplicates.
void buildShop() {
    marloStock.clear();
    desertStock.clear();
    buildMarlo(marloStock);
    buildZaynab(desertStock);
    shopStock = marloStock;
}

void buildEastShops() {
    // Clearing first keeps a repeat call from appending the same entries twice.
    for (std::vector<Item>* s : {&sanguinaStock, &corvinaStock, &fennickStock, &grevaneStock}) s->clear();
    buildSanguina(sanguinaStock);
    buildCorvina(corvinaStock);
    buildFennick(fennickStock);
    buildGrevane(grevaneStock);
}

// ---- The window ----------------------------------------------------------------------------

int shopOf(int npcType) {
    switch (npcType) {
        case NPC_MARLO: return SHOP_MARLO;
        case NPC_ZAYNAB: return SHOP_ZAYNAB;
        case NPC_SANGUINA: return SHOP_SANGUINA;
        case NPC_CORVINA: return SHOP_CORVINA;
        case NPC_FENNICK: return SHOP_FENNICK;
        case NPC_GREVANE: return SHOP_GREVANE;
        default: return -1;
    }
}

void openShop(int n) {
    // For example, -3 opens Marlo's shop and 9 opens Grevane's.
    n = std::clamp(n, 0, SHOP_COUNT - 1);
    shopStock = stockOf(n);
    shopTitle = SHOP_TITLES[n];
    windows.shopShown = n;
    windows.shop = true;
    windows.bank = false;  // one window at a time: presses on the shop must not reach a hidden bank
    // Dropping the target and action stops whatever the player was doing when the window opened.
    P.target = -1;
    P.action = ACTION_IDLE;
}

void openBank() {
    windows.bank = true;
    windows.shop = false;  // one window at a time: presses on the bank must not reach a hidden shop
    P.target = -1;
    P.action = ACTION_IDLE;
}

void resetShopStock() {
    shopStock = marloStock;
    shopTitle = SHOP_TITLES[SHOP_MARLO];
}

// ---- Trading -------------------------------------------------------------------------------

int buyPrice(const Item& item) { return std::max(itemValue(item), 1); }

bool canAfford(const Item& item) { return stackHeld(ITEM_COINS, 0) >= buyPrice(item); }

void buy(int index) {
    // An index outside the shown stock is ignored without a message.
    if (index < 0 || index >= (int)shopStock.size()) return;
    Item item = shopStock[index];
    int price = buyPrice(item);
    bool stack = stacks(item.kind);
    // A full bag refuses the purchase unless the item stacks onto a slot already held, which needs
    // no new place.
    if (bagFull() && !(stack && stackSlot(item.kind, item.id) >= 0)) {
        say("You don't have enough inventory space.", BLACK_TEXT);
        return;
    }
    // A stack that cannot take the amount is refused before any coin is taken.
    if (stack && !stackCanTake(item.kind, item.count, item.id)) {
        sayStackFull(item.kind, item.id);
        return;
    }
    // Affordability is checked last, after every room check, so a refused purchase never spends
    // coins.
    if (!canAfford(item)) {
        say(TextFormat("You can't afford that. It costs %d coins.", price), BLACK_TEXT);
        return;
    }
    // Coins are taken only after all checks pass, and the earlier checks ensure the item has room.
    spendStack(ITEM_COINS, price, 0);
    if (stack) giveStack(item.kind, item.count, item.id);
    else putInBag(item);
    say(TextFormat("You buy the %s for %d coins.", itemName(item).c_str(), price), GOLD_TEXT);
    sfx("coins", 0.08f);
}

int sellPrice(const Item& item) {
    // Integer halving with a floor of 1. Values 0 to 3 pay 1, 4 pays 2, and 9 pays 4.
    int value = itemValue(item);
    return value <= 3 ? 1 : value / 2;
}

void sell(int slot) {
    // The bound check also guarantees inv is not empty, so inv.size() - 1 below cannot wrap.
    if (slot < 0 || slot >= (int)inv.size()) return;
    Item item = inv[slot];
    if (item.kind == ITEM_COINS) {
        say("You can't sell money. Nice try.", BLACK_TEXT);
        return;
    }
    // A bag past its places (none of the possessions operations makes one) could take the item and
    // then have no room for the coins.
    if (coinSlot() < 0 && inv.size() - 1 > BAG_SIZE - 1) {
        say("You don't have enough inventory space.", BLACK_TEXT);
        return;
    }
    int pay = sellPrice(item);
    // The item is taken only when its coins have somewhere to go.
    if (!stackCanTake(ITEM_COINS, pay, 0)) {
        sayStackFull(ITEM_COINS, 0);
        return;
    }
    // The entry is removed before the coins are given, so its freed place can hold a new coin
    // stack.
    removeInv(slot);
    say(TextFormat("You sell the %s for %d coins.", itemName(item).c_str(), pay), GOLD_TEXT);
    sfx("coins", 0.08f);
    // quietLoot is set only around giveCoins and then restored to its earlier value rather than
    // false, so a caller's setting survives.
    bool wasQuiet = quietLoot;
    quietLoot = true;
    giveCoins(pay);
    quietLoot = wasQuiet;
}
