// The dialogue engine: typewriter lines, options, end actions and conversations opened from
// actions.
#include <gtest/gtest.h>

#include <vector>

#include "dialogue/dialog.h"
#include "tests/support/fixtures.h"
#include "ui/option_menu.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"

using Dialogue = GameTest;

// Each advance on a line that is still typing only completes it, setting reveal to the line's
// length. Another advance then moves to the next line and resets reveal to 0. The end action runs
// once, when the advance goes past the last fully shown line.
TEST_F(Dialogue, LinesRevealThenAdvanceAndTheEndActionRunsOnce) {
    int ended = 0;
    talk(3, {{1, "Hello there."}, {0, "Hi."}, {1, "Bye."}}, {}, [&] { ended++; });
    EXPECT_TRUE(dlg.open);
    EXPECT_EQ(dlg.npc, 3);
    // "Hello there." has 12 characters, so completing it sets reveal to 12.0.
    dialogAdvance(-1);  // shows the whole first line
    EXPECT_EQ(dlg.line, 0u);
    EXPECT_FLOAT_EQ(dlg.reveal, 12.0f);
    // While lines remain, the argument plays no part: the fully shown line simply gives way to the
    // next.
    dialogAdvance(5);  // the choice is ignored on a line
    EXPECT_EQ(dlg.line, 1u);
    EXPECT_FLOAT_EQ(dlg.reveal, 0.0f);
    // Three advances: the first completes "Hi.", the second moves to "Bye." at reveal 0, and the
    // third completes "Bye.". So the last line is shown but not yet left, and the end action has
    // not run.
    for (int i = 0; i < 3; i++) dialogAdvance(-1);
    EXPECT_EQ(dlg.line, 2u);
    EXPECT_EQ(ended, 0);
    // "Bye." is 4 characters long, so the next advance is the one past the last line.
    dlg.reveal = 4.0f;  // fully typed
    dialogAdvance(-1);
    EXPECT_FALSE(dlg.open);
    EXPECT_EQ(ended, 1);
    // A closed dialog ignores advances, so the end action cannot run twice.
    dialogAdvance(-1);  // closed: nothing more runs
    EXPECT_EQ(ended, 1);
}

// The new conversation is still open afterwards, so the old one must already be closed when its
// end action runs; closing afterwards would shut the new one.
TEST_F(Dialogue, AnEndActionMayOpenTheNextConversation) {
    talk(1, {{1, "One."}}, {}, [] { talk(2, {{1, "Two."}}, {}, {}); });
    // Any reveal at or beyond the line's length counts as fully typed.
    dlg.reveal = 100;
    dialogAdvance(-1);
    EXPECT_TRUE(dlg.open);
    EXPECT_EQ(dlg.npc, 2);
    ASSERT_FALSE(dlg.lines.empty());
    EXPECT_EQ(dlg.lines[0].text, "Two.");
}

TEST_F(Dialogue, OptionsChooseByIndexAndIgnoreOthers) {
    std::vector<int> chosen;
    talk(0, {{1, "Pick."}}, {{"A", [&] { chosen.push_back(0); }}, {"B", [&] { chosen.push_back(1); }}, {"C", {}}}, {});
    dlg.reveal = 5;
    // The last line is done, so this advance enters the option stage instead of closing.
    dialogAdvance(-1);
    EXPECT_TRUE(dialogInOptions());
    // -1, the option count (3) and far-out indexes all select nothing. The dialog stays open and
    // no action runs.
    for (int bad : {-1, 3, 99}) dialogAdvance(bad);
    EXPECT_TRUE(dlg.open);
    EXPECT_TRUE(chosen.empty());
    // Index 1 runs "B" alone and closes the conversation.
    dialogAdvance(1);
    EXPECT_FALSE(dlg.open);
    EXPECT_EQ(chosen, std::vector<int>{1});

    talk(0, {}, {{"Only", {}}}, {});  // no lines: straight to the options
    EXPECT_TRUE(dialogInOptions());
    // Option "Only" has no action, so choosing it just closes the dialog.
    dialogAdvance(0);  // an empty action only closes
    EXPECT_FALSE(dlg.open);
}

// Opening a conversation while another is open discards the old end action unrun.
TEST_F(Dialogue, ANewConversationReplacesTheOldWithoutRunningIt) {
    int ended = 0;
    talk(1, {{1, "First."}}, {}, [&] { ended++; });
    talk(2, {{1, "Second."}}, {}, {});
    EXPECT_EQ(dlg.npc, 2);
    EXPECT_EQ(dlg.lines.size(), 1u);
    dlg.reveal = 10;
    dialogAdvance(-1);
    // The first end action was dropped and the second is empty, so the counter stays 0.
    EXPECT_EQ(ended, 0);
}

TEST_F(Dialogue, NoBankOrShopStaysOpenBesideAConversation) {
    // Bank and shop are each opened alone, and starting a talk must close whichever is open.
    for (bool* window : {&windows.bank, &windows.shop}) {
        *window = true;
        talk(1, {{1, "Hand them over."}}, {}, {});
        EXPECT_FALSE(windows.bank || windows.shop);
    }
}

TEST_F(Dialogue, AWorldActionFromTheMenuClosesTheConversation) {
    struct Case {
        int action;
        bool closes;
    };
    // Actions that act on the world close the talk; examining and cancelling leave it open.
    const Case cases[] = {{ACT_ATTACK, true},       {ACT_WALK, true},         {ACT_TALK, true},
                          {ACT_OBJECT, true},       {ACT_BANKER, true},       {ACT_CHOP, true},
                          {ACT_EXAMINE_NPC, false}, {ACT_EXAMINE_OBJ, false}, {ACT_CANCEL, false}};
    for (const Case& c : cases) {
        talk(0, {{1, "Stay a while."}}, {}, {});
        Opt o;
        o.action = c.action;
        // No bag slot goes with these world actions.
        o.arg = -1;
        doOpt(o, {100, 100});
        EXPECT_EQ(dlg.open, !c.closes) << c.action;
    }
    // Using what is in the bag is not a world action: the conversation stays.
    inv.push_back({ITEM_JUNK, addMisc("Pebble"), 0});
    talk(0, {{1, "Stay a while."}}, {}, {});
    Opt examine;
    examine.action = ACT_EXAMINE_ITEM;
    // Here arg picks the bag slot to examine.
    examine.arg = 0;
    doOpt(examine, {100, 100});
    EXPECT_TRUE(dlg.open);
}
