// The chat log keeps the latest 80 lines; the chat box shows its newest rows, each line wrapped
// to the box, and scrolls back through the earlier ones.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/chat.h"
#include "dialogue/dialog.h"
#include "shell/camera.h"
#include "shell/save_file.h"
#include "tests/support/fixtures.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/chat_box.h"
#include "ui/interface_state.h"
#include "ui/widgets.h"

using Chat = GameTest;

TEST_F(Chat, KeepsTheLatestEightyLines) {
    for (int i = 0; i < 81; i++) say("line " + std::to_string(i), {0, 0, 0, 255});
    ASSERT_EQ(chat.size(), 80u);
    EXPECT_EQ(chat.front().text, "line 1");
    EXPECT_EQ(chat.back().text, "line 80");
    say("red", {170, 0, 0, 255});
    EXPECT_EQ(chat.front().text, "line 2");
    EXPECT_TRUE(sameColor(chat.back().col, {170, 0, 0, 255}));
}

// The content files' keywords, the regions' song names and the capture's item names are told
// by their first letters: a text shorter than the prefix never begins with it.
TEST(TextHelpers, StartsWith) {
    struct Case {
        std::string text;
        std::string prefix;
        bool begins;
    };
    const Case cases[] = {
        {"The Bloodwastes (deep)", "The Bloodwastes", true},
        {"The Bloodwastes", "The Bloodwastes", true},
        {"The Blood", "The Bloodwastes", false},
        {"stats 1 2", "spec ", false},
        {"", "from ", false},
        {"anything", "", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startsWith(c.text, c.prefix), c.begins) << '"' << c.text << "\" by \"" << c.prefix << '"';
        EXPECT_EQ(startsWith(c.text, c.prefix.c_str()), c.begins) << c.text;
    }
}

// The interface tests' stand-in font: eight pixels a character at the chat's size, so 72
// characters fill the box's 580-pixel column.
using ChatRows = UiTest;

TEST_F(ChatRows, AWordWiderThanTheColumnIsBrokenBetweenItsLetters) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        int width;
        Lines rows;
    };
    const Case cases[] = {
        {"abc def", 56, {"abc def"}},
        {"abc def", 55, {"abc", "def"}},
        {"abcdefgh xy", 24, {"abc", "def", "gh", "xy"}},  // the long word gives up three letters a row
        {"abcdefgh", 8, {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"ab", 4, {"a", "b"}},  // a single letter stands even when it is too wide
        {"", 100, {""}},        // an empty line is still a row
    };
    for (const Case& c : cases) EXPECT_EQ(wrapWithin(c.text, c.width, 16), c.rows) << c.text << " @" << c.width;
}

TEST_F(ChatRows, LongLinesWrapInsideTheBoxAndTheNewestRowsShow) {
    // The welcome back on a load and the tutorial's last line are wider than the box.
    const std::string welcome =
        "Welcome back to Umbravale! Your save was loaded: the night goes on where you left it, masster.";
    say("an older line", {0, 0, 0, 255});
    say(welcome, {0, 110, 0, 255});
    std::vector<ChatRow> rows = chatBoxRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "an older line");
    std::string joined = rows[1].text + " " + rows[2].text;
    EXPECT_EQ(joined, welcome);  // nothing dropped
    for (const ChatRow& r : rows) EXPECT_LE(textWidth(r.text.c_str(), CHAT_FONT), CHAT_TEXT_W) << r.text;
    EXPECT_TRUE(sameColor(rows[2].col, {0, 110, 0, 255}));  // every row keeps its line's colour

    // More rows than the box holds: the newest eight places, the welcome's end, whose start is
    // above the box, left out rather than shown alone.
    std::string firstRow = rows[1].text;
    say(std::string(150, 'x') + " end", {0, 0, 0, 255});  // 72 + 72 + 6 letters, then "end"
    for (const char* s : {"one", "two", "three"}) say(s, {0, 0, 0, 255});
    rows = chatBoxRows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].text, "") << "the box starts in the middle of a line";
    EXPECT_EQ(rows[0].line, -1);
    EXPECT_EQ(rows[1].text, std::string(72, 'x'));
    EXPECT_EQ(rows[3].text, std::string(6, 'x'));
    EXPECT_EQ(rows[4].text, "end");
    EXPECT_EQ(rows[7].text, "three");
    // Scrolled back a row, the welcome shows whole at the top.
    EXPECT_TRUE(chatWheel(1, {300, UI_H - 80.0f}, UI_H));
    rows = chatBoxRows();
    EXPECT_EQ(rows[0].text, firstRow);
    EXPECT_EQ(rows[7].text, "two");
}

// A line longer than the whole box can never show whole: its last rows show.
TEST_F(ChatRows, ALineLongerThanTheBoxShowsItsEnd) {
    std::string longLine;
    for (int k = 0; k < 10; k++) longLine += std::string(70, 'a' + k) + " ";
    say("before", {0, 0, 0, 255});
    say(longLine, {0, 0, 0, 255});
    std::vector<ChatRow> rows = chatBoxRows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].text, std::string(70, 'c'));
    EXPECT_EQ(rows[7].text, std::string(70, 'j'));
}

// A log emptied at a new game and said as many lines again shows its own rows, not the old log's.
TEST_F(ChatRows, AnEmptiedLogShowsOnlyItsNewLines) {
    say("before", {0, 0, 0, 255});
    say(std::string(700, 'a'), {0, 0, 0, 255});
    ASSERT_EQ(chatBoxRows().size(), 8u);
    resetChat();
    say("one", {0, 0, 0, 255});
    say("two", {0, 0, 0, 255});
    std::vector<ChatRow> rows = chatBoxRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "one");
    EXPECT_EQ(rows[1].text, "two");
}

// The wheel over the box scrolls back a row a notch, the scroll bar takes it to the row under a
// press, and a new line brings the box back to the newest rows.
TEST_F(ChatRows, TheWheelOverTheBoxScrollsBackAndANewLineBringsTheNewest) {
    for (int i = 0; i < 20; i++) say("line " + std::to_string(i), {0, 0, 0, 255});
    auto top = [] { return chatBoxRows().empty() ? std::string() : chatBoxRows().front().text; };
    EXPECT_EQ(top(), "line 12");
    const Vector2 over = {300, UI_H - 80.0f};
    struct Place {
        Vector2 m;
        bool box;
    };
    for (Place p : {Place{{599, UI_H - 159.0f}, true}, Place{{600, UI_H - 80.0f}, false},
                    Place{{300, UI_H - 160.0f}, false}, Place{{0, UI_H - 1.0f}, true}}) {
        EXPECT_EQ(chatWheel(1, p.m, UI_H), p.box) << p.m.x << "," << p.m.y;
        ui.chatBack = 0;
    }
    EXPECT_TRUE(chatWheel(3, over, UI_H));
    EXPECT_EQ(top(), "line 9");
    EXPECT_TRUE(chatWheel(100, over, UI_H));
    EXPECT_EQ(top(), "line 0");  // no further than the oldest line
    ScrollBar bar = chatBar(UI_H);
    EXPECT_EQ(scrollThumb(bar, chatFirstRow()).y, bar.track.y);
    EXPECT_TRUE(chatWheel(-2, over, UI_H));
    EXPECT_EQ(top(), "line 2");

    // The bar: a press at its foot shows the newest rows, one on its first column at its top the
    // oldest; a press left of it is no press on it.
    leftAt({bar.track.x, bar.track.y + bar.track.height - 1});
    EXPECT_EQ(top(), "line 12");
    EXPECT_FALSE(chatBoxClick({bar.track.x - 1, bar.track.y}, UI_H));
    leftAt({bar.track.x, bar.track.y});
    EXPECT_EQ(top(), "line 0");

    // The wheel in the frame: the box takes it, the camera does not zoom.
    float zoom = camState.camDist;
    FrameInput in;
    in.dt = 1 / 60.0f;
    in.mouse = over;
    in.wheel = -1;
    frameUpdate(in);
    frameEnd();
    EXPECT_EQ(top(), "line 1");
    EXPECT_EQ(camState.camDist, zoom);

    say("line 20", {0, 0, 0, 255});
    EXPECT_EQ(top(), "line 13") << "a new line shows the newest rows";
    ASSERT_FALSE(chatBoxRows().empty());
    EXPECT_EQ(chatBoxRows().back().text, "line 20");

    // The dialogue box covers the chat box: the wheel and the bar are not the chat's there.
    talk(0, {{1, "Hello."}}, {}, {});
    EXPECT_FALSE(chatWheel(1, over, UI_H));
    EXPECT_FALSE(chatBoxClick({bar.track.x, bar.track.y}, UI_H));
    dlg.open = false;
    EXPECT_EQ(top(), "line 13");
    // Nothing to scroll: the wheel is the camera's.
    resetChat();
    say("alone", {0, 0, 0, 255});
    EXPECT_FALSE(chatWheel(1, over, UI_H));
}

// A damaged save's load report, with the welcome and the lines of some play after it, has pushed
// the first load message out of the box: scrolled back, the box shows it from its first row.
TEST_F(ChatRows, ScrolledBackToTheFirstLoadMessage) {
    std::istringstream save("umbravale 1\ninv W 0 - Vanished blade\ninv X 1 - Nothing\nplayer 8 x\n");
    LoadReport report;
    ASSERT_TRUE(readSave(save, report));
    ASSERT_TRUE(report.cut);
    ASSERT_GT(report.skipped, 0);
    ASSERT_GT(report.damaged, 0);
    const std::string cut =
        "Your save ends before its last line, so it may be incomplete: all that it holds was loaded.";
    ASSERT_EQ(chat.front().text, cut);
    say("Welcome back to Umbravale.", BLACK_TEXT);
    say("Your progress was loaded. The game autosaves every minute and when you quit.", GREEN_TEXT);
    for (const char* s : {"You swing your axe at the tree.", "You get some logs.", "You get some logs."})
        say(s, BLACK_TEXT);
    for (const ChatRow& r : chatBoxRows()) EXPECT_NE(r.line, 0) << "the first load message is still in view";

    EXPECT_TRUE(chatWheel(100, {300, UI_H - 80.0f}, UI_H));
    std::vector<ChatRow> rows = chatBoxRows();
    ASSERT_EQ(rows.size(), (size_t)CHAT_BOX_ROWS);
    EXPECT_EQ(rows[0].line, 0);
    EXPECT_EQ(rows[0].part, 0);
    std::string shown;
    for (const ChatRow& r : rows)
        if (r.line == 0) shown += (shown.empty() ? "" : " ") + r.text;
    EXPECT_EQ(shown, cut);
}
