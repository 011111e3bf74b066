// The refusal's window holds its message whole: every row within the window's width, the last
// above the OK button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raylib.h"
#include "shell/refusal_window.h"

TEST(RefusalWindow, TheMessageFitsAboveTheButton) {
    const std::string why =
        "Umbravale is already running in this folder: close that game first (two games here would save over "
        "each other's progress).";
    std::vector<std::string> rows = refusalRows(why);
    ASSERT_GE(rows.size(), 2u);
    std::string joined;
    for (const std::string& r : rows) {
        EXPECT_LE(MeasureText(r.c_str(), 16), REFUSAL_W - 40) << r;
        joined += (joined.empty() ? "" : " ") + r;
    }
    EXPECT_EQ(joined, why);
    // The last row's 16 pixels end above the button.
    EXPECT_LT(REFUSAL_TEXT_Y + 20 * ((int)rows.size() - 1) + 16, (int)refusalOkButton().y);
}
