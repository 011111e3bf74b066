// The quest journal: each quest's state and status from its counter and the bag, and the layout
// down the panel (titles, status rows) with the pages it is scrolled through.
#include <gtest/gtest.h>

#include "dialogue/quest_journal.h"
#include "dialogue/quest_overlays.h"
#include "dialogue/quests.h"
#include "ui_fixtures.h"

namespace {

using QuestJournal = UiTest;

// Scans the rows in order and returns the first whose title matches. On a miss it records a
// non-fatal failure and returns a placeholder with state -1, so the caller's EXPECT fails against
// it instead of reading a dangling reference.
const JournalRow& rowOf(const std::vector<JournalRow>& rows, const std::string& title) {
    for (const JournalRow& r : rows)
        if (title == r.title) return r;
    // Static so that the returned reference outlives the call; every miss returns this same
    // object.
    static JournalRow none{"", -1, ""};
    ADD_FAILURE() << "no row " << title;
    return none;
}

// The quest-point gates read questPoints live. At 0 each gated status names its requirement; at 5
// the same rows name the quest-giver instead. qMort at 2 completes Grave Concerns, which empties
// its status and lifts Spade Work's "Finish Grave Concerns first".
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

// Each case sets one counter, reads that quest's state and puts the counter back. Counter values
// map to states unevenly: for example, qDemon at 4 and at 5 are both started, and only 6 is
// complete.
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
        // The counters are globals shared by every case, so the old value is kept and restored to
        // stop one case leaking into the next.
        int keep = *c.counter;
        *c.counter = c.value;
        EXPECT_EQ(rowOf(journalRows(), c.title).state, c.state) << c.title << " " << c.value;
        *c.counter = keep;
    }
}

// Statuses are rebuilt on each journalRows call from live counters and flags. pageBits 5 has two
// bits set, giving the 2/3 page count. bountyBits 1 | 8 marks the first and fourth bounties done,
// while the other two name their regions.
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

    // These items exist only in this test. Each is added before its quest counter is set, so the
    // rows below can count them in the bag.
    int horn = addMisc("Fire imp horn");
    int sac = addMisc("Venom sac");
    int bar = addMisc("Oxidite bar");
    addArmour("Oxidite full helm", SLOT_HEAD);
    qImp = 1;
    inv.push_back({ITEM_MISC, horn, 0});
    EXPECT_EQ(rowOf(journalRows(), "Imp-ossible Errands").status,
              "Imp horns for Pim: fire (got), frost (need), void (need).");
    qVenom = 1;
    // Three sacs against the four wanted show as 3/4.
    for (int i = 0; i < 3; i++) inv.push_back({ITEM_MISC, sac, 0});
    EXPECT_EQ(rowOf(journalRows(), "Venom & Vines").status, "Venom sacs for Kelewa: 3/4.");
    qRock = 1;
    inv.push_back({ITEM_MISC, bar, 0});
    EXPECT_EQ(rowOf(journalRows(), "Rock Bottom").status,
              "Bring Foreman Brakk an Oxidite full helm (need) + 2 Oxidite bars (1/2).");
    // Giving the helm flips only its mark from need to got. The bar count stays 1/2 because one
    // bar is still in the bag.
    giveArmourNamed("Oxidite full helm");
    EXPECT_EQ(rowOf(journalRows(), "Rock Bottom").status,
              "Bring Foreman Brakk an Oxidite full helm (got) + 2 Oxidite bars (1/2).");
    qCount = 1;
    EXPECT_EQ(rowOf(journalRows(), "Blood Debt").status, "Slay the Crimson Archon at the top of the Bloodwastes.");
}

TEST_F(QuestJournal, EveryQuestShowsItsTitleAndEveryUnfinishedOneItsStatus) {
    std::vector<JournalLine> lines = journalLayout(UI_PX);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text, "Quest Points: 0");
    EXPECT_EQ(lines[0].y, 264);
    EXPECT_EQ(lines[0].quest, -1);
    EXPECT_EQ(lines[1].text, "Batty Business");
    EXPECT_EQ(lines[1].y, 286);
    EXPECT_TRUE(sameColor(lines[1].col, {230, 60, 50, 255}));
    // A new game: every quest is unstarted, and each shows its description under its title,
    // however far down the list runs (the tab scrolls it).
    int titles[JOURNAL_QUESTS] = {}, statuses[JOURNAL_QUESTS] = {};
    // The header carries quest -1 and is skipped. Every line of a quest that is not size 13 is
    // counted as status.
    for (const JournalLine& l : lines) {
        if (l.quest < 0) continue;
        (l.size == 13 ? titles : statuses)[l.quest]++;
    }
    for (int q = 0; q < JOURNAL_QUESTS; q++) {
        EXPECT_EQ(titles[q], 1) << q;
        EXPECT_GE(statuses[q], 1) << q;
    }
    const JournalLine& last = lines.back();
    EXPECT_EQ(last.quest, JOURNAL_QUESTS - 1);
    EXPECT_EQ(last.size, 11);
    EXPECT_TRUE(sameColor(last.col, {210, 190, 150, 255}));
}

// Pages of the journal at a bottom edge: every line of the whole layout is on one of them,
// whole, and the last page ends with the last line.
void expectEveryLineReachable(int bottom) {
    // Walks every first-quest index from 0 to journalLastFirst. Each page must keep the points
    // header, start that quest's title at JOURNAL_TOP and end every line at or above bottom.
    SCOPED_TRACE("bottom " + std::to_string(bottom));
    std::vector<JournalLine> all = journalLayout(UI_PX);
    int lastFirst = journalLastFirst(UI_PX, bottom);
    std::vector<bool> seen(all.size(), false);
    for (int first = 0; first <= lastFirst; first++) {
        std::vector<JournalLine> page = journalPage(UI_PX, first, bottom);
        ASSERT_GE(page.size(), 2u);
        EXPECT_EQ(page[0].text, all[0].text);  // the quest points stay at the top
        EXPECT_EQ(page[1].quest, first);
        EXPECT_EQ(page[1].y, JOURNAL_TOP);
        // shift is how far the first quest's title sits below JOURNAL_TOP in the full layout. A
        // page line matches a layout line when text and quest agree and its y equals the layout y
        // less shift. The header, index 0, matches on text alone.
        int shift = 0;
        // Starting at 1 keeps the header from being taken as the first quest's title.
        for (size_t i = 1; i < all.size(); i++)
            if (all[i].quest == first) {
                shift = all[i].y - JOURNAL_TOP;
                break;
            }
        for (const JournalLine& l : page) {
            EXPECT_LE(l.y + l.size, bottom) << l.text;
            for (size_t i = 0; i < all.size(); i++)
                if (all[i].text == l.text && all[i].quest == l.quest && (i == 0 || all[i].y - shift == l.y))
                    seen[i] = true;
        }
    }
    for (size_t i = 0; i < all.size(); i++) EXPECT_TRUE(seen[i]) << "never shown: " << all[i].text;
    // The last page must end on the final line, and the page one earlier must not. Together these
    // show journalLastFirst is the smallest index that reaches the end.
    std::vector<JournalLine> end = journalPage(UI_PX, lastFirst, bottom);
    EXPECT_EQ(end.back().text, all.back().text);
    if (lastFirst > 0) {
        std::vector<JournalLine> before = journalPage(UI_PX, lastFirst - 1, bottom);
        EXPECT_NE(before.back().text, all.back().text) << "a first quest earlier would do";
    }
}

// Bottoms are window heights less 8. At 2000 everything fits, so no scrolling is needed (lastFirst
// 0). At 712 a new game's descriptions overflow.
TEST_F(QuestJournal, EveryLineCanBeScrolledIntoViewAtAnyHeight) {
    // The smallest window, the starting window and one tall enough for everything.
    for (int h : {720, 760, 2000}) expectEveryLineReachable(h - 8);
    EXPECT_EQ(journalLastFirst(UI_PX, 2000), 0);
    EXPECT_GT(journalLastFirst(UI_PX, 712), 0);
    // With every quest started (longer statuses) and with every one complete (one line each).
    for (int* q : {&qIgor, &qMort, &qBertha, &qDemon, &qWiz, &qWisp, &qImp, &qDragon, &qKhab, &qRock, &qGrave2,
                   &qBat, &qCount, &qCold, &qVenom, &qHaul, &qBounty, &qForge, &qCharm})
        *q = 1;
    expectEveryLineReachable(712);
    // Each counter is set to the value its quest treats as complete, so every quest shrinks to one
    // 16-pixel title line.
    qIgor = qMort = 2;
    qBertha = qWiz = qWisp = qImp = qDragon = qKhab = 3;
    qDemon = DEMON_DONE;
    qRock = qGrave2 = qBat = qCount = qCold = qBounty = qForge = qCharm = 3;
    qVenom = qHaul = 4;
    expectEveryLineReachable(712);
    EXPECT_EQ(journalLastFirst(UI_PX, 712), 0);  // 19 lines of 16 pixels fit
}

// With Batty Business complete, its title turns green and the next title follows 16 pixels lower.
// Grave Concerns is still unstarted, so its status row sits 15 pixels under it, indented 24 from
// the panel edge.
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

// 1030 gives 315 and 300 gives -50, so a narrow view pushes the popup off the left edge with no
// clamp. 399 gives 0 rather than -1 because the halving truncates.
TEST_F(QuestJournal, PopupCentredOverTheWorldView) {
    EXPECT_EQ(questPopupX(1030), 315);
    EXPECT_EQ(questPopupX(399), 0);  // the halving truncates toward zero
    EXPECT_EQ(questPopupX(300), -50);
}

}  // namespace
