// shops.h -- the six shops: which character keeps which shop, their stock lists, and the one
// shop window that opening a shop fills. Stocking, buying and selling join this file with the
// shops themselves.
#pragma once

#include <string>
#include <vector>

#include "content/possessions.h"

constexpr int SHOP_COUNT = 6;

extern std::vector<Item> marloStock, desertStock, sanguinaStock, corvinaStock, fennickStock, grevaneStock;
extern std::vector<Item> shopStock;  // the stock shown by the open shop window
extern std::string shopTitle;
extern bool shopOpen;

// The shop number kept by a character type, -1 for every type that keeps none.
int shopOf(int npcType);

// Opens shop n (below 0 reads as 0, above 5 as 5): fills the window and drops the player's
// target and action.
void openShop(int n);

void resetShopWindow();
