// The quest journal: each quest's state and status from its counter and the bag, and the layout
// down the panel (titles, status rows) with the pages it is scrolled through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/quest_journal.h"
#include "dialogue/quests.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/interface_state.h"
#include "ui/quest_overlays.h"
#include "ui/quest_tab.h"
#include "ui/side_panel.h"
#include "ui/widgets.h"

namespace {

using QuestJournal = UiTest;

// Looks a row up by title; on a miss it records a non-fatal failure and returns a placeholder with
// state -1 and an empty status, so the test goes on and the caller's own check fails instead of
// reading past the list.
const JournalRow& rowOf(const std::vector<JournalRow>& rows, const std::string& title) {
    for (const JournalRow& r : rows)
        if (title == r.title) return r;
    // Static, so the reference handed back still points at a live object after the function
    // returns.
    static JournalRow none{"", -1, ""};
    ADD_FAILURE() << "no row " << title;
    return none;
}

// A new game has 19 quests, none started, and the statuses of quests gated on quest points or on
// an earlier quest say what is missing until those conditions are met.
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
    // Five points clear both the 3-point and the 5-point gates, and qMort at 2 completes Grave
    // Concerns, which lifts the gate on Spade Work.
    quests.questPoints = 5;
    quests.qMort = 2;
    rows = journalRows();
    EXPECT_EQ(rowOf(rows, "Marlo's Long Haul").status, "Marlo in Grimrock has a business proposal.");
    EXPECT_EQ(rowOf(rows, "A Charm for the Tide").status, "Ferryman Odo at Riverside Dock is superstitious.");
    EXPECT_EQ(rowOf(rows, "Spade Work").status, "Mortimer has broken his spade.");
    // A complete quest keeps its row but has an empty status.
    EXPECT_EQ(rowOf(rows, "Grave Concerns").state, QUEST_COMPLETE);
    EXPECT_EQ(rowOf(rows, "Grave Concerns").status, "");
}

// Each case sets one counter to one value and checks the state of the quest it feeds; qDemon at 4
// and at 5 is still started, and only 6 completes it.
TEST_F(QuestJournal, StatesFromTheCounters) {
    struct Case {
        int* counter;
        int value;
        const char* title;
        int state;
    };
    // clang-format off
    const Case cases[] = {
        {&quests.qIgor, 1, "Batty Business", QUEST_STARTED},     {&quests.qIgor, 2, "Batty Business", QUEST_COMPLETE},
        {&quests.qBertha, 2, "Pie Dish Diplomacy", QUEST_STARTED},
        {&quests.qBertha, 3, "Pie Dish Diplomacy", QUEST_COMPLETE},
        {&quests.qDemon, 4, "The Demon Below", QUEST_STARTED},   {&quests.qDemon, 5, "The Demon Below", QUEST_STARTED},
        {&quests.qDemon, 6, "The Demon Below", QUEST_COMPLETE},
        {&quests.qWisp, 3, "Lights in the Wood", QUEST_COMPLETE}, {&quests.qRock, 1, "Rock Bottom", QUEST_STARTED},
        {&quests.qRock, 3, "Rock Bottom", QUEST_COMPLETE},       {&quests.qVenom, 3, "Venom & Vines", QUEST_STARTED},
        {&quests.qVenom, 4, "Venom & Vines", QUEST_COMPLETE},    {&quests.qHaul, 3, "Marlo's Long Haul", QUEST_STARTED},
        {&quests.qHaul, 4, "Marlo's Long Haul", QUEST_COMPLETE},
        {&quests.qCharm, 3, "A Charm for the Tide", QUEST_COMPLETE},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Restored after each case, so every case sees the other counters at their new-game
        // values.
        int keep = *c.counter;
        *c.counter = c.value;
        EXPECT_EQ(rowOf(journalRows(), c.title).state, c.state) << c.title << " " << c.value;
        *c.counter = keep;
    }
}

// Statuses are built from live counters, bit masks and what the bag holds, so each is checked
// right after the value it reads changes.
TEST_F(QuestJournal, LiveCountsAndMarks) {
    quests.qIgor = 1;
    quests.batKills = 3;
    EXPECT_EQ(rowOf(journalRows(), "Batty Business").status, "Squash graveyard bats: 3/5");
    quests.qDemon = 2;
    quests.keyBank = true;
    EXPECT_EQ(rowOf(journalRows(), "The Demon Below").status, "Keys: Igor's (need), the bank's (got). Then see Rolf.");
    quests.qWiz = 1;
    // 5 has bits 0 and 2 set, so two of the three pages count as found, hence "2/3".
    quests.pageBits = 5;
    EXPECT_EQ(rowOf(journalRows(), "Pages of Blood").status,
              "Find Velkor's 3 Codex pages (2/3): shelves, the dock, the imps.");
    quests.qBounty = 1;
    // Bits 0 and 3 mark the first and fourth bounties (Frost troll, Cinder hound) done; the other
    // two still name where to hunt.
    quests.bountyBits = 1 | 8;
    EXPECT_EQ(rowOf(journalRows(), "The Bounty Board").status,
              "Bounties: Frost troll (done), Mummy (Khabeebia), Shadow jaguar (Verdance), Cinder hound (done).");

    // Registering the items gives the ids that are pushed into the bag, which the quest statuses
    // count.
    int horn = addMisc("Fire imp horn");
    int sac = addMisc("Venom sac");
    int bar = addMisc("Oxidite bar");
    addArmour("Oxidite full helm", SLOT_HEAD);
    quests.qImp = 1;
    inv.push_back({ITEM_MISC, horn, 0});
    EXPECT_EQ(rowOf(journalRows(), "Imp-ossible Errands").status,
              "Imp horns for Pim: fire (got), frost (need), void (need).");
    quests.qVenom = 1;
    // Three sacs in the bag read as 3 of the 4 needed.
    for (int i = 0; i < 3; i++) inv.push_back({ITEM_MISC, sac, 0});
    EXPECT_EQ(rowOf(journalRows(), "Venom & Vines").status, "Venom sacs for Kelewa: 3/4.");
    quests.qRock = 1;
    inv.push_back({ITEM_MISC, bar, 0});
    EXPECT_EQ(rowOf(journalRows(), "Rock Bottom").status,
              "Bring Foreman Brakk an Oxidite full helm (need) + 2 Oxidite bars (1/2).");
    // The helm, now given into the bag, flips its mark from "need" to "got", while the single bar
    // still reads 1/2.
    giveArmourNamed("Oxidite full helm");
    EXPECT_EQ(rowOf(journalRows(), "Rock Bottom").status,
              "Bring Foreman Brakk an Oxidite full helm (got) + 2 Oxidite bars (1/2).");
    quests.qCount = 1;
    EXPECT_EQ(rowOf(journalRows(), "Blood Debt").status, "Slay the Crimson Archon at the top of the Bloodwastes.");
}

// The quest-point line heads the layout with quest -1, and the first title follows at y 286 in the
// colour of an unstarted quest.
TEST_F(QuestJournal, EveryQuestShowsItsTitleAndEveryUnfinishedOneItsStatus) {
    std::vector<JournalLine> lines = journalLayout(UI_PX);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Quest Points: 0");
    EXPECT_EQ(lines[0].y, 264);
    EXPECT_EQ(lines[0].quest, -1);
    EXPECT_EQ(lines[1].text, "Batty Business");
    EXPECT_EQ(lines[1].y, 286);
    EXPECT_TRUE(sameColor(lines[1].col, {230, 60, 50, 255}));
    // A new game: every quest is unstarted, and each shows its description under its title,
    // however far down the list runs (the tab scrolls it).
    int titles[JOURNAL_QUESTS] = {}, statuses[JOURNAL_QUESTS] = {};
    // Lines of size 13 are counted as titles and every other quest line as a status row; the
    // quest-point line is skipped by its quest of -1.
    for (const JournalLine& l : lines) {
        if (l.quest < 0) continue;
        (l.size == 13 ? titles : statuses)[l.quest]++;
    }
    // Each quest gets exactly one title and at least one status row, whatever the wrapping.
    for (int q = 0; q < JOURNAL_QUESTS; q++) {
        EXPECT_EQ(titles[q], 1) << q;
        EXPECT_GE(statuses[q], 1) << q;
    }
    // The layout ends on a status row of the last quest, in the status size and colour.
    const JournalLine& last = lines.back();
    EXPECT_EQ(last.quest, JOURNAL_QUESTS - 1);
    EXPECT_EQ(last.size, 11);
    EXPECT_TRUE(sameColor(last.col, {210, 190, 150, 255}));
}

// Pages of the journal at a bottom edge: every line of the whole layout is on one of them,
// whole, and the last page ends with the last line.
void expectEveryLineReachable(int bottom) {
    // For each scroll position from 0 to the last one, the page keeps the quest-point line and
    // starts the rest with quest `first`'s title at JOURNAL_TOP; the lines it shows are matched
    // back to the full layout to prove that every line appears somewhere, whole.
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
        // Shift is how far quest `first`'s title moved up to reach JOURNAL_TOP; every other line
        // of the page should have moved up by the same amount.
        int shift = 0;
        for (size_t i = 1; i < all.size(); i++)
            if (all[i].quest == first) {
                shift = all[i].y - JOURNAL_TOP;
                break;
            }
        for (const JournalLine& l : page) {
            // No line may cross the bottom edge, so a page shows only whole lines.
            EXPECT_LE(l.y + l.size, bottom) << l.text;
            // Index 0 is matched on text and quest alone, since the quest-point line never moves.
            for (size_t i = 0; i < all.size(); i++)
                if (all[i].text == l.text && all[i].quest == l.quest && (i == 0 || all[i].y - shift == l.y))
                    seen[i] = true;
        }
    }
    for (size_t i = 0; i < all.size(); i++) EXPECT_TRUE(seen[i]) << "never shown: " << all[i].text;
    std::vector<JournalLine> end = journalPage(UI_PX, lastFirst, bottom);
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back().text, all.back().text);
    // Minimality: one position earlier must not already show the last line, or journalLastFirst
    // would allow more scrolling than needed.
    if (lastFirst > 0) {
        std::vector<JournalLine> before = journalPage(UI_PX, lastFirst - 1, bottom);
        ASSERT_FALSE(before.empty());
        EXPECT_NE(before.back().text, all.back().text) << "a first quest earlier would do";
    }
}

// Each bottom edge is the window height less 8, so the starting window of 720 gives 712.
TEST_F(QuestJournal, EveryLineCanBeScrolledIntoViewAtAnyHeight) {
    // The smallest window, the starting window and one tall enough for everything.
    for (int h : {720, 760, 2000}) expectEveryLineReachable(h - 8);
    // At 2000 the whole list fits, so no scrolling is possible; at 712 it is not.
    EXPECT_EQ(journalLastFirst(UI_PX, 2000), 0);
    EXPECT_GT(journalLastFirst(UI_PX, 712), 0);
    // With every quest started (longer statuses) and with every one complete (one line each).
    for (int* q :
         {&quests.qIgor, &quests.qMort, &quests.qBertha, &quests.qDemon, &quests.qWiz, &quests.qWisp, &quests.qImp,
          &quests.qDragon, &quests.qKhab, &quests.qRock, &quests.qGrave2, &quests.qBat, &quests.qCount, &quests.qCold,
          &quests.qVenom, &quests.qHaul, &quests.qBounty, &quests.qForge, &quests.qCharm})
        *q = 1;
    // With every counter at 1, every quest is started and shows its longer status text.
    expectEveryLineReachable(712);
    quests.qIgor = quests.qMort = 2;
    quests.qBertha = quests.qWiz = quests.qWisp = quests.qImp = quests.qDragon = quests.qKhab = 3;
    quests.qDemon = QDEMON_SHIELD_CHOSEN;
    quests.qRock = quests.qGrave2 = quests.qBat = quests.qCount = quests.qCold = quests.qBounty = quests.qForge =
        quests.qCharm = 3;
    quests.qVenom = quests.qHaul = 4;
    expectEveryLineReachable(712);
    EXPECT_EQ(journalLastFirst(UI_PX, 712), 0);  // 19 lines of 16 pixels fit
}

// A complete title is drawn green with no status row under it, so the next title sits only 16
// pixels lower (302), and that quest's first status row is 15 below it (317), indented 24 pixels.
TEST_F(QuestJournal, ACompleteQuestTakesOneLine) {
    quests.qIgor = 2;
    std::vector<JournalLine> lines = journalLayout(UI_PX);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "Batty Business");
    EXPECT_TRUE(sameColor(lines[1].col, {60, 210, 60, 255}));
    EXPECT_EQ(lines[2].text, "Grave Concerns");
    EXPECT_EQ(lines[2].y, 286 + 16);
    EXPECT_EQ(lines[3].y, 286 + 16 + 15);  // its status row
    EXPECT_EQ(lines[3].x, UI_PX + 24);
}

// Every stage at which a quest is under way, and the stage that completes it, by counter in
// journal order.
struct Underway {
    // Points into the quest state that the journal reads.
    int* counter;
    // Counter values at which the journal shows the quest as started.
    std::vector<int> stages;
    // Counter value at which the journal shows it as complete.
    int done;
};

// The entries follow journal order: the tests index this list and journalRows() with the same q.
std::vector<Underway> questsUnderway() {
    return {{&quests.qIgor, {1}, 2},        {&quests.qMort, {1}, 2},
            {&quests.qBertha, {1, 2}, 3},   {&quests.qDemon, {1, 2, 3, 4, 5}, QDEMON_SHIELD_CHOSEN},
            {&quests.qWiz, {1, 2}, 3},      {&quests.qWisp, {1}, 3},
            {&quests.qImp, {1}, 3},         {&quests.qDragon, {1, 2}, 3},
            {&quests.qKhab, {1, 2}, 3},     {&quests.qRock, {1}, 3},
            {&quests.qGrave2, {1}, 3},      {&quests.qBat, {1, 2}, 3},
            {&quests.qCount, {1}, 3},       {&quests.qCold, {1}, 3},
            {&quests.qVenom, {1, 2, 3}, 4}, {&quests.qHaul, {1, 2, 3}, 4},
            {&quests.qBounty, {1, 2}, 3},   {&quests.qForge, {1}, 3},
            {&quests.qCharm, {1}, 3}};
}

// The status rows drawn under quest q's title, joined again by single blanks; each row stands 12
// pixels below the one before, the first 15 below the title, all at the status column.
std::string statusDrawn(const std::vector<JournalLine>& lines, int q) {
    // Walks quest q's lines: the title line sets the expected y of the next row to its own plus
    // 15, and each status row is checked for y, column, size and colour before next moves down 12.
    // For a title at 286, the rows should be at 301, 313, and so on.
    std::string joined;
    int title = -1, next = 0;
    for (const JournalLine& l : lines) {
        if (l.quest != q) continue;
        if (l.size == 13) {
            title = l.y;
            next = l.y + 15;
            continue;
        }
        EXPECT_EQ(l.y, next) << l.text;
        EXPECT_EQ(l.x, UI_PX + 24) << l.text;
        EXPECT_EQ(l.size, 11) << l.text;
        EXPECT_TRUE(sameColor(l.col, {210, 190, 150, 255})) << l.text;
        next += 12;
        // Wrapped rows are joined with single blanks, so they can be compared with the status as
        // one string.
        joined += (joined.empty() ? "" : " ") + l.text;
    }
    // A title that was never seen leaves title at -1 and fails here.
    EXPECT_GE(title, JOURNAL_TOP) << "no title for quest " << q;
    return joined;
}

// All counters are set to their first stage at once; then each quest is moved alone through its
// later stages while the others stay put.
TEST_F(QuestJournal, EveryQuestUnderWayShowsItsStatusUnderItsTitle) {
    // Every quest started at once, with live counts, then each one at each of its later stages.
    std::vector<Underway> all = questsUnderway();
    ASSERT_EQ((int)all.size(), JOURNAL_QUESTS);
    for (const Underway& u : all) *u.counter = u.stages[0];
    quests.batKills = 3;
    std::vector<JournalLine> lines = journalLayout(UI_PX);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2].text, "Squash graveyard bats: 3/5");
    // Batty Business is the first quest, so its status row follows its title at JOURNAL_TOP.
    EXPECT_EQ(lines[2].y, JOURNAL_TOP + 15);
    for (int q = 0; q < JOURNAL_QUESTS; q++) {
        const JournalRow r = journalRows()[q];
        ASSERT_EQ(r.state, QUEST_STARTED) << r.title;
        ASSERT_FALSE(r.status.empty()) << r.title;
        EXPECT_EQ(statusDrawn(lines, q), r.status) << r.title;
    }
    for (int q = 0; q < JOURNAL_QUESTS; q++) {
        // Restored after the stages are tried, so the next quest is checked with this one back at
        // its first stage.
        int keep = *all[q].counter;
        for (int stage : all[q].stages) {
            *all[q].counter = stage;
            const JournalRow r = journalRows()[q];
            ASSERT_EQ(r.state, QUEST_STARTED) << r.title << " " << stage;
            EXPECT_EQ(statusDrawn(journalLayout(UI_PX), q), r.status) << r.title << " " << stage;
        }
        *all[q].counter = keep;
    }
}

// Passes 0, 1 and 2 set every counter to 0, to its first stage and to its done value, giving the
// not-started, started and complete layouts.
TEST_F(QuestJournal, AListEndingExactlyOnTheBottomEdgeFitsWhole) {
    // A new game, every quest started, and every one complete.
    const int states[] = {QUEST_NOT_STARTED, QUEST_STARTED, QUEST_COMPLETE};
    for (int pass = 0; pass < 3; pass++) {
        for (const Underway& u : questsUnderway()) *u.counter = pass == 0 ? 0 : pass == 1 ? u.stages[0] : u.done;
        for (const JournalRow& r : journalRows()) ASSERT_EQ(r.state, states[pass]) << r.title;
        std::vector<JournalLine> all = journalLayout(UI_PX);
        ASSERT_FALSE(all.empty());
        // The bottom edge is placed exactly where the last line ends; lines are kept while y +
        // size stays at or above nothing past bottom, so this fits with no scroll.
        const int bottom = all.back().y + all.back().size;
        SCOPED_TRACE("pass " + std::to_string(pass) + ", bottom " + std::to_string(bottom));
        EXPECT_EQ(journalLastFirst(UI_PX, bottom), 0) << "nothing needs scrolling";
        std::vector<JournalLine> page = journalPage(UI_PX, 0, bottom);
        ASSERT_EQ(page.size(), all.size());
        EXPECT_EQ(page.back().text, all.back().text) << "the last line is shown";
        // The bar is given bottom + 8, the same 8-pixel gap between window height and bottom edge
        // used above.
        EXPECT_EQ(scrollMax(questBar(UI_PX, bottom + 8)), 0);
        // One pixel less, and the last line needs the list scrolled.
        EXPECT_GT(journalLastFirst(UI_PX, bottom - 1), 0);
        EXPECT_LT(journalPage(UI_PX, 0, bottom - 1).size(), all.size());
    }
}

// The boundaries are checked at 2, just below the 3-point gate for Marlo and Fennick; at 3 and 4,
// between the two gates; and at 5, the gate for Odo.
TEST_F(QuestJournal, QuestPointRequirementsAtTheirBoundaries) {
    struct Case {
        int points;
        const char* marlo;
        const char* fennick;
        const char* odo;
    };
    const char* const MARLO_WANTS = "Marlo wants someone with 3 quest points.";
    const char* const MARLO_OFFERS = "Marlo in Grimrock has a business proposal.";
    const char* const FENNICK_WANTS = "Old Fennick wants a hunter with 3 quest points.";
    const char* const FENNICK_OFFERS = "Old Fennick in Batbridge has a bounty board.";
    const char* const ODO_WANTS = "Ferryman Odo talks to travellers with 5 quest points.";
    const char* const ODO_OFFERS = "Ferryman Odo at Riverside Dock is superstitious.";
    const Case cases[] = {
        {2, MARLO_WANTS, FENNICK_WANTS, ODO_WANTS},
        {3, MARLO_OFFERS, FENNICK_OFFERS, ODO_WANTS},
        {4, MARLO_OFFERS, FENNICK_OFFERS, ODO_WANTS},
        {5, MARLO_OFFERS, FENNICK_OFFERS, ODO_OFFERS},
    };
    for (const Case& c : cases) {
        quests.questPoints = c.points;
        std::vector<JournalRow> rows = journalRows();
        EXPECT_EQ(rowOf(rows, "Marlo's Long Haul").status, c.marlo) << c.points;
        EXPECT_EQ(rowOf(rows, "The Bounty Board").status, c.fennick) << c.points;
        EXPECT_EQ(rowOf(rows, "A Charm for the Tide").status, c.odo) << c.points;
    }
}

// A press one column left of the track does nothing; a press on the track's first column jumps to
// the page under the press.
TEST_F(QuestJournal, APressOnTheScrollBarsFirstColumnScrolls) {
    // A new game at the starting window: the list is longer than its area.
    ui.sideTab = TAB_QUESTS;
    ScrollBar bar = questBar(UI_PX, UI_H);
    ASSERT_GT(scrollMax(bar), 0);
    // One less than the track's end, which lies just past its last row.
    const float low = bar.track.y + bar.track.height - 1;  // the foot of the track: the last page
    leftAt({bar.track.x - 1, low});
    EXPECT_EQ(ui.questScroll, 0) << "left of the bar the list does not scroll";
    leftAt({bar.track.x, low});
    EXPECT_EQ(ui.questScroll, scrollMax(bar));
    leftAt({bar.track.x, bar.track.y});
    EXPECT_EQ(ui.questScroll, 0);
    EXPECT_EQ(ui.sideTab, TAB_QUESTS);
}

// Width 399 would give minus half a pixel, which truncates to 0; at width 300 the result is -50,
// so it is not clamped at zero.
TEST_F(QuestJournal, PopupCentredOverTheWorldView) {
    EXPECT_EQ(questPopupX(1030), 315);
    EXPECT_EQ(questPopupX(399), 0);  // the halving truncates toward zero
    EXPECT_EQ(questPopupX(300), -50);
}

}  // namespace
