// The chat log keeps the latest 80 lines; the chat box shows its last rows, each line wrapped to
// the box.
#include <gtest/gtest.h>

#include "core/chat.h"
#include "fixtures.h"
#include "ui_fixtures.h"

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

TEST_F(ChatRows, LongLinesWrapInsideTheBoxAndTheLastRowsShow) {
    // The welcome back on a load and the tutorial's last line are wider than the box.
    const std::string welcome =
        "Welcome back to Umbravale! Your save was loaded: the night goes on where you left it, masster.";
    say("an older line", {0, 0, 0, 255});
    say(welcome, {0, 110, 0, 255});
    std::vector<ChatLine> rows = lastChatRows(8);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "an older line");
    std::string joined = rows[1].text + " " + rows[2].text;
    EXPECT_EQ(joined, welcome);  // nothing dropped
    for (const ChatLine& r : rows) EXPECT_LE(textWidth(r.text.c_str(), CHAT_FONT), CHAT_TEXT_W) << r.text;
    EXPECT_TRUE(sameColor(rows[2].col, {0, 110, 0, 255}));  // every row keeps its line's colour

    // More rows than the box holds: the newest eight rows, the oldest shown line losing its start.
    std::string secondRow = rows[2].text;
    say(std::string(150, 'x') + " end", {0, 0, 0, 255});  // 72 + 72 + 6 letters, then "end"
    for (const char* s : {"one", "two", "three"}) say(s, {0, 0, 0, 255});
    rows = lastChatRows(8);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].text, secondRow);  // the welcome's end, its start scrolled away
    EXPECT_EQ(rows[1].text, std::string(72, 'x'));
    EXPECT_EQ(rows[3].text, std::string(6, 'x'));
    EXPECT_EQ(rows[4].text, "end");
    EXPECT_EQ(rows[7].text, "three");
    EXPECT_TRUE(lastChatRows(0).empty());
}
