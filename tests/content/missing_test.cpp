// A content file that is missing or cannot be read: the game runs without what it holds, and
// says which file it is, in the chat and on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/audio/audio_helpers.h"
#include "tests/content/content_fixtures.h"

namespace fs = std::filesystem;

using ContentMissing = GameTest;

TEST_F(ContentMissing, EachMissingOrUnreadableFileIsNamed) {
    TempDir dir;
    // weapons.txt is missing, armour.txt is a folder, items.txt is the shipped file.
    fs::create_directory(dir.file("armour.txt"));
    writeBytes(dir.file("items.txt"), shippedText("items.txt"));
    ScopedCwd cwd(dir.path);
    testing::internal::CaptureStderr();
    loadWeapons();
    loadArmour();
    loadItems();
    std::string err = testing::internal::GetCapturedStderr();

    const std::vector<std::string> said = {
        "The content file weapons.txt is missing, so the game has no weapons and arrows.",
        "The content file armour.txt could not be read (Is a directory), so the game has no armour.",
    };
    EXPECT_EQ(chatTexts(), said);
    EXPECT_EQ(takeWarnings(), said);
    for (const ChatLine& l : chat) EXPECT_TRUE(sameColor(l.col, {170, 0, 0, 255}));
    EXPECT_EQ(err, "Umbravale: " + said[0] + "\nUmbravale: " + said[1] + "\n");
    EXPECT_TRUE(weapons.empty() && arrowTypes.empty());
    EXPECT_TRUE(armours.empty());
    EXPECT_GE(findMisc("Bread"), 0);  // the file that is there is read whole
}

TEST_F(ContentMissing, AFileWithoutReadPermissionIsNamed) {
    TempDir dir;
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    writeBytes(dir.file("items.txt"), "food 3 0 Bread\n");
    fs::permissions(dir.file("items.txt"), fs::perms::none);
    ScopedCwd cwd(dir.path);
    int r = asUnprivilegedUser([] {
        testing::internal::CaptureStderr();
        loadItems();
        testing::internal::GetCapturedStderr();
        return chatTexts() ==
                           std::vector<std::string>{
                               "The content file items.txt could not be read (Permission "
                               "denied), so the game has no food, potions and other items."} &&
                       miscs.empty()
                   ? 0
                   : 1;
    });
    if (r < 0) GTEST_SKIP() << "no user that file permissions hold back";
    EXPECT_EQ(r, 0);
}

TEST_F(ContentMissing, TheShippedFilesSayNothing) {
    testing::internal::CaptureStderr();
    loadShippedContent();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(chat.empty());
}
