// shops.cpp -- shopkeepers and the shop window.
#include "content/shops.h"

#include <algorithm>

#include "world/player.h"

std::vector<Item> marloStock, desertStock, sanguinaStock, corvinaStock, fennickStock, grevaneStock;
std::vector<Item> shopStock;
std::string shopTitle = "Marlo's General Store";
bool shopOpen = false;

static const char* const SHOP_TITLES[SHOP_COUNT] = {
    "Marlo's General Store", "Zaynab's Bazaar",        "Sanguina's Blood Market",
    "The Coffin & Candle",   "Old Fennick's Supplies", "Grevane's Smithy",
};

// Any number other than 0 to 4, negatives included, gives Grevane's stock; openShop clamps first,
// so only 0 to 5 arrive from there.
static const std::vector<Item>& stockOf(int n) {
    switch (n) {
        case 0: return marloStock;
        case 1: return desertStock;
        case 2: return sanguinaStock;
        case 3: return corvinaStock;
        case 4: return fennickStock;
        default: return grevaneStock;
    }
}

int shopOf(int npcType) {
    switch (npcType) {
        case 43: return 0;  // Marlo the Merchant
        case 51: return 1;  // Zaynab the Trader
        case 54: return 2;  // Sanguina
        case 55: return 3;  // Mistress Corvina
        case 56: return 4;  // Old Fennick
        case 60: return 5;  // Grevane the Smith
        default: return -1;
    }
}

void openShop(int n) {
    // Clamping keeps SHOP_TITLES in range: 9 opens shop 5 and -2 opens shop 0.
    n = std::clamp(n, 0, SHOP_COUNT - 1);
    // Vector assignment copies the list, so from here on the window's stock is separate from the
    // keeper's list.
    shopStock = stockOf(n);
    shopTitle = SHOP_TITLES[n];
    shopOpen = true;
    P.target = -1;
    P.action = ACTION_IDLE;
}

// Puts the window back to how the globals start: Marlo's stock and title, closed.
void resetShopWindow() {
    shopStock = marloStock;
    shopTitle = SHOP_TITLES[0];
    shopOpen = false;
}
