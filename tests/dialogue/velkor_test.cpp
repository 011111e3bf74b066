// The Wizard's Tower: Pages of Blood from offer to the Crimson Moon, the Bloodwood staff carving,
// Pim's imp horns and the apprentices' hints.
#include <string>
#include <vector>

#include "tests/dialogue/dialogue_fixtures.h"

namespace {

using Tower = TalkTest;

// Walks Pages of Blood through its stages: accepting sets qWiz to 1 and gives the apprentice
// staff, 40 essence and a spellbook hint, then findCodexPage moves qWiz to 2, and the last talk
// gives the Crimson Moon staff, essence up to 100, 2500 Bloodbending xp and one quest point.
TEST_F(Tower, PagesOfBloodFromOfferToHandIn) {
    int velkor = place(NPC_VELKOR);
    openAndRead(velkor);
    EXPECT_EQ(speakers(), (std::vector<int>{1, 1, 1, 0, 1, 1}));
    dialogAdvance(0);
    EXPECT_EQ(quests.qWiz, 1);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Apprentice staff"));
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 40);
    EXPECT_EQ(lastChat().text, "Open the spellbook tab (the red book) to cast spells. Essence powers them.");

    // The expected text is built from pagesFound() itself, so each bit mask is checked against
    // whatever count it yields; masks 4 and 5 set different bits and still get the same line.
    for (int bits : {0, 4, 5}) {  // pages found in any order count alike
        quests.pageBits = bits;
        openAndRead(velkor);
        EXPECT_EQ(firstLine(), TextFormat("Pages found: %d of 3. Ask my apprentices if you're stuck. They're stuck "
                                          "too, but differently.",
                                          pagesFound()));
    }
    // After this page the quest stands at stage 2, so the next talk hands it in.
    findCodexPage(2, "under a pile of old fish");
    EXPECT_EQ(quests.qWiz, 2);
    talkThrough(velkor);
    EXPECT_EQ(quests.qWiz, 3);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Staff of the Crimson Moon"));
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 100);
    EXPECT_EQ(skXp[SKILL_BLOODBENDING], 2500);
    EXPECT_EQ(quests.questPoints, 1);
}

// Each case picks the first option with its own logs and coins; only 3 or more logs with at least
// 250 coins carve, taking 3 logs and 250 coins, so 4 logs and 250 coins leave 1 log and 0 coins,
// while any shortfall takes nothing.
TEST_F(Tower, CarvingTakesThreeLogsAndAllTheCoinsOnlyWhenBothAreThere) {
    int velkor = place(NPC_VELKOR);
    quests.qWiz = 3;
    const struct {
        int logs, coins;
        const char* answer;
        int logsAfter, coinsAfter;
    } cases[] = {
        {0, 500, "That's 0 logs. I said THREE. The swamp has bloodwood trees, deep in.", 0, 500},
        {1, 500, "That's 1 log. I said THREE. The swamp has bloodwood trees, deep in.", 1, 500},
        {2, 500, "That's 2 logs. I said THREE. The swamp has bloodwood trees, deep in.", 2, 500},
        {3, 249, "Two hundred and fifty coins, my friend. Magic isn't free. Well, it is for me.", 3, 249},
        {4, 250, "*whittle whittle* ...Behold! Still warm. Try not to drip on my carpet.", 1, 0},
    };
    for (const auto& c : cases) {
        // Clearing the bag resets coins as well as logs, which is why the 249 coins of one case do
        // not add to the next.
        inv.clear();
        giveMiscs("Bloodwood logs", c.logs);
        giveCoins(c.coins);
        openAndRead(velkor);
        dialogAdvance(0);
        EXPECT_EQ(firstLine(), c.answer);
        EXPECT_EQ(countMisc("Bloodwood logs"), c.logsAfter) << c.logs;
        EXPECT_EQ(coinsHeld(), c.coinsAfter) << c.logs;
        // The staff should appear only in the row that carved, the one ending with 1 log and 0
        // coins.
        EXPECT_EQ(inBag(ITEM_WEAPON, "Bloodwood staff"), c.logsAfter == 1 && c.coinsAfter == 0) << c.logs;
    }
    // Again and again after the quest.
    giveMiscs("Bloodwood logs", 3);
    // The last case left 1 log, no coins and one staff; 3 more logs and 250 coins carve a second
    // staff.
    giveCoins(250);
    openAndRead(velkor);
    dialogAdvance(0);
    int staffs = 0;
    // Staffs are counted by name because inBag only shows that one is there.
    for (const Item& it : inv) staffs += it.kind == ITEM_WEAPON && weapons[it.id].name == "Bloodwood staff";
    EXPECT_EQ(staffs, 2);
}

// A save may load more than 28 entries: the staff is carved only when taking the logs makes room
// for it, and until then nothing is taken.
TEST_F(Tower, CarvingWaitsForRoomInABagLoadedOverFull) {
    int velkor = place(NPC_VELKOR);
    quests.qWiz = 3;
    giveCoins(500);
    giveMiscs("Bloodwood logs", 3);
    fillBag(BAG_SIZE + 3);  // the logs leave 28 entries: still no room
    openAndRead(velkor);
    dialogAdvance(0);
    // The refusal takes nothing: logs, coins and the entry count are checked unchanged.
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Free 1 space in your bag and come back.");
    EXPECT_EQ(countMisc("Bloodwood logs"), 3);
    EXPECT_EQ(coinsHeld(), 500);
    EXPECT_EQ(inv.size(), (size_t)BAG_SIZE + 3);

    // Now BAG_SIZE + 2 entries, the three log entries leave BAG_SIZE - 1, so the staff fits and
    // the bag ends at BAG_SIZE.
    inv.pop_back();
    openAndRead(velkor);
    dialogAdvance(0);
    EXPECT_EQ(firstLine(), "*whittle whittle* ...Behold! Still warm. Try not to drip on my carpet.");
    EXPECT_EQ(countMisc("Bloodwood logs"), 0);
    EXPECT_EQ(coinsHeld(), 250);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Bloodwood staff"));
    EXPECT_EQ(inv.size(), (size_t)BAG_SIZE);
}

// Talking through Pim sets qImp to 1; the progress line names each horn held or missing, and with
// all three the hand-in takes every horn and gives the staff, the cape and 2500 Bloodbending xp,
// moving qImp to 3.
TEST_F(Tower, PimWantsThreeHornsThenGivesHints) {
    int pim = place(NPC_APPRENTICE, "Apprentice Pim");
    talkThrough(pim);
    EXPECT_EQ(quests.qImp, 1);
    giveMiscNamed("Fire imp horn");
    giveMiscNamed("Void imp horn");
    openAndRead(pim);
    EXPECT_EQ(firstLine(), "Horns: fire yes, frost no, void yes. Hurry, his beard is growing back!");
    giveMiscNamed("Frost imp horn");
    talkThrough(pim);
    EXPECT_EQ(quests.qImp, 3);
    for (const char* h : {"Fire imp horn", "Frost imp horn", "Void imp horn"}) EXPECT_EQ(countMisc(h), 0);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Amethyst staff"));
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Bloodmoon cape"));
    EXPECT_EQ(skXp[SKILL_BLOODBENDING], 2500);

    openAndRead(pim);
    EXPECT_EQ(lineTexts(), (std::vector<std::string>{
                               "I'm Pim. I set my eyebrows on fire twice today. Personal best.",
                               "Tip: equip a staff and pick a spell in the spellbook. You'll cast from range!"}));
    // Pages in progress replace his greeting with a page hint.
    quests.qWiz = 1;
    openAndRead(pim);
    EXPECT_EQ(firstLine(), "Pages? I saw one of the imps run off with something papery. Imps hoard EVERYTHING.");
}

TEST_F(Tower, BrennaOnlyGivesHints) {
    int brenna = place(NPC_APPRENTICE, "Apprentice Brenna");
    // For both qWiz values Brenna offers no options; only her first line changes, the essence tip
    // stays second, and qImp is never started.
    for (int wiz : {0, 1}) {
        quests.qWiz = wiz;
        startTalk(brenna);
        EXPECT_TRUE(dlg.opts.empty());
        EXPECT_EQ(firstLine(), wiz == 1 ? "The master's shelves are a mess. Search them. And the dockhands found "
                                          "'some paper' in a crate down at the dock."
                                        : "I'm Brenna. Top of the class. Pim is the class's bottom. Well, he's the "
                                          "whole bottom.");
        ASSERT_GT(lineTexts().size(), 1u);
        EXPECT_EQ(lineTexts()[1],
                  "Blood essence fuels every spell. Bloodthorn bushes drip with it, if you can harvest them.");
    }
    EXPECT_EQ(quests.qImp, 0);
}

}  // namespace
