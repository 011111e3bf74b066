// The quest journal: each quest's state and status from its counter and the bag, and the layout
// down the panel (titles, status rows and where the descriptions of unstarted quests stop).
#include <gtest/gtest.h>

#include "dialogue/quest_journal.h"
#include "dialogue/quest_overlays.h"
#include "dialogue/quests.h"
#include "ui_fixtures.h"

namespace {

using QuestJournal = UiTest;

const JournalRow& rowOf(const std::vector<JournalRow>& rows, const std::string& title) {
    for (const JournalRow& r : rows)
        if (title == r.title) return r;
    static JournalRow none{"", -1, ""};
    ADD_FAILURE() << "no row " << title;
    return none;
}

TEST_F(QuestJournal, ANewGame) {
    std::vector<JournalRow> rows = journalRows();
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_STREQ(rows[0].title, "Batty Business");
    EXPECT_STREQ(rows[18].title, "A Charm for the Tide");
    for (const JournalRow& r : rows) EXPECT_EQ(r.state, QUEST_NOT_STARTED) << r.title;
    EXPECT_EQ(rowOf(rows, "Marlo's Long Haul").status, "Marlo wants someone with 3 quest points.");
    EXPECT_EQ(rowOf(rows, "The Bounty Board").status, "Old Fennick wants a hunter with 3 quest points.");
    EXPECT_EQ(rowOf(rows, "A Charm for the Tide").status, "Ferryman Odo talks to travellers with 5 quest points.");
    EXPECT_EQ(rowOf(rows, "Spade Work").status, "Finish Grave Concerns first.");
    questPoints = 5;
    qMort = 2;
    rows = journalRows();
    EXPECT_EQ(rowOf(rows, "Marlo's Long Haul").status, "Marlo in Grimrock has a business proposal.");
    EXPECT_EQ(rowOf(rows, "A Charm for the Tide").status, "Ferryman Odo at Riverside Dock is superstitious.");
    EXPECT_EQ(rowOf(rows, "Spade Work").status, "Mortimer has broken his spade.");
    EXPECT_EQ(rowOf(rows, "Grave Concerns").state, QUEST_COMPLETE);
    EXPECT_EQ(rowOf(rows, "Grave Concerns").status, "");
}

TEST_F(QuestJournal, StatesFromTheCounters) {
    struct Case {
        int* counter;
        int value;
        const char* title;
        int state;
    };
    const Case cases[] = {
        {&qIgor, 1, "Batty Business", QUEST_STARTED},     {&qIgor, 2, "Batty Business", QUEST_COMPLETE},
        {&qBertha, 2, "Pie Dish Diplomacy", QUEST_STARTED}, {&qBertha, 3, "Pie Dish Diplomacy", QUEST_COMPLETE},
        {&qDemon, 4, "The Demon Below", QUEST_STARTED},   {&qDemon, 5, "The Demon Below", QUEST_STARTED},
        {&qDemon, 6, "The Demon Below", QUEST_COMPLETE},
        {&qWisp, 3, "Lights in the Wood", QUEST_COMPLETE}, {&qRock, 1, "Rock Bottom", QUEST_STARTED},
        {&qRock, 4, "Rock Bottom", QUEST_COMPLETE},       {&qVenom, 3, "Venom & Vines", QUEST_STARTED},
        {&qVenom, 4, "Venom & Vines", QUEST_COMPLETE},    {&qHaul, 3, "Marlo's Long Haul", QUEST_STARTED},
        {&qHaul, 4, "Marlo's Long Haul", QUEST_COMPLETE}, {&qCharm, 3, "A Charm for the Tide", QUEST_COMPLETE},
    };
    for (const Case& c : cases) {
        int keep = *c.counter;
        *c.counter = c.value;
        EXPECT_EQ(rowOf(journalRows(), c.title).state, c.state) << c.title << " " << c.value;
        *c.counter = keep;
    }
}

TEST_F(QuestJournal, LiveCountsAndMarks) {
    qIgor = 1;
    batKills = 3;
    EXPECT_EQ(rowOf(journalRows(), "Batty Business").status, "Squash graveyard bats: 3/5");
    qDemon = 2;
    keyBank = true;
    EXPECT_EQ(rowOf(journalRows(), "The Demon Below").status, "Keys: Igor's (need), the bank's (got). Then see Rolf.");
    qWiz = 1;
    pageBits = 5;
    EXPECT_EQ(rowOf(journalRows(), "Pages of Blood").status,
              "Find Velkor's 3 Codex pages (2/3): shelves, the dock, the imps.");
    qBounty = 1;
    bountyBits = 1 | 8;
    EXPECT_EQ(rowOf(journalRows(), "The Bounty Board").status,
              "Bounties: Frost troll (done), Mummy (Khabeebia), Shadow jaguar (Verdance), Cinder hound (done).");

    int horn = addMisc("Fire imp horn");
    int sac = addMisc("Venom sac");
    int bar = addMisc("Oxidite bar");
    addArmour("Oxidite full helm", SLOT_HEAD);
    qImp = 1;
    inv.push_back({ITEM_MISC, horn, 0});
    EXPECT_EQ(rowOf(journalRows(), "Imp-ossible Errands").status,
              "Imp horns for Pim: fire (got), frost (need), void (need).");
    qVenom = 1;
    for (int i = 0; i < 3; i++) inv.push_back({ITEM_MISC, sac, 0});
    EXPECT_EQ(rowOf(journalRows(), "Venom & Vines").status, "Venom sacs for Kelewa: 3/4.");
    qRock = 1;
    inv.push_back({ITEM_MISC, bar, 0});
    EXPECT_EQ(rowOf(journalRows(), "Rock Bottom").status,
              "Bring Foreman Brakk an Oxidite full helm (need) + 2 Oxidite bars (1/2).");
    giveArmourNamed("Oxidite full helm");
    EXPECT_EQ(rowOf(journalRows(), "Rock Bottom").status,
              "Bring Foreman Brakk an Oxidite full helm (got) + 2 Oxidite bars (1/2).");
    qCount = 1;
    EXPECT_EQ(rowOf(journalRows(), "Blood Debt").status, "Slay the Crimson Archon at the top of the Bloodwastes.");
}

TEST_F(QuestJournal, LayoutStopsUnstartedDescriptionsAtTheHeightLimit) {
    std::vector<JournalLine> lines = journalLayout(UI_PX);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text, "Quest Points: 0");
    EXPECT_EQ(lines[0].y, 264);
    EXPECT_EQ(lines[1].text, "Batty Business");
    EXPECT_EQ(lines[1].y, 286);
    EXPECT_TRUE(sameColor(lines[1].col, {230, 60, 50, 255}));
    // Every status row sits 15 pixels under its title or 12 under the row before; no status row
    // of an unstarted quest starts below 590, and the last quests show their titles alone.
    int lastStatus = 0, titles = 0;
    for (const JournalLine& l : lines) {
        if (l.size == 11) {
            EXPECT_LE(l.y, 590 + 12 * 3) << l.text;
            lastStatus = std::max(lastStatus, l.y);
        }
        if (l.size == 13) titles++;
    }
    EXPECT_EQ(titles, 19);
    const JournalLine& last = lines.back();
    EXPECT_EQ(last.text, "A Charm for the Tide");
    EXPECT_EQ(last.size, 13);

    // A started quest shows its status whatever the height.
    qCharm = 1;
    lines = journalLayout(UI_PX);
    EXPECT_EQ(lines.back().size, 11);
    EXPECT_TRUE(sameColor(lines[lines.size() - 1].col, {210, 190, 150, 255}));
}

TEST_F(QuestJournal, ACompleteQuestTakesOneLine) {
    qIgor = 2;
    std::vector<JournalLine> lines = journalLayout(UI_PX);
    EXPECT_EQ(lines[1].text, "Batty Business");
    EXPECT_TRUE(sameColor(lines[1].col, {60, 210, 60, 255}));
    EXPECT_EQ(lines[2].text, "Grave Concerns");
    EXPECT_EQ(lines[2].y, 286 + 16);
    EXPECT_EQ(lines[3].y, 286 + 16 + 15);  // its status row
    EXPECT_EQ(lines[3].x, UI_PX + 24);
}

TEST_F(QuestJournal, PopupCentredOverTheWorldView) {
    EXPECT_EQ(questPopupX(1030), 315);
    EXPECT_EQ(questPopupX(399), 0);  // the halving truncates toward zero
    EXPECT_EQ(questPopupX(300), -50);
}

}  // namespace
