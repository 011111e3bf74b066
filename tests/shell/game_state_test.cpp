// The reset to the start state, as every test and a new game begin: a save that fails after it is
// reported again, and the clocks that count in ticks start from the first tick.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/chat.h"
#include "core/file_write.h"
#include "shell/game_state.h"
#include "tests/shell/save_fixtures.h"
#include "world/player.h"
#include "world/tick.h"

namespace {

long fullDisk(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

class GameReset : public SaveOnDisk {
protected:
    long (*systemWrite)(int, const void*, size_t) = nullptr;
    void SetUp() override {
        SaveOnDisk::SetUp();
        systemWrite = fileWriteBytes;
    }
    void TearDown() override {
        fileWriteBytes = systemWrite;
        SaveOnDisk::TearDown();
    }
};

const char* const FAILED = "The game could not be saved: the disk is full. There is no earlier save to fall back on.";

TEST_F(GameReset, ASaveThatFailsAfterTheResetIsReportedAgain) {
    fileWriteBytes = fullDisk;
    EXPECT_FALSE(saveGame());
    EXPECT_EQ(chatTexts(), std::vector<std::string>{FAILED});
    EXPECT_FALSE(saveGame());
    EXPECT_EQ(chatTexts(), std::vector<std::string>{FAILED}) << "a failure already reported is not said twice";
    resetGameState();
    ASSERT_TRUE(chat.empty());
    EXPECT_FALSE(saveGame());
    EXPECT_EQ(chatTexts(), std::vector<std::string>{FAILED}) << "the new game's first failed save was not reported";
}

TEST_F(GameReset, SpecialEnergysFiftyTickClockStartsAgain) {
    // 30 ticks into a game, then a reset: the first 10 energy comes on the 50th tick after it.
    for (int t = 0; t < 30; t++) gameTick();
    resetGameState();
    P.specEnergy = 50;
    for (int t = 1; t < 50; t++) {
        gameTick();
        ASSERT_EQ(P.specEnergy, 50) << "energy on tick " << t << " after the reset";
    }
    gameTick();
    EXPECT_EQ(P.specEnergy, 60);
}

}  // namespace
