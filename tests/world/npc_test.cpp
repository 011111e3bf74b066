// Characters: spawn and the type table, the type queries, and the start-up population over
// several generated worlds (who stands where, on open cells, reachable in the far east).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "world/map.h"
#include "world/map_placing.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/regions.h"
#include "world/world_gen.h"

using Characters = GameTest;

// The two scripted draws are used in order: the first, 314, comes out as a yaw of 3.14, and the
// second picks the colour, here {90, 120, 60}. spawn returns the record's index in npcs, so on the
// empty list the fixture leaves, the first spawn is index 0.
TEST_F(Characters, SpawnFillsTheRecordFromTheTypeTable) {
    rndScript({314, 2});  // facing, then the palette colour
    int i = spawn(NPC_PRIEST, 24, 44);
    ASSERT_EQ(i, 0);
    const NPC& n = npcs[0];
    EXPECT_EQ(n.name, "Zealot priest");
    EXPECT_EQ(n.level, 28);
    EXPECT_EQ(n.maxHp, 32);
    EXPECT_EQ(n.hp, 32);
    EXPECT_EQ(n.attack, 22);
    EXPECT_EQ(n.strength, 18);
    EXPECT_EQ(n.defence, 20);
    EXPECT_EQ(n.tileX, 24);
    EXPECT_EQ(n.homeZ, 44);
    EXPECT_FLOAT_EQ(n.pos.x, 24.5f);
    EXPECT_FLOAT_EQ(n.pos.z, 44.5f);
    EXPECT_FLOAT_EQ(n.yaw, 3.14f);
    EXPECT_TRUE(sameColor(n.colour, {90, 120, 60, 255}));
    EXPECT_TRUE(n.alive);
    EXPECT_FALSE(n.aggressive);
    // All ten timers and cooldowns are checked in one assertion through their sum.
    EXPECT_EQ(n.respawnT + n.attackT + n.faintT + n.hpBarT + n.stunT + n.dotT + n.aggroCd + n.bindT + n.confuseT +
                  n.curseT,
              0);

    // Townsfolk have one hitpoint, ones everywhere and their own colour; they draw no colour.
    rndScript({0});
    // Kelewa uses exactly the one scripted draw, as rndScriptLeft shows, so townsfolk still draw a
    // facing but no palette colour.
    spawn(NPC_KELEWA, 184, 69);
    EXPECT_EQ(rndScriptLeft(), 0);
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_EQ(npcs[1].name, "Herbalist Kelewa");
    EXPECT_EQ(npcs[1].maxHp, 1);
    EXPECT_EQ(npcs[1].level, 1);
    EXPECT_TRUE(sameColor(npcs[1].colour, {60, 130, 70, 255}));

    // Type codes outside the table, here 61 and -1, return -1 and append nothing, so npcs keeps
    // its two records.
    EXPECT_EQ(spawn(61, 5, 5), -1);
    EXPECT_EQ(spawn(-1, 5, 5), -1);
    EXPECT_EQ(npcs.size(), 2u);
}

// A wisp takes two draws: a facing, then a roll from 1 to 100 that picks its kind. The ranges are
// 1–40 azure, 41–72 verdant, 73–92 violet and 93–100 golden, and each boundary is tested from both
// sides.
TEST_F(Characters, AWispsStatsFollowItsKind) {
    struct Row {
        int roll;
        const char* name;
        int level, hp, attack, strength, defence;
        Color colour;
    };
    const Row rows[] = {
        {1, "Azure wisp", 12, 14, 10, 6, 12, {80, 170, 255, 255}},
        {40, "Azure wisp", 12, 14, 10, 6, 12, {80, 170, 255, 255}},
        {41, "Verdant wisp", 16, 18, 13, 8, 15, {90, 240, 120, 255}},
        {72, "Verdant wisp", 16, 18, 13, 8, 15, {90, 240, 120, 255}},
        {73, "Violet wisp", 22, 22, 18, 12, 20, {200, 110, 255, 255}},
        {92, "Violet wisp", 22, 22, 18, 12, 20, {200, 110, 255, 255}},
        {93, "Golden wisp", 34, 32, 26, 17, 30, {255, 215, 70, 255}},
        {100, "Golden wisp", 34, 32, 26, 17, 30, {255, 215, 70, 255}},
    };
    for (const Row& r : rows) {
        rndScript({0, r.roll});
        // Every row appends one more wisp, and its fields are read before the next row's spawn.
        const NPC& w = npcs[spawn(NPC_WISP, 55, 70)];
        EXPECT_EQ(rndScriptLeft(), 0);
        EXPECT_EQ(w.name, r.name) << r.roll;
        EXPECT_EQ(w.level, r.level);
        EXPECT_EQ(w.hp, r.hp);
        EXPECT_EQ(w.maxHp, r.hp);
        EXPECT_EQ(w.attack, r.attack);
        EXPECT_EQ(w.strength, r.strength);
        EXPECT_EQ(w.defence, r.defence);
        EXPECT_TRUE(sameColor(w.colour, r.colour)) << r.roll;
        EXPECT_EQ(w.type, NPC_WISP);
    }
}

TEST_F(Characters, TypeQueries) {
    for (int t = 0; t < NPC_TYPE_COUNT; t++) {
        // The hostile codes are 1, 3, 5, 11–15 and 17–35.
        bool hostile = t == 1 || t == 3 || t == 5 || (t >= 11 && t <= 15) || (t >= 17 && t <= 35);
        // The boss codes are 5, 15, 20, 24, 28 and 33, and every one of them also falls inside the
        // hostile set.
        bool boss = t == 5 || t == 15 || t == 20 || t == 24 || t == 28 || t == 33;
        // Melee is the default, nine codes are magic, and codes 1 and 27 are ranged.
        int style = STYLE_MELEE;
        for (int m : {3, 10, 16, 19, 20, 24, 28, 29, 35})
            if (t == m) style = STYLE_MAGIC;
        if (t == 1 || t == 27) style = STYLE_RANGED;
        EXPECT_EQ(isHostileType(t), hostile) << t;
        EXPECT_EQ(isBossType(t), boss) << t;
        EXPECT_EQ(npcStyle(t), style) << t;
        // Every code above 36 has a leash of 8.
        if (t > 36) {
            EXPECT_EQ(leashOf(t), 8) << t;
        }
    }
    EXPECT_EQ(leashOf(NPC_SENTINEL), 8);
    EXPECT_EQ(leashOf(NPC_BANKER), 8);
    EXPECT_EQ(leashOf(NPC_GUARD), 12);
    EXPECT_EQ(leashOf(NPC_VILLAGER), 5);
    // An unknown code such as 99 counts as not hostile and fights in melee.
    EXPECT_FALSE(isHostileType(99));
    EXPECT_EQ(npcStyle(99), STYLE_MELEE);

    NPC n;
    n.defence = 7;
    // With no curse, npcDef returns the plain defence. A curse timer above zero lowers it, here
    // from 7 to 3.
    EXPECT_EQ(npcDef(n), 7);
    n.curseT = 3;
    EXPECT_EQ(npcDef(n), 3);

    // cheb is the larger of the two axis distances. From (0, 0) to (3, -5) that is max(3, 5) = 5,
    // and from (4, 9) to (1, 8) it is max(3, 1) = 3.
    EXPECT_EQ(cheb(0, 0, 3, -5), 5);
    EXPECT_EQ(cheb(10, 10, 10, 10), 0);
    EXPECT_EQ(cheb(4, 9, 1, 8), 3);

    // With none of the type spawned the answer is -1. With two bankers it is the earlier record,
    // index 0.
    EXPECT_EQ(npcOfType(NPC_IGOR), -1);
    spawn(NPC_BANKER, 1, 1);
    spawn(NPC_BANKER, 2, 2);
    EXPECT_EQ(npcOfType(NPC_BANKER), 0);
}

TEST_F(Characters, NearestOfTypeByTheLargerAxisDistance) {
    int far = spawn(NPC_GOBLIN, 50, 50);
    int diag = spawn(NPC_GOBLIN, 13, 13);  // 3 by the larger axis, though 4.2 straight
    int line = spawn(NPC_GOBLIN, 14, 10);  // 4
    int tie = spawn(NPC_GOBLIN, 7, 10);    // 3 as well, later in the list
    spawn(NPC_CHICKEN, 10, 10);            // another type
    EXPECT_EQ(nearestOfType(NPC_GOBLIN, 10, 10, ANY_STATE), diag);
    npcs[diag].alive = false;
    // ANY_STATE still counts the dead diag goblin. LIVING skips it, leaving tie at 3.
    EXPECT_EQ(nearestOfType(NPC_GOBLIN, 10, 10, ANY_STATE), diag);  // the dead count unless asked
    EXPECT_EQ(nearestOfType(NPC_GOBLIN, 10, 10, LIVING), tie);
    npcs[tie].alive = false;
    EXPECT_EQ(nearestOfType(NPC_GOBLIN, 10, 10, LIVING), line);
    // From (49, 49), far is 1 away and so beats every other goblin.
    EXPECT_EQ(nearestOfType(NPC_GOBLIN, 49, 49, LIVING), far);
    npcs[line].faintT = 3;  // fainted: living, not awake
    EXPECT_EQ(nearestOfType(NPC_GOBLIN, 10, 10, LIVING), line);
    // A fainted goblin counts as living but not awake. With diag and tie dead and line fainted,
    // LIVING_AWAKE falls through to far.
    EXPECT_EQ(nearestOfType(NPC_GOBLIN, 10, 10, LIVING_AWAKE), far);
    EXPECT_EQ(nearestOfType(NPC_WARG, 10, 10, ANY_STATE), -1);
}

// Even with every cell blocked, each placement still puts its character somewhere.
TEST_F(Characters, AnAllBlockedBoxStillPlacesItsCharacterOnTheLastDraw) {
    for (int i = 0; i < MAP_CELLS; i++) blocked[i] = true;
    spawnAll();
    // Every placement still places, except the imps and wolves that skip their unlucky draws.
    int imps = 0, wolves = 0;
    for (const NPC& n : npcs) {
        imps += n.type == NPC_IMP_MINION;
        wolves += n.type == NPC_RIME_WOLF;
    }
    // Only the imp and wolf counts vary, so they are subtracted before comparing with the fixed
    // 204.
    EXPECT_EQ((int)npcs.size() - imps - wolves, 204);
    const NPC& goblin = npcs[npcOfType(NPC_GOBLIN)];
    // The goblin must land inside its box, x 22–34 and z 4–18.
    EXPECT_TRUE(goblin.tileX >= 22 && goblin.tileX <= 34 && goblin.tileZ >= 4 && goblin.tileZ <= 18);
    // Jittered cells stay within two of their fixed cell.
    const NPC& archon = npcs[npcOfType(NPC_ARCHON)];
    EXPECT_LE(cheb(archon.tileX, archon.tileZ, 214, 4), 2);
}

// Seed 5 builds the world, then a skull post is set on the Archon's fixed cell (214, 4). This
// makes him pick another cell. That cell must still be within 2, open, and reachable from the
// player's start at (8, 9).
TEST_F(Characters, TheArchonSidestepsWhatStandsOnHisCell) {
    rndSeed(5);
    genMap();
    setBlock(214, 4, OBJ_SKULL_POST);
    spawnAll();
    const NPC& archon = npcs[npcOfType(NPC_ARCHON)];
    EXPECT_FALSE(archon.tileX == 214 && archon.tileZ == 4);
    EXPECT_LE(cheb(archon.tileX, archon.tileZ, 214, 4), 2);
    EXPECT_FALSE(blocked[cellIdx(archon.tileX, archon.tileZ)]);
    EXPECT_TRUE(reachableFrom(8, 9)[cellIdx(archon.tileX, archon.tileZ)]);
}

// GameTest::SetUp runs first, so each seed's world is generated and populated on top of a freshly
// reset state.
class Population : public GameTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        rndSeed(GetParam());
        genMap();
        spawnAll();
    }
};

// These per-type counts hold for every seed. Imps and wolves only have upper bounds, Vexmora is
// never present at the start, and each type from NPC_IGOR to the end of the table appears once,
// except bankers and apprentices.
TEST_P(Population, EveryTypeIsPlacedAsOften) {
    std::map<int, int> count;
    for (const NPC& n : npcs) count[n.type]++;
    const std::map<int, int> expected = {
        {NPC_VILLAGER, 21},    {NPC_HUNTER, 6},     {NPC_BAT, 7},         {NPC_PRIEST, 2},       {NPC_GUARD, 3},
        {NPC_GOBLIN, 6},       {NPC_CHICKEN, 5},    {NPC_BABY_GATOR, 7},  {NPC_MOTHER_GATOR, 1}, {NPC_ASH_IMP, 5},
        {NPC_CINDER_HOUND, 3}, {NPC_LAVA_FIEND, 4}, {NPC_MAGMA_DEMON, 3}, {NPC_PYRRHAX, 1},      {NPC_WISP, 9},
        {NPC_FIRE_IMP, 5},     {NPC_FROST_IMP, 6},  {NPC_VOID_IMP, 5},    {NPC_SCORCHWING, 1},   {NPC_SCORPION, 8},
        {NPC_BANDIT, 5},       {NPC_MUMMY, 5},      {NPC_PHARAOH, 1},     {NPC_REVENANT, 7},     {NPC_WARG, 7},
        {NPC_REAVER, 6},       {NPC_ARCHON, 1},     {NPC_WRAITH, 6},      {NPC_TROLL, 3},        {NPC_SPIDER, 7},
        {NPC_BROODMOTHER, 1},  {NPC_JAGUAR, 5},     {NPC_VINECALLER, 4},  {NPC_SENTINEL, 4},     {NPC_BANKER, 10},
        {NPC_APPRENTICE, 2},
    };
    for (auto [type, n] : expected) EXPECT_EQ(count[type], n) << "type " << type;
    EXPECT_LE(count[NPC_IMP_MINION], 5);
    EXPECT_LE(count[NPC_RIME_WOLF], 6);
    EXPECT_EQ(count[NPC_VEXMORA], 0);
    EXPECT_EQ(npcOfType(NPC_VEXMORA), -1);
    for (int t = NPC_IGOR; t < NPC_TYPE_COUNT; t++)
        if (t != NPC_BANKER && t != NPC_APPRENTICE) {
            EXPECT_EQ(count[t], 1) << "type " << t;
        }
}

TEST_P(Population, NamedPeopleStandOnTheirCells) {
    struct Fixed {
        int type, x, z;
    };
    // clang-format off
    for (Fixed f : {Fixed{NPC_IGOR, 10, 10}, {NPC_BERTHA, 40, 24}, {NPC_MORTIMER, 31, 41}, {NPC_VELKOR, 112, 20},
                    {NPC_ODO, 107, 62}, {NPC_ILSA, 114, 74}, {NPC_PYRRHAX, 40, 80}, {NPC_SCORCHWING, 77, 88},
                    {NPC_PHARAOH, 156, 17}, {NPC_BRAKK, 10, 29}, {NPC_VARRICK, 229, 26}, {NPC_INGRID, 186, 48},
                    {NPC_KELEWA, 184, 69}, {NPC_BROODMOTHER, 236, 89}, {NPC_BANKER, 71, 8}}) {
        // ASSERT stops the test before npcs[-1] would be read when a type is missing.
        int i = npcOfType(f.type);
        ASSERT_GE(i, 0) << f.type;
        EXPECT_EQ(npcs[i].tileX, f.x) << npcs[i].name;
        EXPECT_EQ(npcs[i].tileZ, f.z) << npcs[i].name;
    }
    // clang-format on
    std::vector<const NPC*> apprentices, citizens;
    // Apprentices are collected in list order, so the test also checks that Pim comes before
    // Brenna.
    for (const NPC& n : npcs) {
        if (n.type == NPC_APPRENTICE) apprentices.push_back(&n);
        if (n.name == "Nox citizen") citizens.push_back(&n);
    }
    ASSERT_EQ(apprentices.size(), 2u);
    EXPECT_EQ(apprentices[0]->name, "Apprentice Pim");
    EXPECT_EQ(apprentices[1]->name, "Apprentice Brenna");
    EXPECT_TRUE(sameColor(apprentices[1]->colour, {130, 60, 140, 255}));
    ASSERT_EQ(citizens.size(), 6u);
    for (const NPC* c : citizens) {
        EXPECT_EQ(c->type, NPC_VILLAGER);
        EXPECT_TRUE(sameColor(c->colour, {70, 20, 40, 255}));
        EXPECT_NE(tileT[cellIdx(c->tileX, c->tileZ)], TILE_FLOOR);  // never behind a counter
    }
    // Imps keep out of the tower, wolves away from the camp.
    for (const NPC& n : npcs) {
        if (n.type == NPC_IMP_MINION) {
            EXPECT_NE(tileT[cellIdx(n.tileX, n.tileZ)], TILE_FLOOR);
        }
        if (n.type == NPC_RIME_WOLF) {
            // Wolves must stand more than 6 cells by the larger axis from (186, 48), the camp cell
            // where Ingrid is placed.
            EXPECT_GT(cheb(n.tileX, n.tileZ, 186, 48), 6);
        }
    }
    const NPC& archon = npcs[npcOfType(NPC_ARCHON)];
    EXPECT_LE(cheb(archon.tileX, archon.tileZ, 214, 4), 2);
}

TEST_P(Population, EveryCharacterStandsOnAnOpenCell) {
    for (const NPC& n : npcs) {
        int i = cellIdx(n.tileX, n.tileZ);
        // No character may stand on a blocked cell or on water, whatever the seed.
        EXPECT_FALSE(blocked[i]) << n.name << " at " << n.tileX << "," << n.tileZ;
        EXPECT_NE(tileT[i], TILE_WATER) << n.name;
    }
}

TEST_P(Population, EveryFarEastFighterCanBeReachedFromTheCastle) {
    // reachableFrom(8, 9) gives one flag per cell for the cells reachable from the player's start.
    std::vector<char> seen = reachableFrom(8, 9);
    for (const NPC& n : npcs) {
        // Fighters are the types below FIRST_TOWNSFOLK, and the far east here means x above 167.
        if (n.type < FIRST_TOWNSFOLK && n.tileX > 167) {
            EXPECT_TRUE(seen[cellIdx(n.tileX, n.tileZ)]) << n.name << " at " << n.tileX << "," << n.tileZ;
        }
    }
}

// Seeds 52, 316, 842 and 978 close a spot of the east in among scattered objects where a random
// placement would otherwise have put a fighter (the Archon, for the last two).
INSTANTIATE_TEST_SUITE_P(Seeds, Population, ::testing::Values(1u, 2u, 42u, 52u, 316u, 842u, 978u, 2026u, 123456789u));
