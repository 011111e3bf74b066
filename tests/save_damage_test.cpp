// No line of a save is dropped in silence: a table of damaged saves on disk, each with what loads,
// what the chat says, and a byte-identical copy that exists before the save is first written
// over; saves that are whole whatever their line ends, which keep no copy; and a copy that a
// kill cannot leave cut under a backup name.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "core/chat.h"
#include "core/file_write.h"
#include "dialogue/tutorial.h"
#include "save_fixtures.h"

namespace {

std::string repeated(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += line;
    return out;
}

struct Damaged {
    const char* what;
    std::string bytes;
    std::function<void()> check;     // what the game holds after the load
    std::vector<std::string> said;   // the load's report, before the line naming the copy
    bool copied = true;              // false: the save is whole and keeps no copy
};

const std::string A_SAVE = "umbravale 1\ntutorial 4\ninv F 0 - Bread\nbank C 90 1 Coins\nend\n";

}  // namespace

class DamagedSaves : public SaveOnDisk {
protected:
    void TearDown() override {
        textWidth = MeasureText;
        SaveOnDisk::TearDown();
    }
};

TEST_F(DamagedSaves, EveryLineComesBackOrIsReportedAndCopiedFirst) {
    const int bread = findMisc("Bread"), lobster = findMisc("Lobster");
    ASSERT_GE(lobster, 0);
    const std::vector<Damaged> rows = {
        {"a changed letter in a keyword", "umbravale 1\ntutorial 4\ninw F 0 - Bread\ninv F 0 - Lobster\nend\n",
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, lobster, 0}})); },
         {"Line 3 of the save was damaged (\"inw F 0 - Bread\"); all that could be read of it was loaded."}},
        {"the bank's and the gear's keywords", "umbravale 1\nbamk W 0 1 Rune bow\nequlp W 0 - Shortbow\nend\n",
         [] {
             EXPECT_TRUE(bank.empty());
             EXPECT_EQ(eqItem.kind, ITEM_NONE);
         },
         {"2 lines of the save were damaged (line 2 \"bamk W 0 1 Rune bow\", line 3 \"equlp W 0 - Shortbow\"); all "
          "that could be read of them was loaded."}},
        {"a line of NUL bytes", "umbravale 1\ntutorial 4\n" + std::string(10, '\0') + "\nend\n",
         [] { EXPECT_EQ(tutorial.tut, 4); },
         {"Line 3 of the save was damaged (\"??????????\"); all that could be read of it was loaded."}},
        {"five damaged lines", "umbravale 1\nxa\nxb\ninv F 0 - Bread\nxc\nskills 1 x\nxd\nend\n",
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); },
         {"5 lines of the save were damaged (line 2 \"xa\", line 3 \"xb\", line 5 \"xc\" and 2 more); all that could "
          "be read of them was loaded."}},
        {"coins that lost their line break", "umbravale 1\ninv C 250 - Coinsinv F 0 - Bread\ninv F 0 - Lobster\nend\n",
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 250}, {ITEM_MISC, lobster, 0}})); },
         {"Line 2 of the save was damaged (\"inv C 250 - Coinsinv F 0...\"); all that could be read of it was "
          "loaded."}},
        {"blood essence that lost its line break", "umbravale 1\nbank E 40 1 Blood essencebank F 0 3 Bread\nend\n",
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ESSENCE, 0, 40, 1}})); },
         {"Line 2 of the save was damaged (\"bank E 40 1 Blood...\"); all that could be read of it was loaded."}},
        {"lines after the end", A_SAVE + "inv F 0 - Bread\n\n",
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); },
         {"Your save has lines after its end (from line 6); they were not read."}},
        {"the whole save twice", A_SAVE + A_SAVE,
         [&] {
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_COINS, 0, 90, 1}}));
         },
         {"Your save has lines after its end (from line 6); they were not read."}},
        {"a second save after a cut one", "umbravale 1\ninv C 5 - Coins\numbravale 1\ninv C 5 - Coins\nend\n",
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 5}})); },
         {"A second save begins at line 3 of your save: it was not read, and the first may be incomplete."}},
        {"more than the bag holds", "umbravale 1\n" + repeated("inv F 0 - Bread\n", 26) +
                                        repeated("inv F 0 - Lobster\n", 14) + "bank F 0 1 Lobster\nend\n",
         [&] {
             ASSERT_EQ(inv.size(), (size_t)BAG_SIZE);
             EXPECT_EQ(inv[25], (Item{ITEM_MISC, bread, 0}));
             EXPECT_EQ(inv[27], (Item{ITEM_MISC, lobster, 0}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_MISC, lobster, 0, 13}}));
         },
         {"Your bag holds 28 items: the 12 more your save had are in your bank now."}},
        {"worn gear flagged in a bag of more than 28",
         "umbravale 1\ninv A 0 a Bronze full helm\n" + repeated("inv F 0 - Bread\n", 28) + "end\n",
         [&] {  // the helm leaves the bag first, so everything else fits
             EXPECT_EQ(inv.size(), (size_t)BAG_SIZE);
             EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
             EXPECT_TRUE(bank.empty());
         },
         {}, false},
        {"worn gear flagged past the bag's places",
         "umbravale 1\n" + repeated("inv F 0 - Bread\n", 29) + "inv A 0 a Bronze full helm\nend\n",
         [&] {  // the helm is put on before what has no place goes to the bank
             EXPECT_EQ(inv, std::vector<Item>(BAG_SIZE, Item{ITEM_MISC, bread, 0}));
             EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_MISC, bread, 0, 1}}));
         },
         {"Your bag holds 28 items: the 1 more your save had are in your bank now."}},
        {"two helms worn at once", "umbravale 1\nequip A 0 - Bronze full helm\nequip A 0 - Iron full helm\nend\n",
         [] {
             EXPECT_EQ(wornName(SLOT_HEAD), "Iron full helm");
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_ARMOUR, armourIdx("Bronze full helm"), 0}}));
         },
         {"Your save had two items worn in one place: the Bronze full helm is in your bag now."}},
        {"lone carriage returns", "umbravale 1\rtutorial 4\rinv F 0 - Bread\rend\r",
         [&] {
             EXPECT_EQ(tutorial.tut, 4);
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}}));
         },
         {}, false},
        {"carriage returns and line feeds", "umbravale 1\r\ntutorial 4\r\ninv F 0 - Bread\r\nend\r\n",
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); }, {}, false},
        {"all three line ends", "umbravale 1\rtutorial 4\r\ninv F 0 - Bread\ninv F 0 - Lobster\r\r\nend",
         [&] {
             EXPECT_EQ(tutorial.tut, 4);
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}, {ITEM_MISC, lobster, 0}}));
         },
         {}, false},
    };
    // Texts laid out about as wide as the game's font draws them.
    textWidth = [](const char* text, int size) { return (int)std::strlen(text) * size * 9 / 16; };
    for (const Damaged& r : rows) {
        SCOPED_TRACE(r.what);
        startWith(r.bytes);
        ASSERT_TRUE(loadGame());
        r.check();

        // The report in as few rows as it needs: with the two welcome lines it fits the chat box.
        size_t rows = 0;
        while (rows < chat.size() && chat[rows].text.rfind("A copy of the save", 0) != 0) rows++;
        EXPECT_EQ(rows < chat.size(), r.copied);
        EXPECT_LE(rows + 2, 8u);
        std::string joined;
        std::vector<std::string> said;
        for (size_t i = 0; i < rows; i++) {
            joined += (joined.empty() ? "" : " ") + chat[i].text;
            EXPECT_TRUE(sameColor(chat[i].col, {170, 0, 0, 255}));
        }
        if (!joined.empty()) said.push_back(joined);
        EXPECT_EQ(said, r.said);
        if (r.copied) {
            std::string copyLine;
            for (size_t i = rows; i < chat.size(); i++) copyLine += (copyLine.empty() ? "" : " ") + chat[i].text;
            EXPECT_EQ(copyLine, "A copy of the save as it was is kept as " + bak().string() + ".");
            EXPECT_EQ(readFile(bak()), r.bytes);  // byte for byte
            EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"save.txt", "save.txt.bak"}));
        } else {
            EXPECT_EQ(folderNames(dir), std::vector<std::string>{"save.txt"});
        }

        // The first save over it keeps the copy as it was, and is itself read back whole.
        ASSERT_TRUE(saveGame());
        if (r.copied) {
            EXPECT_EQ(readFile(bak()), r.bytes);
        }
        std::istringstream again(readFile(savePath));
        LoadReport report;
        chat.clear();
        ASSERT_TRUE(readSave(again, report));
        EXPECT_TRUE(report.whole());
        EXPECT_TRUE(chat.empty());
        r.check();
    }
}

// A kill in the middle of the copy leaves the backup names as they were: only the scratch file
// holds a part of the copy, and the next start makes the copy whole.
TEST_F(DamagedSaves, AKillDuringTheCopyLeavesNoCutBackup) {
    const std::string damaged = "umbravale 1\ninw F 0 - Bread\n" + repeated("inv F 0 - Bread\n", 20) + "end\n";
    writeFile(savePath, damaged);
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Half of the first write reaches the file, then the process is killed.
        fileWriteBytes = [](int fd, const void* data, size_t size) -> long {
            if (::write(fd, data, size / 2) > 0) raise(SIGKILL);
            _exit(3);
        };
        loadGame();
        _exit(4);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_FALSE(fs::exists(fs::symlink_status(bak())));
    EXPECT_EQ(readFile(savePath), damaged);

    ASSERT_TRUE(loadGame());
    EXPECT_EQ(readFile(bak()), damaged);
    EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"save.txt", "save.txt.bak"}));
}
