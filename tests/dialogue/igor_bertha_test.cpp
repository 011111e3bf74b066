// Igor and Old Bertha: Batty Business from offer to cleaver through real bat kills, the pie dish
// message carried between them, the castle key, and the order in which Igor's errands come.
#include <string>
#include <vector>

#include "tests/dialogue/dialogue_fixtures.h"

namespace {

using IgorBertha = TalkTest;

// The decline and the acceptance both go through Igor's one offer; accepting starts the quest, and
// the bat count then carries it to the reward.
TEST_F(IgorBertha, BattyBusinessFromOfferToCleaver) {
    int igor = place(NPC_IGOR);
    openAndRead(igor);
    EXPECT_EQ(speakers(), (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(optTexts(), (std::vector<std::string>{"Fine. Five bats, coming up.", "Not now, Igor."}));
    dialogAdvance(1);  // decline: a reply, nothing changes
    EXPECT_EQ(lineTexts(), std::vector<std::string>{"Yess masster. I'll just... keep holding the cat."});
    EXPECT_EQ(quests.qIgor, 0);
    readLines();
    // Once the decline's single reply is read, the dialogue closes with nothing started.
    EXPECT_FALSE(dlg.open);

    quests.batKills = 3;  // accepting starts the count afresh
    talkThrough(igor);
    EXPECT_EQ(quests.qIgor, 1);
    EXPECT_EQ(quests.batKills, 0);
    EXPECT_EQ(lastChat().text, "Quest started: Batty Business");

    // The same spawned bat is killed four times and each kill adds one to the count. rfind with
    // position 0 checks that the chat line begins with the count, whatever text follows it.
    int bat = spawn(NPC_BAT, 30, 30);
    for (int k = 0; k < 4; k++) kill(bat);
    EXPECT_EQ(lastChat().text.rfind("Bats squashed for Igor: 4/5", 0), 0u) << lastChat().text;
    openAndRead(igor);
    // At 4 of 5 Igor gives the number still needed, here 1.
    EXPECT_EQ(firstLine(), "How goes the bat business, masster? 1 more to squash.");
    // The fifth kill completes the count, and one talk then moves qIgor to 2 and pays the cleaver,
    // 500 Strength experience and a quest point. The popup also lists 200 coins.
    kill(bat);
    talkThrough(igor);
    EXPECT_EQ(quests.qIgor, 2);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Igor's cleaver"));
    EXPECT_EQ(skXp[SKILL_STRENGTH], 500);
    EXPECT_EQ(quests.questPoints, 1);
    EXPECT_EQ(qPopup.text, "Igor's cleaver, 500 Strength XP, 200 coins");

    // After completion Igor has only an idle line.
    openAndRead(igor);
    EXPECT_EQ(firstLine(), "Need anything, masster? A bolt tightened? A peasant chained?");
}

TEST_F(IgorBertha, PieDishDiplomacyGoesThroughIgor) {
    int igor = place(NPC_IGOR), bertha = place(NPC_BERTHA);
    quests.qIgor = 1;  // the bats wait while the pie dish does
    // Talking Bertha through starts the errand at qBertha 1; talking to her again only repeats the
    // directions.
    talkThrough(bertha);
    EXPECT_EQ(quests.qBertha, 1);
    openAndRead(bertha);
    EXPECT_EQ(firstLine(), "Well? Go on. The castle's up the road, then west.");

    // Igor's first line carries Bertha's message, so the errand moves on by talking to him and not
    // to her.
    openAndRead(igor);
    ASSERT_FALSE(lineTexts().empty());
    EXPECT_EQ(lineTexts()[0], "Old Bertha from Garlicford says you still owe her a pie dish.");
    EXPECT_EQ(quests.qBertha, 2);  // the end action ran after the last line
    EXPECT_EQ(lastChat().text, "Head back to Old Bertha in Garlicford.");
    // The next-step hint is blue (0, 0, 170), which sets it apart from the black refusal lines.
    EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 170, 255}));

    // The return to Bertha completes the quest at 3 and pays the rolling pin and 300 Bloodlust
    // experience.
    talkThrough(bertha);
    EXPECT_EQ(quests.qBertha, 3);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Bertha's rolling pin"));
    EXPECT_EQ(skXp[SKILL_BLOODLUST], 300);
    EXPECT_EQ(lastChat().text, "Congratulations! Quest complete: Pie Dish Diplomacy");
    openAndRead(bertha);
    EXPECT_EQ(firstLine(), "Mind the hunters, sweetie. And the stairs.");
}

// All three of Igor's errands are due at once: the key (qDemon 2), the pie dish (qBertha 1) and
// the bats (5 of 5). Each talk settles only one of them, in that order.
TEST_F(IgorBertha, TheCastleKeyComesFirstThenThePieDish) {
    int igor = place(NPC_IGOR);
    quests.qDemon = 2;
    quests.qBertha = 1;
    quests.qIgor = 1;
    quests.batKills = 5;
    openAndRead(igor);
    // The size is asserted before lineTexts()[3] is read, so a shorter dialogue fails here instead
    // of indexing past the end.
    ASSERT_GT(lineTexts().size(), 3u);
    EXPECT_EQ(lineTexts()[3], "Give me a moment. *HURK*  ...There. Good as new. Mostly.");
    EXPECT_TRUE(quests.keyIgor);
    EXPECT_EQ(quests.qBertha, 1);
    EXPECT_EQ(lastChat().text, "Igor hands you a damp castle key. You try not to think about it.");
    openAndRead(igor);
    EXPECT_EQ(quests.qBertha, 2);
    EXPECT_EQ(quests.qIgor, 1);
    openAndRead(igor);
    EXPECT_EQ(quests.qIgor, 2);  // the bats come last
}

// At tutorial step 3 Igor's first line is that step's hint after "Masster, ". The key and the pie
// dish stay untouched even though both are due.
TEST_F(IgorBertha, DuringTheTutorialIgorOnlyTeaches) {
    int igor = place(NPC_IGOR);
    tutorial.tut = 3;
    quests.qDemon = 2;
    quests.qBertha = 1;
    openAndRead(igor);
    EXPECT_EQ(firstLine(), std::string("Masster, ") + tutSteps[3].hint);
    EXPECT_FALSE(quests.keyIgor);
    EXPECT_EQ(quests.qBertha, 1);
}

}  // namespace
