// Loading the shipped content files for the shop, kit and save tests, with the shops stocked
// as start-up stocks them.
#include "tests/content/content_fixtures.h"
#include "tests/world/economy_fixtures.h"
#include "world/shops.h"

void loadShippedEconomy() {
    clearItemTables();
    loadShippedContent();
    buildShop();
    buildEastShops();
}
