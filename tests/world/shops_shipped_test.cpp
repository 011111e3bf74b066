// The six shops stocked from the shipped content files, entry by entry in their order, and a
// few purchases and sales at the prices those files give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/item_text.h"
#include "tests/world/economy_fixtures.h"
#include "world/shops.h"

namespace {

// An entry as the shop window shows it, with the amount of a stack.
std::vector<std::string> labels(const std::vector<Item>& stock) {
    std::vector<std::string> out;
    for (const Item& it : stock) out.push_back(itemName(it) + (stacks(it.kind) ? " x" + std::to_string(it.count) : ""));
    return out;
}

}  // namespace

using ShippedShops = ShippedEconomy;

TEST_F(ShippedShops, MarloSellsFoodPotionsThreeTiersToolsRobesStavesCloaksBowsArrowsAndTools) {
    // clang-format off
    const std::vector<std::string> want = {
        // food without a blood cost
        "Bread", "Roast chicken", "Blood pudding", "Bat stew", "Noxhaven tart", "Shrimp", "Trout", "Salmon",
        "Rainbow fish", "Lobster", "Koi", "Raw meat", "Egg",
        // every potion
        "Healing draught(4)", "Greater healing draught(4)", "Strength tonic(4)", "Attack tonic(4)",
        "Defence tonic(4)", "Blood draught(4)", "Sunward elixir(4)",
        // the first three metal tiers
        "Bronze full helm", "Bronze platebody", "Bronze platelegs", "Bronze gauntlets", "Bronze boots",
        "Bronze kiteshield", "Iron full helm", "Iron platebody", "Iron platelegs", "Iron gauntlets", "Iron boots",
        "Iron kiteshield", "Steel full helm", "Steel platebody", "Steel platelegs", "Steel gauntlets", "Steel boots",
        "Steel kiteshield",
        // the apprentice staff and every axe
        "Bronze axe", "Apprentice staff", "Oxidite hatchet", "Ramphose hatchet", "Rockcreek hatchet",
        "Rubidian hatchet", "Obsidian hatchet", "Bloodstone hatchet", "Mythic Blood hatchet",
        "Blood essence x10",
        // the first three robe sets and the book
        "Acolyte hat", "Acolyte robe top", "Acolyte robe bottom", "Scarlet hat", "Scarlet robe top",
        "Scarlet robe bottom", "Nightweave hat", "Nightweave robe top", "Nightweave robe bottom", "Book of Leeches",
        "Bone wand", "Emerald staff", "Sapphire staff", "Amethyst staff", "Black cloak", "Crimson cloak", "Shortbow",
        "Iron bow", "Leather whip", "Bronze arrows x50", "Iron arrows x50", "Tinderbox", "Small net", "Fishing rod",
        "Lobster pot",
    };
    // clang-format on
    EXPECT_EQ(labels(marloStock), want);
    EXPECT_EQ(shopStock, marloStock);  // the window starts on Marlo's list
}

TEST_F(ShippedShops, TheOtherFiveShops) {
    struct Row {
        int shop;
        std::vector<std::string> want;
    };
    const Row rows[] = {
        {SHOP_ZAYNAB,
         {"Desert Scimitar", "Rune bow", "Healing draught(4)", "Greater healing draught(4)", "Sunward elixir(4)",
          "Adamant arrows x50", "Rune arrows x50", "Black cloak", "Crimson cloak", "Noxhaven tart", "Lobster", "Koi"}},
        {SHOP_SANGUINA,
         {"Blood draught(4)", "Sunward elixir(4)", "Blood pudding", "Bat stew", "Noxhaven tart", "Raw meat",
          "Moonsliver dagger", "Vein sabre", "Batwing blade", "Gravemoss staff", "Bloodroot staff", "Frostbound staff",
          "Blood essence x50"}},
        {SHOP_CORVINA,
         {"Bread", "Roast chicken", "Blood pudding", "Bat stew", "Noxhaven tart", "Shrimp", "Trout", "Lobster",
          "Healing draught(4)", "Greater healing draught(4)", "Blood draught(4)"}},
        {SHOP_FENNICK,
         {"Oxidite pickaxe", "Oxidite hatchet", "Ramphose pickaxe", "Ramphose hatchet", "Rockcreek pickaxe",
          "Rockcreek hatchet", "Tinderbox", "Small net", "Fishing rod", "Lobster pot", "Bones", "Iron arrows x50",
          "Steel arrows x50", "Mithril arrows x50", "Shortbow"}},
        {SHOP_GREVANE,
         {"Oxidite ore", "Ramphose ore", "Rockcreek ore", "Oxidite pickaxe", "Ramphose pickaxe", "Rockcreek pickaxe",
          "Rubidian pickaxe", "Oxidite sword", "Oxidite kiteshield", "Ramphose sword", "Ramphose kiteshield",
          "Rockcreek sword", "Rockcreek kiteshield"}},
    };
    for (const Row& r : rows) {
        openShop(r.shop);
        EXPECT_EQ(labels(shopStock), r.want) << shopTitle;
    }
}

TEST_F(ShippedShops, EveryWareHasAPriceAndSellsForLess) {
    for (int s = 0; s < SHOP_COUNT; s++) {
        openShop(s);
        for (const Item& it : shopStock) {
            EXPECT_GE(itemValue(it), 1) << itemName(it);
            EXPECT_LE(sellPrice(it), std::max(itemValue(it), 1)) << itemName(it);
        }
    }
}

TEST_F(ShippedShops, BuyingAndSellingBack) {
    openShop(SHOP_FENNICK);
    inv = {{ITEM_COINS, 0, 1000}};
    buy(11);  // 50 Iron arrows
    buy(11);
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 1), 100);
    EXPECT_EQ(coinsHeld(), 1000 - 2 * itemValue(shopStock[11]));
    EXPECT_EQ(lastChat().text, TextFormat("You buy the Iron arrows for %d coins.", itemValue(shopStock[11])));
    int coins = coinsHeld();
    sell(1);  // the whole stack of 100
    EXPECT_EQ(coinsHeld(), coins + itemValue({ITEM_ARROWS, 1, 100}) / 2);
    EXPECT_EQ(inv.size(), 1u);
}

// With the coin stack near the largest count a sale that would pass it keeps the ware; the
// stack grows to the limit and no further.
TEST_F(ShippedShops, ACoinStackStopsAtTheLimit) {
    openShop(SHOP_GREVANE);
    inv = {{ITEM_COINS, 0, 1000}};
    buy(7);  // an Oxidite sword
    ASSERT_EQ(inv.size(), 2u);
    int pay = sellPrice(inv[1]);
    inv[0].count = 2147483647 - pay + 1;
    sell(1);
    EXPECT_EQ(inv.size(), 2u);
    EXPECT_EQ(lastChat().text, "You can't carry any more coins.");
    inv[0].count = 2147483647 - pay;
    sell(1);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 2147483647}}));
    buy(0);  // an ore costs coins and the stack gets smaller again
    EXPECT_EQ(inv.size(), 2u);
}
