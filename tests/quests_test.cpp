// Quest announcements, the bounty board and the Codex pages.
#include <gtest/gtest.h>

#include <sstream>

#include "dialogue/quests.h"
#include "fixtures.h"
#include "shell/save_file.h"

using Quests = GameTest;

TEST_F(Quests, StartAndCompleteAnnounce) {
    questStart("Batty Business");
    EXPECT_EQ(lastChat().text, "Quest started: Batty Business");
    EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 170, 255}));
    questComplete("Batty Business", "Igor's cleaver, 500 Strength XP");
    EXPECT_EQ(questPoints, 1);
    EXPECT_EQ(coinsHeld(), 200);
    EXPECT_EQ(qPopup.title, "Batty Business");
    EXPECT_EQ(qPopup.text, "Igor's cleaver, 500 Strength XP, 200 coins");
    EXPECT_FLOAT_EQ(qPopup.timer, 6.0f);
    EXPECT_EQ(lastChat().text, "Congratulations! Quest complete: Batty Business");
    EXPECT_TRUE(sameColor(lastChat().col, {0, 110, 0, 255}));
}

TEST_F(Quests, BountyMarksCountOnceEach) {
    bountyKill(12);  // before the quest runs: nothing
    EXPECT_EQ(bountyBits, 0);
    qBounty = 1;
    bountyKill(12);
    EXPECT_EQ(bountyBits, 8);
    EXPECT_EQ(lastChat().text, "Bounty claimed! 3 marks left on Fennick's board.");
    size_t lines = chat.size();
    bountyKill(12);  // the same mark again
    bountyKill(6);   // not a bounty target
    bountyKill(40);
    EXPECT_EQ(chat.size(), lines);
    bountyKill(23);
    bountyKill(31);
    EXPECT_EQ(lastChat().text, "Bounty claimed! 1 mark left on Fennick's board.");
    bountyKill(34);
    EXPECT_EQ(bountyBits, 15);
    EXPECT_EQ(qBounty, 2);
    EXPECT_EQ(lastChat().text, "Every bounty claimed! Back to Old Fennick in Batbridge.");
}

TEST_F(Quests, CodexPagesInAnyOrder) {
    qWiz = 1;
    findCodexPage(2, "under a pile of old fish");
    EXPECT_EQ(lastChat().text, "You found a torn Codex page under a pile of old fish!");
    pageBits |= 4;
    EXPECT_EQ(pagesFound(), 2);
    EXPECT_EQ(qWiz, 1);
    findCodexPage(1, "tucked inside 'Advanced Gargling'");
    EXPECT_EQ(qWiz, 2);
    EXPECT_EQ(lastChat().text, "That's all three pages. Back to Archmage Velkor!");
}

// A save from before the shield choice had a stage of its own holds stage 5 for both "banished,
// no shield yet" and "shield chosen": a spirit shield owned anywhere tells them apart, and so do
// quest points that count more quests than the others completed (the shield sold or lost since).
static void twoOthersDone(int) {
    qIgor = 2;  // Batty Business
    qHaul = 4;  // Marlo's Long Haul
}

TEST_F(Quests, AnOldSaveAtTheShieldStage) {
    for (const char* s : SPIRIT_SHIELDS) addArmour(s, SLOT_SHIELD);
    int kharzul = armours.size() - 2;
    struct Case {
        const char* what;
        int saved;
        int points;
        void (*keep)(int shield);
        int loaded;
    };
    const Case cases[] = {
        {"no shield, not counted", DEMON_BANISHED, 0, [](int) {}, DEMON_BANISHED},
        {"no shield, counted", DEMON_BANISHED, 1, [](int) {}, DEMON_DONE},
        {"two others done, not counted", DEMON_BANISHED, 2, twoOthersDone, DEMON_BANISHED},
        {"two others done, counted", DEMON_BANISHED, 3, twoOthersDone, DEMON_DONE},
        {"a shield in the bag", DEMON_BANISHED, 0, [](int a) { inv.push_back({ITEM_ARMOUR, a, 0}); }, DEMON_DONE},
        {"a shield worn", DEMON_BANISHED, 0, [](int a) { wornItem[SLOT_SHIELD] = {ITEM_ARMOUR, a, 0}; }, DEMON_DONE},
        {"a shield banked", DEMON_BANISHED, 0, [](int a) { bank.push_back({ITEM_ARMOUR, a, 0, 1}); }, DEMON_DONE},
        {"chosen, then sold", DEMON_DONE, 1, [](int) {}, DEMON_DONE},
        {"the demon risen", 4, 0, [](int a) { inv.push_back({ITEM_ARMOUR, a, 0}); }, 3},
    };
    for (const Case& c : cases) {
        resetGameState();
        qDemon = c.saved;
        questPoints = c.points;
        c.keep(kharzul);
        std::stringstream save;
        writeSave(save);
        resetGameState();
        ASSERT_TRUE(readSave(save)) << c.what;
        EXPECT_EQ(qDemon, c.loaded) << c.what;
        EXPECT_EQ(questPoints, c.points) << c.what;
    }
}
