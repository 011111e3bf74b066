// Quest announcements, the bounty board and the Codex pages.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dialogue/quests.h"
#include "shell/save_file.h"
#include "tests/support/fixtures.h"

using Quests = GameTest;

TEST_F(Quests, StartAndCompleteAnnounce) {
    questStart("Batty Business");
    EXPECT_EQ(lastChat().text, "Quest started: Batty Business");
    EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 170, 255}));
    questComplete("Batty Business", "Igor's cleaver, 500 Strength XP");
    EXPECT_EQ(quests.questPoints, 1);
    EXPECT_EQ(coinsHeld(), 200);
    EXPECT_EQ(qPopup.title, "Batty Business");
    EXPECT_EQ(qPopup.text, "Igor's cleaver, 500 Strength XP, 200 coins");
    EXPECT_FLOAT_EQ(qPopup.timer, 6.0f);
    EXPECT_EQ(lastChat().text, "Congratulations! Quest complete: Batty Business");
    EXPECT_TRUE(sameColor(lastChat().col, {0, 110, 0, 255}));
}

TEST_F(Quests, BountyMarksCountOnceEach) {
    bountyKill(12);  // before the quest runs: nothing
    EXPECT_EQ(quests.bountyBits, 0);
    quests.qBounty = 1;
    bountyKill(12);
    EXPECT_EQ(quests.bountyBits, 8);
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
    EXPECT_EQ(quests.bountyBits, 15);
    EXPECT_EQ(quests.qBounty, 2);
    EXPECT_EQ(lastChat().text, "Every bounty claimed! Back to Old Fennick in Batbridge.");
}

TEST_F(Quests, CodexPagesInAnyOrder) {
    quests.qWiz = 1;
    findCodexPage(2, "under a pile of old fish");
    EXPECT_EQ(lastChat().text, "You found a torn Codex page under a pile of old fish!");
    quests.pageBits |= 4;
    EXPECT_EQ(pagesFound(), 2);
    EXPECT_EQ(quests.qWiz, 1);
    findCodexPage(1, "tucked inside 'Advanced Gargling'");
    EXPECT_EQ(quests.qWiz, 2);
    EXPECT_EQ(lastChat().text, "That's all three pages. Back to Archmage Velkor!");
}

// A save from before the shield choice had a stage of its own (written without the end mark) holds
// stage 5 for both "banished, no shield yet" and "shield chosen": a spirit shield owned anywhere
// tells them apart, and so do quest points that count more quests than the others completed (the
// shield sold or lost since). A save with the end mark is read as written: its stage 5 is a shield
// still to choose, whatever is owned or counted.
static void twoOthersDone(int) {
    quests.qIgor = 2;  // Batty Business
    quests.qHaul = 4;  // Marlo's Long Haul
}

TEST_F(Quests, AnOldSaveAtTheShieldStage) {
    for (const char* s : SPIRIT_SHIELDS) addArmour(s, SLOT_SHIELD);
    int kharzul = armours.size() - 2;
    struct Case {
        const char* what;
        int saved;
        int points;
        void (*keep)(int shield);
        int loaded;  // from a file without the end mark
    };
    // clang-format off
    const Case cases[] = {
        {"no shield, not counted", QDEMON_BANISHED, 0, [](int) {}, QDEMON_BANISHED},
        {"no shield, counted", QDEMON_BANISHED, 1, [](int) {}, QDEMON_SHIELD_CHOSEN},
        {"two others done, not counted", QDEMON_BANISHED, 2, twoOthersDone, QDEMON_BANISHED},
        {"two others done, counted", QDEMON_BANISHED, 3, twoOthersDone, QDEMON_SHIELD_CHOSEN},
        {"a shield in the bag", QDEMON_BANISHED, 0, [](int a) { inv.push_back({ITEM_ARMOUR, a, 0}); },
         QDEMON_SHIELD_CHOSEN},
        {"a shield worn", QDEMON_BANISHED, 0, [](int a) { wornItem[SLOT_SHIELD] = {ITEM_ARMOUR, a, 0}; },
         QDEMON_SHIELD_CHOSEN},
        {"a shield banked", QDEMON_BANISHED, 0, [](int a) { bank.push_back({ITEM_ARMOUR, a, 0, 1}); },
         QDEMON_SHIELD_CHOSEN},
        {"chosen, then sold", QDEMON_SHIELD_CHOSEN, 1, [](int) {}, QDEMON_SHIELD_CHOSEN},
        {"the demon risen", 4, 0, [](int a) { inv.push_back({ITEM_ARMOUR, a, 0}); }, 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (bool marked : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (marked ? ", with the end mark" : ", without the end mark"));
            resetGameState();
            quests.qDemon = c.saved;
            quests.questPoints = c.points;
            c.keep(kharzul);
            std::ostringstream out;
            writeSave(out);
            std::string text = out.str();
            ASSERT_EQ(text.substr(text.size() - 4), "end\n");
            if (!marked) text.erase(text.size() - 4);
            resetGameState();
            std::istringstream save(text);
            ASSERT_TRUE(readSave(save));
            int asWritten = c.saved == QDEMON_VEXMORA_RISEN ? QDEMON_DUSKFANG_GIVEN : c.saved;
            EXPECT_EQ(quests.qDemon, marked ? asWritten : c.loaded);
            EXPECT_EQ(quests.questPoints, c.points);
        }
    }
}
