// The chat log keeps the latest 80 lines.
#include <gtest/gtest.h>

#include "core/chat.h"
#include "fixtures.h"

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
