// No save the game cannot make goes unsaid, and no second game saves over the first: the save at
// the close request hands back why it failed, the start of play says at once when the folder
// cannot be written, and the folder's lock keeps a second game out while the first runs, whatever
// is planted in the folder, but not after it has died.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/chat.h"
#include "shell/frame_loop.h"
#include "shell/save_lock.h"
#include "shell/startup.h"
#include "tests/shell/save_fixtures.h"

namespace {

const std::string NO_RIGHTS =
    "Your progress cannot be saved: the game has no permission to write in its folder. Until it can, nothing you "
    "do in this game is kept when you quit.";

std::string lastLine(const std::string& text) {
    std::istringstream in(text);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

class SaveGuard : public SaveOnDisk {
protected:
    void TearDown() override {
        saveFolderOpened = nullptr;
        termSignal = 0;
        loop.captureRun = false;
        loop.closingSaveFailure.clear();
        unlockSaveFolder();
        SaveOnDisk::TearDown();
    }
    fs::path lockFile() const { return dir / "save.txt.lock"; }
};

}  // namespace

// ---- The save at the close request -------------------------------------------------------------

TEST_F(SaveGuard, AFailedClosingSaveHandsBackItsCause) {
    inv = {{ITEM_COINS, 0, 10}};
    termSignal = SIGTERM;  // a close request, as the window's close button makes it

    EXPECT_FALSE(playFrame());
    EXPECT_EQ(loop.closingSaveFailure, "");
    EXPECT_EQ(lastLine(readFile(savePath)), "end");

    // The scratch file's name is taken by a folder: the save fails for everyone, root too. An
    // autosave has already warned in the chat; the close still hands the cause back.
    fs::create_directory(savePath + ".tmp");
    std::string cause;
    EXPECT_FALSE(saveGame(&cause));
    EXPECT_EQ(cause, "a folder named save.txt.tmp is in the way");
    inv = {{ITEM_COINS, 0, 99}};
    EXPECT_FALSE(playFrame());
    EXPECT_EQ(loop.closingSaveFailure, "a folder named save.txt.tmp is in the way");

    // A capture mode saves nothing at the close, so nothing can fail.
    loop.closingSaveFailure.clear();
    loop.captureRun = true;
    EXPECT_FALSE(playFrame());
    EXPECT_EQ(loop.closingSaveFailure, "");
}

TEST_F(SaveGuard, AReadOnlyFolderFailsTheClosingSave) {
    inv = {{ITEM_COINS, 0, 10}};
    saveGame();
    const std::string good = readFile(savePath);
    int r = withoutWriteRights(dir, [&] {
        termSignal = SIGHUP;
        inv = {{ITEM_COINS, 0, 99}};
        return !playFrame() && loop.closingSaveFailure == "the game has no permission to write in its folder" ? 0 : 1;
    });
    if (r < 0) GTEST_SKIP() << "no user without write rights";
    EXPECT_EQ(r, 0);
    EXPECT_EQ(readFile(savePath), good);
}

// ---- The folder that cannot be written, said at the start --------------------------------------

TEST_F(SaveGuard, TheStartOfPlaySaysAtOnceWhenNothingCanBeSaved) {
    // A writable folder: nothing to say.
    EXPECT_FALSE(warnIfCannotSave());
    EXPECT_TRUE(chat.empty());

    // No folder at all (this holds for root too).
    std::string lost = (dir / "gone" / "save.txt").string();
    SAVE_FILE = lost.c_str();
    EXPECT_TRUE(warnIfCannotSave());
    EXPECT_EQ(chatTexts(), (std::vector<std::string>{
                               "Your progress cannot be saved: its folder cannot be found. Until it can, nothing you "
                               "do in this game is kept when you quit."}));
    EXPECT_TRUE(sameColor(lastChat().col, {170, 0, 0, 255}));
    SAVE_FILE = savePath.c_str();

    // A read-only folder: play says so before its welcome lines; a game loaded to be shown does not.
    saveGame();
    chat.clear();
    int r = withoutWriteRights(dir, [&] {
        beginPlay(LOAD_FOR_PLAY);
        // Nothing is said of autosaves that cannot be made.
        std::vector<std::string> want = {NO_RIGHTS, "Welcome back to Umbravale.", "Your progress was loaded."};
        if (chatTexts() != want) return 1;
        chat.clear();
        beginPlay(LOAD_TO_SHOW);
        return chatTexts().size() == 2 ? 0 : 2;
    });
    if (r < 0) GTEST_SKIP() << "no user without write rights";
    EXPECT_EQ(r, 0);
}

// ---- One game at a time in a folder ------------------------------------------------------------

// Runs another game's lock in a child process: it takes the lock, reports what it got through the
// pipe, then waits for a byte and ends without giving the lock up (as a crash would).
struct OtherGame {
    pid_t pid = -1;
    int fromChild[2] = {-1, -1}, toChild[2] = {-1, -1};

    int start() {
        if (pipe(fromChild) != 0 || pipe(toChild) != 0) return -1;
        std::fflush(nullptr);
        pid = fork();
        if (pid == 0) {
            close(fromChild[0]);
            close(toChild[1]);  // the test's end: when the test is gone, the read below ends
            saveFolderOpened = nullptr;
            unlockSaveFolder();  // a lock this test holds is not the other game's: it forgets it
            char got = (char)lockSaveFolder(), go = 0;
            if (write(fromChild[1], &got, 1) != 1 || read(toChild[0], &go, 1) != 1) _exit(2);
            _exit(0);  // no unlock: the system drops the lock with the process
        }
        close(fromChild[1]);
        close(toChild[0]);
        fromChild[1] = toChild[0] = -1;
        char got = -1;
        if (pid < 0 || read(fromChild[0], &got, 1) != 1) return -1;
        return got;
    }
    void die() {
        if (pid <= 0) return;
        char go = 1;
        if (write(toChild[1], &go, 1) != 1) kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        for (int fd : {fromChild[0], toChild[1]}) close(fd);
    }
    ~OtherGame() { die(); }  // a test that stops early ends the other game too
};

// What another game, started now, would get.
static int anotherGame() {
    OtherGame g;
    int got = g.start();
    g.die();
    return got;
}

TEST_F(SaveGuard, ASecondGameFindsTheFolderTakenUntilTheFirstEnds) {
    // The first game holds the lock: a second one finds it held and touches nothing.
    OtherGame first;
    ASSERT_EQ(first.start(), SAVE_LOCK_TAKEN);
    EXPECT_EQ(lockSaveFolder(), SAVE_LOCK_HELD);
    EXPECT_TRUE(fs::is_empty(dir));

    // The first game dies without a word: it blocks no one.
    first.die();
    EXPECT_EQ(lockSaveFolder(), SAVE_LOCK_TAKEN);
    EXPECT_EQ(anotherGame(), SAVE_LOCK_HELD);

    // A game that ends gives the folder up and leaves nothing in it.
    unlockSaveFolder();
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(anotherGame(), SAVE_LOCK_TAKEN);
}

TEST_F(SaveGuard, AFolderThatCannotBeWrittenIsLockedAsWell) {
    OtherGame first;
    ASSERT_EQ(first.start(), SAVE_LOCK_TAKEN);
    auto lockThere = [] {
        int got = lockSaveFolder();
        unlockSaveFolder();
        return got;
    };
    int r = withoutWriteRights(dir, lockThere);
    first.die();
    if (r < 0) GTEST_SKIP() << "no user without write rights";
    EXPECT_EQ(r, SAVE_LOCK_HELD);
    EXPECT_EQ(withoutWriteRights(dir, lockThere), SAVE_LOCK_TAKEN);
    EXPECT_TRUE(fs::is_empty(dir));
}

// Whatever stands at the name an older game locked, or is removed from it while a game plays, a
// second game is kept out, and no game removes what it did not make.
TEST_F(SaveGuard, NothingPlantedInTheFolderLetsASecondGameIn) {
    const fs::path victim = dir.string() + "_victim";
    struct Plant {
        const char* what;
        std::function<void()> plant;      // before the first game starts
        std::function<void()> meanwhile;  // while it plays
        bool stays;                       // what was planted is still there at the end
    };
    const Plant plants[] = {
        {"nothing", [] {}, [] {}, false},
        {"a folder", [&] { fs::create_directory(lockFile()); }, [] {}, true},
        {"a link to a file elsewhere", [&] { fs::create_symlink(victim, lockFile()); }, [] {}, true},
        {"a link to nothing", [&] { fs::create_symlink(dir / "nowhere", lockFile()); }, [] {}, true},
        {"an older game's lock file", [&] { writeFile(lockFile(), ""); }, [] {}, true},
        {"a lock file deleted while the game plays", [&] { writeFile(lockFile(), ""); },
         [&] { fs::remove(lockFile()); }, false},
    };
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(victim, "precious");
        p.plant();
        OtherGame first;
        ASSERT_EQ(first.start(), SAVE_LOCK_TAKEN);
        p.meanwhile();
        EXPECT_EQ(lockSaveFolder(), SAVE_LOCK_HELD);
        EXPECT_EQ(anotherGame(), SAVE_LOCK_HELD);
        first.die();
        EXPECT_EQ(lockSaveFolder(), SAVE_LOCK_TAKEN);
        EXPECT_EQ(anotherGame(), SAVE_LOCK_HELD);
        unlockSaveFolder();
        EXPECT_EQ(fs::exists(fs::symlink_status(lockFile())), p.stays);
        EXPECT_EQ(readFile(victim), "precious");
    }
    fs::remove(victim);
}

// The folder renamed away and another made in its place between the lock's open and the lock
// itself: the game locks the folder that stands there, the one its saves go to.
TEST_F(SaveGuard, TheFolderStandingThereIsTheOneLocked) {
    static fs::path folder, moved;
    static int replaced;
    folder = dir;
    moved = dir.string() + "_moved";
    replaced = 0;
    saveFolderOpened = [] {
        if (replaced++ > 0) return;
        fs::rename(folder, moved);
        fs::create_directory(folder);
    };
    EXPECT_EQ(lockSaveFolder(), SAVE_LOCK_TAKEN);
    saveFolderOpened = nullptr;
    EXPECT_EQ(replaced, 2);  // opened again after the first open found another folder
    EXPECT_EQ(anotherGame(), SAVE_LOCK_HELD);
    unlockSaveFolder();
    EXPECT_EQ(anotherGame(), SAVE_LOCK_TAKEN);
    fs::remove_all(moved);
}
