// The nineteen quests played in the generated world with the content files the game ships:
// every person is there and talks, and every quest runs from its offer to its reward answering
// the first option at every choice, so every item a conversation gives, takes or counts is one
// the shipped files define under that exact name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/possessions.h"
#include "core/side_tabs.h"
#include "dialogue/conversations.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "shell/game_state.h"
#include "tests/content/content_fixtures.h"
#include "world/combat.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/offerings.h"
#include "world/open_windows.h"
#include "world/pathfind.h"
#include "world/player.h"
#include "world/shops.h"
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
        stubborn = false;
    }

    void playAllNineteen();

    // Talks to the first person of the type and answers every choice with its first option. A
    // stubborn player first closes that conversation at every point and then has it with a full
    // bag.
    static void talkTo(int type) {
        int i = npcOfType(type);
        ASSERT_GE(i, 0) << "no person of type " << type;
        if (stubborn) {
            closeAtEveryPoint(i);
            talkWithAFullBag(i);
        }
        talkThrough(i);
    }
    static void talkThrough(int i) {
        startTalk(i);
        for (int steps = 0; steps < 40 && dlg.open; steps++) dialogAdvance(dlg.line < dlg.lines.size() ? -1 : 0);
        EXPECT_FALSE(dlg.open) << npcs[i].name << " still talking after 40 steps";
    }

    static inline bool stubborn = false;

    // The next advance would run the end action.
    static bool atTheEnd() {
        return dlg.line + 1 == dlg.lines.size() && dlg.reveal >= (float)dlg.lines[dlg.line].text.size() &&
               dlg.opts.empty();
    }
    // Opens the conversation again and again, closing it after one more advance each time and at
    // its options: closing never changes the quests, the bag or the bank.
    static void closeAtEveryPoint(int i) {
        for (int k = 0;; k++) {
            std::vector<int> before = progress();
            std::vector<Item> bag = inv;
            std::vector<BankEntry> banked = bank;
            startTalk(i);
            int done = 0;
            while (done < k && dlg.open && !dialogInOptions() && !atTheEnd()) {
                dialogAdvance(-1);
                done++;
            }
            dlg.open = false;  // Escape
            EXPECT_EQ(progress(), before) << npcs[i].name << " closed after " << done;
            EXPECT_EQ(inv, bag) << npcs[i].name << " closed after " << done;
            EXPECT_EQ(bank, banked) << npcs[i].name << " closed after " << done;
            if (done < k) return;
        }
    }
    // The same talk with the coins and essence banked and the bag filled to 28 entries: whatever
    // it gives and takes, nothing is turned away for want of room. Then the bag is as before.
    static void talkWithAFullBag(int i) {
        for (int s = (int)inv.size() - 1; s >= 0; s--)
            if (inv[s].kind == ITEM_COINS || inv[s].kind == ITEM_ESSENCE) deposit(s);
        fillBag(BAG_SIZE);
        talkThrough(i);
        EXPECT_FALSE(anythingRefused()) << npcs[i].name;
        int junk = findMisc("Pebble");
        std::erase_if(inv, [junk](const Item& it) { return it.kind == ITEM_MISC && it.id == junk; });
        for (int b = (int)bank.size() - 1; b >= 0; b--)
            if (stacks(bank[b].kind)) withdraw(b);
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

    static std::string nameOf(int kind, int id) {
        if (kind == ITEM_WEAPON) return weapons[id].name;
        if (kind == ITEM_ARMOUR) return armours[id].name;
        if (kind == ITEM_MISC || kind == ITEM_JUNK) return miscs[id].name;
        return "";
    }
    // Bag entries, and bank copies, of the item with this name.
    static int bagCount(const std::string& name) {
        int n = 0;
        for (const Item& it : inv) n += nameOf(it.kind, it.id) == name;
        return n;
    }
    static int bankCount(const std::string& name) {
        int n = 0;
        for (const BankEntry& b : bank)
            if (nameOf(b.kind, b.id) == name) n += b.copies;
        return n;
    }
    static int slotOf(const std::string& name) {
        for (size_t s = 0; s < inv.size(); s++)
            if (nameOf(inv[s].kind, inv[s].id) == name) return (int)s;
        return -1;
    }
    // A gift turned away by a full bag: the messages of the possession operations.
    static bool anythingRefused() {
        for (const ChatLine& l : chat)
            if (l.text.rfind("Your inventory is too full to hold", 0) == 0 || l.text == "Your inventory is full!")
                return true;
        return false;
    }
    // Every quest counter and flag, and the quest points.
    static std::vector<int> progress() {
        const QuestProgress& q = quests;
        return {q.qIgor,   q.batKills,   q.qMort,        (int)q.priestSlain,
                q.qBertha, q.qDemon,     (int)q.keyIgor, (int)q.keyBank,
                q.qWiz,    q.pageBits,   q.qWisp,        q.qImp,
                q.qDragon, q.qKhab,      q.qRock,        q.qGrave2,
                q.qBat,    q.batOffered, q.qCount,       q.qCold,
                q.qVenom,  q.qHaul,      q.qBounty,      q.bountyBits,
                q.qForge,  q.qCharm,     q.questPoints};
    }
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

TEST_F(ShippedQuests, AllNineteenFromOfferToReward) { playAllNineteen(); }

// The same nineteen quests for a player who closes every conversation at every point and has
// every one of them with a full bag first: each still runs to its reward, and nothing given is
// ever turned away.
TEST_F(ShippedQuests, AllNineteenForAStubbornPlayer) {
    stubborn = true;
    playAllNineteen();
    EXPECT_FALSE(anythingRefused());
}

void ShippedQuests::playAllNineteen() {
    // Batty Business.
    talkTo(NPC_IGOR);
    for (int k = 0; k < 5; k++) killFirst(NPC_BAT);
    talkTo(NPC_IGOR);
    EXPECT_EQ(quests.qIgor, 2);
    expectWeapon("Igor's cleaver");
    inv.clear();

    // Grave Concerns, then Spade Work.
    talkTo(NPC_MORTIMER);
    killFirst(NPC_PRIEST);
    talkTo(NPC_MORTIMER);
    EXPECT_EQ(quests.qMort, 2);
    expectWeapon("Gravedigger's shovel");
    talkTo(NPC_MORTIMER);
    give("Ramphose bar", 2);
    talkTo(NPC_MORTIMER);
    EXPECT_EQ(quests.qGrave2, 3);
    expectWeapon("Gravemoss staff");
    inv.clear();

    // Pie Dish Diplomacy.
    talkTo(NPC_BERTHA);
    talkTo(NPC_IGOR);
    talkTo(NPC_BERTHA);
    EXPECT_EQ(quests.qBertha, 3);
    expectWeapon("Bertha's rolling pin");
    inv.clear();

    // The Demon Below, with Vexmora risen at the Stone Circle and banished by Duskfang.
    talkTo(NPC_ZOLA);
    talkTo(NPC_ROLF);
    talkTo(NPC_BANKER);
    talkTo(NPC_IGOR);
    talkTo(NPC_ROLF);
    EXPECT_EQ(quests.qDemon, 3);
    expectWeapon("Duskfang");
    equipLast();
    P.tileX = 76;
    P.tileZ = 55;
    gameTick();
    ASSERT_EQ(quests.qDemon, 4);
    killFirst(NPC_VEXMORA);
    EXPECT_EQ(quests.qDemon, 5);
    ASSERT_TRUE(dlg.open);
    if (stubborn) {
        dlg.open = false;  // the shield choice closed unanswered: Zola offers it again
        talkTo(NPC_ZOLA);
    } else {
        for (int steps = 0; steps < 10 && dlg.open; steps++) dialogAdvance(dlg.line < dlg.lines.size() ? -1 : 0);
    }
    EXPECT_EQ(quests.qDemon, QDEMON_SHIELD_CHOSEN);
    expectArmour("Sylvane spirit shield");
    inv.clear();

    // Pages of Blood, and a Bloodwood staff afterwards.
    talkTo(NPC_VELKOR);
    expectWeapon("Apprentice staff");
    findCodexPage(1, "tucked inside 'Advanced Gargling'");
    findCodexPage(2, "under a pile of old fish");
    findCodexPage(4, "in an imp's claws");
    talkTo(NPC_VELKOR);
    EXPECT_EQ(quests.qWiz, 3);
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
    EXPECT_EQ(quests.qImp, 3);
    expectWeapon("Amethyst staff");
    expectArmour("Bloodmoon cape");
    inv.clear();

    // Lights in the Wood.
    talkTo(NPC_YSOLDE);
    give("Wisp essence", 5);
    talkTo(NPC_YSOLDE);
    EXPECT_EQ(quests.qWisp, 3);
    expectWeapon("Wispfire whip");
    inv.clear();

    // The Emberwing.
    talkTo(NPC_ALDRIC);
    expectArmour("Dragonward kiteshield");
    killFirst(NPC_SCORCHWING);
    keepOnly({});
    talkTo(NPC_ALDRIC);
    EXPECT_EQ(quests.qDragon, 3);
    expectArmour("Dragonfire kiteshield");
    inv.clear();

    // Send Me Location.
    talkTo(NPC_KHABUB);
    killFirst(NPC_PHARAOH);
    keepOnly({});
    talkTo(NPC_KHABUB);
    EXPECT_EQ(quests.qKhab, 3);
    expectWeapon("Eclipse Edge");
    inv.clear();

    // Rock Bottom.
    talkTo(NPC_BRAKK);
    expectWeapon("Oxidite pickaxe");
    giveArmourNamed("Oxidite full helm");
    give("Oxidite bar", 2);
    talkTo(NPC_BRAKK);
    EXPECT_EQ(quests.qRock, 3);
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
    EXPECT_EQ(quests.qBat, 2);
    talkTo(NPC_MORWEN);
    EXPECT_EQ(quests.qBat, 3);
    expectWeapon("Bloodroot staff");
    inv.clear();

    // Blood Debt.
    talkTo(NPC_VARRICK);
    killFirst(NPC_ARCHON);
    keepOnly({"Archon's heart"});
    talkTo(NPC_VARRICK);
    EXPECT_EQ(quests.qCount, 3);
    expectWeapon("Archon's Requiem");
    inv.clear();

    // Cold Comfort.
    talkTo(NPC_INGRID);
    give("Wraith shard", 5);
    talkTo(NPC_INGRID);
    EXPECT_EQ(quests.qCold, 3);
    expectWeapon("Rimefang katana");
    inv.clear();

    // Venom & Vines.
    talkTo(NPC_KELEWA);
    give("Venom sac", 4);
    talkTo(NPC_KELEWA);
    EXPECT_EQ(quests.qVenom, 2);
    killFirst(NPC_BROODMOTHER);
    keepOnly({});
    talkTo(NPC_KELEWA);
    EXPECT_EQ(quests.qVenom, 4);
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
    EXPECT_EQ(quests.qHaul, 4);
    expectArmour("Frostfang cape");
    inv.clear();

    // The Bounty Board.
    talkTo(NPC_FENNICK);
    for (int type : {NPC_TROLL, NPC_MUMMY, NPC_JAGUAR, NPC_CINDER_HOUND}) killFirst(type);
    EXPECT_EQ(quests.bountyBits, 15);
    keepOnly({});
    talkTo(NPC_FENNICK);
    EXPECT_EQ(quests.qBounty, 3);
    expectWeapon("Voltfang katana");
    inv.clear();

    // Grevane's Masterwork.
    skXp[SKILL_SMITHING] = std::max(skXp[SKILL_SMITHING], xpTable[30]);
    talkTo(NPC_GREVANE);
    for (const char* piece : {"Rubidian bar", "Obsidian bar", "Bloodstone bar", "Dragon scale"}) give(piece);
    talkTo(NPC_GREVANE);
    EXPECT_EQ(quests.qForge, 3);
    expectWeapon("Duskreaver");
    inv.clear();

    // A Charm for the Tide, then a free crossing and the way back.
    talkTo(NPC_ODO);
    for (const char* piece : {"Wisp essence", "Wraith shard", "Venom sac", "Fire imp horn"}) give(piece);
    talkTo(NPC_ODO);
    EXPECT_EQ(quests.qCharm, 3);
    expectWeapon("Stormspire staff");
    talkTo(NPC_ODO);
    EXPECT_EQ(P.tileX, 113);
    talkTo(NPC_ILSA);
    EXPECT_EQ(P.tileX, 106);

    EXPECT_EQ(quests.questPoints, 19);
}

// The quest cases of a player who fills the bag and the bank, drops, banks and sells quest items
// and closes conversations: one talk to the person each, checked by the stage, the bag, the bank
// and the quest points it leaves. FULL fills the bag to 28 entries with the coins and essence
// banked (so quest coins need a space of their own); FULL_COINS keeps a coin stack in the bag.
TEST_F(ShippedQuests, TheQuestCasesOfBagBankAndClosing) {
    enum Bag { ROOM, FULL, FULL_COINS };
    constexpr int ESC = -1;  // closes the conversation at its options
    using Names = std::vector<std::pair<const char*, int>>;
    struct Case {
        const char* what;
        int person;
        std::function<void()> setup;  // the stage and what the bag and the bank hold
        Bag bag;
        int* counter;
        int stage;
        int points;
        Names inBag;  // bag entries by name afterwards
        Names inBank = {};
        std::function<void()> during = {};  // done while the lines show
        std::vector<int> choices = {};
    };
    auto bankIt = [](const char* name) {
        int s = slotOf(name);
        ASSERT_GE(s, 0) << name;
        deposit(s);
    };
    auto weapon = [](const char* name) { giveWeapon(name); };
    const char* const masterwork[4] = {"Rubidian bar", "Obsidian bar", "Bloodstone bar", "Dragon scale"};
    // clang-format off
    const Case cases[] = {
        // The Demon Below: Duskfang handed over, replaced when none is owned, never into a full bag.
        {"Rolf hands over Duskfang", NPC_ROLF, [] { quests.qDemon = 2; quests.keyIgor = quests.keyBank = true; }, ROOM,
         &quests.qDemon, 3, 0, {{"Duskfang", 1}}},
        {"Rolf keeps Duskfang from a full bag", NPC_ROLF,
         [] { quests.qDemon = 2; quests.keyIgor = quests.keyBank = true; }, FULL,
         &quests.qDemon, 2, 0, {{"Duskfang", 0}}},
        {"Rolf replaces a lost Duskfang", NPC_ROLF, [] { quests.qDemon = 3; }, ROOM, &quests.qDemon, 3, 0,
         {{"Duskfang", 1}}},
        {"... while Vexmora stands", NPC_ROLF, [] { quests.qDemon = 4; }, ROOM, &quests.qDemon, 4, 0,
         {{"Duskfang", 1}}},
        {"... not a banked one", NPC_ROLF, [&] { quests.qDemon = 3; weapon("Duskfang"); bankIt("Duskfang"); }, ROOM,
         &quests.qDemon, 3, 0, {{"Duskfang", 0}}, {{"Duskfang", 1}}},
        {"... not a wielded one", NPC_ROLF, [&] { quests.qDemon = 4; weapon("Duskfang"); equipLast(); }, ROOM,
         &quests.qDemon, 4, 0, {{"Duskfang", 0}}},
        {"... not into a full bag", NPC_ROLF, [] { quests.qDemon = 3; }, FULL, &quests.qDemon, 3, 0, {{"Duskfang", 0}}},
        // The spirit shield: on offer until chosen.
        {"Zola offers the shields again", NPC_ZOLA, [] { quests.qDemon = 5; }, ROOM, &quests.qDemon, 6, 1,
         {{"Kharzul spirit shield", 1}, {"Sylvane spirit shield", 0}}, {}, {}, {1}},
        {"... and stays waiting when closed", NPC_ZOLA, [] { quests.qDemon = 5; }, ROOM, &quests.qDemon, 5, 0,
         {{"Sylvane spirit shield", 0}}, {}, {}, {ESC}},
        {"... or when the bag is full", NPC_ZOLA, [] { quests.qDemon = 5; }, FULL, &quests.qDemon, 5, 0,
         {{"Sylvane spirit shield", 0}}},
        // Every hand-in: nothing taken or completed while the reward finds no room; the items it
        // takes make room of their own.
        {"Igor's cleaver", NPC_IGOR, [] { quests.qIgor = 1; quests.batKills = 5; }, ROOM, &quests.qIgor, 2, 1,
         {{"Igor's cleaver", 1}}},
        {"Igor's cleaver, full bag", NPC_IGOR, [] { quests.qIgor = 1; quests.batKills = 5; }, FULL, &quests.qIgor, 1, 0,
         {{"Igor's cleaver", 0}}},
        {"Bertha's rolling pin", NPC_BERTHA, [] { quests.qBertha = 2; }, ROOM, &quests.qBertha, 3, 1,
         {{"Bertha's rolling pin", 1}}},
        {"Bertha's rolling pin, full bag", NPC_BERTHA, [] { quests.qBertha = 2; }, FULL, &quests.qBertha, 2, 0,
         {{"Bertha's rolling pin", 0}}},
        {"the shovel", NPC_MORTIMER, [] { quests.qMort = 1; quests.priestSlain = true; }, ROOM, &quests.qMort, 2, 1,
         {{"Gravedigger's shovel", 1}}},
        {"the shovel, full bag", NPC_MORTIMER, [] { quests.qMort = 1; quests.priestSlain = true; }, FULL, &quests.qMort,
         1, 0, {{"Gravedigger's shovel", 0}}},
        {"Spade Work, full bag: two bars make room", NPC_MORTIMER,
         [] { quests.qMort = 2; quests.qGrave2 = 1; give("Ramphose bar", 2); }, FULL, &quests.qGrave2, 3, 1,
         {{"Gravemoss staff", 1}, {"Ramphose bar", 0}}},
        {"the Staff of the Crimson Moon", NPC_VELKOR, [] { quests.qWiz = 2; quests.pageBits = 7; }, ROOM, &quests.qWiz,
         3, 1, {{"Staff of the Crimson Moon", 1}}},
        {"the Staff of the Crimson Moon, full bag", NPC_VELKOR, [] { quests.qWiz = 2; quests.pageBits = 7; }, FULL,
         &quests.qWiz, 2, 0, {{"Staff of the Crimson Moon", 0}}},
        {"Pim's horns, full bag: three out, three in", NPC_APPRENTICE,
         [] { quests.qImp = 1; for (const char* h : {"Fire imp horn", "Frost imp horn", "Void imp horn"}) give(h); },
         FULL, &quests.qImp, 3, 1, {{"Amethyst staff", 1}, {"Bloodmoon cape", 1}, {"Fire imp horn", 0}}},
        {"Ysolde's essences, full bag", NPC_YSOLDE, [] { quests.qWisp = 1; give("Wisp essence", 5); }, FULL,
         &quests.qWisp, 3, 1, {{"Wispfire whip", 1}, {"Wisp essence", 0}}},
        {"the Dragonfire kiteshield", NPC_ALDRIC, [] { quests.qDragon = 2; }, ROOM, &quests.qDragon, 3, 1,
         {{"Dragonfire kiteshield", 1}}},
        {"the Dragonfire kiteshield, full bag", NPC_ALDRIC, [] { quests.qDragon = 2; }, FULL, &quests.qDragon, 2, 0,
         {{"Dragonfire kiteshield", 0}}},
        {"Eclipse Edge", NPC_KHABUB, [] { quests.qKhab = 2; }, ROOM, &quests.qKhab, 3, 1, {{"Eclipse Edge", 1}}},
        {"Eclipse Edge, full bag", NPC_KHABUB, [] { quests.qKhab = 2; }, FULL, &quests.qKhab, 2, 0,
         {{"Eclipse Edge", 0}}},
        {"Brakk's helm and bars, full bag", NPC_BRAKK,
         [] { quests.qRock = 1; giveArmourNamed("Oxidite full helm"); give("Oxidite bar", 2); }, FULL, &quests.qRock, 3,
         1, {{"Ramphose pickaxe", 1}, {"Oxidite full helm", 0}, {"Oxidite bar", 0}}},
        {"the Bloodroot staff", NPC_MORWEN, [] { quests.qBat = 2; }, ROOM, &quests.qBat, 3, 1,
         {{"Bloodroot staff", 1}}},
        {"the Bloodroot staff, full bag", NPC_MORWEN, [] { quests.qBat = 2; }, FULL, &quests.qBat, 2, 0,
         {{"Bloodroot staff", 0}}},
        {"the Archon's heart, full bag: no space for the coins", NPC_VARRICK,
         [] { quests.qCount = 1; give("Archon's heart"); }, FULL, &quests.qCount, 1, 0,
         {{"Archon's Requiem", 0}, {"Archon's heart", 1}}},
        {"the Archon's heart, full bag with a coin stack", NPC_VARRICK,
         [] { quests.qCount = 1; give("Archon's heart"); },
         FULL_COINS, &quests.qCount, 3, 1, {{"Archon's Requiem", 1}, {"Archon's heart", 0}}},
        {"Ingrid's shards, full bag", NPC_INGRID, [] { quests.qCold = 1; give("Wraith shard", 5); }, FULL,
         &quests.qCold, 3, 1, {{"Rimefang katana", 1}, {"Wraith shard", 0}}},
        {"Kelewa's sacs, full bag", NPC_KELEWA, [] { quests.qVenom = 1; give("Venom sac", 4); }, FULL, &quests.qVenom,
         2, 0, {{"Venom sac", 0}}},
        {"the Stormcleaver glaive", NPC_KELEWA, [] { quests.qVenom = 3; }, ROOM, &quests.qVenom, 4, 1,
         {{"Stormcleaver glaive", 1}}},
        {"the Stormcleaver glaive, full bag", NPC_KELEWA, [] { quests.qVenom = 3; }, FULL, &quests.qVenom, 3, 0,
         {{"Stormcleaver glaive", 0}}},
        {"Marlo's pay", NPC_MARLO, [] { quests.qHaul = 3; give("Corvina's wine"); }, ROOM, &quests.qHaul, 4, 1,
         {{"Frostfang cape", 1}, {"Corvina's wine", 0}}},
        {"Marlo's pay, full bag", NPC_MARLO, [] { quests.qHaul = 3; give("Corvina's wine"); }, FULL, &quests.qHaul, 3,
         0, {{"Frostfang cape", 0}, {"Corvina's wine", 1}}},
        {"Fennick's purse", NPC_FENNICK, [] { quests.qBounty = 2; quests.bountyBits = 15; }, ROOM, &quests.qBounty, 3,
         1, {{"Voltfang katana", 1}}},
        {"Fennick's purse, full bag", NPC_FENNICK, [] { quests.qBounty = 2; quests.bountyBits = 15; }, FULL,
         &quests.qBounty, 2, 0, {{"Voltfang katana", 0}}},
        {"Grevane's masterwork, full bag", NPC_GREVANE,
         [&] { quests.qForge = 1; for (const char* m : masterwork) give(m); },
         FULL, &quests.qForge, 3, 1, {{"Duskreaver", 1}, {"Dragon scale", 0}}},
        {"Odo's charm, full bag", NPC_ODO,
         [] {
             quests.qCharm = 1;
             for (const char* m : {"Wisp essence", "Wraith shard", "Venom sac", "Fire imp horn"}) give(m);
         },
         FULL, &quests.qCharm, 3, 1, {{"Stormspire staff", 1}, {"Venom sac", 0}}},
        {"Zaynab's spices, full bag", NPC_ZAYNAB, [] { quests.qHaul = 1; give("Marlo's crate"); }, FULL, &quests.qHaul,
         2, 0, {{"Khabeebi spices", 1}, {"Marlo's crate", 0}}},
        {"Corvina's wine, full bag", NPC_CORVINA, [] { quests.qHaul = 2; give("Khabeebi spices"); }, FULL,
         &quests.qHaul, 3, 0, {{"Corvina's wine", 1}, {"Khabeebi spices", 0}}},
        // Offers that hand something over wait for room as well.
        {"Velkor's staff and essence", NPC_VELKOR, [] {}, ROOM, &quests.qWiz, 1, 0, {{"Apprentice staff", 1}}},
        {"Velkor's offer, full bag", NPC_VELKOR, [] {}, FULL, &quests.qWiz, 0, 0, {{"Apprentice staff", 0}}},
        {"Aldric's offer, full bag", NPC_ALDRIC, [] {}, FULL, &quests.qDragon, 0, 0, {{"Dragonward kiteshield", 0}}},
        {"Marlo's offer, full bag", NPC_MARLO, [] { quests.questPoints = 3; }, FULL, &quests.qHaul, 0, 0,
         {{"Marlo's crate", 0}}},
        {"Brakk's offer, full bag", NPC_BRAKK, [] {}, FULL, &quests.qRock, 0, 0, {{"Oxidite pickaxe", 0}}},
        {"Brakk's offer, full bag, a pickaxe banked", NPC_BRAKK,
         [&] { weapon("Oxidite pickaxe"); bankIt("Oxidite pickaxe"); }, FULL, &quests.qRock, 1, 0,
         {{"Oxidite pickaxe", 0}}, {{"Oxidite pickaxe", 1}}},
        // Items that leave the bag while the lines show are not paid for.
        {"Brakk's helm put on during the hand-in", NPC_BRAKK,
         [] { quests.qRock = 1; giveArmourNamed("Oxidite full helm"); give("Oxidite bar", 2); }, ROOM, &quests.qRock, 1,
         0, {{"Oxidite bar", 2}, {"Ramphose pickaxe", 0}}, {},
         [] { equipFromInv(slotOf("Oxidite full helm")); }},
        {"Grevane's pieces banked during the hand-in", NPC_GREVANE,
         [&] { quests.qForge = 1; for (const char* m : masterwork) give(m); }, ROOM, &quests.qForge, 1, 0,
         {{"Duskreaver", 0}},
         {{"Rubidian bar", 1}, {"Dragon scale", 1}}, [&] { for (const char* m : masterwork) bankIt(m); }},
        {"Grevane's shop closes when he talks: nothing to sell the pieces to", NPC_GREVANE,
         [&] { quests.qForge = 1; for (const char* m : masterwork) give(m); openShop(SHOP_GREVANE); }, ROOM,
         &quests.qForge, 3, 1, {{"Duskreaver", 1}, {"Rubidian bar", 0}}, {},
         [&] {
             EXPECT_FALSE(windows.shop);
             for (const char* m : masterwork)
                 if (windows.shop) sell(slotOf(m));
         }},
        {"Kelewa's sac dropped during the step", NPC_KELEWA, [] { quests.qVenom = 1; give("Venom sac", 4); }, ROOM,
         &quests.qVenom, 1, 0, {{"Venom sac", 3}}, {}, [] { removeInv(slotOf("Venom sac")); }},
        {"Zaynab's crate dropped during the step", NPC_ZAYNAB, [] { quests.qHaul = 1; give("Marlo's crate"); }, ROOM,
         &quests.qHaul, 1, 0, {{"Khabeebi spices", 0}}, {}, [] { removeInv(slotOf("Marlo's crate")); }},
        // Replacements count the bank as owned.
        {"Brakk replaces a lost pickaxe", NPC_BRAKK, [] { quests.qRock = 1; }, ROOM, &quests.qRock, 1, 0,
         {{"Oxidite pickaxe", 1}}, {}, {}, {0}},
        {"... not a banked one", NPC_BRAKK,
         [&] { quests.qRock = 1; weapon("Oxidite pickaxe"); bankIt("Oxidite pickaxe"); },
         ROOM, &quests.qRock, 1, 0, {{"Oxidite pickaxe", 0}}, {{"Oxidite pickaxe", 1}}, {}, {0}},
        // Marlo looks in the bag alone: a banked crate is no help on the road, and a spare is given.
        {"Marlo replaces a lost crate", NPC_MARLO, [] { quests.qHaul = 1; }, ROOM, &quests.qHaul, 1, 0,
         {{"Marlo's crate", 1}}},
        {"... and one left in the bank", NPC_MARLO,
         [&] { quests.qHaul = 1; give("Marlo's crate"); bankIt("Marlo's crate"); }, ROOM, &quests.qHaul, 1, 0,
         {{"Marlo's crate", 1}}, {{"Marlo's crate", 1}}},
        {"... but not into a full bag", NPC_MARLO, [] { quests.qHaul = 1; }, FULL, &quests.qHaul, 1, 0,
         {{"Marlo's crate", 0}}},
        {"Marlo replaces lost wine", NPC_MARLO, [] { quests.qHaul = 3; }, ROOM, &quests.qHaul, 3, 0,
         {{"Corvina's wine", 1}}},
        // Aldric looks in the bag alone: a banked kiteshield is lost to him and replaced.
        {"Aldric replaces a kiteshield left in the bank", NPC_ALDRIC,
         [&] { quests.qDragon = 1; giveArmourNamed("Dragonward kiteshield"); bankIt("Dragonward kiteshield"); }, ROOM,
         &quests.qDragon, 1, 0, {{"Dragonward kiteshield", 1}}, {{"Dragonward kiteshield", 1}}, {}, {0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPossessions();
        resetQuestProgress();
        resetQuests();
        chat.clear();
        dlg = Dialog{};
        quietLoot = true;
        c.setup();
        if (c.bag != ROOM) {
            for (int s = (int)inv.size() - 1; s >= 0; s--)
                if (inv[s].kind == ITEM_ESSENCE || (inv[s].kind == ITEM_COINS && c.bag == FULL)) deposit(s);
            if (c.bag == FULL_COINS && coinSlot() < 0) giveCoins(1);
            fillBag(BAG_SIZE);
        }
        int points = quests.questPoints;
        int who = npcOfType(c.person);
        ASSERT_GE(who, 0);
        startTalk(who);
        if (c.during) c.during();
        auto next = c.choices.begin();
        for (int steps = 0; steps < 40 && dlg.open; steps++) {
            if (!dialogInOptions()) {
                dialogAdvance(-1);
            } else if (next != c.choices.end() && *next == ESC) {
                dlg.open = false;
                ++next;
            } else {
                dialogAdvance(next != c.choices.end() ? *next++ : 0);
            }
        }
        EXPECT_EQ(*c.counter, c.stage);
        EXPECT_EQ(quests.questPoints - points, c.points);
        for (const auto& [name, n] : c.inBag) EXPECT_EQ(bagCount(name), n) << "in the bag: " << name;
        for (const auto& [name, n] : c.inBank) EXPECT_EQ(bankCount(name), n) << "in the bank: " << name;
        EXPECT_FALSE(anythingRefused());
    }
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
    EXPECT_EQ(tutorial.tut, 1);
    // The arrow of "Stretch your legs" hangs over the doorway; a player who walks from the
    // coffin to a cell under it has left the keep. Its point lies on the line between two
    // cells: both are walked to and both complete the step.
    ASSERT_TRUE(tutorialTarget(arrow));
    int ax = (int)std::floor(arrow.x), az = (int)std::floor(arrow.z);
    for (int z : {az, arrow.z == (float)az ? az - 1 : az}) {
        tutorial.tut = 1;
        P.tileX = 7;
        P.tileZ = 8;
        tutorialUpdate(TAB_SKILLS);
        ASSERT_EQ(tutorial.tut, 1) << "the coffin's side is in the keep";
        std::vector<Cell> path = findPath(P.tileX, P.tileZ, [&](int x, int cz) { return x == ax && cz == z; });
        ASSERT_FALSE(path.empty()) << "no way to the arrow's cell " << ax << "," << z;
        P.tileX = path.back().x;
        P.tileZ = path.back().z;
        tutorialUpdate(TAB_SKILLS);
        EXPECT_EQ(tutorial.tut, 2) << "under the arrow at " << ax << "," << z;
    }
    for (int s = (int)inv.size() - 1; s >= 0; s--) equipFromInv(s);
    tutorialUpdate(TAB_SKILLS);
    tutorialUpdate(TAB_GEAR);
    EXPECT_EQ(tutorial.tut, 4);
    killFirst(NPC_GOBLIN);
    tutorialUpdate(TAB_SKILLS);
    quests.tutFed = true;
    tutorialUpdate(TAB_SKILLS);
    skXp[SKILL_LUMBERJACKING] = 25;
    tutorialUpdate(TAB_SKILLS);
    EXPECT_EQ(tutorial.tut, 7);
    EXPECT_GT(stackHeld(ITEM_ESSENCE, 0), 24);
    EXPECT_TRUE(tutorialTarget(arrow));  // a chicken south of the castle
    int coins = coinsHeld();
    skXp[SKILL_BLOODBENDING] = 10;
    tutorialUpdate(TAB_SPELLS);
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_EQ(coinsHeld(), coins + 100);
}

}  // namespace
