// shops.h -- the six shops: which character keeps which shop, the stock lists built from the
// definition tables at start-up, the one shop window that opening a shop fills, and buying
// from it and selling to it; and opening the two trade windows, the bank's and the shop's (the
// record of the open windows is world/open_windows.h).
//
// Supply is unlimited: buying never shrinks a stock list. Any shop buys anything but coins, at
// half the item's value and at least 1 coin.
#pragma once

#include <string>
#include <vector>

#include "content/possessions.h"
#include "world/open_windows.h"

constexpr int SHOP_COUNT = 6;
enum ShopId : int {
    SHOP_MARLO = 0,
    SHOP_ZAYNAB = 1,
    SHOP_SANGUINA = 2,
    SHOP_CORVINA = 3,
    SHOP_FENNICK = 4,
    SHOP_GREVANE = 5,
};

extern std::vector<Item> marloStock, desertStock, sanguinaStock, corvinaStock, fennickStock, grevaneStock;
extern std::vector<Item> shopStock;  // the stock shown by the open shop window
extern std::string shopTitle;

// Builds Marlo's and Zaynab's lists (and shows Marlo's in the window), then the other four.
// Called once at start-up, after the content files are read and the metal gear is made.
void buildShop();
void buildEastShops();

// Append {0, index, 0} of the first weapon, or {2, index, 0} of the first misc item, with
// exactly this name; nothing when there is none.
void addWeaponTo(std::vector<Item>& list, const std::string& name);
void addMiscTo(std::vector<Item>& list, const std::string& name);

// The shop number kept by a character type, -1 for every type that keeps none.
int shopOf(int npcType);

// Opens shop n (below 0 reads as 0, above 5 as 5): fills the window and drops the player's
// target and action.
void openShop(int n);

// Opens the bank window (closing the shop's) and drops the player's target and action.
void openBank();

// What buying the item costs: its value, and at least 1 coin, since a sale pays at least one.
int buyPrice(const Item& item);
// The coins held pay for the item: the shop window shows its price in gold rather than red, and
// buy takes the coins, only then.
bool canAfford(const Item& item);

// Buys shopStock[index] at buyPrice; refused with a message for a full bag or too few coins.
void buy(int index);

// Sells the whole bag entry at slot (a stack or a potion with all its doses) for half its value.
void sell(int slot);

// The coins a sale of this item pays.
int sellPrice(const Item& item);

// The shop window's stock and title back to Marlo's, as a game starts.
void resetShopStock();
