// The game tick's steps in their order: walking and run energy, re-planning toward a target,
// acting on it, arrivals, coffins, timers, blood, regeneration, Vexmora's rising, teleports.
#include <cmath>
#include <vector>

#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "tests/world/rules_fixtures.h"
#include "world/combat.h"
#include "world/day_clock.h"
#include "world/incantations.h"
#include "world/open_windows.h"
#include "world/particles.h"
#include "world/player_looks.h"
#include "world/player_moves.h"
#include "world/projectiles.h"
#include "world/shops.h"
#include "world/tick.h"

using TickTest = RulesTest;

// The tests start the player at (8,9), so eastPath(8, n) begins one cell east of him.
static std::vector<Cell> eastPath(int from, int n, int z = 9) {
    std::vector<Cell> p;
    for (int i = 1; i <= n; i++) p.push_back({from + i, z});
    return p;
}

TEST_F(TickTest, WalksOneCellOrTwoWhenRunning) {
    P.runEnergy = 50.0f;
    P.path = eastPath(8, 5);
    gameTick();
    EXPECT_EQ(P.tileX, 9);
    EXPECT_FLOAT_EQ(P.runEnergy, 50.35f);
    P.running = true;
    gameTick();
    EXPECT_EQ(P.tileX, 11);
    EXPECT_NEAR(P.runEnergy, 49.25f, 1e-4);
    EXPECT_EQ(P.path.size(), 2u);
}

// With 0.5 energy the run still covers two cells and then empties the meter, which stops running
// and posts a message. The next tick walks one cell, and standing still then recovers 0.6 (0.35 to
// 0.95).
TEST_F(TickTest, RunningOutOfEnergyStopsTheRunAndRecoversSlowly) {
    P.running = true;
    P.runEnergy = 0.5f;
    P.path = eastPath(8, 6);
    gameTick();
    EXPECT_EQ(P.tileX, 10);
    EXPECT_EQ(P.runEnergy, 0.0f);
    EXPECT_FALSE(P.running);
    EXPECT_EQ(lastChat().text, "You're out of run energy.");
    gameTick();
    EXPECT_EQ(P.tileX, 11);
    EXPECT_FLOAT_EQ(P.runEnergy, 0.35f);
    P.path.clear();
    gameTick();
    EXPECT_FLOAT_EQ(P.runEnergy, 0.95f);
}

// A running step with only one cell left moves one cell and is charged as a walk, +0.35. Running
// stays on.
TEST_F(TickTest, RunningWithOneCellLeftTakesOneStep) {
    P.running = true;
    P.runEnergy = 40.0f;
    P.path = eastPath(8, 1);
    gameTick();
    EXPECT_EQ(P.tileX, 9);
    EXPECT_TRUE(P.running);
    EXPECT_FLOAT_EQ(P.runEnergy, 40.35f);
}

// A talk target is approached to within Chebyshev distance 1. The path is rebuilt each tick from
// the target's current cell.
TEST_F(TickTest, ReplansTowardAMovingTargetAndStopsInRange) {
    int igor = addNpc(NPC_IGOR, 20, 9);
    P.target = igor;
    P.action = ACTION_TALK;
    gameTick();
    ASSERT_FALSE(P.path.empty());
    EXPECT_EQ(P.tileX, 9);
    EXPECT_EQ(cheb(P.path.back().x, P.path.back().z, 20, 9), 1);
    npcs[igor].tileZ = 20;  // he walks off; the next tick follows him
    gameTick();
    EXPECT_EQ(cheb(P.path.back().x, P.path.back().z, 20, 20), 1);
    // In range the walk stops at once, even with cells left.
    putPlayer(19, 19);
    P.path = eastPath(19, 3, 19);
    P.action = ACTION_IDLE;
    gameTick();
    EXPECT_TRUE(P.path.empty());
    EXPECT_EQ(P.tileX, 19);
}

// The range is 1 for melee and 7 for a bow, but 2 for a bow against a Scorchwing. A banker is
// served from 2 cells.
TEST_F(TickTest, TargetRangeByWeaponAndType) {
    int goblin = addNpc(NPC_GOBLIN, 30, 30);
    int dragon = addNpc(NPC_SCORCHWING, 40, 40);
    int banker = addNpc(NPC_BANKER, 50, 50);
    P.action = ACTION_ATTACK;
    P.target = goblin;
    EXPECT_EQ(targetRange(), 1);
    int bow = addBow("Shortbow", 2);
    eqItem = {ITEM_WEAPON, bow, 0};
    EXPECT_EQ(targetRange(), 7);
    P.target = dragon;
    EXPECT_EQ(targetRange(), 2);
    P.target = banker;
    P.action = ACTION_BANKER;
    EXPECT_EQ(targetRange(), 2);
    // An autocast index from a damaged save counts as no spell at all.
    eqItem = {};
    // An autocast index past the spell table falls back to the melee range of 1.
    P.autocast = 99;
    P.target = goblin;
    P.action = ACTION_ATTACK;
    EXPECT_EQ(targetRange(), 1);
}

// A Scorchwing is shot from 2 cells, never from farther: with every cell within 2 of it taken,
// the archer waits where he stands instead of shooting from where he is.
TEST_F(TickTest, ABowAgainstAScorchwingShootsFromTwoCellsOrWaits) {
    struct Case {
        const char* what;
        bool ringTaken;  // every cell within 2 of the Scorchwing blocked
        int endDist;     // the distance the player ends at
        bool shoots;
    } cases[] = {
        {"a free cell within 2", false, 2, true},
        {"no free cell within 2", true, 6, false},
    };
    // SetUp resets the world for each case.
    for (const Case& c : cases) {
        SetUp();
        godMode = true;
        int dragon = addNpc(NPC_SCORCHWING, 40, 40);
        // The huge hitpoints keep the dragon alive through eight ticks of arrows.
        npcs[dragon].maxHp = npcs[dragon].hp = 100000;
        // This covers the 5x5 square of cells within distance 2 of the dragon, leaving out the
        // dragon's own cell.
        for (int x = 38; x <= 42; x++)
            for (int z = 38; z <= 42; z++)
                if (x != 40 || z != 40) blocked[cellIdx(x, z)] = c.ringTaken;
        addArrow("Bronze arrows", 0);
        giveArrows("Bronze arrows", 20);
        eqItem = {ITEM_WEAPON, addBow("Shortbow", 1), 0};
        // The player starts six cells west of the dragon. When the ring is taken he never moves,
        // so he ends at distance 6.
        putPlayer(34, 40);
        P.target = dragon;
        P.action = ACTION_ATTACK;
        bool shot = false;
        for (int t = 0; t < 8; t++) {
            gameTick();
            shot = shot || !projs.empty();
        }
        EXPECT_EQ(cheb(P.tileX, P.tileZ, npcs[dragon].tileX, npcs[dragon].tileZ), c.endDist) << c.what;
        EXPECT_EQ(shot, c.shoots) << c.what;
        EXPECT_EQ(P.target, dragon) << c.what;  // still the target either way
    }
}

// With speed 4, blows land on ticks 1, 5 and 9. attackCd reads 3 right after each blow and counts
// down to 0, and the tick after that attacks again.
TEST_F(TickTest, AttacksEverySpeedTicksWithTheCountdownInBetween) {
    godMode = true;
    int g = addNpc(NPC_GOBLIN, 9, 9);
    npcs[g].maxHp = npcs[g].hp = 100000;
    wieldNew("Test sword", 4);
    P.target = g;
    P.action = ACTION_ATTACK;
    std::vector<int> cds;
    std::vector<int> blows;
    for (int t = 0; t < 9; t++) {
        size_t before = splats.size();
        gameTick();
        int mine = 0;
        // Only splats on this goblin are counted, and only those added during this tick.
        for (size_t i = before; i < splats.size(); i++)
            if (splats[i].target == g) mine++;
        blows.push_back(mine);
        cds.push_back(P.attackCd);
    }
    EXPECT_EQ(blows, (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(cds, (std::vector<int>{3, 2, 1, 0, 3, 2, 1, 0, 3}));
}

// An autocast index of 40 is treated as bare hands: speed 4 leaves attackCd at 3, and the player
// is not shown casting.
TEST_F(TickTest, BareHandsAndADamagedAutocastAttackEveryFourTicks) {
    godMode = true;
    int g = addNpc(NPC_GOBLIN, 9, 9);
    npcs[g].maxHp = npcs[g].hp = 100000;
    P.autocast = 40;  // past the spell table
    P.target = g;
    P.action = ACTION_ATTACK;
    gameTick();
    EXPECT_EQ(P.attackCd, 3);
    EXPECT_FALSE(playerLooks.casting);
}

// A bow with no usable arrows gives one message, drops the target and disarms the special attack.
TEST_F(TickTest, ABowWithoutArrowsDropsTheTarget) {
    int g = addNpc(NPC_GOBLIN, 14, 9);
    int bow = addBow("Shortbow", 2);
    eqItem = {ITEM_WEAPON, bow, 0};
    P.target = g;
    P.action = ACTION_ATTACK;
    P.specArmed = true;
    gameTick();
    EXPECT_EQ(chatCount("You have no arrows your Shortbow can fire."), 1);
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
    EXPECT_FALSE(P.specArmed);
}

// Feeding completes on the third tick. The guard 4 cells away hears it and turns aggressive; the
// one at (30,30) does not.
TEST_F(TickTest, FeedingTakesThreeTicksAndRousesTheGuards) {
    int v = addNpc(NPC_VILLAGER, 9, 9);
    int guard = addNpc(NPC_GUARD, 13, 9);
    addNpc(NPC_GUARD, 30, 30);  // too far to hear
    P.target = v;
    P.action = ACTION_FEED;
    // Per tick: the villager's and both guards' idle draws; the third tick's pocket and coin rolls.
    rndScript({5, 5, 5, 5, 5, 5, 50, 99, 5});
    gameTick();
    EXPECT_EQ(lastChat().text, "You sink your fangs in...");
    gameTick();
    EXPECT_EQ(npcs[v].faintT, 0);
    gameTick();
    EXPECT_EQ(npcs[v].faintT, 39);  // set to 40, then the characters' step counted one tick
    EXPECT_EQ(P.target, -1);
    EXPECT_TRUE(quests.tutFed);
    // The Bloodlust term is 1/3 in integer division, which is 0.
    EXPECT_EQ(P.blood, 85);  // 60 + Bloodlust 1 / 3 + 25
    EXPECT_EQ(skXp[SKILL_BLOODLUST], 31);
    EXPECT_TRUE(chatHas("The villager faints. Delicious. (+25 blood)"));
    EXPECT_TRUE(npcs[guard].aggressive);
    // Index 2 is the third character spawned, the far guard.
    EXPECT_FALSE(npcs[2].aggressive);
    EXPECT_EQ(chatCount("Grimrock guard: \"VAMPIRE! Over there!\""), 1);
}

TEST_F(TickTest, FeedingOnAnythingButAVillagerIsRefused) {
    int g = addNpc(NPC_GOBLIN, 9, 9);
    P.target = g;
    P.action = ACTION_FEED;
    rndScript({5});
    gameTick();
    EXPECT_TRUE(chatHas("You can't feed on that. It would bite back."));
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
}

TEST_F(TickTest, TalkBankerTradeAndBoothOnArrival) {
    int igor = addNpc(NPC_IGOR, 9, 10);
    P.target = igor;
    P.action = ACTION_TALK;
    gameTick();
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
    // Talking turns Igor at (9,10) toward the player at (8,9), one cell back on each axis.
    EXPECT_NEAR(npcs[igor].yaw, std::atan2(-1.0f, -1.0f), 1e-5);
    dlg.open = false;  // the talk opened Igor's conversation; the windows below wait for none

    // The player is at Chebyshev distance 2 from (10,11), which is within the banker's range of 2.
    int banker = addNpc(NPC_BANKER, 10, 11);  // two cells: bankers serve across the counter
    P.target = banker;
    P.action = ACTION_BANKER;
    gameTick();
    EXPECT_TRUE(windows.bank);
    EXPECT_EQ(P.target, -1);

    windows.bank = false;
    // A booth is reached by its cell, (9,8), which is adjacent to the player.
    P.action = ACTION_BOOTH;
    P.actionX = 9;
    P.actionZ = 8;
    gameTick();
    EXPECT_TRUE(windows.bank);

    struct Case {
        int type;
        const char* title;
    } cases[] = {{NPC_ZAYNAB, "Zaynab's Bazaar"},
                 {NPC_GREVANE, "Grevane's Smithy"},
                 {NPC_IGOR, "Marlo's General Store"}};
    for (const Case& c : cases) {
        windows.shop = false;
        // Each trader stands at (7,8), adjacent to the player. The title comes from the trader's
        // type.
        int k = addNpc(c.type, 7, 8);
        P.target = k;
        P.action = ACTION_TRADE;
        gameTick();
        EXPECT_TRUE(windows.shop) << c.title;
        EXPECT_EQ(shopTitle, c.title);
        EXPECT_EQ(P.target, -1);
        // Moving the trader away keeps the next case's trader from sharing its cell.
        npcs[k].tileX = 200;  // out of the way of the next case
    }
}

// A conversation that opened during the walk (an arrow slaying Vexmora) keeps the bank and the
// shop shut; the errand waits beside the person and is done on the first tick after it closes.
TEST_F(TickTest, ArrivalWaitsWhileAConversationIsOpen) {
    // The booth case has no character, so its target stays -1.
    struct Case {
        int npcType, action;
        bool* window;
    } cases[] = {{NPC_BANKER, ACTION_BANKER, &windows.bank},
                 {NPC_ZAYNAB, ACTION_TRADE, &windows.shop},
                 {-1, ACTION_BOOTH, &windows.bank}};
    for (const Case& c : cases) {
        windows.bank = windows.shop = false;
        int k = -1;
        if (c.npcType >= 0) k = addNpc(c.npcType, 9, 10);
        P.target = k;
        P.action = c.action;
        P.actionX = 9;
        P.actionZ = 8;
        dlg.open = true;
        gameTick();
        EXPECT_FALSE(*c.window) << c.action;
        EXPECT_EQ(P.action, c.action);
        dlg.open = false;
        gameTick();
        EXPECT_TRUE(*c.window) << c.action;
        EXPECT_EQ(P.action, ACTION_IDLE);
        if (k >= 0) npcs[k].tileX = 200;
    }
}

// The clock moves from 49 to 50 first, and then the coffin sleeps the player to 199 with full
// hitpoints. The next tick crosses to 200 and announces night.
TEST_F(TickTest, CoffinsByDayByNightAndRented) {
    P.action = ACTION_COFFIN;
    P.actionX = 7;
    P.actionZ = 8;
    P.hp = 3;
    dayTick = 49;
    gameTick();  // the clock moves to 50 first
    EXPECT_EQ(dayTick, 199);
    EXPECT_EQ(P.hp, 10);
    EXPECT_EQ(lastChat().text, "You sleep soundly until sundown. HP restored.");
    EXPECT_EQ(P.action, ACTION_IDLE);
    gameTick();
    EXPECT_TRUE(chatHas("Night falls. The hunt begins."));

    // At night a castle coffin refuses, and hitpoints stay low.
    P.action = ACTION_COFFIN;
    P.hp = 3;
    gameTick();
    EXPECT_EQ(lastChat().text, "You aren't tired. The night is young.");
    EXPECT_LT(P.hp, 10);

    setLevel(SKILL_INCANTATIONS, 20);
    // The coffin at (171,25) is a rented one. It also refills incPts to the Incantations level,
    // 20.
    putPlayer(170, 25);
    P.action = ACTION_COFFIN;
    P.actionX = 171;
    P.actionZ = 25;
    incPts = 0.0f;
    gameTick();
    EXPECT_EQ(P.hp, 10);
    EXPECT_FLOAT_EQ(incPts, 20.0f);
    EXPECT_EQ(lastChat().text, "You nap in a rented coffin. Musty, but restful. (HP and incantation points restored)");
}

TEST_F(TickTest, SunWarningComesWhenThePlayerStepsIntoTheSun) {
    // From tickCount 500 on day grass, the player warns on his first tick outside and never on the
    // second.
    dayTick = 100;
    tickCount = 500;
    gameTick();
    EXPECT_EQ(chatCount("Sunlight saps your strength. (-25% accuracy and damage)"), 1);
    gameTick();
    EXPECT_EQ(chatCount("Sunlight saps your strength. (-25% accuracy and damage)"), 1);
}

// The tick from 9 to 10 drains one blood and still heals one hitpoint in combat, while combatT
// counts down by one.
TEST_F(TickTest, BloodDrainsEveryTenTicksAndHealsEvenInCombat) {
    P.blood = 1;
    P.hp = 5;
    P.combatT = 50;
    tickCount = 9;
    gameTick();
    EXPECT_EQ(P.blood, 0);
    EXPECT_EQ(P.hp, 6);
    EXPECT_EQ(P.combatT, 49);
    // Without blood and out of combat, one hitpoint every 20 ticks.
    P.combatT = 0;
    int healed = 0;
    // With no blood, 40 ticks give exactly 2 hitpoints, one every 20.
    for (int t = 0; t < 40; t++) {
        int before = P.hp;
        gameTick();
        healed += P.hp - before;
    }
    EXPECT_EQ(healed, 2);
    // Tick 100 posts the starving line.
    tickCount = 99;
    gameTick();
    EXPECT_EQ(lastChat().text, "You are starving for blood... (you heal slowly without it)");
}

// With blood, nine ticks from 0 heal 3: one hitpoint every third tick.
TEST_F(TickTest, RegeneratesEveryThirdTickWithBlood) {
    P.hp = 2;
    tickCount = 0;
    for (int t = 0; t < 9; t++) gameTick();
    EXPECT_EQ(P.hp, 5);
}

// Special energy gains 10 on ticks 50 and 150, capped at 100 (95 to 100), and tick 51 adds
// nothing. On tick 100 a boost falls by 1 toward 0, and a zero boost stays at 0.
TEST_F(TickTest, SpecialEnergyAndBoostsByTheClock) {
    P.specEnergy = 95;
    boost[SKILL_ATTACK] = 3;
    boost[SKILL_RANGED] = 0;
    tickCount = 49;
    gameTick();
    EXPECT_EQ(P.specEnergy, 100);
    P.specEnergy = 40;
    gameTick();  // tick 51 adds nothing; tick 150 adds exactly 10
    EXPECT_EQ(P.specEnergy, 40);
    tickCount = 149;
    gameTick();
    EXPECT_EQ(P.specEnergy, 50);
    tickCount = 99;
    gameTick();
    EXPECT_EQ(boost[SKILL_ATTACK], 2);
    EXPECT_EQ(boost[SKILL_RANGED], 0);
}

// At quest stage 3, Vexmora rises at (73,51) but not at (72,54). Rising moves the stage to 4, so a
// later tick spawns no second Vexmora.
TEST_F(TickTest, VexmoraRisesOnceAtTheStoneCircle) {
    quests.qDemon = 3;
    putPlayer(72, 54);
    gameTick();
    EXPECT_EQ(npcOfType(NPC_VEXMORA), -1);
    putPlayer(73, 51);
    gameTick();
    int v = npcOfType(NPC_VEXMORA);
    ASSERT_GE(v, 0);
    EXPECT_EQ(quests.qDemon, 4);
    EXPECT_TRUE(chatHas("The ground splits. Fire pours out of the earth..."));
    EXPECT_TRUE(chatHas("Vexmora: \"WHO DARES DISTURB MY... oh. A snack.\""));
    gameTick();
    int count = 0;
    for (const NPC& n : npcs) count += n.type == NPC_VEXMORA;
    EXPECT_EQ(count, 1);
}

TEST_F(TickTest, TeleportMovesThePlayerAndCalmsHisPursuers) {
    int g = addNpc(NPC_HUNTER, 30, 30);
    npcs[g].aggressive = true;
    P.target = g;
    P.action = ACTION_ATTACK;
    P.path = eastPath(8, 3);
    parts.clear();
    // A teleport moves the player to the cell's centre and clears his path, target and action. It
    // calms the characters chasing him and emits 80 particles.
    teleportTo(79, 31, {200, 170, 120, 255});
    EXPECT_EQ(P.tileX, 79);
    EXPECT_EQ(P.tileZ, 31);
    EXPECT_FLOAT_EQ(P.pos.x, 79.5f);
    EXPECT_TRUE(P.path.empty());
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
    EXPECT_FALSE(npcs[g].aggressive);
    EXPECT_EQ(parts.size(), 80u);
}

// A fainted target is dropped along with the action before the player walks.
TEST_F(TickTest, ADeadOrFaintedTargetIsDropped) {
    int v = addNpc(NPC_IGOR, 30, 30);
    npcs[v].faintT = 5;
    P.target = v;
    P.action = ACTION_TALK;
    gameTick();
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
}

// Hitpoints of 0 kill the player at the end of the tick. He reforms in the coffin at (8,9) with 10
// hitpoints.
TEST_F(TickTest, ThePlayerDiesAtTheEndOfTheTick) {
    P.hp = 0;
    putPlayer(40, 40);
    gameTick();
    EXPECT_EQ(P.tileX, 8);
    EXPECT_EQ(P.hp, 10);
}
