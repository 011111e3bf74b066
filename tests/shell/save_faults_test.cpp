// The save under damage and failing disks: damaged lines, two items worn in one slot, numbered
// backups that are never written over, links planted at the save's scratch and backup names, a
// full disk (the write seam), a read-only folder and a folder named like the save. In each case
// nothing is written outside the save's folder and no save is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/chat.h"
#include "core/file_write.h"
#include "tests/shell/save_fixtures.h"
#include "world/experience.h"

namespace {

// A disk with room for this many more bytes (or unlimited while negative).
long diskRoom = -1;

long limitedWrite(int fd, const void* data, size_t size) {
    if (diskRoom < 0) return (long)::write(fd, data, size);
    if (diskRoom == 0) {
        errno = ENOSPC;
        return -1;
    }
    size_t n = std::min(size, (size_t)diskRoom);
    long done = (long)::write(fd, data, n);
    if (done > 0) diskRoom -= done;
    return done;
}

// A signal (a close request) interrupts writes: the first before any byte of it, each later one
// after a few bytes were written.
int interruptions = 0;  // still to come
bool wroteSince = true;
long interruptedWrite(int fd, const void* data, size_t size) {
    if (interruptions > 0 && wroteSince) {
        interruptions--;
        wroteSince = false;
        errno = EINTR;
        return -1;
    }
    wroteSince = true;
    return (long)::write(fd, data, std::min(size, (size_t)7));
}

// A write that reports success but takes nothing, as some full devices do.
long emptyWrite(int, const void*, size_t) { return 0; }

// Every file in a folder with its bytes (a link as "-> target", a folder as "/").
std::map<std::string, std::string> folder(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (e.is_symlink()) out[name] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_directory()) out[name] = "/";
        else out[name] = readFile(e.path());
    }
    return out;
}

const std::string DAMAGED = "umbravale 1\nskills 5000 5O00 7000 1154\ninv F 0 - Bread\nend\n";
const std::string SKIPPING = "umbravale 1\ntutorial 3\ninv W 0 - Excalibur\ninv F 0 - Bread\n";

}  // namespace

class SaveFaults : public SaveOnDisk {
protected:
    fs::path outside;  // a folder beside the save's, which nothing may touch
    long (*systemWrite)(int, const void*, size_t) = nullptr;

    void SetUp() override {
        SaveOnDisk::SetUp();
        systemWrite = fileWriteBytes;
        outside = dir.string() + "_outside";
        fs::remove_all(outside);
        fs::create_directories(outside);
        writeFile(outside / "victim.txt", "precious");
    }
    void TearDown() override {
        fileWriteBytes = systemWrite;
        diskRoom = -1;
        interruptions = 0;
        textWidth = MeasureText;
        std::error_code ec;
        fs::remove_all(outside, ec);
        SaveOnDisk::TearDown();
    }
    void expectOutsideUntouched() {
        EXPECT_EQ(folder(outside), (std::map<std::string, std::string>{{"victim.txt", "precious"}}));
    }
};

// ---- Damaged saves -----------------------------------------------------------------------------

TEST_F(SaveFaults, ADamagedLineKeepsWhatCanBeReadAndABackup) {
    const std::string damaged = withPlainLines(DAMAGED);  // whole but for the one damaged line
    writeFile(savePath, damaged);
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(skXp[SKILL_ATTACK], 5000);
    EXPECT_EQ(skXp[SKILL_DEFENCE], 7000);  // the value after the damaged one is kept
    EXPECT_EQ(skXp[SKILL_HITPOINTS], 1154);
    EXPECT_EQ(bagCount(ITEM_MISC), 1);
    EXPECT_EQ(chatTexts(), (std::vector<std::string>{
                               "Line 2 of the save was damaged (\"skills 5000 5O00 7000...\"); all that could be "
                               "read of it was loaded.",
                               "A copy of the save as it was is kept as " + bak().string() + "."}));
    EXPECT_EQ(readFile(bak()), damaged);
    // The next save replaces save.txt; the copy stays.
    saveGame();
    EXPECT_NE(readFile(savePath), damaged);
    EXPECT_EQ(readFile(bak()), damaged);
    EXPECT_EQ(folder(dir).size(), 2u);
}

TEST_F(SaveFaults, TwoItemsWornInOneSlotLoseNeither) {
    const std::string text =
        "umbravale 1\nequip W 0 - Shortbow\nequip A 0 - Bronze full helm\nequip W 0 - Rune bow\n"
        "equip A 0 - Iron full helm\nequip A 0 - Steel full helm\nend\n";
    ASSERT_TRUE(loadText(withPlainLines(text)));
    EXPECT_EQ(wieldedName(), "Rune bow");
    EXPECT_EQ(wornName(SLOT_HEAD), "Steel full helm");
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_WEAPON, weaponIdx("Shortbow"), 0},
                                      {ITEM_ARMOUR, armourIdx("Bronze full helm"), 0},
                                      {ITEM_ARMOUR, armourIdx("Iron full helm"), 0}}));
    EXPECT_EQ(chatTexts(), (std::vector<std::string>{"Your save had two items worn in one place: the Shortbow, the "
                                                     "Bronze full helm and the Iron full helm are in your bag now."}));

    // With the bag full the displaced piece goes to the bank.
    resetGameState();
    std::string full = "umbravale 1\n";
    for (int i = 0; i < BAG_SIZE - 1; i++) full += "inv F 0 - Bread\n";
    full +=
        "equip A 0 - Bronze full helm\nequip A 0 - Iron full helm\nequip A 0 - Steel full helm\n"
        "bank A 0 1 Iron full helm\n";
    LoadReport report;
    std::istringstream in(withPlainLines(full));
    ASSERT_TRUE(readSave(in, report));
    EXPECT_EQ(report.displaced, 2);
    ASSERT_EQ(inv.size(), (size_t)BAG_SIZE);
    EXPECT_EQ(inv.back(), (Item{ITEM_ARMOUR, armourIdx("Bronze full helm"), 0}));
    EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ARMOUR, armourIdx("Iron full helm"), 0, 2}}));
    EXPECT_EQ(lastChat().text,
              "Your save had two items worn in one place: the Bronze full helm is in your bag now, the "
              "Iron full helm in your bank.");
}

TEST_F(SaveFaults, BackupsAreNumberedAndNeverWrittenOver) {
    // Three lossy loads in a row: three copies, each of the file as it was.
    std::vector<std::string> saves;
    for (int i = 0; i < 3; i++) {
        saves.push_back(SKIPPING + "tutorial " + std::to_string(i) + "\n");
        writeFile(savePath, saves.back());
        chat.clear();
        ASSERT_TRUE(loadGame());
        fs::path want = i == 0 ? bak() : bak(i);
        EXPECT_EQ(lastChat().text, "A copy of the save as it was is kept as " + want.string() + ".");
    }
    EXPECT_EQ(readFile(bak()), saves[0]);
    EXPECT_EQ(readFile(bak(1)), saves[1]);
    EXPECT_EQ(readFile(bak(2)), saves[2]);

    // All ten names taken: the oldest copy gives way, every other stays as it was.
    auto now = fs::file_time_type::clock::now();
    for (int i = 3; i < 10; i++) writeFile(bak(i), "copy " + std::to_string(i));
    for (int i = 0; i < 10; i++) fs::last_write_time(i == 0 ? bak() : bak(i), now - std::chrono::hours(20 - i));
    fs::last_write_time(bak(4), now - std::chrono::hours(100));
    auto before = folder(dir);
    writeFile(savePath, SKIPPING + "tutorial 9\n");
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(lastChat().text, "A copy of the save as it was is kept as " + bak(4).string() + ".");
    auto after = folder(dir);
    EXPECT_EQ(after.size(), 11u);  // save.txt and ten backups, no scratch file
    EXPECT_EQ(after["save.txt.bak.4"], SKIPPING + "tutorial 9\n");
    after["save.txt.bak.4"] = before["save.txt.bak.4"];
    after["save.txt"] = before["save.txt"];
    EXPECT_EQ(after, before);
}

TEST_F(SaveFaults, ABackupNameHeldByALinkOrAFolderIsPassedOver) {
    fs::create_symlink(outside / "victim.txt", bak());
    fs::create_directory(bak(1));
    writeFile(savePath, DAMAGED);
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(readFile(bak(2)), DAMAGED);
    EXPECT_EQ(fs::read_symlink(bak()), outside / "victim.txt");
    EXPECT_TRUE(fs::is_empty(bak(1)));
    expectOutsideUntouched();
}

// ---- Planted links -----------------------------------------------------------------------------

TEST_F(SaveFaults, ALinkAtTheScratchFileNeverRedirectsTheSave) {
    const std::string saves[] = {(dir / "save.txt").string(), (dir / "selftest_save.txt").string()};
    for (const std::string& path : saves) {
        for (const char* target : {"victim.txt", "not_there_yet.txt"}) {
            SCOPED_TRACE(path + ".tmp -> " + target);
            SAVE_FILE = path.c_str();
            fs::create_symlink(outside / target, path + ".tmp");
            inv = {{ITEM_COINS, 0, 42}};
            chat.clear();
            saveGame();
            EXPECT_TRUE(chat.empty());
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
            resetPossessions();
            ASSERT_TRUE(loadGame());
            EXPECT_EQ(coinsHeld(), 42);
            expectOutsideUntouched();
        }
    }
    SAVE_FILE = savePath.c_str();
}

// ---- A full disk -------------------------------------------------------------------------------

TEST_F(SaveFaults, AFullDiskKeepsTheLastSave) {
    inv = {{ITEM_COINS, 0, 10}};
    saveGame();
    const std::string good = readFile(savePath);
    inv = {{ITEM_COINS, 0, 99}};
    fileWriteBytes = limitedWrite;
    for (long room : {0L, 7L, 100L}) {
        SCOPED_TRACE(room);
        diskRoom = room;
        chat.clear();
        saveWarned = false;
        saveGame();
        EXPECT_EQ(readFile(savePath), good);
        EXPECT_EQ(folder(dir).size(), 1u);  // the half-written scratch file is gone again
        EXPECT_EQ(chatTexts(), (std::vector<std::string>{
                                   "The game could not be saved: the disk is full. Your last save is unchanged."}));
    }
    fileWriteBytes = emptyWrite;
    saveWarned = false;
    saveGame();
    EXPECT_EQ(readFile(savePath), good);
    // Without an earlier save there is nothing to call unchanged.
    fs::remove(savePath);
    saveWarned = false;
    chat.clear();
    saveGame();
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(chatTexts(),
              (std::vector<std::string>{
                  "The game could not be saved: the disk is full. There is no earlier save to fall back on."}));
}

TEST_F(SaveFaults, AFullDiskAndASkippedItemNeverLoseTheSave) {
    writeFile(savePath, SKIPPING);
    fileWriteBytes = limitedWrite;
    diskRoom = 0;
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(lastChat().text,
              "No copy of the save as it was could be made (the disk is full), so the game will not save over it "
              "until one can.");
    EXPECT_EQ(readFile(savePath), SKIPPING);
    chat.clear();
    saveGame();
    EXPECT_EQ(readFile(savePath), SKIPPING);
    EXPECT_EQ(chatTexts(), (std::vector<std::string>{
                               "The game could not be saved: a copy of the old save has to be kept first, and it could "
                               "not be made (the disk is full). Your last save is unchanged."}));
    EXPECT_EQ(folder(dir).size(), 1u);
    // Room again: the copy comes first, then the save.
    diskRoom = -1;
    chat.clear();
    saveGame();
    EXPECT_EQ(readFile(bak()), SKIPPING);
    EXPECT_NE(readFile(savePath), SKIPPING);
    EXPECT_EQ(chatTexts(),
              (std::vector<std::string>{"A copy of the save as it was is kept as " + bak().string() + "."}));

    // A file that is no save at all is kept the same way before a new game can save over it.
    resetGameState();
    fs::remove(bak());
    writeFile(savePath, "not a save\n");
    diskRoom = 0;
    EXPECT_FALSE(loadGame());
    saveGame();
    EXPECT_EQ(readFile(savePath), "not a save\n");
    diskRoom = -1;
    saveGame();
    EXPECT_EQ(readFile(bak()), "not a save\n");
    EXPECT_TRUE(loadGame());
}

TEST_F(SaveFaults, NoSaveReplacesAFileWhoseCopyIsOwed) {
    // Every backup name is held by a folder: no copy can be made, though the disk has room.
    fs::create_directory(bak());
    for (int i = 1; i < 10; i++) fs::create_directory(bak(i));
    writeFile(savePath, DAMAGED);
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(lastChat().text,
              "No copy of the save as it was could be made (a folder named save.txt.bak is in the way), so the "
              "game will not save over it until one can.");
    saveGame();
    EXPECT_EQ(readFile(savePath), DAMAGED);
    // Once a name is free the copy is made and the game saves.
    fs::remove(bak(7));
    saveGame();
    EXPECT_EQ(readFile(bak(7)), DAMAGED);
    EXPECT_NE(readFile(savePath), DAMAGED);
}

TEST_F(SaveFaults, ASaveThatIsGoneOwesNoCopy) {
    for (int i = 0; i < 10; i++) fs::create_directory(i == 0 ? bak() : bak(i));
    writeFile(savePath, DAMAGED);
    ASSERT_TRUE(loadGame());
    fs::rename(savePath, dir / "moved away.txt");  // the player took the file elsewhere
    saveGame();
    EXPECT_TRUE(loadGame());
    EXPECT_EQ(readFile(dir / "moved away.txt"), DAMAGED);
}

// ---- Interrupted writes ------------------------------------------------------------------------

TEST_F(SaveFaults, AnInterruptedWriteIsWrittenOnAndSucceeds) {
    fileWriteBytes = interruptedWrite;
    inv = {{ITEM_COINS, 0, 42}};
    for (int times : {1, 2, 6}) {
        SCOPED_TRACE(times);
        interruptions = times;
        wroteSince = true;
        std::string cause;
        EXPECT_TRUE(saveGame(&cause)) << cause;
        EXPECT_EQ(interruptions, 0);
        EXPECT_EQ(readFile(savePath), saveText());
        EXPECT_TRUE(chat.empty());
    }
    // The copy of a damaged save too.
    writeFile(savePath, DAMAGED);
    interruptions = 3;
    wroteSince = true;
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(readFile(bak()), DAMAGED);
    EXPECT_EQ(lastChat().text, "A copy of the save as it was is kept as " + bak().string() + ".");
    EXPECT_EQ(folder(dir).size(), 2u);
    EXPECT_EQ(interruptions, 0);
}

// ---- Folders that cannot be written, and a folder in the way ------------------------------------

TEST_F(SaveFaults, AReadOnlyFolderKeepsTheSaveAndSaysWhy) {
    inv = {{ITEM_COINS, 0, 10}};
    saveGame();
    const std::string good = readFile(savePath);
    fs::permissions(savePath, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // Each body returns 0 when everything it checks held.
    int r = withoutWriteRights(dir, [&] {
        inv = {{ITEM_COINS, 0, 99}};
        chat.clear();
        saveGame();
        return chatTexts() ==
                       std::vector<std::string>{
                           "The game could not be saved: the game has no permission to "
                           "write in its folder. Your last save is unchanged."}
                   ? 0
                   : 1;
    });
    if (r < 0) GTEST_SKIP() << "no user without write rights";
    EXPECT_EQ(r, 0);
    EXPECT_EQ(readFile(savePath), good);

    // A lossy save found there is not written over either: no copy can be made.
    writeFile(savePath, SKIPPING);
    r = withoutWriteRights(dir, [&] {
        chat.clear();
        bool loaded = loadGame();
        bool said = lastChat().text ==
                    "No copy of the save as it was could be made (the game has no permission to "
                    "write in its folder), so the game will not save over it until one can.";
        saveGame();
        return loaded && said ? 0 : 1;
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(readFile(savePath), SKIPPING);
    EXPECT_EQ(folder(dir).size(), 1u);
}

TEST_F(SaveFaults, AFolderNamedLikeTheSaveIsReportedAtStart) {
    fs::create_directory(savePath);
    EXPECT_FALSE(loadGame());
    EXPECT_EQ(chatTexts(), (std::vector<std::string>{
                               "A folder named save.txt stands where the game keeps its save, so your progress cannot "
                               "be saved. Move or rename that folder to save."}));
    chat.clear();
    saveGame();
    EXPECT_EQ(chatTexts(), (std::vector<std::string>{"The game could not be saved: a folder named save.txt is in the "
                                                     "way. There is no earlier save to fall back on."}));
    EXPECT_TRUE(fs::is_empty(savePath));
    EXPECT_EQ(folder(dir).size(), 1u);
}

// ---- The chat lines ----------------------------------------------------------------------------

TEST_F(SaveFaults, SaveMessagesAreWrappedToTheChatBox) {
    textWidth = [](const char* text, int size) { return (int)std::strlen(text) * size / 2; };
    writeFile(savePath, SKIPPING);
    fileWriteBytes = emptyWrite;
    ASSERT_TRUE(loadGame());
    saveGame();
    // Each message is one line of the log, which the chat box wraps into rows of its width.
    std::string joined;
    std::vector<ChatRow> rows = chatRows();
    ASSERT_GT(rows.size(), 3u);
    for (const ChatRow& r : rows) {
        EXPECT_LE(textWidth(r.text.c_str(), 16), 580) << r.text;
        EXPECT_TRUE(sameColor(r.col, {170, 0, 0, 255}));
        joined += (joined.empty() ? "" : " ") + r.text;
    }
    EXPECT_NE(joined.find("No copy of the save as it was could be made (the disk is full), so the game will not "
                          "save over it until one can. The game could not be saved: a copy of the old save has to be "
                          "kept first"),
              std::string::npos)
        << joined;
}
