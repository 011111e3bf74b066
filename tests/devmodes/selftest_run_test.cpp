// The whole self-test, headless, over a generated world and the shipped content files, as
// "--selftest" runs it after start-up: every check passes, for several worlds, and the player's
// save file is never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/items.h"
#include "shell/startup.h"
#include "tests/devmodes/selftest_fixtures.h"
#include "tests/support/fixtures.h"

namespace {

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SelfTestRunTest : public GameTest {
protected:
    // What start-up leaves before it dispatches "--selftest".
    void startUp(unsigned seed) {
        rndSeed(seed);
        buildPlayerStart();
        buildWorldAndContent();
    }
};

TEST_F(SelfTestRunTest, EveryCheckPassesOnGeneratedWorldsWithTheShippedContent) {
    namespace fs = std::filesystem;
    for (unsigned seed : {1u, 22u, 4242u}) {
        SCOPED_TRACE(seed);
        clearItemTables();
        resetGameState();
        startUp(seed);
        TempDir dir;
        const std::string save = "umbravale 1\nskills 0 0 0 1154\n";
        writeBytes(dir.file("save.txt"), save);
        SelfTestOutput out = captureRunIn(dir);
        EXPECT_EQ(out.result, 0) << out.text;
        EXPECT_EQ(out.checks("FAIL"), std::vector<std::string>{});
        EXPECT_EQ(out.checks(" OK ").size(), 121u);
        std::vector<std::string> lines = out.lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "SELFTEST PASSED: 0 failure(s)");
        EXPECT_EQ(lines.size(), 122u) << "no detail lines when nothing fails";
        // The player's save is neither read nor written, and the test save is gone.
        EXPECT_EQ(fileText(dir.file("save.txt").c_str()), save);
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir.path)) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"save.txt"});
    }
}

// The labels that carry numbers are formatted from the state the checks leave, in run order.
TEST_F(SelfTestRunTest, LabelsCarryTheirNumbersInRunOrder) {
    startUp(7);
    TempDir dir;
    SelfTestOutput out = captureRunIn(dir);
    std::vector<std::string> ok = out.checks(" OK ");
    ASSERT_EQ(ok.size(), 121u) << out.text;
    EXPECT_EQ(ok[0], "player start tile is open");
    EXPECT_EQ(ok[12], "castle -> Lamplighter Ysolde");
    EXPECT_EQ(ok[22], "teleport target open: Coffin Call");
    EXPECT_EQ(ok[27], "teleport target open: Noxhaven Teleport");
    EXPECT_EQ(ok[33], "starter goblins + chickens spawned: 11/11");
    EXPECT_EQ(ok[50], "every spell projectile landed (18/18 spells)");
    EXPECT_EQ(ok[66], "Quick Setup: Warrior/Ranger/Mage/Hybrid kits all equip properly, old gear banked");
    EXPECT_EQ(ok[83], "metals: 7/7 complete (ore, bar, 6 armour, 10 forge weapons each)");
    EXPECT_EQ(ok[110], "quest item 'Marlo's crate' loaded from items.txt");
    EXPECT_EQ(ok[120], "quests5 + incantation points save and load (ok); an old 12-skill save still loads (ok)");
    EXPECT_EQ(ok[113].rfind("bones: bury = 5 XP, offering 3 big bones at an altar = 135 XP (3x)", 0), 0u);
}

// An items file without "Dragon scale" fails only the checks that need one: the family count,
// the dragon quest and the masterwork.
TEST_F(SelfTestRunTest, AMissingItemFailsOnlyTheChecksThatUseIt) {
    startUp(5);
    int scale = findMisc("Dragon scale");
    ASSERT_GE(scale, 0);
    miscs[scale].name = "Dragon scale (withdrawn)";
    TempDir dir;
    SelfTestOutput out = captureRunIn(dir);
    EXPECT_EQ(out.result, 1);
    std::vector<std::string> failed = out.checks("FAIL");
    ASSERT_EQ(failed.size(), 3u) << out.text;
    EXPECT_EQ(failed[0], "kiteshields 16/16 (14 tiers + 2 dragon), whips 3/3, quest items MISSING");
    EXPECT_EQ(failed[1].rfind("The Emberwing: kiteshield given, dragon slain (0 scale)", 0), 0u);
    EXPECT_EQ(failed[2], "Grevane's Masterwork: three bars + a dragon scale forge Duskreaver");
    ASSERT_FALSE(out.lines().empty());
    EXPECT_EQ(out.lines().back(), "SELFTEST FAILED: 3 failure(s)");
}

}  // namespace
