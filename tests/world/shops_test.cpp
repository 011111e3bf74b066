// Shops over small tables: the keepers, opening the window, stock rules when names or arrow
// types are missing, and buying and selling at their edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_text.h"
#include "tests/world/economy_fixtures.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"

class Shops : public GameTest {
protected:
    int sword = -1, bread = -1, stone = -1;
    void SetUp() override {
        GameTest::SetUp();
        sword = addWeapon("Iron sword", 5, 5);  // value 12 * 10 + 40 = 160
        bread = addMisc("Bread", 4, true, 3);
        stone = addMisc("Pebble", 3);  // fillBag's junk
        addPotion("Healing draught", "heal", 12);
        addArrow("Bronze arrows", 4);  // value 3 per arrow
        addArrow("Iron arrows", 8);
        shopStock = {{ITEM_WEAPON, sword, 0}, {ITEM_ARROWS, 1, 50}, {ITEM_POTION, 0, 4}, {ITEM_MISC, bread, 0}};
    }
    int price(int index) { return itemValue(shopStock[index]); }
};

TEST_F(Shops, KeepersAndTheirShops) {
    const int keepers[SHOP_COUNT] = {NPC_MARLO, NPC_ZAYNAB, NPC_SANGUINA, NPC_CORVINA, NPC_FENNICK, NPC_GREVANE};
    for (int type = -1; type <= NPC_TYPE_COUNT; type++) {
        int want = -1;
        for (int s = 0; s < SHOP_COUNT; s++)
            if (keepers[s] == type) want = s;
        EXPECT_EQ(shopOf(type), want) << type;
    }
}

TEST_F(Shops, OpeningAShopFillsTheWindow) {
    marloStock = {{ITEM_MISC, bread, 0}};
    grevaneStock = {{ITEM_WEAPON, sword, 0}};
    corvinaStock = {{ITEM_POTION, 0, 4}};
    struct Row {
        int n;
        const char* title;
        std::vector<Item>* stock;
    };
    const Row rows[] = {
        {-1, "Marlo's General Store", &marloStock}, {0, "Marlo's General Store", &marloStock},
        {1, "Zaynab's Bazaar", &desertStock},       {2, "Sanguina's Blood Market", &sanguinaStock},
        {3, "The Coffin & Candle", &corvinaStock},  {4, "Old Fennick's Supplies", &fennickStock},
        {5, "Grevane's Smithy", &grevaneStock},     {9, "Grevane's Smithy", &grevaneStock},
    };
    for (const Row& r : rows) {
        windows.shop = false;
        P.target = 3;
        P.action = ACTION_TRADE;
        openShop(r.n);
        EXPECT_TRUE(windows.shop);
        EXPECT_EQ(shopTitle, r.title) << r.n;
        EXPECT_EQ(shopStock, *r.stock) << r.n;
        EXPECT_EQ(P.target, -1);
        EXPECT_EQ(P.action, ACTION_IDLE);
    }
}

TEST_F(Shops, BuyingWithExactlyThePriceSpendsTheCoinStack) {
    inv = {{ITEM_MISC, bread, 0}, {ITEM_COINS, 0, price(0)}, {ITEM_MISC, stone, 0}};
    std::vector<Item> stock = shopStock;
    buy(0);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}, {ITEM_MISC, stone, 0}, {ITEM_WEAPON, sword, 0}}));
    EXPECT_EQ(lastChat().text, "You buy the Iron sword for 160 coins.");
    EXPECT_TRUE(sameColor(lastChat().col, {200, 150, 0, 255}));
    EXPECT_EQ(shopStock, stock);  // supply never runs out
}

TEST_F(Shops, PotionsComeWithFourDosesAndArrowsJoinTheirStack) {
    inv = {{ITEM_COINS, 0, 10000}, {ITEM_ARROWS, 1, 7}};
    buy(2);
    buy(1);
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(inv[1], (Item{ITEM_ARROWS, 1, 57}));
    EXPECT_EQ(inv[2], (Item{ITEM_POTION, 0, 4}));
    EXPECT_EQ(coinsHeld(), 10000 - price(2) - price(1));
    ASSERT_GE(chat.size(), 2u);
    EXPECT_EQ(chat[0].text, TextFormat("You buy the Healing draught(4) for %d coins.", price(2)));
    EXPECT_EQ(chat[1].text, TextFormat("You buy the Iron arrows for %d coins.", price(1)));
}

TEST_F(Shops, AFullBagTakesOnlyStacksItAlreadyHolds) {
    inv = {{ITEM_COINS, 0, 10000}, {ITEM_ARROWS, 1, 5}};
    fillBag(BAG_SIZE);
    buy(1);  // arrows: added to the stack
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 1), 55);
    int coins = coinsHeld();
    EXPECT_EQ(coins, 10000 - price(1));

    for (int index : {0, 2, 3}) {
        chat.clear();
        buy(index);
        EXPECT_EQ(lastChat().text, "You don't have enough inventory space.");
        EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 0, 255}));
    }
    // Arrows of a type the bag does not hold are refused before any coins are taken.
    shopStock.push_back({ITEM_ARROWS, 0, 50});
    buy(4);
    EXPECT_EQ(lastChat().text, "You don't have enough inventory space.");
    EXPECT_EQ(coinsHeld(), coins);
    EXPECT_EQ(inv.size(), 28u);
}

TEST_F(Shops, TooFewCoinsBuyNothing) {
    for (int coins : {0, price(0) - 1}) {
        inv.clear();
        if (coins > 0) inv.push_back({ITEM_COINS, 0, coins});
        std::vector<Item> before = inv;
        chat.clear();
        buy(0);
        EXPECT_EQ(inv, before);
        ASSERT_EQ(chat.size(), 1u);
        EXPECT_EQ(lastChat().text, "You can't afford that. It costs 160 coins.");
        EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 0, 255}));
    }
}

TEST_F(Shops, AnItemWorthNothingStillCostsACoin) {
    int cloak = addArmour("Plain cloak", SLOT_CAPE, TIER_CAPE);  // a jewel-like piece without stats
    ASSERT_EQ(itemValue({ITEM_ARMOUR, cloak, 0}), 0);
    shopStock = {{ITEM_ARMOUR, cloak, 0}};
    buy(0);
    EXPECT_EQ(lastChat().text, "You can't afford that. It costs 1 coins.");
    inv = {{ITEM_COINS, 0, 3}};
    buy(0);
    EXPECT_EQ(coinsHeld(), 2);
    ASSERT_FALSE(inv.empty());
    EXPECT_EQ(inv.back(), (Item{ITEM_ARMOUR, cloak, 0}));
}

TEST_F(Shops, OutOfRangeIndicesAndSlotsDoNothing) {
    inv = {{ITEM_COINS, 0, 500}};
    for (int i : {-1, 4, 100}) {
        buy(i);
        sell(i);
    }
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 500}}));
    EXPECT_TRUE(chat.empty());
}

TEST_F(Shops, SellingPaysHalfTheValueAndAtLeastOne) {
    struct Row {
        int value, pay;
    };
    for (Row r : {Row{1, 1}, {3, 1}, {4, 2}, {5, 2}, {160, 80}, {-7, 1}}) {
        int m = addMisc("Trinket " + std::to_string(r.value), r.value);
        inv = {{ITEM_COINS, 0, 10}, {ITEM_MISC, m, 0}};
        chat.clear();
        sell(1);
        EXPECT_EQ(coinsHeld(), 10 + r.pay) << r.value;
        EXPECT_EQ(inv.size(), 1u);
        ASSERT_EQ(chat.size(), 1u);  // no "+coins" line after the sale
        EXPECT_EQ(lastChat().text, TextFormat("You sell the %s for %d coins.", miscs[m].name.c_str(), r.pay));
        EXPECT_TRUE(sameColor(lastChat().col, {200, 150, 0, 255}));
    }
}

TEST_F(Shops, StacksAndPotionsSellWhole) {
    inv = {{ITEM_ARROWS, 0, 40}, {ITEM_ESSENCE, 0, 25}, {ITEM_POTION, 0, 2}};
    int arrows = itemValue(inv[0]) / 2, essence = itemValue(inv[1]) / 2, potion = sellPrice(inv[2]);
    EXPECT_EQ(arrows, 60);
    EXPECT_EQ(essence, 75);
    sell(0);
    sell(0);
    sell(0);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, arrows + essence + potion}}));
    ASSERT_GE(chat.size(), 3u);
    EXPECT_EQ(chat[0].text, "You sell the Bronze arrows for 60 coins.");
    EXPECT_EQ(chat[2].text, TextFormat("You sell the Healing draught(2) for %d coins.", potion));
    EXPECT_FALSE(quietLoot);
    quietLoot = true;
    inv.push_back({ITEM_MISC, bread, 0});
    sell(1);
    EXPECT_TRUE(quietLoot);  // put back as it was
}

TEST_F(Shops, MoneyCannotBeSold) {
    inv = {{ITEM_COINS, 0, 99}};
    sell(0);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 99}}));
    EXPECT_EQ(lastChat().text, "You can't sell money. Nice try.");
    EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 0, 255}));
}

TEST_F(Shops, SellingFromAFullBagMakesRoomForTheCoins) {
    fillBag(BAG_SIZE);
    sell(0);
    ASSERT_EQ(inv.size(), 28u);
    EXPECT_EQ(inv.back(), (Item{ITEM_COINS, 0, 1}));
    // A loaded bag of 30 entries without coins would lose the item: the sale is refused.
    fillBag(30);
    inv.erase(inv.begin() + stackSlot(ITEM_COINS, 0));
    fillBag(30);
    sell(0);
    ASSERT_EQ(inv.size(), 30u);
    EXPECT_EQ(coinSlot(), -1);
    EXPECT_EQ(lastChat().text, "You don't have enough inventory space.");
    // With a coin stack to pay into, the same bag sells.
    inv[5] = {ITEM_COINS, 0, 1};
    sell(0);
    EXPECT_EQ(inv.size(), 29u);
    EXPECT_EQ(coinsHeld(), 2);
}

TEST_F(Shops, StockFollowsTheTables) {
    // Two arrow types only: Zaynab sells no arrows and Fennick only type 1.
    buildShop();
    buildEastShops();
    auto arrowsIn = [](const std::vector<Item>& s) {
        std::vector<int> types;
        for (const Item& it : s)
            if (it.kind == ITEM_ARROWS) types.push_back(it.id);
        return types;
    };
    EXPECT_EQ(arrowsIn(marloStock), (std::vector<int>{0, 1}));
    EXPECT_TRUE(arrowsIn(desertStock).empty());
    EXPECT_EQ(arrowsIn(fennickStock), (std::vector<int>{1}));
    for (const Item& it : marloStock) {
        if (it.kind == ITEM_ARROWS) {
            EXPECT_EQ(it.count, 50);
        }
    }
    EXPECT_EQ(shopStock, marloStock);

    // Named wares the tables lack are left out; Corvina has only the bread and the potion.
    EXPECT_EQ(corvinaStock, (std::vector<Item>{{ITEM_MISC, bread, 0}, {ITEM_POTION, 0, 4}}));
    // Without metal gear Grevane has nothing to sell; Sanguina still has her essence.
    EXPECT_TRUE(grevaneStock.empty());
    EXPECT_EQ(sanguinaStock, (std::vector<Item>{{ITEM_ESSENCE, 0, 50}}));

    // Built again, the lists are replaced rather than doubled.
    size_t marlo = marloStock.size();
    buildShop();
    buildEastShops();
    EXPECT_EQ(marloStock.size(), marlo);
}

TEST_F(Shops, NamedAdditionsFindTheFirstOfTheName) {
    int second = addWeapon("Iron sword");
    std::vector<Item> list;
    addWeaponTo(list, "Iron sword");
    addWeaponTo(list, "iron sword");
    addMiscTo(list, "Bread");
    addMiscTo(list, "Bread ");
    EXPECT_EQ(list, (std::vector<Item>{{ITEM_WEAPON, sword, 0}, {ITEM_MISC, bread, 0}}));
    EXPECT_NE(second, sword);
}

// A trade whose gain the stack could not hold is refused before anything changes hands.
TEST_F(Shops, NoTradeOverfillsAStack) {
    const int MAX = 2147483647;
    // A sale into a coin stack that is nearly as large as a stack can be.
    inv = {{ITEM_COINS, 0, MAX - 79}, {ITEM_WEAPON, sword, 0}};
    sell(1);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, MAX - 79}, {ITEM_WEAPON, sword, 0}}));
    EXPECT_EQ(lastChat().text, "You can't carry any more coins.");
    ASSERT_FALSE(inv.empty());
    inv[0].count = MAX - 80;  // exactly room for the 80 coins
    sell(1);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, MAX}}));

    // Arrows bought into a full arrow stack: no coin is taken.
    chat.clear();
    inv = {{ITEM_COINS, 0, 1000}, {ITEM_ARROWS, 1, MAX - 49}};
    buy(1);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 1000}, {ITEM_ARROWS, 1, MAX - 49}}));
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(lastChat().text, "You can't carry any more iron arrows.");
    ASSERT_EQ(inv.size(), 2u);
    inv[1].count = MAX - 50;
    buy(1);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 1000 - price(1)}, {ITEM_ARROWS, 1, MAX}}));
}

// A stack worth more than a stack of coins can hold is priced at that limit, not wrapped.
TEST_F(Shops, TheLargestStacksSellAtTheLargestPrice) {
    const int MAX = 2147483647;
    inv = {{ITEM_COINS, 0, 2}, {ITEM_ESSENCE, 0, MAX}, {ITEM_ARROWS, 1, MAX}};
    EXPECT_EQ(itemValue(inv[1]), MAX);
    EXPECT_EQ(sellPrice(inv[2]), MAX / 2);
    sell(1);
    EXPECT_EQ(coinsHeld(), 2 + MAX / 2);
    sell(1);  // the arrows' half would pass the limit by one coin: refused, the arrows stay
    EXPECT_EQ(coinsHeld(), 2 + MAX / 2);
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 2 + MAX / 2}, {ITEM_ARROWS, 1, MAX}}));
}
