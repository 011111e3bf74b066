// Marlo's Long Haul: the quest-point gate, the crate, spices and wine changing hands between
// Marlo, Zaynab and Corvina, the spares of lost or banked goods, and the shops the traders keep.
#include <string>
#include <vector>

#include "dialogue/quest_journal.h"
#include "tests/dialogue/dialogue_fixtures.h"
#include "world/open_windows.h"
#include "world/shops.h"

namespace {

using LongHaul = TalkTest;

TEST_F(LongHaul, MarloWaitsForThreeQuestPointsAndADeclineOpensTheStore) {
    int marlo = place(NPC_MARLO);
    quests.questPoints = 2;
    openAndRead(marlo);
    EXPECT_EQ(optTexts(), (std::vector<std::string>{"Let's trade.", "Do you buy things too?", "Just browsing."}));
    quests.questPoints = 3;
    openAndRead(marlo);
    EXPECT_EQ(speakers(), (std::vector<int>{1, 1, 1, 0, 1}));
    ASSERT_GT(optTexts().size(), 1u);
    EXPECT_EQ(optTexts()[1], "Let's just trade.");
    dialogAdvance(1);
    EXPECT_TRUE(windows.shop);
    EXPECT_EQ(quests.qHaul, 0);
    EXPECT_TRUE(inv.empty());
}

TEST_F(LongHaul, CrateToSpicesToWineAndHome) {
    int marlo = place(NPC_MARLO), zaynab = place(NPC_ZAYNAB), corvina = place(NPC_CORVINA);
    quests.questPoints = 3;
    talkThrough(marlo);
    EXPECT_EQ(quests.qHaul, 1);
    EXPECT_EQ(countMisc("Marlo's crate"), 1);
    EXPECT_EQ(lastChat().text,
              "Carry Marlo's crate to Zaynab in the Khabeebia bazaar, far east past the Wizard's Tower.");

    openAndRead(corvina);  // nothing for Corvina yet: her shop
    EXPECT_EQ(optTexts(), (std::vector<std::string>{"Let's trade.", "Just looking."}));

    talkThrough(zaynab);
    EXPECT_EQ(quests.qHaul, 2);
    EXPECT_EQ(countMisc("Marlo's crate"), 0);
    EXPECT_EQ(countMisc("Khabeebi spices"), 1);

    talkThrough(corvina);
    EXPECT_EQ(quests.qHaul, 3);
    EXPECT_EQ(countMisc("Khabeebi spices"), 0);
    EXPECT_EQ(countMisc("Corvina's wine"), 1);
    EXPECT_EQ(lastChat().text, "Take Corvina's wine all the way home to Marlo in Grimrock.");

    talkThrough(marlo);
    EXPECT_EQ(quests.qHaul, 4);
    EXPECT_EQ(countMisc("Corvina's wine"), 0);
    EXPECT_EQ(coinsHeld(), 4200);
    EXPECT_EQ(skXp[SKILL_STRENGTH], 2500);
    EXPECT_EQ(skXp[SKILL_DEFENCE], 2500);
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Frostfang cape"));
    EXPECT_EQ(quests.questPoints, 4);

    openAndRead(marlo);  // done: the store
    EXPECT_EQ(optTexts().size(), 3u);
    openAndRead(zaynab);
    ASSERT_GT(optTexts().size(), 1u);
    EXPECT_EQ(optTexts()[1], "Who's the big man in the fur hat?");
}

// Marlo pays for the wine in this order: his coins, the Strength and then the Defence
// experience, the cape, and last the quest's completion with its own coins. With no room for the
// pay nothing changes hands, and the same order holds once the room is made.
TEST_F(LongHaul, MarloPaysTheCoinsThenTheExperienceThenTheCape) {
    int marlo = place(NPC_MARLO);
    quests.qHaul = QHAUL_CARRYING_WINE;
    quietLoot = true;
    giveMiscNamed("Corvina's wine");
    while (!bagFull()) giveMiscNamed("Bloodwood logs");
    quietLoot = false;
    chat.clear();
    talkThrough(marlo);  // the wine's entry frees one; the coins and the cape need two
    EXPECT_EQ(quests.qHaul, QHAUL_CARRYING_WINE);
    EXPECT_EQ(countMisc("Corvina's wine"), 1);
    EXPECT_FALSE(inBag(ITEM_ARMOUR, "Frostfang cape"));
    EXPECT_EQ(skXp[SKILL_STRENGTH] + skXp[SKILL_DEFENCE], 0);
    EXPECT_TRUE(chat.empty());

    takeMisc("Bloodwood logs", 1);
    talkThrough(marlo);
    std::vector<std::string> said;
    for (const ChatLine& l : chat) said.push_back(l.text);
    EXPECT_EQ(said, (std::vector<std::string>{
                        "+4000 coins",
                        TextFormat("Your Strength level is now %d. The blood sings!", lvl(SKILL_STRENGTH)),
                        TextFormat("Your Defence level is now %d. The blood sings!", lvl(SKILL_DEFENCE)),
                        "Loot! You pocket: Frostfang cape.",
                        TextFormat("+%d coins", QUEST_COINS),
                        "Congratulations! Quest complete: Marlo's Long Haul",
                    }));
    EXPECT_EQ(quests.qHaul, QHAUL_DONE);
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Frostfang cape"));
    EXPECT_EQ(coinsHeld(), 4000 + QUEST_COINS);
}

// With no room for the pay Marlo asks for it before he says a word of the wine: the player is
// never told a hand-in that then does not happen.
TEST_F(LongHaul, MarloAsksForRoomBeforeTheHandInLines) {
    int marlo = place(NPC_MARLO);
    quests.qHaul = QHAUL_CARRYING_WINE;
    quietLoot = true;
    giveMiscNamed("Corvina's wine");
    while (!bagFull()) giveMiscNamed("Bloodwood logs");
    startTalk(marlo);
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"You've no room for what I have for you. Free 1 space in your "
                                                    "bag and come back."});
    EXPECT_TRUE(dlg.opts.empty());
    takeMisc("Bloodwood logs", 1);
    startTalk(marlo);
    ASSERT_EQ(lineTexts().size(), 3u);
    EXPECT_EQ(lineTexts()[0], "One cask of Corvina's wine. Unopened. Mostly.");
}

// A leg's goods left in the bank are no help on the road: Marlo gives a spare into the bag, the
// banked one stays where it is, and the leg's taker then takes the spare and the journal's next
// step follows. So for the crate, the spices and the wine.
TEST_F(LongHaul, MarloGivesASpareWhenTheLegsGoodsAreBanked) {
    int marlo = place(NPC_MARLO), zaynab = place(NPC_ZAYNAB), corvina = place(NPC_CORVINA);
    const char* spare = "You LOST it? Marlo keeps spares of everything. Here. That's coming out of your reward.";
    const struct {
        int stage;
        const char* item;
        const char* line;
        int taker;
        const char* journal;  // before the taker, with the spare in the bag
    } legs[] = {
        {QHAUL_CARRYING_CRATE, "Marlo's crate", spare, zaynab, "Take Marlo's crate to Zaynab in the Khabeebia bazaar."},
        {QHAUL_CARRYING_SPICES, "Khabeebi spices", spare, corvina,
         "Take the spices to Mistress Corvina at the Coffin & Candle, Batbridge."},
        {QHAUL_CARRYING_WINE, "Corvina's wine",
         "You lost the wine?! ...Lucky for you Corvina sent a spare by raven. Here. Don't drink it.", marlo,
         "Bring Corvina's wine home to Marlo in Grimrock."},
    };
    auto banked = [](const std::string& name) {
        int n = 0;
        for (const BankEntry& b : bank) n += b.kind == ITEM_MISC && miscs[b.id].name == name ? b.copies : 0;
        return n;
    };
    auto journalStatus = [] {
        for (const JournalRow& r : journalRows())
            if (std::string(r.title) == "Marlo's Long Haul") return r.status;
        return std::string("no row");
    };
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.item);
        resetPossessions();
        quests.qHaul = leg.stage;
        quietLoot = true;
        giveMiscNamed(leg.item);
        ASSERT_TRUE(deposit(0));
        quietLoot = false;
        ASSERT_EQ(banked(leg.item), 1);

        openAndRead(marlo);
        EXPECT_EQ(lineTexts(), std::vector<std::string>{leg.line});
        EXPECT_EQ(countMisc(leg.item), 1);
        EXPECT_EQ(banked(leg.item), 1);
        EXPECT_EQ(quests.qHaul, leg.stage);
        EXPECT_EQ(journalStatus(), leg.journal);

        talkThrough(leg.taker);
        EXPECT_EQ(quests.qHaul, leg.stage + 1);
        EXPECT_EQ(countMisc(leg.item), 0);
        EXPECT_EQ(banked(leg.item), 1);
    }
}

// While the bag holds the leg's goods Marlo gives no spare, whether or not another copy lies in the
// bank: on the crate's and the spices' legs he only keeps his store, on the wine's he takes the
// wine for his pay. Before that the bag holds the one the player carried.
TEST_F(LongHaul, MarloGivesNoSpareWhileTheBagHoldsTheLegsGoods) {
    int marlo = place(NPC_MARLO);
    const std::vector<std::string> store = {"Marlo's General Store! Food, potions, armour, all priced to move!",
                                            "I don't judge customers. Fangs, horns, tails. Gold is gold."};
    const std::vector<std::string> handIn = {
        "One cask of Corvina's wine. Unopened. Mostly.",
        "Ohhh, the Nox vintage! Do you know what this sells for in Grimrock? Neither do I, nobody's ever had any!",
        "Here's your cut. A merchant always pays. Eventually. Today, as it happens."};
    const struct {
        int stage;
        const char* item;
        const std::vector<std::string>& lines;
        int stageAfter, heldAfter;  // once every line is read
    } legs[] = {
        {QHAUL_CARRYING_CRATE, "Marlo's crate", store, QHAUL_CARRYING_CRATE, 1},
        {QHAUL_CARRYING_SPICES, "Khabeebi spices", store, QHAUL_CARRYING_SPICES, 1},
        {QHAUL_CARRYING_WINE, "Corvina's wine", handIn, QHAUL_DONE, 0},
    };
    for (const auto& leg : legs) {
        for (bool alsoBanked : {false, true}) {
            SCOPED_TRACE(std::string(leg.item) + (alsoBanked ? ", another in the bank" : ""));
            resetPossessions();
            quests.qHaul = leg.stage;
            quietLoot = true;
            if (alsoBanked) {
                giveMiscNamed(leg.item);
                ASSERT_TRUE(deposit(0));
            }
            giveMiscNamed(leg.item);
            quietLoot = false;
            chat.clear();

            startTalk(marlo);
            EXPECT_EQ(lineTexts(), leg.lines);
            EXPECT_EQ(countMisc(leg.item), 1);
            readLines();
            EXPECT_EQ(countMisc(leg.item), leg.heldAfter);
            EXPECT_EQ(quests.qHaul, leg.stageAfter);
            EXPECT_FALSE(chatHas("Loot! You pocket: " + std::string(leg.item) + "."));
            dlg = Dialog{};
        }
    }
}

TEST_F(LongHaul, MarloReplacesOnlyTheCurrentLegsGoods) {
    int marlo = place(NPC_MARLO), zaynab = place(NPC_ZAYNAB);
    const char* spare = "You LOST it? Marlo keeps spares of everything. Here. That's coming out of your reward.";
    const struct {
        int stage;
        const char* item;
        const char* line;
    } legs[] = {
        {1, "Marlo's crate", spare},
        {2, "Khabeebi spices", spare},
        {3, "Corvina's wine",
         "You lost the wine?! ...Lucky for you Corvina sent a spare by raven. Here. Don't drink it."},
    };
    for (const auto& leg : legs) {
        inv.clear();
        quests.qHaul = leg.stage;
        for (int again = 1; again <= 2; again++) {
            openAndRead(marlo);
            EXPECT_EQ(lineTexts(), std::vector<std::string>{leg.line});
            EXPECT_EQ(countMisc(leg.item), 1) << leg.item;
            inv.clear();  // lost once more: replaced once more
        }
        EXPECT_EQ(quests.qHaul, leg.stage);
    }
    // At stage 2 a lost crate is not replaced (the spices are), and Zaynab without the crate
    // only trades.
    quests.qHaul = 2;
    openAndRead(marlo);
    EXPECT_EQ(countMisc("Marlo's crate"), 0);
    quests.qHaul = 1;
    inv.clear();
    openAndRead(zaynab);
    ASSERT_FALSE(optTexts().empty());
    EXPECT_EQ(optTexts()[0], "Let's trade.");
    dialogAdvance(0);
    EXPECT_TRUE(windows.shop);
}

}  // namespace
