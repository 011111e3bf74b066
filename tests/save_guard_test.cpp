// No save the game cannot make goes unsaid, and no second game saves over the first: the save at
// the close request hands back why it failed, the start of play says at once when the folder
// cannot be written, and the folder's lock keeps a second game out while the first runs, but
// not after it has died.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "core/chat.h"
#include "save_fixtures.h"
#include "shell/frame_loop.h"
#include "shell/save_lock.h"
#include "shell/startup.h"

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
        termSignal = 0;
        captureRun = false;
        closingSaveFailure.clear();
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
    EXPECT_EQ(closingSaveFailure, "");
    EXPECT_EQ(lastLine(readFile(savePath)), "end");

    // The scratch file's name is taken by a folder: the save fails for everyone, root too. An
    // autosave has already warned in the chat; the close still hands the cause back.
    fs::create_directory(savePath + ".tmp");
    std::string cause;
    EXPECT_FALSE(saveGame(&cause));
    EXPECT_EQ(cause, "a folder named save.txt.tmp is in the way");
    inv = {{ITEM_COINS, 0, 99}};
    EXPECT_FALSE(playFrame());
    EXPECT_EQ(closingSaveFailure, "a folder named save.txt.tmp is in the way");

    // A capture mode saves nothing at the close, so nothing can fail.
    closingSaveFailure.clear();
    captureRun = true;
    EXPECT_FALSE(playFrame());
    EXPECT_EQ(closingSaveFailure, "");
}

TEST_F(SaveGuard, AReadOnlyFolderFailsTheClosingSave) {
    inv = {{ITEM_COINS, 0, 10}};
    saveGame();
    const std::string good = readFile(savePath);
    int r = withoutWriteRights(dir, [&] {
        termSignal = SIGHUP;
        inv = {{ITEM_COINS, 0, 99}};
        return !playFrame() && closingSaveFailure == "the game has no permission to write in its folder" ? 0 : 1;
    });
    if (r < 0) GTEST_SKIP() << "no user without write rights";
    EXPECT_EQ(r, 0);
    EXPECT_EQ(readFile(savePath), good);
}

// ---- The folder that cannot be written, said at the start --------------------------------------

TEST_F(SaveGuard, TheStartOfPlaySaysAtOnceWhenNothingCanBeSaved) {
    // A writable folder: nothing to say.
    warnIfCannotSave();
    EXPECT_TRUE(chat.empty());

    // No folder at all (this holds for root too).
    std::string lost = (dir / "gone" / "save.txt").string();
    SAVE_FILE = lost.c_str();
    warnIfCannotSave();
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
        std::vector<std::string> want = {NO_RIGHTS, "Welcome back to Umbravale.",
                                         "Your progress was loaded. The game autosaves every minute and when you quit."};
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
            char got = (char)lockSaveFolder(), go = 0;
            if (write(fromChild[1], &got, 1) != 1 || read(toChild[0], &go, 1) != 1) _exit(2);
            _exit(0);  // no unlock: the system drops the lock with the process
        }
        char got = -1;
        if (pid < 0 || read(fromChild[0], &got, 1) != 1) return -1;
        return got;
    }
    void die() {
        char go = 1;
        if (write(toChild[1], &go, 1) != 1) kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        for (int fd : {fromChild[0], fromChild[1], toChild[0], toChild[1]}) close(fd);
    }
};

TEST_F(SaveGuard, ASecondGameFindsTheFolderTakenUntilTheFirstEnds) {
    // The first game holds the lock: a second one finds it held and touches nothing.
    OtherGame first;
    ASSERT_EQ(first.start(), SAVE_LOCK_TAKEN);
    EXPECT_EQ(lockSaveFolder(), SAVE_LOCK_HELD);
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"save.txt.lock"});

    // The first game dies without a word: its lock file stays, but blocks no one.
    first.die();
    ASSERT_TRUE(fs::exists(lockFile()));
    EXPECT_EQ(lockSaveFolder(), SAVE_LOCK_TAKEN);

    // A game that ends as it should takes its lock file with it.
    unlockSaveFolder();
    EXPECT_FALSE(fs::exists(lockFile()));
    OtherGame next;
    EXPECT_EQ(next.start(), SAVE_LOCK_TAKEN);
    next.die();
}

TEST_F(SaveGuard, AFolderThatCannotBeWrittenStillSeesAGameThere) {
    OtherGame first;
    ASSERT_EQ(first.start(), SAVE_LOCK_TAKEN);
    int r = withoutWriteRights(dir, [] { return lockSaveFolder(); });
    first.die();
    if (r < 0) GTEST_SKIP() << "no user without write rights";
    EXPECT_EQ(r, SAVE_LOCK_HELD);
    // Without a lock file there, no game can be running: play goes on, unlocked.
    fs::remove(lockFile());
    EXPECT_EQ(withoutWriteRights(dir, [] { return lockSaveFolder(); }), SAVE_LOCK_NONE);
}
