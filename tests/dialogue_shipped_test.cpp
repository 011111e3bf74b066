// The nineteen quests played in the generated world with the content files the game ships:
// every person is there and talks, and every quest runs from its offer to its reward answering
// the first option at every choice, so every item a conversation gives, takes or counts is one
// the shipped files define under that exact name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/possessions.h"
#include "content_fixtures.h"
#include "dialogue/conversations.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "shell/game_state.h"
#include "shell/side_tabs.h"
#include "world/combat.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/offerings.h"
#include "world/player.h"
#include "world/tick.h"
#include "world/world_gen.h"

namespace {

class ShippedQuests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clearItemTables();
        loadShippedContent();
    }
    void SetUp() override {
        resetGameState();
        genMap();
        spawnAll();
        quietLoot = true;
    }

    // Talks to the first person of the type and answers every choice with its first option.
    static void talkTo(int type) {
        int i = npcOfType(type);
        ASSERT_GE(i, 0) << "no person of type " << type;
        startTalk(i);
        for (int steps = 0; steps < 40 && dlg.open; steps++) dialogAdvance(dlg.line < dlg.lines.size() ? -1 : 0);
        EXPECT_FALSE(dlg.open) << "type " << type << " still talking after 40 steps";
    }
    static void killFirst(int type) {
        int i = npcOfType(type);
        ASSERT_GE(i, 0) << "no character of type " << type;
        npcs[i].alive = true;
        npcs[i].hp = 1;
        P.tileX = npcs[i].tileX + 1;
        P.tileZ = npcs[i].tileZ;
        hurtNpc(npcs[i], i, 5);
    }
    static void give(const char* misc, int n = 1) {
        ASSERT_GE(findMisc(misc), 0) << '"' << misc << "\" is not in the shipped items";
        for (int k = 0; k < n; k++) giveMiscNamed(misc);
    }
    // Loot of the kills aside: the bag keeps only what a quest still needs.
    static void keepOnly(std::set<std::string> names) {
        for (int s = (int)inv.size() - 1; s >= 0; s--)
            if (inv[s].kind != ITEM_MISC || !names.count(miscs[inv[s].id].name)) removeInv(s);
    }
    static void expectWeapon(const char* name) { EXPECT_TRUE(hasWeaponNamed(name)) << name; }
    static void expectArmour(const char* name) { EXPECT_TRUE(hasArmourNamed(name)) << name; }
};

TEST_F(ShippedQuests, EveryTownspersonIsInTheWorldAndTalks) {
    for (int type = FIRST_TOWNSFOLK; type < NPC_TYPE_COUNT; type++) {
        int i = npcOfType(type);
        ASSERT_GE(i, 0) << type;
        dlg = Dialog{};
        startTalk(i);
        EXPECT_TRUE(dlg.open) << npcs[i].name;
        EXPECT_EQ(dlg.npc, i) << npcs[i].name;
    }
    EXPECT_EQ(npcs[npcOfType(NPC_APPRENTICE)].name, "Apprentice Pim");
}

TEST_F(ShippedQuests, AllNineteenFromOfferToReward) {
    // Batty Business.
    talkTo(NPC_IGOR);
    for (int k = 0; k < 5; k++) killFirst(NPC_BAT);
    talkTo(NPC_IGOR);
    EXPECT_EQ(qIgor, 2);
    expectWeapon("Igor's cleaver");
    inv.clear();

    // Grave Concerns, then Spade Work.
    talkTo(NPC_MORTIMER);
    killFirst(NPC_PRIEST);
    talkTo(NPC_MORTIMER);
    EXPECT_EQ(qMort, 2);
    expectWeapon("Gravedigger's shovel");
    talkTo(NPC_MORTIMER);
    give("Ramphose bar", 2);
    talkTo(NPC_MORTIMER);
    EXPECT_EQ(qGrave2, 3);
    expectWeapon("Gravemoss staff");
    inv.clear();

    // Pie Dish Diplomacy.
    talkTo(NPC_BERTHA);
    talkTo(NPC_IGOR);
    talkTo(NPC_BERTHA);
    EXPECT_EQ(qBertha, 3);
    expectWeapon("Bertha's rolling pin");
    inv.clear();

    // The Demon Below, with Vexmora risen at the Stone Circle and banished by Duskfang.
    talkTo(NPC_ZOLA);
    talkTo(NPC_ROLF);
    talkTo(NPC_BANKER);
    talkTo(NPC_IGOR);
    talkTo(NPC_ROLF);
    EXPECT_EQ(qDemon, 3);
    expectWeapon("Duskfang");
    equipLast();
    P.tileX = 76;
    P.tileZ = 55;
    gameTick();
    ASSERT_EQ(qDemon, 4);
    killFirst(NPC_VEXMORA);
    EXPECT_EQ(qDemon, 5);
    ASSERT_TRUE(dlg.open);
    for (int steps = 0; steps < 10 && dlg.open; steps++) dialogAdvance(dlg.line < dlg.lines.size() ? -1 : 0);
    expectArmour("Sylvane spirit shield");
    inv.clear();

    // Pages of Blood, and a Bloodwood staff afterwards.
    talkTo(NPC_VELKOR);
    expectWeapon("Apprentice staff");
    findCodexPage(1, "tucked inside 'Advanced Gargling'");
    findCodexPage(2, "under a pile of old fish");
    findCodexPage(4, "in an imp's claws");
    talkTo(NPC_VELKOR);
    EXPECT_EQ(qWiz, 3);
    expectWeapon("Staff of the Crimson Moon");
    give("Bloodwood logs", 3);
    giveCoins(250);
    talkTo(NPC_VELKOR);
    expectWeapon("Bloodwood staff");
    inv.clear();

    // Imp-ossible Errands.
    talkTo(NPC_APPRENTICE);
    for (const char* horn : {"Fire imp horn", "Frost imp horn", "Void imp horn"}) give(horn);
    talkTo(NPC_APPRENTICE);
    EXPECT_EQ(qImp, 3);
    expectWeapon("Amethyst staff");
    expectArmour("Bloodmoon cape");
    inv.clear();

    // Lights in the Wood.
    talkTo(NPC_YSOLDE);
    give("Wisp essence", 5);
    talkTo(NPC_YSOLDE);
    EXPECT_EQ(qWisp, 3);
    expectWeapon("Wispfire whip");
    inv.clear();

    // The Emberwing.
    talkTo(NPC_ALDRIC);
    expectArmour("Dragonward kiteshield");
    killFirst(NPC_SCORCHWING);
    keepOnly({});
    talkTo(NPC_ALDRIC);
    EXPECT_EQ(qDragon, 3);
    expectArmour("Dragonfire kiteshield");
    inv.clear();

    // Send Me Location.
    talkTo(NPC_KHABUB);
    killFirst(NPC_PHARAOH);
    keepOnly({});
    talkTo(NPC_KHABUB);
    EXPECT_EQ(qKhab, 3);
    expectWeapon("Eclipse Edge");
    inv.clear();

    // Rock Bottom.
    talkTo(NPC_BRAKK);
    expectWeapon("Oxidite pickaxe");
    giveArmourNamed("Oxidite full helm");
    give("Oxidite bar", 2);
    talkTo(NPC_BRAKK);
    EXPECT_EQ(qRock, 3);
    expectWeapon("Ramphose pickaxe");
    inv.clear();

    // Rites of the Bridge: ten bones offered at an altar of the world.
    talkTo(NPC_MORWEN);
    int altar = -1;
    for (int c = 0; c < MAP_CELLS && altar < 0; c++)
        if (objT[c] == OBJ_BLOOD_ALTAR) altar = c;
    ASSERT_GE(altar, 0);
    P.tileX = altar / MAP_H;
    P.tileZ = altar % MAP_H + 1;
    give("Bones", 10);
    ASSERT_TRUE(useBones((int)inv.size() - 1));
    for (int t = 0; t < 40 && P.action == ACTION_OFFER; t++) offerTick();
    EXPECT_EQ(qBat, 2);
    talkTo(NPC_MORWEN);
    EXPECT_EQ(qBat, 3);
    expectWeapon("Bloodroot staff");
    inv.clear();

    // Blood Debt.
    talkTo(NPC_VARRICK);
    killFirst(NPC_ARCHON);
    keepOnly({"Archon's heart"});
    talkTo(NPC_VARRICK);
    EXPECT_EQ(qCount, 3);
    expectWeapon("Archon's Requiem");
    inv.clear();

    // Cold Comfort.
    talkTo(NPC_INGRID);
    give("Wraith shard", 5);
    talkTo(NPC_INGRID);
    EXPECT_EQ(qCold, 3);
    expectWeapon("Rimefang katana");
    inv.clear();

    // Venom & Vines.
    talkTo(NPC_KELEWA);
    give("Venom sac", 4);
    talkTo(NPC_KELEWA);
    EXPECT_EQ(qVenom, 2);
    killFirst(NPC_BROODMOTHER);
    keepOnly({});
    talkTo(NPC_KELEWA);
    EXPECT_EQ(qVenom, 4);
    expectWeapon("Stormcleaver glaive");
    inv.clear();

    // Marlo's Long Haul, across the whole map.
    talkTo(NPC_MARLO);
    EXPECT_EQ(countMisc("Marlo's crate"), 1);
    talkTo(NPC_ZAYNAB);
    EXPECT_EQ(countMisc("Khabeebi spices"), 1);
    talkTo(NPC_CORVINA);
    EXPECT_EQ(countMisc("Corvina's wine"), 1);
    talkTo(NPC_MARLO);
    EXPECT_EQ(qHaul, 4);
    expectArmour("Frostfang cape");
    inv.clear();

    // The Bounty Board.
    talkTo(NPC_FENNICK);
    for (int type : {NPC_TROLL, NPC_MUMMY, NPC_JAGUAR, NPC_CINDER_HOUND}) killFirst(type);
    EXPECT_EQ(bountyBits, 15);
    keepOnly({});
    talkTo(NPC_FENNICK);
    EXPECT_EQ(qBounty, 3);
    expectWeapon("Voltfang katana");
    inv.clear();

    // Grevane's Masterwork.
    skXp[SKILL_SMITHING] = std::max(skXp[SKILL_SMITHING], xpTable[30]);
    talkTo(NPC_GREVANE);
    for (const char* piece : {"Rubidian bar", "Obsidian bar", "Bloodstone bar", "Dragon scale"}) give(piece);
    talkTo(NPC_GREVANE);
    EXPECT_EQ(qForge, 3);
    expectWeapon("Duskreaver");
    inv.clear();

    // A Charm for the Tide, then a free crossing and the way back.
    talkTo(NPC_ODO);
    for (const char* piece : {"Wisp essence", "Wraith shard", "Venom sac", "Fire imp horn"}) give(piece);
    talkTo(NPC_ODO);
    EXPECT_EQ(qCharm, 3);
    expectWeapon("Stormspire staff");
    talkTo(NPC_ODO);
    EXPECT_EQ(P.tileX, 113);
    talkTo(NPC_ILSA);
    EXPECT_EQ(P.tileX, 106);

    EXPECT_EQ(questPoints, 19);
}

// The tutorial in the castle of a new game with the shipped starter gear, stepped as a player
// would: Igor, the keep's door, wielding and wearing, the Gear tab, a goblin, a feed, a chop and a
// spell.
TEST_F(ShippedQuests, TheTutorialFromIgorToTheLastSpell) {
    giveWeapon("Bone dagger");
    giveArmourNamed("Bronze platebody");
    ASSERT_EQ(inv.size(), 2u);
    startTutorial();
    Vector3 arrow;
    EXPECT_TRUE(tutorialTarget(arrow));  // over Igor, by the coffin
    talkTo(NPC_IGOR);
    EXPECT_EQ(tut, 1);
    P.tileX = 30;
    P.tileZ = 9;
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tut, 2);
    for (int s = (int)inv.size() - 1; s >= 0; s--) equipFromInv(s);
    tutorialUpdate(TAB_SKILLS);
    tutorialUpdate(TAB_GEAR);
    EXPECT_EQ(tut, 4);
    killFirst(NPC_GOBLIN);
    tutorialUpdate(TAB_SKILLS);
    tutFed = true;
    tutorialUpdate(TAB_SKILLS);
    skXp[SKILL_LUMBERJACKING] = 25;
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tut, 7);
    EXPECT_GT(stackHeld(ITEM_ESSENCE, 0), 24);
    EXPECT_TRUE(tutorialTarget(arrow));  // a chicken south of the castle
    int coins = coinsHeld();
    skXp[SKILL_BLOODBENDING] = 10;
    tutorialUpdate(TAB_SPELLS);
    EXPECT_EQ(tut, TUT_FINISHED);
    EXPECT_EQ(coinsHeld(), coins + 100);
}

}  // namespace
