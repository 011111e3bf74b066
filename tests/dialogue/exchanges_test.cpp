// What a giver checks before anything changes hands: the room a gift needs in the bag (items,
// new stacks, stacks that would overflow), what counts as owned, and an end action that finds
// its goods gone or its gift without room.
#include <limits>
#include <vector>

#include "dialogue/exchanges.h"
#include "dialogue/talk_shapes.h"
#include "tests/dialogue/dialogue_fixtures.h"

namespace {

using Exchanges = TalkTest;

TEST_F(Exchanges, TheRoomAGiftNeeds) {
    int sword = findWeapon("Eclipse Edge"), cape = findArmour("Frostfang cape");
    struct Case {
        const char* what;
        int bag;         // junk entries in the bag
        bool coinStack;  // a coin stack among them
        std::vector<Item> gift;
        int freed;
        int shortfall;
    };
    const Case cases[] = {
        {"an empty bag", 0, false, {{ITEM_WEAPON, sword, 0}, {ITEM_COINS, 0, 200}}, 0, 0},
        {"one space for two things", 27, false, {{ITEM_WEAPON, sword, 0}, {ITEM_COINS, 0, 200}}, 0, 1},
        {"coins join their stack", 27, true, {{ITEM_WEAPON, sword, 0}, {ITEM_COINS, 0, 200}}, 0, 0},
        {"two coin gains open one stack", 26, false, {{ITEM_COINS, 0, 4000}, {ITEM_COINS, 0, 200}}, 0, 0},
        {"what is taken makes room", 28, false, {{ITEM_WEAPON, sword, 0}, {ITEM_ARMOUR, cape, 0}}, 2, 0},
        {"taken, but not enough", 28, false, {{ITEM_WEAPON, sword, 0}, {ITEM_ESSENCE, 0, 60}}, 1, 1},
        {"a full bag, nothing given", 28, false, {}, 0, 0},
        // A save may load more than 28 entries: what is taken must first bring the bag below 28.
        {"an over-full bag", 30, false, {{ITEM_WEAPON, sword, 0}}, 1, 2},
        {"an over-full bag, a stack to join", 30, true, {{ITEM_COINS, 0, 200}}, 0, 0},
    };
    for (const Case& c : cases) {
        inv.clear();
        if (c.coinStack) giveCoins(5);
        fillBag(c.bag);
        EXPECT_EQ(giftShortfall(c.gift, c.freed), c.shortfall) << c.what;
    }

    inv.clear();
    giveCoins(std::numeric_limits<int>::max() - 100);  // 200 more would wrap the stack
    EXPECT_GT(giftShortfall({{ITEM_COINS, 0, 200}}), 0);
    EXPECT_EQ(giftShortfall({{ITEM_COINS, 0, 100}}), 0);
    // Two payments into one stack fit only together: a hand-in's coins and the quest's 200.
    EXPECT_GT(giftShortfall({{ITEM_COINS, 0, 60}, {ITEM_COINS, 0, 41}}), 0);
    EXPECT_EQ(giftShortfall({{ITEM_COINS, 0, 60}, {ITEM_COINS, 0, 40}}), 0);
    inv.clear();  // so do two that open a new stack
    EXPECT_GT(giftShortfall({{ITEM_COINS, 0, std::numeric_limits<int>::max()}, {ITEM_COINS, 0, 1}}), 0);
    Item full;
    giveCoins(std::numeric_limits<int>::max());
    EXPECT_TRUE(giftOverfills({{ITEM_ESSENCE, 0, 5}, {ITEM_COINS, 0, 1}}, &full));
    EXPECT_EQ(full.kind, ITEM_COINS);
    EXPECT_EQ(full.count, std::numeric_limits<int>::max());
    EXPECT_FALSE(giftOverfills({{ITEM_ESSENCE, 0, 5}}));
}

// With the coin stack full, freeing bag spaces never helps: the giver asks for coins to be
// banked, and for spaces only when they are short as well.
TEST_F(Exchanges, AFullStackAsksForBanking) {
    int ingrid = place(NPC_INGRID);
    Exchange pay = {{}, {{ITEM_WEAPON, "Rimefang katana"}}, true};
    struct Case {
        const char* what;
        int bag;
        const char* line;
    };
    const Case cases[] = {
        {"room in the bag", 5, "You've no room for what I have for you. Bank some coins and come back."},
        {"a full bag too", BAG_SIZE,
         "You've no room for what I have for you. Bank some coins, free 1 space in your bag and come back."},
    };
    for (const Case& c : cases) {
        inv.clear();
        giveCoins(std::numeric_limits<int>::max() - 150);
        fillBag(c.bag);
        EXPECT_FALSE(roomFor(ingrid, pay)) << c.what;
        EXPECT_EQ(firstLine(), c.line) << c.what;
    }
    inv.clear();
    giveEssence(std::numeric_limits<int>::max());
    EXPECT_FALSE(roomFor(ingrid, {{}, {{ITEM_ESSENCE, "", 150}}}));
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Bank some blood essence and come back.");
}

// Marlo pays 4000 coins and Fennick 6000, each with the quest's 200: near the stack's limit the
// hand-in waits until both payments fit, and takes nothing before.
TEST_F(Exchanges, AHandInThatPaysTwiceFitsTheSum) {
    const int top = std::numeric_limits<int>::max();
    struct Case {
        const char* who;
        int type;
        int pay;
        void (*ready)();
        int* stage;
        int done;
    };
    // clang-format off
    const Case cases[] = {
        {"Marlo",   NPC_MARLO,   4000, [] { quests.qHaul = 3; giveMiscNamed("Corvina's wine"); }, &quests.qHaul,   4},
        {"Fennick", NPC_FENNICK, 6000, [] { quests.qBounty = 2; },                                &quests.qBounty, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        int giver = place(c.type);
        c.ready();
        int ready = *c.stage;
        giveCoins(top - c.pay - 199);  // room for each payment alone, not for both
        talkThrough(giver);
        EXPECT_EQ(*c.stage, ready) << c.who;
        EXPECT_EQ(firstLine(), "You've no room for what I have for you. Bank some coins and come back.") << c.who;
        EXPECT_EQ(coinsHeld(), top - c.pay - 199) << c.who;
        EXPECT_EQ(quests.questPoints, 0) << c.who;
        if (c.type == NPC_MARLO) {
            EXPECT_EQ(countMisc("Corvina's wine"), 1);
        }

        spendCoins(1);
        talkThrough(giver);
        EXPECT_EQ(*c.stage, c.done) << c.who;
        EXPECT_EQ(coinsHeld(), top) << c.who;
        EXPECT_EQ(quests.questPoints, 1) << c.who;
    }
}

TEST_F(Exchanges, OwnedMeansTheBagTheGearOrTheBank) {
    int pick = findWeapon("Oxidite pickaxe"), shield = findArmour("Dragonward kiteshield");
    int crate = findMisc("Marlo's crate");
    EXPECT_FALSE(ownsItem(ITEM_WEAPON, pick));
    giveWeapon("Oxidite pickaxe");
    EXPECT_TRUE(ownsItem(ITEM_WEAPON, pick));
    equipLast();
    EXPECT_TRUE(ownsItem(ITEM_WEAPON, pick));
    unequip(SLOT_WEAPON);
    deposit(0);
    EXPECT_TRUE(inv.empty());
    EXPECT_TRUE(ownsItem(ITEM_WEAPON, pick));
    bank.clear();
    EXPECT_FALSE(ownsItem(ITEM_WEAPON, pick));

    giveArmourNamed("Dragonward kiteshield");
    equipLast();
    EXPECT_TRUE(ownsItem(ITEM_ARMOUR, shield));
    EXPECT_FALSE(hasArmourNamed("Dragonward kiteshield"));  // the bag test alone misses it
    giveMiscNamed("Marlo's crate");
    deposit(0);
    EXPECT_TRUE(ownsItem(ITEM_MISC, crate));
    EXPECT_TRUE(owns(ITEM_MISC, "Marlo's crate"));
    EXPECT_FALSE(owns(ITEM_MISC, "No such thing"));
    EXPECT_EQ(itemNamed(ITEM_WEAPON, "No such thing"), -1);
}

TEST_F(Exchanges, AnEndActionChecksAgainWhenItRuns) {
    int ingrid = place(NPC_INGRID);
    Exchange ex = {{{ITEM_MISC, "Wraith shard", 2}}, {{ITEM_WEAPON, "Rimefang katana"}}, true};
    int paid = 0;
    DAction act = exchangeAction(ingrid, ex, [&] {
        paid++;
        giveGoods(ex);
    });
    quests.qCold = 1;

    giveMiscs("Wraith shard", 1);  // one short: the status line follows, nothing moves
    act();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(countMisc("Wraith shard"), 1);
    EXPECT_EQ(firstLine(), "Wraith shards: 1 of 5. They come apart when you strike them down.");

    giveMiscs("Wraith shard", 1);
    fillBag(BAG_SIZE);  // the shards free two spaces: the katana and the coins just fit
    EXPECT_EQ(exchangeShortfall(ex), 0);
    act();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(countMisc("Wraith shard"), 0);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Rimefang katana"));

    Exchange big = {{}, {{ITEM_WEAPON, "Duskreaver"}, {ITEM_WEAPON, "Duskfang"}}};
    fillBag(BAG_SIZE);
    size_t bag = inv.size();
    exchangeAction(ingrid, big, [&] { paid++; })();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(inv.size(), bag);
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Free 2 spaces in your bag and come back.");
    EXPECT_TRUE(dlg.open);
}

}  // namespace
