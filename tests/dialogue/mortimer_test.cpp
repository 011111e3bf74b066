// Mortimer: Grave Concerns through a real priest kill, then Spade Work with its bar count.
#include "tests/dialogue/dialogue_fixtures.h"

namespace {

using Mortimer = TalkTest;

// A priest killed before the quest is accepted leaves priestSlain false, so the same kill has to
// be repeated once qMort is 1.
TEST_F(Mortimer, APriestSlainBeforeTheQuestDoesNotCount) {
    int mort = place(NPC_MORTIMER), priest = spawn(NPC_PRIEST, 40, 40);
    kill(priest);
    EXPECT_FALSE(quests.priestSlain);
    talkThrough(mort);
    EXPECT_EQ(quests.qMort, 1);
    openAndRead(mort);
    EXPECT_EQ(firstLine(), "Priests are still about. Big lads, glowin'. Can't miss 'em.");

    // Once the quest is active, the kill sets the flag and adds a chat nudge. The next talk moves
    // qMort to 2 and pays the shovel, 600 Attack experience and a quest point.
    kill(priest);
    EXPECT_TRUE(quests.priestSlain);
    EXPECT_TRUE(chatHas("Mortimer will be pleased. Go tell him."));
    talkThrough(mort);
    EXPECT_EQ(quests.qMort, 2);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Gravedigger's shovel"));
    EXPECT_EQ(skXp[SKILL_ATTACK], 600);
    EXPECT_EQ(quests.questPoints, 1);
}

// With Grave Concerns done at qMort 2, Mortimer opens Spade Work straight away. Option 0 accepts
// it, setting qGrave2 to 1 and posting the mining and smelting directions.
TEST_F(Mortimer, SpadeWorkFollowsAtOnceAndCountsBars) {
    int mort = place(NPC_MORTIMER);
    quests.qMort = 2;
    openAndRead(mort);
    EXPECT_EQ(firstLine().rfind("Ah, me old friend! Bad news.", 0), 0u);
    ASSERT_GT(optTexts().size(), 1u);
    EXPECT_EQ(optTexts()[1], "Dig with your hands.");
    dialogAdvance(0);
    EXPECT_EQ(quests.qGrave2, 1);
    EXPECT_EQ(lastChat().text,
              "Mine Ramphose ore (Mining 15) at Fangmoor Quarry, smelt 2 bars at the quarry furnace (Smithing 15).");

    // One bar is below the two needed, so Mortimer only states the count he sees and the bar stays
    // in the bag.
    giveMiscNamed("Ramphose bar");
    openAndRead(mort);
    EXPECT_EQ(firstLine(), "Two Ramphose bars, pale one. You've got 1. Quarry's south of your castle.");
    EXPECT_EQ(countMisc("Ramphose bar"), 1);

    giveMiscs("Ramphose bar", 2);  // three: the hand-in takes two
    talkThrough(mort);
    // A single talk takes qGrave2 from 1 to 3 and pays the staff along with Smithing and Mining
    // experience.
    EXPECT_EQ(quests.qGrave2, 3);
    EXPECT_EQ(countMisc("Ramphose bar"), 1);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Gravemoss staff"));
    EXPECT_EQ(skXp[SKILL_SMITHING], 1500);
    EXPECT_EQ(skXp[SKILL_MINING], 800);
    openAndRead(mort);
    EXPECT_EQ(firstLine(), "Diggin's never been better. That Ramphose spade cuts dirt like butter.");
}

// Both bars are present when the talk opens, but one leaves the bag before the last line. The end
// action checks again, pays nothing, leaves qGrave2 at 1 and shows the status line with the count
// it now finds.
TEST_F(Mortimer, AHandInPaysNothingWhenTheBarsLeftTheBag) {
    int mort = place(NPC_MORTIMER);
    quests.qMort = 2;
    quests.qGrave2 = 1;
    giveMiscs("Ramphose bar", 2);
    startTalk(mort);
    removeInv(0);  // one dropped while the lines were showing
    readLines();
    EXPECT_EQ(quests.qGrave2, 1);
    EXPECT_EQ(quests.questPoints, 0);
    EXPECT_EQ(countMisc("Ramphose bar"), 1);
    EXPECT_FALSE(inBag(ITEM_WEAPON, "Gravemoss staff"));
    EXPECT_EQ(firstLine(), "Two Ramphose bars, pale one. You've got 1. Quarry's south of your castle.");
}

}  // namespace
