// Possession rules: the full bag, stacks, equipment, the bank and counting by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/possessions.h"
#include "tests/support/fixtures.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"

using Possessions = GameTest;

TEST_F(Possessions, FullBagRefusesNewEntriesEvenWhenQuiet) {
    addWeapon("Iron sword");
    for (bool quiet : {false, true}) {
        resetPossessions();
        chat.clear();
        fillBag(BAG_SIZE);
        quietLoot = quiet;
        giveWeapon("Iron sword");
        EXPECT_EQ(inv.size(), 28u);
        ASSERT_EQ(chat.size(), 1u);
        EXPECT_EQ(lastChat().text, "Your inventory is too full to hold the Iron sword.");
        EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 0, 255}));
    }
    // With 27 entries the item still fits, and the gain is announced.
    resetPossessions();
    chat.clear();
    fillBag(27);
    giveWeapon("Iron sword");
    EXPECT_EQ(inv.size(), 28u);
    EXPECT_EQ(lastChat().text, "Loot! You pocket: Iron sword.");
    EXPECT_TRUE(sameColor(lastChat().col, {0, 110, 0, 255}));
}

TEST_F(Possessions, QuietLootGivesSilently) {
    addMisc("Bread", 0, true, 5);
    quietLoot = true;
    giveMiscNamed("Bread");
    giveCoins(10);
    EXPECT_EQ(inv.size(), 2u);
    EXPECT_TRUE(chat.empty());
}

TEST_F(Possessions, UnknownNamesGiveNothing) {
    addWeapon("Iron sword");
    giveWeapon("iron sword");
    giveArmourNamed("Iron sword");
    giveMiscNamed("Iron sword");
    giveArrows("Iron sword", 5);
    EXPECT_TRUE(inv.empty());
    EXPECT_TRUE(chat.empty());
}

TEST_F(Possessions, StacksMergeIntoAFullBag) {
    fillBag(27);
    giveCoins(100);
    ASSERT_EQ(inv.size(), 28u);
    giveCoins(5);
    EXPECT_EQ(coinsHeld(), 105);
    EXPECT_EQ(lastChat().text, "+5 coins");
    EXPECT_TRUE(sameColor(lastChat().col, {200, 150, 0, 255}));

    // No coin stack in a full bag: refused.
    resetPossessions();
    chat.clear();
    fillBag(BAG_SIZE);
    giveCoins(5);
    EXPECT_EQ(coinsHeld(), 0);
    EXPECT_EQ(lastChat().text, "Your inventory is full!");
    EXPECT_EQ(chat.size(), 1u);
}

TEST_F(Possessions, StackGainsOfNothingAreRefusedSilently) {
    for (int amount : {0, -3}) {
        EXPECT_FALSE(giveStack(ITEM_COINS, amount, 0));
        giveEssence(amount);
    }
    EXPECT_TRUE(inv.empty());
    EXPECT_TRUE(chat.empty());
}

TEST_F(Possessions, EssenceAndArrowMessages) {
    addArrow("Bronze arrow", 7);
    giveEssence(7);
    EXPECT_EQ(lastChat().text, "+7 blood essence");
    EXPECT_TRUE(sameColor(lastChat().col, {160, 0, 30, 255}));
    giveArrows("Bronze arrow", 25);
    EXPECT_EQ(lastChat().text, "Loot! 25 Bronze arrow.");
    EXPECT_EQ(stackHeld(ITEM_ARROWS, 0), 25);
}

TEST_F(Possessions, SpendStackRules) {
    giveCoins(10);
    giveEssence(3);
    EXPECT_FALSE(spendStack(ITEM_COINS, 11, 0));  // one more than held
    EXPECT_EQ(coinsHeld(), 10);
    EXPECT_FALSE(spendStack(ITEM_COINS, 0, 0));  // nothing to spend
    EXPECT_FALSE(spendStack(ITEM_COINS, -5, 0));
    EXPECT_EQ(coinsHeld(), 10);
    EXPECT_FALSE(spendStack(ITEM_ARROWS, 1, 0));  // no such stack
    EXPECT_TRUE(spendCoins(4));
    EXPECT_EQ(coinsHeld(), 6);
    EXPECT_TRUE(spendCoins(6));  // exactly the amount: the entry goes, later slots move down
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0].kind, ITEM_ESSENCE);
}

TEST_F(Possessions, WieldingSwapsOrShortensTheBag) {
    int dagger = addWeapon("Bone dagger");
    int sword = addWeapon("Iron sword");
    int helm = addArmour("Bronze full helm", SLOT_HEAD);
    int junk = addMisc("Pebble");
    inv = {{ITEM_WEAPON, dagger, 0}, {ITEM_MISC, junk, 0}, {ITEM_WEAPON, sword, 0}, {ITEM_ARMOUR, helm, 0}};

    equipFromInv(0);  // empty hand: the bag shortens
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, dagger, 0}));
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(inv[1], (Item{ITEM_WEAPON, sword, 0}));

    equipFromInv(1);  // swap: the dagger takes the sword's slot
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, sword, 0}));
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(inv[1], (Item{ITEM_WEAPON, dagger, 0}));

    equipLast();  // the helm goes to its own slot
    EXPECT_EQ(wornItem[SLOT_HEAD], (Item{ITEM_ARMOUR, helm, 0}));
    EXPECT_EQ(inv.size(), 2u);
    ASSERT_NE(wornAt(SLOT_HEAD), nullptr);
    EXPECT_EQ(wornAt(SLOT_HEAD)->name, "Bronze full helm");
    EXPECT_EQ(wornAt(SLOT_BODY), nullptr);
    EXPECT_EQ(k_nameOf(SLOT_WEAPON), "Iron sword");
    EXPECT_EQ(k_nameOf(SLOT_HEAD), "Bronze full helm");
    EXPECT_TRUE(hasWeaponNamed("Iron sword"));         // wielded counts
    EXPECT_TRUE(hasWeaponNamed("Bone dagger"));        // in the bag
    EXPECT_FALSE(hasArmourNamed("Bronze full helm"));  // worn does not count
}

TEST_F(Possessions, UnequipRefusals) {
    int sword = addWeapon("Iron sword");
    EXPECT_FALSE(unequip(SLOT_WEAPON));  // empty slot: nothing said
    EXPECT_FALSE(unequip(SLOT_RING));
    EXPECT_TRUE(chat.empty());

    eqItem = {ITEM_WEAPON, sword, 0};
    fillBag(BAG_SIZE);
    EXPECT_FALSE(unequip(SLOT_WEAPON));
    EXPECT_EQ(lastChat().text, "You don't have enough inventory space to take that off.");
    EXPECT_EQ(eqItem.kind, ITEM_WEAPON);

    inv.pop_back();
    EXPECT_TRUE(unequip(SLOT_WEAPON));
    EXPECT_EQ(eqItem.kind, ITEM_NONE);
    ASSERT_FALSE(inv.empty());
    EXPECT_EQ(inv.back(), (Item{ITEM_WEAPON, sword, 0}));
}

TEST_F(Possessions, BonusSums) {
    int sword = addWeapon("Staff");
    weapons[sword].mag = 5;
    int a = addArmour("Hood", SLOT_HEAD, 200, 2);
    armours[a].atk = 1;
    armours[a].str = 2;
    armours[a].mag = 3;
    int b = addArmour("Robe", SLOT_BODY, 200, 4);
    armours[b].mag = 4;
    EXPECT_EQ(staffMag(), 0);
    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, a, 0};
    wornItem[SLOT_BODY] = {ITEM_ARMOUR, b, 0};
    eqItem = {ITEM_WEAPON, sword, 0};
    EXPECT_EQ(armourDef(), 6);
    EXPECT_EQ(armourAtk(), 1);
    EXPECT_EQ(armourStr(), 2);
    EXPECT_EQ(armourMag(), 7);
    EXPECT_EQ(staffMag(), 12);
    resetEquipment();
    EXPECT_EQ(armourDef(), 0);
    EXPECT_EQ(held(), nullptr);
}

TEST_F(Possessions, ArrowSlotPicksTheBestArrowTheBowFires) {
    for (int t = 0; t < 6; t++) addArrow("Arrow " + std::to_string(t), t + 1);
    int bow = addBow("Oak bow", 3);
    inv = {{ITEM_ARROWS, 1, 10}, {ITEM_ARROWS, 2, 5}, {ITEM_ARROWS, 4, 8}, {ITEM_ARROWS, 2, 3}};
    EXPECT_EQ(arrowSlot(), -1);  // nothing wielded
    eqItem = {ITEM_WEAPON, bow, 0};
    EXPECT_EQ(arrowSlot(), 1);  // type 4 is beyond the tier; the earlier of the two type-2 stacks
    weapons[bow].bowTier = 1;
    EXPECT_EQ(arrowSlot(), -1);
    int sword = addWeapon("Iron sword");
    eqItem = {ITEM_WEAPON, sword, 0};
    EXPECT_EQ(arrowSlot(), -1);  // not a bow
}

TEST_F(Possessions, BankMergeRules) {
    int pot = addPotion("Healing potion", "heal", 10);
    int sword = addWeapon("Iron sword");
    inv = {{ITEM_POTION, pot, 4}, {ITEM_POTION, pot, 3}, {ITEM_WEAPON, sword, 0}, {ITEM_WEAPON, sword, 0}};
    deposit(0);  // 4 doses
    deposit(0);  // 3 doses: a line of its own
    deposit(0);
    deposit(0);  // the second sword merges as a copy
    EXPECT_TRUE(inv.empty());
    ASSERT_EQ(bank.size(), 3u);
    EXPECT_EQ(bank[0], (BankEntry{ITEM_POTION, pot, 4, 1}));
    EXPECT_EQ(bank[1], (BankEntry{ITEM_POTION, pot, 3, 1}));
    EXPECT_EQ(bank[2], (BankEntry{ITEM_WEAPON, sword, 0, 2}));

    withdraw(2);
    ASSERT_GT(bank.size(), 2u);
    EXPECT_EQ(bank[2].copies, 1);
    ASSERT_FALSE(inv.empty());
    EXPECT_EQ(inv.back(), (Item{ITEM_WEAPON, sword, 0}));
    withdraw(2);
    EXPECT_EQ(bank.size(), 2u);

    fillBag(BAG_SIZE);
    withdraw(0);
    EXPECT_EQ(lastChat().text, "You don't have enough inventory space.");
    EXPECT_EQ(bank.size(), 2u);
}

TEST_F(Possessions, WithdrawingAStackIntoAFullBag) {
    bank = {{ITEM_COINS, 0, 500, 1}, {ITEM_ESSENCE, 0, 9, 1}};
    fillBag(27);
    giveCoins(20);
    withdraw(0);  // merges with the bag's coins although the bag is full
    EXPECT_EQ(coinsHeld(), 520);
    ASSERT_EQ(bank.size(), 1u);
    withdraw(0);  // no essence stack and no room: the line stays
    EXPECT_EQ(lastChat().text, "Your inventory is full!");
    EXPECT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].count, 9);
}

TEST_F(Possessions, DepositAllEmptiesTheBagLastSlotFirst) {
    int junk = addMisc("Pebble");
    int bones = addMisc("Bones");
    inv = {{ITEM_COINS, 0, 5},   {ITEM_MISC, junk, 0},  {ITEM_MISC, bones, 0},
           {ITEM_MISC, junk, 0}, {ITEM_MISC, bones, 0}, {ITEM_COINS, 0, 7}};
    depositAll();
    EXPECT_TRUE(inv.empty());
    ASSERT_EQ(bank.size(), 3u);
    EXPECT_EQ(bank[0], (BankEntry{ITEM_COINS, 0, 12, 1}));  // both coin entries in one line
    EXPECT_EQ(bank[1], (BankEntry{ITEM_MISC, bones, 0, 2}));
    EXPECT_EQ(bank[2], (BankEntry{ITEM_MISC, junk, 0, 2}));
}

TEST_F(Possessions, CountAndTakeMiscCountEntries) {
    int bones = addMisc("Bones");
    int junk = addMisc("Pebble");
    inv = {{ITEM_MISC, bones, 0},
           {ITEM_MISC, junk, 0},
           {ITEM_MISC, bones, 0},
           {ITEM_JUNK, bones, 0},
           {ITEM_MISC, bones, 0}};
    EXPECT_EQ(countMisc("Bones"), 3);  // the junk-kind entry is not counted
    EXPECT_EQ(countMisc("bones"), 0);
    EXPECT_EQ(countMisc("Nothing"), 0);
    takeMisc("Bones", 2);
    ASSERT_EQ(inv.size(), 3u);
    EXPECT_EQ(inv[0], (Item{ITEM_MISC, junk, 0}));
    EXPECT_EQ(inv[1], (Item{ITEM_JUNK, bones, 0}));
    EXPECT_EQ(inv[2], (Item{ITEM_MISC, bones, 0}));
    takeMisc("Bones", 10);  // takes what there is
    EXPECT_EQ(countMisc("Bones"), 0);
    EXPECT_EQ(inv.size(), 2u);
    takeMisc("Nothing", 1);
    EXPECT_EQ(inv.size(), 2u);
}

TEST_F(Possessions, TakeArmourNamedTakesTheFirst) {
    int helm = addArmour("Bronze full helm", SLOT_HEAD);
    int body = addArmour("Bronze platebody", SLOT_BODY);
    inv = {{ITEM_ARMOUR, body, 0}, {ITEM_ARMOUR, helm, 0}, {ITEM_ARMOUR, helm, 0}};
    takeArmourNamed("Bronze full helm");
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[1].id, helm);
    takeArmourNamed("Nothing");
    EXPECT_EQ(inv.size(), 2u);
}

TEST_F(Possessions, OpenBankDropsTheTarget) {
    P.target = 4;
    P.action = ACTION_TRADE;
    openBank();
    EXPECT_TRUE(windows.bank);
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
}

// No stack passes 2147483647: every gain that would is refused whole with one line, and the
// stack, the bag and the bank stay as they were.
TEST_F(Possessions, AStackNeverPassesTheLargestCount) {
    const int MAX = 2147483647;
    int arrow = addArrow("Iron arrows", 5);
    struct Case {
        const char* name;
        int kind, id, held;
        std::function<void()> gain;
        const char* said;
    };
    const Case cases[] = {
        {"coins", ITEM_COINS, 0, MAX - 4, [] { giveCoins(5); }, "You can't carry any more coins."},
        {"essence", ITEM_ESSENCE, 0, MAX, [] { giveEssence(1); }, "You can't carry any more blood essence."},
        {"arrows", ITEM_ARROWS, arrow, MAX - 99, [] { giveArrows("Iron arrows", 100); },
         "You can't carry any more iron arrows."},
        {"a stack from the bank", ITEM_COINS, 0, 2, [] { withdraw(0); }, "You can't carry any more coins."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetPossessions();
        chat.clear();
        inv = {{c.kind, c.id, c.held}};
        bank = {{ITEM_COINS, 0, MAX - 1, 1}};
        std::vector<BankEntry> banked = bank;
        c.gain();
        EXPECT_EQ(inv, (std::vector<Item>{{c.kind, c.id, c.held}}));
        EXPECT_EQ(bank, banked);
        ASSERT_EQ(chat.size(), 1u);
        EXPECT_EQ(lastChat().text, c.said);
        EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 0, 255}));
    }
    // Up to the limit itself the gain is taken.
    resetPossessions();
    inv = {{ITEM_COINS, 0, MAX - 5}};
    EXPECT_TRUE(stackCanTake(ITEM_COINS, 5, 0));
    EXPECT_FALSE(stackCanTake(ITEM_COINS, 6, 0));
    giveCoins(5);
    EXPECT_EQ(coinsHeld(), MAX);
    EXPECT_FALSE(stackCanTake(ITEM_COINS, 1, 0));
}

// The bank takes everything: a deposit that its line could not hold opens a line of its own.
TEST_F(Possessions, ADepositNeverWrapsABankLine) {
    const int MAX = 2147483647;
    int sword = addWeapon("Iron sword");
    bank = {{ITEM_COINS, 0, MAX - 10, 1}, {ITEM_WEAPON, sword, 0, MAX}};
    inv = {{ITEM_COINS, 0, 11}, {ITEM_WEAPON, sword, 0}, {ITEM_COINS, 0, 10}};
    EXPECT_TRUE(deposit(0));
    EXPECT_TRUE(deposit(0));
    EXPECT_TRUE(deposit(0));  // fits the first line exactly
    EXPECT_TRUE(inv.empty());
    std::vector<BankEntry> want = {{ITEM_COINS, 0, MAX, 1},
                                   {ITEM_WEAPON, sword, 0, MAX},
                                   {ITEM_COINS, 0, 11, 1},
                                   {ITEM_WEAPON, sword, 0, 1}};
    EXPECT_EQ(bank, want);
    // Withdrawing into a stack that is already full leaves the line where it is.
    inv = {{ITEM_COINS, 0, MAX}};
    withdraw(2);
    EXPECT_EQ(bank, want);
    EXPECT_EQ(coinsHeld(), MAX);
    EXPECT_EQ(lastChat().text, "You can't carry any more coins.");
}

// The quiet puts: nothing passes the bag's places, and what stowing finds no place for goes to
// the bank instead of being lost. Nothing is said.
TEST_F(Possessions, NothingIsPutPastTheBagsPlaces) {
    int sword = addWeapon("Iron sword");
    const Item item = {ITEM_WEAPON, sword, 0};
    const std::vector<BankEntry> none, banked = {{ITEM_WEAPON, sword, 0, 1}};
    struct Case {
        const char* name;
        int held;
        bool (*put)(const Item&);
        bool inBag;
        const std::vector<BankEntry>& bank;
    } cases[] = {
        {"put, one place left", BAG_SIZE - 1, putInBag, true, none},
        {"put, full", BAG_SIZE, putInBag, false, none},
        {"stow, one place left", BAG_SIZE - 1, stowItem, true, none},
        {"stow, full", BAG_SIZE, stowItem, false, banked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetPossessions();
        chat.clear();
        fillBag(c.held);
        EXPECT_EQ(c.put(item), c.inBag);
        ASSERT_EQ(inv.size(), (size_t)BAG_SIZE);
        EXPECT_EQ(inv.back() == item, c.inBag);
        EXPECT_EQ(bank, c.bank);
        EXPECT_TRUE(chat.empty());
    }
}

// A bag put back from a list (a load) takes its first places in order; the rest is banked by the
// deposit rules, in its order.
TEST_F(Possessions, ARestoredBagKeepsItsFirstPlacesAndBanksTheRest) {
    int sword = addWeapon("Iron sword");
    int junk = addMisc("Pebble");
    std::vector<Item> items(BAG_SIZE, Item{ITEM_MISC, junk, 0});
    items[0] = {ITEM_COINS, 0, 5};
    for (const Item& past : {Item{ITEM_WEAPON, sword, 0}, Item{ITEM_COINS, 0, 7}, Item{ITEM_WEAPON, sword, 0}})
        items.push_back(past);
    fillBag(3);  // what the bag held before is gone
    bank = {{ITEM_COINS, 0, 1, 1}};
    EXPECT_EQ(restoreBag(items), 3);
    EXPECT_EQ(inv, std::vector<Item>(items.begin(), items.begin() + BAG_SIZE));
    EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_COINS, 0, 8, 1}, {ITEM_WEAPON, sword, 0, 2}}));
    EXPECT_EQ(restoreBag({}), 0);
    EXPECT_TRUE(inv.empty());
    EXPECT_TRUE(chat.empty());
}

// Gear put on by swapping (the caller keeps what comes off) or set outright; equipping from a list
// that is not the bag leaves the bag alone.
TEST_F(Possessions, GearIsSwappedOrSetInItsOwnSlot) {
    int dagger = addWeapon("Bone dagger");
    int sword = addWeapon("Iron sword");
    int helm = addArmour("Bronze full helm", SLOT_HEAD);
    EXPECT_EQ(swapGear({ITEM_WEAPON, dagger, 0}), Item{});
    EXPECT_EQ(swapGear({ITEM_WEAPON, sword, 0}), (Item{ITEM_WEAPON, dagger, 0}));
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, sword, 0}));
    EXPECT_EQ(swapGear({ITEM_ARMOUR, helm, 0}), Item{});
    EXPECT_EQ(wornItem[SLOT_HEAD], (Item{ITEM_ARMOUR, helm, 0}));
    setGear(SLOT_HEAD, {});
    setGear(SLOT_WEAPON, {ITEM_WEAPON, dagger, 0});
    EXPECT_EQ(wornItem[SLOT_HEAD].kind, ITEM_NONE);
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, dagger, 0}));

    std::vector<Item> list = {{ITEM_WEAPON, sword, 0}, {ITEM_ARMOUR, helm, 0}};
    equipFrom(list, 0);  // the dagger comes off into the sword's place
    equipFrom(list, 1);  // the head was bare: the helm leaves the list
    EXPECT_EQ(list, (std::vector<Item>{{ITEM_WEAPON, dagger, 0}}));
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, sword, 0}));
    EXPECT_EQ(wornItem[SLOT_HEAD], (Item{ITEM_ARMOUR, helm, 0}));
    EXPECT_TRUE(inv.empty());
    EXPECT_TRUE(chat.empty());
}
