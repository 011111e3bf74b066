// The self-test's harness: the report's check lines, detail lines and summary, the result it
// returns, a run that goes on to its end whatever fails on the way, and the detail lines that
// name the offenders above a failing many-item check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "devmodes/selftest_combat.h"
#include "devmodes/selftest_world.h"
#include "shell/startup.h"
#include "tests/devmodes/selftest_fixtures.h"
#include "tests/support/fixtures.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/projectiles.h"

namespace {

using SelfTestHarness = GameTest;

TEST_F(SelfTestHarness, ChecksDetailsAndFailuresAreReportedAsTheyCome) {
    SelfTestOutput out = captureSelfTest([] {
        stReport(true, stFmt("wisps in the glade: %d, reachable %d", 9, 9));
        stDetail("   blocked NPC: %s at %d,%d\n", "Goblin", 3, 4);
        stReport(false, "no NPC spawned inside a wall/water");
        stReport(true, "100% printed as it stands, never as a format");
        return selfTest.failures;
    });
    EXPECT_EQ(out.text,
              "[ OK ] wisps in the glade: 9, reachable 9\n"
              "   blocked NPC: Goblin at 3,4\n"
              "[FAIL] no NPC spawned inside a wall/water\n"
              "[ OK ] 100% printed as it stands, never as a format\n");
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(selfTest.checks, 3);
}

TEST_F(SelfTestHarness, FormattedLabelsHaveNoLengthLimit) {
    std::string name(3000, 'x');
    EXPECT_EQ(stFmt("castle -> %s", name.c_str()), "castle -> " + name);
    EXPECT_EQ(stFmt("%d/%d", 11, 11), "11/11");
}

// A world with no content and no characters: every check still prints its line, in order, the
// later checks run although the earlier ones failed, and the summary counts the failures.
TEST_F(SelfTestHarness, ABareWorldFailsLoudlyButRunsEveryCheck) {
    TempDir dir;
    SelfTestOutput out = captureRunIn(dir);
    std::vector<std::string> ok = out.checks(" OK "), failed = out.checks("FAIL");
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(ok.size() + failed.size(), 121u);
    ASSERT_GT(failed.size(), 60u);
    ASSERT_FALSE(out.lines().empty());
    EXPECT_EQ(out.lines().back(), stFmt("SELFTEST FAILED: %d failure(s)", (int)failed.size()));
    EXPECT_EQ(failed.front(), "castle -> Archmage Velkor");
    EXPECT_EQ(failed.back(), "quests5 + incantation points save and load (ok); an old 12-skill save still loads (BAD)");
    EXPECT_NE(std::find(failed.begin(), failed.end(), "castle -> (missing)"), failed.end());
    // Every detail line stands in a block right above a failed check.
    std::vector<std::string> lines = out.lines();
    for (size_t i = 0; i + 1 < lines.size(); i++)
        if (lines[i].rfind("  ", 0) == 0) {
            EXPECT_TRUE(lines[i + 1].rfind("  ", 0) == 0 || lines[i + 1].rfind("[FAIL] ", 0) == 0) << lines[i];
        }
    EXPECT_NE(out.text.find("   can't reach (missing npc)\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

// One character moved into a wall and one type gone: the world group reports exactly those.
TEST_F(SelfTestHarness, DetailLinesNameTheOffendersAboveTheirCheck) {
    rndSeed(3);
    buildPlayerStart();
    buildWorldAndContent();
    int goblin = npcOfType(NPC_GOBLIN);
    ASSERT_GE(goblin, 0);
    npcs[goblin].tileX = 8;
    npcs[goblin].tileZ = 2;  // the castle's north wall
    ASSERT_TRUE(blocked[cellIdx(8, 2)]);
    int ysolde = npcOfType(NPC_YSOLDE);
    ASSERT_GE(ysolde, 0);
    npcs[ysolde].type = NPC_VILLAGER;

    SelfTestOutput out = captureSelfTest([] {
        stWorldPlaces();
        return selfTest.failures;
    });
    EXPECT_EQ(out.checks("FAIL"),
              (std::vector<std::string>{"castle -> (missing)", "no NPC spawned inside a wall/water"}));
    std::string blockedLine = "   blocked NPC: " + npcs[goblin].name + " at 8,2\n";
    EXPECT_NE(out.text.find(blockedLine + "[FAIL] no NPC spawned inside a wall/water\n"), std::string::npos)
        << out.text;
    EXPECT_EQ(out.result, 2);
    EXPECT_EQ(out.checks(" OK ").size() + 2, 30u);
}

// Run 51 casts all 18 spells that hit; one refused or one whose projectile never lands fails it
// with the spell named above the check.
TEST_F(SelfTestHarness, TheSpellCheckNamesRefusedAndStrayCasts) {
    rndSeed(6);
    buildPlayerStart();
    buildWorldAndContent();
    int demon = npcOfType(NPC_MAGMA_DEMON);
    ASSERT_GE(demon, 0);
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::vector<std::string> head;  // the report's first lines
    } cases[] = {
        {"a Bloodbending level too low for any spell",
         [] { boost[SKILL_BLOODBENDING] = -98; },
         {"   spell Blood Strike refused", "   spell Blood Wrap refused"}},
        {"a bolt that never arrives",
         [demon] {
             Proj stuck;
             stuck.npc = demon;
             stuck.t = -1000.0f;
             projs.push_back(stuck);
         },
         {"   spell Blood Strike: projectile did not land", "[FAIL] every spell projectile landed (17/18 spells)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boost[SKILL_BLOODBENDING] = 0;
        projs.clear();
        c.spoil();
        SelfTestOutput out = captureSelfTest([] {
            stSpellsAndSpecials();
            return selfTest.failures;
        });
        std::vector<std::string> lines = out.lines();
        ASSERT_GE(lines.size(), c.head.size()) << out.text;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + (long)c.head.size()), c.head);
    }
    // With every spell refused, all 18 are named and the check fails.
    boost[SKILL_BLOODBENDING] = -98;
    SelfTestOutput out = captureSelfTest([] {
        stSpellsAndSpecials();
        return selfTest.failures;
    });
    std::vector<std::string> lines = out.lines();
    ASSERT_GE(lines.size(), 19u) << out.text;
    EXPECT_EQ(lines[17], "   spell Abyssal Eclipse refused");
    EXPECT_EQ(lines[18], "[FAIL] every spell projectile landed (0/18 spells)");
}

// The daylight check puts back the cell and the time of day it borrowed.
TEST_F(SelfTestHarness, TheDaylightCheckPutsBackThePlayerAndTheClock) {
    rndSeed(4);
    buildPlayerStart();
    buildWorldAndContent();
    P.tileX = 40;
    P.tileZ = 30;
    SelfTestOutput out = captureSelfTest([] {
        stWorldRules();
        return selfTest.failures;
    });
    EXPECT_EQ(out.result, 0) << out.text;
    EXPECT_EQ(P.tileX, 40);
    EXPECT_EQ(P.tileZ, 30);
    EXPECT_EQ(dayTick, 200);
}

}  // namespace
