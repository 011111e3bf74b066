// Text wrapping measures with the default font, which needs a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chat.h"
#include "raylib.h"

using Lines = std::vector<std::string>;

TEST(WrapText, BreaksAtWordsByMeasuredWidth) {
    int one = MeasureText("abc", 20);
    int both = MeasureText("abc def", 20);
    ASSERT_LT(one, both);
    struct Case {
        const char* text;
        int width;
        Lines lines;
    };
    const Case cases[] = {
        {"abc def", both, {"abc def"}},
        {"abc def", both - 1, {"abc", "def"}},
        {"abc def", one - 1, {"abc", "def"}},  // words wider than the width stand alone
        {"a  b", 1000, {"a b"}},               // runs of blanks collapse
        {"a\nb\tc", 1000, {"a b c"}},
        {"", 100, {}},
        {"   ", 100, {}},
        {"x", 0, {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(wrapText(c.text, c.width, 20), c.lines) << c.text << " @" << c.width;
}

TEST(WrapText, FillsLinesGreedily) {
    std::string text = "the quick brown fox jumps over the lazy dog";
    int width = MeasureText("the quick brown", 10);
    Lines lines = wrapText(text, width, 10);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "the quick brown");
    for (const std::string& l : lines) EXPECT_LE(MeasureText(l.c_str(), 10), width);
    // Joining the lines gives the words back in order.
    std::string joined;
    for (const std::string& l : lines) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, text);
}
