// The command line, the new game's kit and welcome lines, and the pure halves of the splash and
// the main menu.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "content/item_text.h"
#include "core/side_tabs.h"
#include "devmodes/capture_runner.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "shell/save_file.h"
#include "shell/startup.h"
#include "shell/term_signals.h"
#include "shell/title_screens.h"
#include "tests/support/fixtures.h"
#include "ui/interface_state.h"
#include "ui/main_menu.h"
#include "ui/side_panel.h"
#include "ui/splash.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/shops.h"

namespace {

class StartupTest : public GameTest {};

TEST_F(StartupTest, OnlyTheFirstArgumentChoosesAMode) {
    struct Case {
        std::vector<const char*> args;
        int mode;
        std::string prefix;
    };
    const Case cases[] = {
        {{"umbravale"}, LAUNCH_MENU, ""},
        {{"umbravale", "--sfxdump"}, LAUNCH_SFXDUMP, ""},
        {{"umbravale", "--selftest"}, LAUNCH_SELFTEST, ""},
        {{"umbravale", "--swordsheet"}, LAUNCH_SWORDSHEET, ""},
        {{"umbravale", "--mapdump"}, LAUNCH_MAPDUMP, ""},
        {{"umbravale", "--splash"}, LAUNCH_SPLASH, ""},
        {{"umbravale", "--menushot"}, LAUNCH_MENUSHOT, ""},
        {{"umbravale", "--tour"}, LAUNCH_TOUR, ""},
        {{"umbravale", "--cover"}, LAUNCH_COVER, ""},
        {{"umbravale", "--trailer"}, LAUNCH_TRAILER, ""},
        {{"umbravale", "--shot", "castle"}, LAUNCH_SHOT, "castle"},
        {{"umbravale", "--shot"}, LAUNCH_PLAY, ""},      // no prefix: play
        {{"umbravale", "--shot", ""}, LAUNCH_SHOT, ""},  // an empty prefix matches every name
        {{"umbravale", "--MAPDUMP"}, LAUNCH_PLAY, ""},   // case matters
        {{"umbravale", "--mapdump2"}, LAUNCH_PLAY, ""},  // whole string
        {{"umbravale", "hello"}, LAUNCH_PLAY, ""},
        {{"umbravale", "hello", "--mapdump"}, LAUNCH_PLAY, ""},
    };
    for (const Case& c : cases) {
        Launch l = parseLaunch((int)c.args.size(), c.args.data());
        EXPECT_EQ(l.mode, c.mode) << (c.args.size() > 1 ? c.args[1] : "(none)");
        EXPECT_EQ(l.shotPrefix, c.prefix);
    }
}

TEST_F(StartupTest, OnlyTheDumpsAndTheSelfTestWorkWithoutAWindow) {
    for (int mode = LAUNCH_MENU; mode <= LAUNCH_TRAILER; mode++) {
        bool headless =
            mode == LAUNCH_SFXDUMP || mode == LAUNCH_SELFTEST || mode == LAUNCH_MAPDUMP || mode == LAUNCH_SWORDSHEET;
        EXPECT_EQ(modeNeedsWindow(mode), !headless) << mode;
    }
}

// SIGTERM, SIGINT (Ctrl+C) and SIGHUP become a close request instead of ending the program on
// the spot. Each starts at its default, whatever the tests were started with (under nohup, hang-ups
// come ignored and would stay so).
TEST_F(StartupTest, TerminationSignalsAreCloseRequests) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    catchTermSignals();
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        termSignal = 0;
        ASSERT_EQ(std::raise(sig), 0);
        EXPECT_EQ(termSignal, sig);
        EXPECT_TRUE(closeRequested());
    }
    termSignal = 0;
    // Started with Ctrl+C ignored, as a script's background job is, or hang-ups ignored, as under
    // nohup: each stays ignored.
    for (int sig : {SIGINT, SIGHUP}) {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        std::signal(sig, SIG_IGN);
        catchTermSignals();
        ASSERT_EQ(std::raise(sig), 0);
        EXPECT_EQ(termSignal, 0) << sig;
    }
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

// The modes without a window give the signals back: one ends them as it ends any program, also
// one that came while it was caught; one ignored at the start stays ignored.
TEST_F(StartupTest, TheModesWithoutAWindowEndAtASignal) {
    struct Row {
        const char* what;
        int ignored;  // ignored at the start, or 0
        int sent;
        bool before;  // sent while caught, before the release
        int endedBy;  // the signal that ends the child, or 0 when it goes on to exit 3
    };
    const Row rows[] = {
        {"SIGTERM after", 0, SIGTERM, false, SIGTERM},    {"SIGHUP after", 0, SIGHUP, false, SIGHUP},
        {"SIGINT while caught", 0, SIGINT, true, SIGINT}, {"SIGINT ignored", SIGINT, SIGINT, false, 0},
        {"SIGHUP ignored", SIGHUP, SIGHUP, true, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, sig == r.ignored ? SIG_IGN : SIG_DFL);
            termSignal = 0;
            catchTermSignals();
            if (r.before) std::raise(r.sent);
            releaseTermSignals();
            if (!r.before) std::raise(r.sent);
            _exit(3);
        }
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (r.endedBy) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == r.endedBy) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
        }
    }
}

TEST_F(StartupTest, ShotPrefixIsBounded) {
    std::string longName(5000, 'a');
    longName += "%s%n";
    const char* args[] = {"umbravale", "--shot", longName.c_str()};
    Launch l = parseLaunch(3, args);
    EXPECT_EQ(l.shotPrefix.size(), (size_t)SHOT_PREFIX_MAX);
    std::string name = shotPictureName(l.shotPrefix);
    EXPECT_EQ(name, std::string(SHOT_PREFIX_MAX, 'a') + ".png");
    // Format characters in the prefix are plain text.
    EXPECT_EQ(shotPictureName("x%s%d"), "x%s%d.png");
}

TEST_F(StartupTest, PlayerStartsAtHitpointsTen) {
    skXp[SKILL_HITPOINTS] = 0;
    P.hp = 1;
    buildPlayerStart();
    EXPECT_EQ(P.hp, 10);
    EXPECT_EQ(lvl(SKILL_HITPOINTS), 10);
}

TEST_F(StartupTest, NewGameKitAndWelcome) {
    for (const char* w : {"Oxidite pickaxe", "Bronze axe", "Bone dagger"}) addWeapon(w);
    for (const char* a : {"Bronze platelegs", "Bronze full helm", "Bronze platebody"}) addArmour(a, 0);
    int net = addMisc("Small net");
    int tinder = addMisc("Tinderbox");
    int bread = addMisc("Bread", 4, true, 2);
    int heal1 = addPotion("Healing draught", "heal");
    addPotion("Strength potion", "str");
    int heal2 = addPotion("Blood tonic", "heal");
    newGame();
    std::vector<std::string> names;
    for (const Item& it : inv) names.push_back(baseName(it));
    EXPECT_EQ(names, (std::vector<std::string>{"Bone dagger", "Bronze axe", "Oxidite pickaxe", "Small net", "Tinderbox",
                                               "Bronze full helm", "Bronze platebody", "Bronze platelegs", "Bread",
                                               "Bread", "Bread", "Healing draught", "Blood tonic", "Coins"}));
    ASSERT_EQ(inv.size(), 14u);
    EXPECT_EQ(inv[3], (Item{ITEM_MISC, net, 0}));
    EXPECT_EQ(inv[4], (Item{ITEM_MISC, tinder, 0}));
    EXPECT_EQ(inv[8], (Item{ITEM_MISC, bread, 0}));
    EXPECT_EQ(inv[11], (Item{ITEM_POTION, heal1, 4}));
    EXPECT_EQ(inv[12], (Item{ITEM_POTION, heal2, 4}));
    EXPECT_EQ(inv.back(), (Item{ITEM_COINS, 0, 50}));
    EXPECT_EQ(eqItem.kind, ITEM_NONE);  // nothing is worn or wielded
    for (const Item& w : wornItem) EXPECT_EQ(w.kind, ITEM_NONE);
    EXPECT_FALSE(quietLoot);
    ASSERT_EQ(chat.size(), 5u);  // no loot lines
    EXPECT_EQ(chat[0].text, "Welcome to Umbravale.");
    EXPECT_EQ(chat[1].text, "Feed on villagers by night. Fear the sun. Hunters hate you.");
    EXPECT_EQ(chat[2].text, "Sleep in your coffin to skip the day.");
    EXPECT_EQ(chat[3].text, "Igor packed your old kit. Check the Items and Gear tabs.");
    EXPECT_EQ(chat[4].text, "Igor is waiting nearby. He's got a job for you.");
    EXPECT_TRUE(sameColor(chat[1].col, {120, 0, 0, 255}));
    EXPECT_TRUE(sameColor(chat[3].col, {0, 110, 0, 255}));
    EXPECT_TRUE(sameColor(chat[4].col, {0, 0, 170, 255}));
    EXPECT_EQ(P.tileX, 8);
    EXPECT_EQ(P.tileZ, 9);
}

TEST_F(StartupTest, NewGameWithoutContentGivesOnlyCoins) {
    newGame();
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0], (Item{ITEM_COINS, 0, 50}));
    EXPECT_EQ(chat.size(), 5u);
}

TEST_F(StartupTest, NewGameWithAFullBagReportsOnlyTheRefusals) {
    addWeapon("Bone dagger");
    fillBag(28);
    newGame();
    ASSERT_EQ(chat.size(), 7u);  // the dagger and the coins are refused
    EXPECT_EQ(chat[0].text, "Your inventory is too full to hold the Bone dagger.");
    EXPECT_EQ(chat[2].text, "Welcome to Umbravale.");
}

TEST_F(StartupTest, SplashTimeline) {
    EXPECT_NEAR(shardEase(0.0f), 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(shardEase(1.0f), 1.0f);
    EXPECT_GT(shardEase(0.8f), 1.0f);  // it overshoots before settling
    EXPECT_FLOAT_EQ(splashShake(1.0f, false), 0.0f);
    EXPECT_FLOAT_EQ(splashShake(1.8f, true), (2.1f - 1.8f) * 30);
    EXPECT_FLOAT_EQ(splashShake(2.1f, true), 0.0f);
    EXPECT_FALSE(splashSkips(0.3f, false, false, true));
    EXPECT_TRUE(splashSkips(0.31f, false, false, true));
    EXPECT_FALSE(splashSkips(2.0f, true, false, true));  // capture
    EXPECT_FALSE(splashSkips(2.0f, false, true, true));  // recording
    EXPECT_FALSE(splashSkips(2.0f, false, false, false));
    // At 30 frames per second the six pictures come one per frame at their times.
    int taken = 0;
    float t = 0, first = -1;
    std::vector<float> when;
    while (t < SPLASH_SECONDS) {
        t += 1 / 30.0f;
        int shot = splashShotDue(t, taken);
        if (shot >= 0) {
            EXPECT_EQ(shot, taken);
            when.push_back(t);
            taken++;
        }
        if (first < 0) first = t;
    }
    ASSERT_EQ(taken, SPLASH_SHOTS);
    for (int i = 0; i < SPLASH_SHOTS; i++) {
        EXPECT_GE(when[i], SPLASH_SHOT_TIMES[i]);
        EXPECT_LT(when[i], SPLASH_SHOT_TIMES[i] + 1 / 30.0f + 1e-4f);
    }
}

TEST_F(StartupTest, SplashShardsAndLayout) {
    // A 4 x 2 image with three solid pixels.
    std::vector<unsigned char> alpha = {255, 0, 128, 0, 0, 127, 0, 200};
    SplashLayout l = splashLayout(4, 2, 1280, 760);
    EXPECT_EQ(l.px, (int)(0.72f * 1280 / 4));
    EXPECT_FLOAT_EQ(l.left, (1280 - 4 * l.px) / 2.0f);
    EXPECT_FLOAT_EQ(l.top + 2 * l.px / 2.0f, 0.42f * 760);
    std::vector<Shard> s = makeShards(alpha, 4, 2, 1280, 760);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_TRUE(s[0].first);
    EXPECT_FALSE(s[1].first);
    EXPECT_FLOAT_EQ(s[0].target.x, l.left + 0.5f * l.px);
    EXPECT_FLOAT_EQ(s[2].target.x, l.left + 2.5f * l.px);  // the pixel at alpha 128
    EXPECT_FLOAT_EQ(s[4].target.y, l.top + 1.5f * l.px);
    EXPECT_FLOAT_EQ(s[4].colFrac, 0.75f);
    for (const Shard& sh : s) {
        float dx = sh.start.x - 640, dy = sh.start.y - 380;
        float d = sqrtf(dx * dx + dy * dy);
        EXPECT_GE(d, 0.7f * 1280 - 1);  // from outside the screen
        EXPECT_LE(d, 1.3f * 1280 + 1);
        EXPECT_GE(sh.bright, 0.75f);
        EXPECT_LE(sh.bright, 1.15f);
        EXPECT_GE(sh.delay, 0.45f * sh.colFrac - 1e-5f);
        EXPECT_LE(sh.delay, 0.45f * sh.colFrac + 0.35f + 1e-5f);
        EXPECT_LE(fabsf(sh.spin), 12.0f);
    }
}

// The title screens move their embers and sparks in their own step, before the frame is drawn.
TEST_F(StartupTest, TheMenusEmbersAndTheSplashsSparksMoveInTheirStep) {
    std::vector<Ember> embers(2);
    embers[0].pos = {100, 300};
    embers[0].speed = 30;
    embers[1].pos = {200, -9.5f};  // about to leave the top
    embers[1].speed = 60;
    stepEmbers(embers, 0.0f, 0.5f, 1280, 760);
    EXPECT_FLOAT_EQ(embers[0].pos.y, 300 - 15);
    EXPECT_NEAR(embers[0].pos.x, 100 + sinf(embers[0].phase) * 6, 1e-4);
    EXPECT_FLOAT_EQ(embers[1].pos.y, 760 + 10.0f);  // back in at the bottom
    EXPECT_GE(embers[1].pos.x, 0);
    EXPECT_LE(embers[1].pos.x, 1280);

    SplashShow show;
    Spark s;
    s.pos = {10, 20};
    s.vel = {100, -50};
    s.life = 1.0f;
    show.sparks = {s};
    stepSparks(show, 0.1f);
    ASSERT_EQ(show.sparks.size(), 1u);
    const Spark& m = show.sparks[0];
    EXPECT_FLOAT_EQ(m.pos.x, 20);
    EXPECT_FLOAT_EQ(m.pos.y, 15);
    EXPECT_FLOAT_EQ(m.vel.y, 0);  // falling at 500 pixels a second each second
    EXPECT_FLOAT_EQ(m.life, 0.9f);
    EXPECT_FLOAT_EQ(m.rot, 0.9f);
}

TEST_F(StartupTest, TheWindowOpensAtItsSizeWhereItFitsElseAsLargeAsFitsOnTheWorkArea) {
    struct Case {
        const char* what;
        ScreenRect area;
        WindowFrame frame;
        ScreenRect want;
    } cases[] = {
        {"a large monitor", {0, 0, 1920, 1080}, {}, {320, 160, 1280, 760}},
        {"just room for it", {0, 0, 1280, 800}, {}, {0, 20, 1280, 760}},
        {"the smallest screen", {0, 0, 1024, 720}, {}, {0, 0, 1024, 720}},
        {"between the two", {0, 0, 1152, 740}, {}, {0, 0, 1152, 740}},
        {"a title bar takes its height", {0, 0, 1280, 760}, {2, 24, 2, 2}, {2, 24, 1276, 734}},
        {"a panel above, a frame round it", {0, 32, 1366, 736}, {1, 28, 1, 1}, {43, 60, 1280, 720}},
        {"smaller than the smallest window", {0, 0, 800, 600}, {4, 20, 4, 4}, {4, 20, 1024, 720}},
        {"a second monitor to the right", {1920, 0, 1024, 768}, {}, {1920, 4, 1024, 760}},
        {"a work area not known", {0, 0, 0, 0}, {}, {0, 0, 1280, 760}},
    };
    for (const Case& c : cases) {
        ScreenRect r = fitGameWindow(c.area, c.frame);
        EXPECT_EQ(r.x, c.want.x) << c.what;
        EXPECT_EQ(r.y, c.want.y) << c.what;
        EXPECT_EQ(r.w, c.want.w) << c.what;
        EXPECT_EQ(r.h, c.want.h) << c.what;
    }
}

TEST_F(StartupTest, TheMenusHintLineCrossesNeitherTheButtonsNorTheCastlesWindow) {
    // From the smallest window up: the hint (16 pixels high) lies below the last button, the lit
    // window below the hint and inside the keep (the bottom 150 pixels), centred under the hint.
    // Where there is room the window keeps its place, 110 pixels above the bottom.
    struct Case {
        int sh;
        float windowY;
    } cases[] = {{MIN_SCREEN_H, 628}, {740, 639}, {760, 650}, {800, 690}, {1080, 970}};
    for (const Case& c : cases) {
        int hint = menuHintTop(c.sh);
        Rectangle quit = menuButtonRect(MENU_QUIT, 1024, c.sh);
        Rectangle win = menuCastleWindow(1024, c.sh);
        EXPECT_GE(hint, quit.y + quit.height) << c.sh;
        EXPECT_GE(win.y, hint + 16) << c.sh;
        EXPECT_FLOAT_EQ(win.y, c.windowY) << c.sh;
        EXPECT_GE(win.y, c.sh - 150) << c.sh;
        EXPECT_LE(win.y + win.height, c.sh) << c.sh;
        EXPECT_FLOAT_EQ(win.x + win.width / 2, 512) << c.sh;
    }
}

TEST_F(StartupTest, MenuButtonsAndPresses) {
    Rectangle r0 = menuButtonRect(0, 1280, 760);
    EXPECT_FLOAT_EQ(r0.x, 470);
    EXPECT_FLOAT_EQ(r0.y, 0.55f * 760);
    EXPECT_FLOAT_EQ(r0.width, 340);
    EXPECT_FLOAT_EQ(r0.height, 54);
    EXPECT_FLOAT_EQ(menuButtonRect(2, 1280, 760).y, 0.55f * 760 + 140);
    EXPECT_EQ(menuHovered({640, 0.55f * 760 + 1}, 1280, 760), MENU_PLAY);
    EXPECT_EQ(menuHovered({640, 0.55f * 760 + 150}, 1280, 760), MENU_QUIT);
    EXPECT_EQ(menuHovered({640, 0.55f * 760 + 60}, 1280, 760), -1);  // between buttons
    EXPECT_STREQ(menuLabel(MENU_PLAY, true), "CONTINUE");
    EXPECT_STREQ(menuLabel(MENU_PLAY, false), "NEW GAME");
    EXPECT_STREQ(menuLabel(MENU_ADMIN, false), "ADMIN PANEL: OFF");
    EXPECT_STREQ(menuLabel(MENU_QUIT, false), "QUIT");
    // Enter or space plays even over QUIT.
    EXPECT_EQ(menuPress(true, true, MENU_QUIT), 1);
    EXPECT_EQ(menuPress(false, true, MENU_QUIT), 0);
    EXPECT_EQ(menuPress(false, true, MENU_PLAY), 1);
    EXPECT_EQ(menuPress(false, false, MENU_PLAY), -1);
    EXPECT_EQ(menuPress(false, true, -1), -1);
    // The switch, clicked twice, leaves the flag as it was.
    EXPECT_FALSE(mainMenu.adminAllowed);
    EXPECT_EQ(menuPress(false, true, MENU_ADMIN), -1);
    EXPECT_TRUE(mainMenu.adminAllowed);
    EXPECT_STREQ(menuLabel(MENU_ADMIN, false), "ADMIN PANEL: ON");
    menuPress(false, true, MENU_ADMIN);
    EXPECT_FALSE(mainMenu.adminAllowed);
}

}  // namespace

namespace {

class BeginPlayTest : public GameTest {
protected:
    // One file per test and process: ctest runs these tests side by side.
    std::string path;
    const char* saved = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        path = testing::TempDir() + "umbravale_beginplay_" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(getpid()) + ".txt";
        saved = SAVE_FILE;
        SAVE_FILE = path.c_str();
        std::remove(path.c_str());
    }
    void TearDown() override {
        std::remove(path.c_str());
        SAVE_FILE = saved;
        GameTest::TearDown();
    }
};

TEST_F(BeginPlayTest, WithoutASaveANewGameBegins) {
    camState.camYaw = 3.0f;
    ui.sideTab = TAB_GEAR;
    ui.questScroll = 2;
    mainMenu.adminAllowed = true;  // the menu's switch holds through play
    beginPlay();
    ASSERT_EQ(chat.size(), 5u);
    EXPECT_EQ(chat[0].text, "Welcome to Umbravale.");
    EXPECT_EQ(inv.size(), 1u);  // no content here: only the coins
    EXPECT_FLOAT_EQ(camState.camYaw, 0.8f);
    EXPECT_EQ(ui.sideTab, TAB_SKILLS);
    EXPECT_EQ(ui.questScroll, 0);
    EXPECT_TRUE(mainMenu.adminAllowed);
}

TEST_F(BeginPlayTest, ASavedGameIsLoadedWithTwoWelcomeBackLines) {
    P.tileX = 40;
    P.tileZ = 30;
    giveCoins(123);
    saveGame();
    resetGameState();
    beginPlay();
    EXPECT_EQ(P.tileX, 40);
    EXPECT_EQ(P.tileZ, 30);
    EXPECT_EQ(coinsHeld(), 123);
    ASSERT_GE(chat.size(), 2u);
    EXPECT_EQ(chat[chat.size() - 2].text, "Welcome back to Umbravale.");
    EXPECT_EQ(chat.back().text, "Your progress was loaded. The game autosaves every minute and when you quit.");
    EXPECT_TRUE(sameColor(chat.back().col, {0, 110, 0, 255}));
}

// The play button offers to continue only a save that is a file: none, a file, then a folder in
// its place (which holds no game and where nothing can be saved).
TEST_F(BeginPlayTest, ContinueOnlyOverASaveFile) {
    EXPECT_FALSE(saveToContinue());
    saveGame();
    EXPECT_TRUE(saveToContinue());
    std::remove(path.c_str());
    ASSERT_TRUE(std::filesystem::create_directory(path));
    EXPECT_FALSE(saveToContinue());
    std::filesystem::remove(path);
}

}  // namespace

namespace {

// The build of start-up, from the shipped content files beside the tests: the world, its people,
// the content tables with the metal gear, and the shops' stock.
TEST_F(StartupTest, BuildsTheWorldContentAndShops) {
    buildWorldAndContent();
    EXPECT_GT(npcs.size(), 50u);
    EXPECT_NE(npcOfType(NPC_IGOR), -1);
    EXPECT_FALSE(weapons.empty());
    EXPECT_FALSE(armours.empty());
    EXPECT_FALSE(miscs.empty());
    EXPECT_FALSE(marloStock.empty());
    EXPECT_FALSE(grevaneStock.empty());
    newGame();  // the full kit of the shipped content: fourteen entries at least
    EXPECT_GE(inv.size(), 14u);
    EXPECT_EQ(chat.size(), 5u);
}

}  // namespace
