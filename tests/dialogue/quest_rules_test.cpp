// What a quest asks is written once: raise one quest's asked count and the marker over its giver,
// its journal line, its giver's hint and status line and the hand-in all follow.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dialogue/quest_journal.h"
#include "dialogue/quest_marks.h"
#include "dialogue/quest_rules.h"
#include "tests/dialogue/dialogue_fixtures.h"
#include "tests/support/quest_hand_ins.h"

namespace {

using QuestRules = TalkTest;

// Puts a quest's asked goods back however the test ends.
struct KeepGoods {
    Goods& goods;
    Goods kept = goods;
    ~KeepGoods() { goods = kept; }
};

std::string markOver(int npc) {
    const char* m = questMark(npcs[npc]);
    return m ? m : "none";
}

std::string journalStatus(const char* title) {
    for (const JournalRow& r : journalRows())
        if (std::string(title) == r.title) return r.status;
    ADD_FAILURE() << "no row " << title;
    return "";
}

TEST_F(QuestRules, OneRaisedCountIsWhatEveryReaderAsks) {
    struct Case {
        const char* quest;
        Goods* asked;
        int giver;
        std::function<void()> start;  // the quest running, waiting for the goods
        int* counter;
        int after;  // the counter once the goods are handed in
    };
    const Case cases[] = {
        {"Lights in the Wood", &WISP_ESSENCES, NPC_YSOLDE, [] { quests.qWisp = QWISP_GATHERING_ESSENCE; },
         &quests.qWisp, QWISP_DONE},
        {"Cold Comfort", &WRAITH_SHARDS, NPC_INGRID, [] { quests.qCold = QCOLD_SHARDS_WANTED; }, &quests.qCold,
         QCOLD_DONE},
        {"Venom & Vines", &VENOM_SACS, NPC_KELEWA, [] { quests.qVenom = QVENOM_SACS_WANTED; }, &quests.qVenom,
         QVENOM_BROODMOTHER_AWAKE},
        {"Spade Work", &RAMPHOSE_BARS, NPC_MORTIMER,
         [] {
             quests.qMort = QMORT_DONE;
             quests.qGrave2 = QGRAVE2_BARS_WANTED;
         },
         &quests.qGrave2, QGRAVE2_DONE},
        {"Rock Bottom", &OXIDITE_BARS, NPC_BRAKK,
         [] {
             quests.qRock = QROCK_HELM_WANTED;
             giveArmourNamed("Oxidite full helm");
         },
         &quests.qRock, QROCK_DONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        resetQuestProgress();
        inv.clear();
        npcs.clear();
        KeepGoods keep{*c.asked};
        int was = c.asked->n;
        c.asked->n = was + 1;
        c.start();
        int giver = place(c.giver);

        giveMiscs(c.asked->name, was);  // what the quest asked before: no longer enough
        EXPECT_EQ(markOver(giver), "none");
        EXPECT_NE(journalStatus(c.quest).find(TextFormat("%d/%d", was, was + 1)), std::string::npos)
            << journalStatus(c.quest);
        talkThrough(giver);
        EXPECT_EQ(countMisc(c.asked->name), was);  // nothing taken

        giveMiscNamed(c.asked->name);
        EXPECT_EQ(markOver(giver), "?");
        talkThrough(giver);
        EXPECT_EQ(*c.counter, c.after);
        EXPECT_EQ(countMisc(c.asked->name), 0);  // all of the raised count taken
    }
}

TEST_F(QuestRules, TheWispQuestReadsItsCountEverywhere) {
    KeepGoods keep{WISP_ESSENCES};
    WISP_ESSENCES.n = 7;
    int ysolde = place(NPC_YSOLDE);
    talkThrough(ysolde);
    EXPECT_EQ(lastChat().text, "Defeat wisps in Wispwood Glade and collect 7 Wisp essence.");
    giveMiscs("Wisp essence", 6);
    EXPECT_EQ(journalStatus("Lights in the Wood"), "Wisp essences: 6/7. Then see Ysolde.");
    openAndRead(ysolde);
    EXPECT_EQ(firstLine(), "You have 6 of 7 wisp essences. The golden ones are rare, but they shine the brightest.");
}

// A quest played to its end through its taker is complete, and the journal shows it so; one talk
// short of it, it is under way; the hand-in completes no other quest. In a new game every quest is
// not started.
TEST_F(QuestRules, AQuestHandedInIsCompleteAndOneTalkShortOfItIsNot) {
    resetQuestProgress();
    ASSERT_EQ(journalRows().size(), (size_t)QUEST_COUNT);
    for (int quest = 0; quest < QUEST_COUNT; quest++) {
        EXPECT_FALSE(questDone(quest)) << quest;
        EXPECT_EQ(journalRows()[quest].state, QUEST_NOT_STARTED) << quest;
    }
    std::vector<bool> handedIn(QUEST_COUNT, false);
    for (const QuestHandIn& h : questHandIns()) {
        SCOPED_TRACE(std::string(h.title) + ", answer " + std::to_string(h.choice));
        int quest = 0;
        while (quest < QUEST_COUNT && journalRows()[quest].title != std::string(h.title)) quest++;
        ASSERT_LT(quest, QUEST_COUNT);
        handedIn[quest] = true;
        readyHandIn(h);
        std::vector<bool> before(QUEST_COUNT);
        for (int other = 0; other < QUEST_COUNT; other++) before[other] = questDone(other);
        EXPECT_FALSE(before[quest]);
        EXPECT_EQ(journalRows()[quest].state, QUEST_STARTED);
        handIn(h);
        ASSERT_EQ(quests.questPoints, 1) << "the taker did not complete the quest";
        EXPECT_TRUE(questDone(quest));
        EXPECT_EQ(journalRows()[quest].state, QUEST_COMPLETE);
        for (int other = 0; other < QUEST_COUNT; other++) {
            if (other != quest) {
                EXPECT_EQ(questDone(other), before[other]) << other;
            }
        }
    }
    EXPECT_EQ(handedIn, std::vector<bool>(QUEST_COUNT, true));
}

TEST_F(QuestRules, ListedGoodsTakeTheirArticles) {
    const Goods goods[] = {{ITEM_MISC, "Obsidian bar"}, {ITEM_MISC, "Wisp essence"}, {ITEM_MISC, "Dragon scale"}};
    EXPECT_EQ(goodsList(goods, 1), "an Obsidian bar");
    EXPECT_EQ(goodsList(goods, 2), "an Obsidian bar and a Wisp essence");
    EXPECT_EQ(goodsList(goods, 3), "an Obsidian bar, a Wisp essence and a Dragon scale");
}

}  // namespace
