// The save file: the lines the writer produces, a round trip of every saved value, the older
// formats that still load, a table of malformed saves, and what happens to the files on disk
// when a save fails or a save cannot be used.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "audio/music_player.h"
#include "core/settings.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "tests/shell/save_fixtures.h"
#include "world/day_clock.h"
#include "world/incantations.h"
#include "world/kits.h"
#include "world/map.h"
#include "world/player.h"
#include "world/spells.h"

TEST_F(SaveFile, WritesEveryLineInItsOrder) {
    skXp[SKILL_ATTACK] = 83;
    P.tileX = 30;
    P.tileZ = 12;
    P.hp = 7;
    P.blood = 55;
    P.runEnergy = 42.9f;  // truncated
    P.specEnergy = 75;
    dayTick = 123;
    quests.qDemon = 4;  // written as 3
    quests.priestSlain = true;
    tutorial.tut = 3;
    tallBodies = false;
    P.autocast = 14;
    musicState.musAuto = false;
    musicState.musVol = 0.45f;  // 4.5 tenths rounds away from zero
    incPts = 17.8f;             // truncated
    inv = {{ITEM_POTION, 0, 3}, {ITEM_COINS, 0, 250}};
    eqItem = {ITEM_WEAPON, weaponIdx("Fangsplitter"), 0};
    wornItem[SLOT_CAPE] = {ITEM_ARMOUR, armourIdx("Black cloak"), 0};
    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, armourIdx("Bronze full helm"), 0};
    bank = {{ITEM_MISC, findMisc("Bread"), 0, 3}, {ITEM_ARROWS, 1, 70, 1}};

    std::vector<std::string> want = {
        "umbravale 1",
        "skills 83 0 0 1154 0 0 0 0 0 0 0 0 0 0 0",
        "player 30 12 7 55 42 75 123",
        "quests 0 0 0 1 0 3 0 0 0",
        "tutorial 3",
        "settings 0",
        "wiz-autocast 0 0 14",
        "wisp-imp-dragon 0 0 0",
        "khab 0",
        "rock-count-cold-venom-bat-grave2 0 0 0 0 0 0 0",
        "haul-bounty-forge-charm 0 0 0 0 0",
        "incant 17",
        "music 0 5 0",
        "inv P 3 - Healing potion",
        "inv C 250 - Coins",
        "equip W 0 - Fangsplitter",
        "equip A 0 - Bronze full helm",
        "equip A 0 - Black cloak",
        "bank F 0 3 Bread",
        "bank R 70 1 Iron arrow",
        "end",
    };
    std::istringstream text(saveText());
    std::vector<std::string> got;
    for (std::string l; std::getline(text, l);) got.push_back(l);
    EXPECT_EQ(got, want);
}

TEST_F(SaveFile, EverySavedValueComesBack) {
    for (int s = 0; s < SKILL_COUNT; s++) skXp[s] = 2000 + 37 * s;  // Hitpoints level 13
    P.tileX = 100;
    P.tileZ = 40;
    P.hp = 12;
    P.blood = 33;
    P.runEnergy = 64;
    P.specEnergy = 90;
    P.autocast = 7;
    dayTick = 399;
    QuestProgress& q = quests;
    // Each quest at a stage it has, neighbours apart where the stages allow; the counts free.
    // clang-format off
    const std::pair<int*, int> counters[] = {
        {&q.qIgor, 1},  {&q.batKills, 4}, {&q.qMort, 2},     {&q.qBertha, 3},     {&q.qDemon, 3},   {&q.questPoints, 6},
        {&q.qWiz, 2},   {&q.pageBits, 5}, {&q.qWisp, 1},     {&q.qImp, 3},        {&q.qDragon, 2},  {&q.qKhab, 1},
        {&q.qRock, 3},  {&q.qCount, 1},   {&q.qCold, 3},     {&q.qVenom, 4},      {&q.qBat, 2},     {&q.qGrave2, 1},
        {&q.batOffered, 9}, {&q.qHaul, 3}, {&q.qBounty, 2},  {&q.bountyBits, 11}, {&q.qForge, 1},   {&q.qCharm, 3}};
    // clang-format on
    for (auto [c, v] : counters) *c = v;
    quests.priestSlain = quests.keyIgor = quests.keyBank = true;
    tutorial.tut = 5;
    tallBodies = false;
    musicState.musAuto = false;
    musicState.musVol = 0.3f;
    musRetro = true;
    incPts = 11;  // the Incantations level of 2518 experience holds 15 points
    // clang-format off
    std::vector<Item> bag = {{ITEM_WEAPON, weaponIdx("Rune bow"), 0}, {ITEM_ARMOUR, armourIdx("Rune platebody"), 0},
                             {ITEM_MISC, findMisc("Lobster"), 0},     {ITEM_JUNK, findMisc("Bones"), 0},
                             {ITEM_POTION, 3, 2},                    {ITEM_COINS, 0, 1234567},
                             {ITEM_ESSENCE, 0, 40},                  {ITEM_ARROWS, 6, 99}};
    // clang-format on
    inv = bag;
    eqItem = {ITEM_WEAPON, weaponIdx("Staff of Embers"), 0};
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++) kitWearTier(5, s);
    kitWearNamed("Voidweave cape");
    std::vector<Item> worn(wornItem, wornItem + ARMOUR_SLOT_COUNT);
    Item weapon = eqItem;
    std::vector<BankEntry> banked = {{ITEM_WEAPON, 0, 0, 2},
                                     {ITEM_POTION, 0, 4, 5},
                                     {ITEM_COINS, 0, 2147483000, 1},
                                     {ITEM_COINS, 0, 1000, 1}};
    bank = banked;
    std::string text = saveText();

    clearItemTables();
    addKitTables();
    resetGameState();
    ASSERT_TRUE(loadText(text));
    for (int s = 0; s < SKILL_COUNT; s++) EXPECT_EQ(skXp[s], 2000 + 37 * s) << s;
    EXPECT_EQ(P.tileX, 100);
    EXPECT_EQ(P.tileZ, 40);
    EXPECT_FLOAT_EQ(P.pos.x, 100.5f);
    EXPECT_FLOAT_EQ(P.pos.z, 40.5f);
    EXPECT_EQ(P.hp, 12);
    EXPECT_EQ(P.blood, 33);
    EXPECT_FLOAT_EQ(P.runEnergy, 64);
    EXPECT_EQ(P.specEnergy, 90);
    EXPECT_EQ(P.autocast, 7);
    EXPECT_EQ(dayTick, 399);
    for (auto [c, v] : counters) EXPECT_EQ(*c, v);
    EXPECT_TRUE(quests.priestSlain && quests.keyIgor && quests.keyBank);
    EXPECT_EQ(tutorial.tut, 5);
    EXPECT_FALSE(tallBodies);
    EXPECT_FALSE(musicState.musAuto);
    EXPECT_FLOAT_EQ(musicState.musVol, 0.3f);
    EXPECT_TRUE(musRetro);
    EXPECT_FLOAT_EQ(incPts, 11);
    EXPECT_EQ(inv, bag);
    EXPECT_EQ(eqItem, weapon);
    EXPECT_EQ(std::vector<Item>(wornItem, wornItem + ARMOUR_SLOT_COUNT), worn);
    EXPECT_EQ(bank, banked);  // two coin lines stay two lines where the first cannot take the second
    EXPECT_TRUE(chat.empty());
    // What was read writes back the same.
    EXPECT_EQ(saveText(), text);
}

TEST_F(SaveFile, OldSavesStillLoad) {
    // Worn gear kept in the bag with flags; an "a" flag on a weapon leaves it in the bag.
    ASSERT_TRUE(
        loadText("umbravale 1\ninv A 0 a Bronze full helm\ninv W 0 w Bone dagger\ninv F 0 - Bread\n"
                 "inv W 0 a Fangsplitter\n"));
    addWeapon("Bone dagger");  // too late: the dagger line was skipped
    EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
    EXPECT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[0], (Item{ITEM_MISC, findMisc("Bread"), 0}));
    EXPECT_EQ(inv[1], (Item{ITEM_WEAPON, weaponIdx("Fangsplitter"), 0}));

    ASSERT_TRUE(loadText("umbravale 1\ninv A 0 a Bronze full helm\ninv W 0 w Bone dagger\ninv F 0 - Bread\n"));
    EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
    EXPECT_EQ(wieldedName(), "Bone dagger");
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, findMisc("Bread"), 0}}));

    // Twelve skills: the last three read as 0.
    skXp[SKILL_MINING] = 1234;
    skXp[SKILL_INCANTATIONS] = 4321;
    ASSERT_TRUE(loadText("umbravale 1\nskills 100 200 300 1154 0 0 0 0 0 0 0 0\ninv F 0 - Bread\n"));
    EXPECT_EQ(skXp[SKILL_HITPOINTS], 1154);
    EXPECT_EQ(skXp[SKILL_SMITHING], 0);
    EXPECT_EQ(skXp[SKILL_MINING], 0);
    EXPECT_EQ(skXp[SKILL_INCANTATIONS], 0);
    EXPECT_EQ(inv.size(), 1u);

    // Junk lines, and bank lines written before copies were kept.
    ASSERT_TRUE(loadText("umbravale 1\ninv J 0 - Bones\nbank W 0 Rune bow\nbank F 0 3 Bread\n"));
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_JUNK, findMisc("Bones"), 0}}));
    EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_WEAPON, weaponIdx("Rune bow"), 0, 1},
                                            {ITEM_MISC, findMisc("Bread"), 0, 3}}));

    // A repeated stack loads merged, as the game keeps it and writes it again; repeated bank lines
    // stay the lines they were, as the writer writes them back.
    ASSERT_TRUE(
        loadText("umbravale 1\ninv C 500 - Coins\ninv F 0 - Bread\ninv C 500 - Coins\nbank C 9 Coins\n"
                 "bank C 11 Coins\nbank W 0 Rune bow\nbank W 0 2 Rune bow\n"));
    EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 1000}, {ITEM_MISC, findMisc("Bread"), 0}}));
    const int runeBow = weaponIdx("Rune bow");
    EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_COINS, 0, 9, 1},
                                            {ITEM_COINS, 0, 11, 1},
                                            {ITEM_WEAPON, runeBow, 0, 1},
                                            {ITEM_WEAPON, runeBow, 0, 2}}));

    // Older files have no line for what came later: those values keep their start values.
    resetGameState();
    ASSERT_TRUE(loadText("umbravale 0\n"));
    EXPECT_EQ(tutorial.tut, TUT_FINISHED);
    EXPECT_TRUE(tallBodies);
    EXPECT_FLOAT_EQ(musicState.musVol, 0.6f);
}

TEST_F(SaveFile, TheMagicLineDecides) {
    struct Row {
        const char* text;
        bool loads;
    };
    const Row rows[] = {
        {"umbravale 1\n", true},          {"umbravale\n", true},
        {"umbravale 7 whatever\n", true}, {"umbravaleX\n", true},
        {"Umbravale 1\n", false},         {"umbraval\n", false},
        {"\numbravale 1\n", false},       {"", false},
        {"save 1\numbravale 1\n", false}, {"umbravale 1\r\n", true},
    };
    for (const Row& r : rows) {
        resetGameState();
        inv = {{ITEM_COINS, 0, 5}};
        tutorial.tut = 4;
        EXPECT_EQ(loadText(std::string(r.text) + "tutorial 2\n"), r.loads) << r.text;
        // A rejected file changes nothing at all.
        EXPECT_EQ(tutorial.tut, r.loads ? 2 : 4) << r.text;
        EXPECT_EQ(inv.empty(), r.loads) << r.text;
    }
}

// One malformed or out-of-range save each, whole but for its lines, with what the game must look
// like after it.
TEST_F(SaveFile, MalformedSavesLoadSafely) {
    int bread = findMisc("Bread");
    struct Row {
        const char* name;
        std::string lines;
        int skipped;
        std::function<void()> check;
        int damaged = 0;             // lines that cannot be read as written: reported by number, the rest still read
        const char* woke = nullptr;  // why the player does not wake where the save left him
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"short skills line", "skills 5 6", 0, [] {
             EXPECT_EQ(skXp[SKILL_ATTACK], 5);
             EXPECT_EQ(skXp[SKILL_DEFENCE], 0);
             EXPECT_EQ(skXp[SKILL_HITPOINTS], 0);
             // The Hitpoints level of no experience: the player line's 10 is fitted, and told with the
             // skills line, whose doing it is.
             EXPECT_EQ(P.hp, 1);
         }, 1},
        {"long skills line", "skills 1 2 3 1154 5 6 7 8 9 10 11 12 13 14 15 16 17", 0,
         [] { EXPECT_EQ(skXp[SKILL_INCANTATIONS], 15); }, 1},
        {"word in skills", "skills 1 x 3 1154", 0, [] {
             EXPECT_EQ(skXp[SKILL_ATTACK], 1);
             EXPECT_EQ(skXp[SKILL_STRENGTH], 0);  // kept as it was
             EXPECT_EQ(skXp[SKILL_DEFENCE], 3);   // the values after the word still count
             EXPECT_EQ(skXp[SKILL_HITPOINTS], 1154);
         }, 1},
        {"a letter O among the digits", "skills 5000 5O00 7000 1154 9000 0 0 0 0 0 0 0 0 0 6000", 0, [] {
             EXPECT_EQ(skXp[SKILL_ATTACK], 5000);
             EXPECT_EQ(skXp[SKILL_STRENGTH], 0);
             EXPECT_EQ(skXp[SKILL_DEFENCE], 7000);
             EXPECT_EQ(skXp[SKILL_HITPOINTS], 1154);
             EXPECT_EQ(skXp[4], 9000);
             EXPECT_EQ(skXp[SKILL_INCANTATIONS], 6000);
         }, 1},
        {"negative experience", "skills -50 99999999999", 0, [] {
             EXPECT_EQ(skXp[SKILL_ATTACK], 0);
             EXPECT_EQ(skXp[SKILL_STRENGTH], 0);  // too large for a number of the game
             EXPECT_EQ(P.hp, 1);  // no Hitpoints experience: told with the skills line
         }, 1},
        {"short player line", "player 20 30", 0, [] {
             EXPECT_EQ(P.tileX, 20);
             EXPECT_EQ(P.tileZ, 30);
             EXPECT_EQ(P.hp, 10);
             EXPECT_FLOAT_EQ(P.pos.x, 20.5f);
         }, 1},
        {"word in player line", "player 20 30 5 x 50 50 50", 0, [] {
             EXPECT_EQ(P.hp, 5);
             EXPECT_EQ(P.blood, PlayerState{}.blood);  // kept as it was
             EXPECT_FLOAT_EQ(P.runEnergy, 50);
             EXPECT_EQ(P.specEnergy, 50);
             EXPECT_EQ(dayTick, 50);
         }, 1},
        {"word in a quest line", "quests 2 5 x 1 3 3 1 1 x\nquests6 4 y 9 2 1", 0, [] {
             EXPECT_EQ(quests.qIgor, 2);
             EXPECT_EQ(quests.qMort, 0);
             EXPECT_EQ(quests.qBertha, 3);
             EXPECT_EQ(quests.qDemon, 3);
             EXPECT_TRUE(quests.keyBank);
             EXPECT_EQ(quests.questPoints, 0);
             EXPECT_EQ(quests.qHaul, 4);
             EXPECT_EQ(quests.qBounty, 0);
             EXPECT_EQ(quests.qCharm, 1);
         }, 2},
        {"blocked cell", "player 50 50 5 50 50 50 50", 0, [] {
             EXPECT_EQ(P.tileX, 8);
             EXPECT_EQ(P.tileZ, 9);
             EXPECT_FLOAT_EQ(P.pos.x, 8.5f);
             EXPECT_FLOAT_EQ(P.pos.z, 9.5f);
         }, 0, "The place where you left off cannot be stood on now, so you wake in your coffin."},
        {"off the map", "player 248 10 5 50 50 50 50", 0, [] { EXPECT_EQ(P.tileX, 8); }, 1},
        {"tutorial step it does not have", "tutorial 12", 0, [] { EXPECT_EQ(tutorial.tut, TUT_FINISHED); }, 1},
        {"negative tutorial step", "tutorial -3", 0, [] { EXPECT_EQ(tutorial.tut, TUT_FINISHED); }, 1},
        {"tutorial step kept", "tutorial 7", 0, [] { EXPECT_EQ(tutorial.tut, 7); }},
        {"one step past the last", "tutorial 8", 0, [] { EXPECT_EQ(tutorial.tut, TUT_FINISHED); }, 1},
        {"off the map above", "player 10 -1 5 50 50 50 50", 0, [] { EXPECT_EQ(P.tileZ, 9); }, 1},
        {"meters out of range", "player 20 30 500 150 250 -20 999", 0, [] {
             EXPECT_EQ(P.hp, 10);  // the Hitpoints level
             EXPECT_EQ(P.blood, 100);
             EXPECT_FLOAT_EQ(P.runEnergy, 100);
             EXPECT_EQ(P.specEnergy, 0);
             EXPECT_EQ(dayTick, 399);
         }, 1},
        {"meters below range", "player 20 30 0 -3 -1 200 -5", 0, [] {
             EXPECT_EQ(P.hp, 10);
             EXPECT_EQ(P.blood, 0);
             EXPECT_FLOAT_EQ(P.runEnergy, 0);
             EXPECT_EQ(P.specEnergy, 100);
             EXPECT_EQ(dayTick, 0);
         }, 1},
        {"demon fight in progress", "quests 2 2 1 1 2 4 1 0 1", 0, [] {
             EXPECT_EQ(quests.qDemon, 3);
             EXPECT_EQ(quests.questPoints, 1);
             EXPECT_FALSE(quests.keyBank);
         }, 1},
        {"short quest line", "quests 1 2", 0, [] {
             EXPECT_EQ(quests.batKills, 2);
             EXPECT_EQ(quests.qMort, 0);
         }, 1},
        {"autocast past the table", "quests2 3 7 30", 0, [] {
             EXPECT_EQ(quests.qWiz, 3);
             EXPECT_EQ(P.autocast, -1);
         }, 1},
        {"autocast below none", "quests2 3 7 -7", 0, [] { EXPECT_EQ(P.autocast, -1); }, 1},
        {"last spell", "wiz-autocast 3 7 24", 0, [] { EXPECT_EQ(P.autocast, 24); }},
        {"loud music", "music 1 25 1", 0, [] {
             EXPECT_FLOAT_EQ(musicState.musVol, 1.0f);
             EXPECT_TRUE(musRetro);
         }, 1},
        {"silent music", "music 0 -3", 0, [] {
             EXPECT_FLOAT_EQ(musicState.musVol, 0.0f);
             EXPECT_FALSE(musicState.musAuto);
             EXPECT_FALSE(musRetro);
         }, 1},
        {"unknown items", "inv W 0 - Excalibur\nbank A 0 1 Tin hat\nequip F 0 - Nothing\ninv F 0 - Bread", 3,
         [bread] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); }},
        {"unknown letters", "inv X 0 - Bread\ninv 0 - Bread\ninv\nbank FF 0 1 Bread", 4, [] {
             EXPECT_TRUE(inv.empty());
             EXPECT_TRUE(bank.empty());
         }},
        {"count that is no number", "inv F x - Bread\ninv C", 0,
         [bread] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); }, 2},
        {"counts past the largest stack", "inv C 99999999999 - Coins\nbank R 2147483648 1 Iron arrow", 0, [] {
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 2147483647}}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ARROWS, 1, 2147483647, 1}}));
         }, 2},
        {"potion doses", "inv P 0 - Healing potion\ninv P 9 - Healing potion\nbank P -2 1 Blood potion", 0, [] {
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_POTION, 0, 1}, {ITEM_POTION, 0, 4}}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_POTION, 3, 1, 1}}));
         }, 3},
        {"empty stacks", "inv C 0 - Coins\ninv R -5 - Iron arrow\nbank E 0 1 Blood essence\ninv C 7 - Coins", 0,
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 7}})); }, 3},
        {"bank copies", "bank W 0 0 Rune bow\nbank W 0 -4 Shortbow\nbank C 50 9 Coins", 0, [] {
             ASSERT_EQ(bank.size(), 3u);
             EXPECT_EQ(bank[0].copies, 1);
             EXPECT_EQ(bank[1].copies, 1);
             EXPECT_EQ(bank[2], (BankEntry{ITEM_COINS, 0, 50, 1}));
         }, 3},
        {"counts on plain items", "inv W 5 - Rune bow\nequip W 9 - Shortbow", 0, [] {
             EXPECT_EQ(inv.empty() ? -1 : inv[0].count, 0);
             EXPECT_EQ(eqItem.count, 0);
         }, 2},
        {"coins on an equip line", "equip C 10 - Coins", 0, [] {  // kept in the bag
             EXPECT_EQ(eqItem.kind, ITEM_NONE);
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 10}}));
         }, 1},
        {"coins or essence under another name", "inv C 10 - Gold\ninv E 3", 0,
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 10}, {ITEM_ESSENCE, 0, 3}})); }, 2},
        {"unknown keywords and blank lines", "Skills 1 2 3\n\n   \nhello world\ntutorial 4 4 4", 0, [] {
             EXPECT_EQ(skXp[SKILL_ATTACK], 0);
             EXPECT_EQ(tutorial.tut, 4);
         }, 3},
        {"incantation points", "incant 45\nskills 0 0 0 1154 0 0 0 0 0 0 0 0 0 0 " + std::to_string(xpTable[50]), 0,
         [] { EXPECT_FLOAT_EQ(incPts, 45); }},
        {"more points than the level holds", "skills 0 0 0 1154 0 0 0 0 0 0 0 0 0 0 " + std::to_string(xpTable[20]) +
                                                  "\nincant 45", 0, [] { EXPECT_FLOAT_EQ(incPts, 20); }, 1},
        {"no incantation points", "incant", 0, [] { EXPECT_FLOAT_EQ(incPts, 0); }, 1},
        {"negative incantation points", "incant -8", 0, [] { EXPECT_FLOAT_EQ(incPts, 0); }, 1},
        {"tabs between fields", "tutorial\t6\ninv\tF\t0\t-\tBread", 0, [bread] {
             EXPECT_EQ(tutorial.tut, 6);
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}}));
         }, 2},
        {"name with a trailing blank", "inv F 0 - Bread ", 1, [] { EXPECT_TRUE(inv.empty()); }},
    };
    // clang-format on
    blocked[cellIdx(50, 50)] = true;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        resetGameState();
        blocked[cellIdx(50, 50)] = true;
        LoadReport report;
        std::istringstream in(withPlainLines("umbravale 1\n" + r.lines + "\nend\n"));  // whole but for its lines
        ASSERT_TRUE(readSave(in, report));
        EXPECT_EQ(report.skipped, r.skipped);
        EXPECT_EQ(report.damaged, r.damaged);
        std::vector<std::string> said;
        if (r.skipped > 0) said.push_back(TextFormat("%d saved item(s) no longer exist and were skipped.", r.skipped));
        std::vector<std::string> got = chatTexts();
        if (r.woke) {
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.back(), r.woke);
            got.pop_back();
        }
        // The damaged lines' message names them (its words are pinned by the damaged saves' table).
        if (r.damaged > 0) {
            ASSERT_FALSE(got.empty());
            std::string damaged =
                r.damaged == 1 ? "Line " : std::to_string(r.damaged) + " lines of the save were damaged (";
            EXPECT_EQ(got.back().rfind(damaged, 0), 0u) << got.back();
            got.pop_back();
        }
        EXPECT_EQ(got, said);
        EXPECT_TRUE(report.whole() == (r.skipped + r.damaged == 0));
        for (const ChatLine& l : chat) EXPECT_TRUE(sameColor(l.col, {170, 0, 0, 255}));
        r.check();
    }
}

TEST_F(SaveFile, CarriageReturnsReadLikePlainLineEnds) {
    std::string text =
        "umbravale 1\nskills 1 2 3 1154\nplayer 20 30 5 50 50 50 50\ntutorial 3\n"
        "inv F 0 - Bread\ninv W 0 w Shortbow\nbank P 2 3 Healing potion\nmusic 0 4 1\n";
    ASSERT_TRUE(loadText(text));
    std::string plain = saveText();
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    resetGameState();
    ASSERT_TRUE(loadText(crlf));
    EXPECT_EQ(saveText(), plain);
    EXPECT_EQ(wieldedName(), "Shortbow");
    EXPECT_EQ(bagCount(ITEM_MISC), 1);
}

// The line numbers the chat names are the file's own, whichever line end it was written with:
// the damaged line and the first line after the end mark alike.
TEST_F(SaveFile, EveryLineEndNumbersTheLinesAlike) {
    const std::string lf =
        withPlainLines("umbravale 1\ntutorial 4\nxq 1\ninv F 0 - Bread\nend\n") + "inv F 0 - Bread\n";
    const int afterEnd = 6 + (int)saveLines().size() - 1;  // the plain lines but the tutorial's go in before the end
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end[0] == '\r' ? (end[1] ? "CR LF" : "CR") : "LF");
        std::string text;
        for (char c : lf) text += c == '\n' ? std::string(end) : std::string(1, c);
        resetGameState();
        LoadReport report;
        std::istringstream in(text);
        ASSERT_TRUE(readSave(in, report));
        EXPECT_EQ(report.afterEnd, afterEnd);
        EXPECT_EQ(chatTexts(),
                  (std::vector<std::string>{
                      TextFormat("Your save has lines after its end (from line %d); they were not read.", afterEnd),
                      "Line 3 of the save was damaged (\"xq 1\"); all that could be read of it was "
                      "loaded."}));
        EXPECT_EQ(bagCount(ITEM_MISC), 1);
    }
}

// The autocast spell is one of the table's or none (-1): an index at the table's end or past it,
// or below none, reads as none, and says so.
TEST_F(SaveFile, AnAutocastPastTheSpellsReadsAsNone) {
    const struct {
        int saved, read;
    } rows[] = {{-2, -1}, {-1, -1}, {0, 0}, {SPELL_COUNT - 1, SPELL_COUNT - 1}, {SPELL_COUNT, -1}, {2147483647, -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.saved);
        resetGameState();
        P.autocast = 5;
        LoadReport report;
        std::istringstream in(withPlainLines(TextFormat("umbravale 1\nwiz-autocast 0 0 %d\nend\n", r.saved)));
        ASSERT_TRUE(readSave(in, report));
        EXPECT_EQ(P.autocast, r.read);
        EXPECT_EQ(report.damaged, r.saved == r.read ? 0 : 1);
        EXPECT_EQ(report.whole(), r.saved == r.read);
    }
}

TEST_F(SaveFile, BagSlotsFlaggedAsWornAreEquippedLastFirst) {
    // Two flagged helms: the later one is equipped first and then swapped for the earlier one,
    // which leaves the later helm in the bag where the earlier one stood.
    ASSERT_TRUE(
        loadText("umbravale 1\ninv A 0 a Iron full helm\ninv F 0 - Bread\ninv A 0 a Steel full helm\n"
                 "inv W 0 w Shortbow\nequip W 0 - Rune bow\n"));
    EXPECT_EQ(wornName(SLOT_HEAD), "Iron full helm");
    EXPECT_EQ(wieldedName(), "Shortbow");
    std::vector<Item> want = {{ITEM_ARMOUR, armourIdx("Steel full helm"), 0},
                              {ITEM_MISC, findMisc("Bread"), 0},
                              {ITEM_WEAPON, weaponIdx("Rune bow"), 0}};
    EXPECT_EQ(inv, want);
}

TEST_F(SaveFile, KindLettersAndNames) {
    const char letters[] = "WAFJPCER";
    for (int k = 0; k < ITEM_KIND_COUNT; k++) {
        EXPECT_EQ(kindChar(k), letters[k]);
        EXPECT_EQ(kindOf(letters[k]), k);
    }
    for (char c : {'w', 'X', '-', ' ', '\0'}) EXPECT_EQ(kindOf(c), -1) << (int)c;
    EXPECT_EQ(idByName(ITEM_WEAPON, "Rune bow"), weaponIdx("Rune bow"));
    EXPECT_EQ(idByName(ITEM_WEAPON, "rune bow"), -1);
    EXPECT_EQ(idByName(ITEM_ARMOUR, "Black cloak"), armourIdx("Black cloak"));
    EXPECT_EQ(idByName(ITEM_POTION, "Blood potion"), 3);
    EXPECT_EQ(idByName(ITEM_ARROWS, "Iron arrow"), 1);
    EXPECT_EQ(idByName(ITEM_COINS, "anything"), 0);
    EXPECT_EQ(idByName(ITEM_ESSENCE, ""), 0);
    for (int k : {(int)ITEM_MISC, (int)ITEM_JUNK, 42, -3}) EXPECT_EQ(idByName(k, "Bones"), findMisc("Bones")) << k;
}

// ---- The files on disk ---------------------------------------------------------------------

TEST_F(SaveOnDisk, SavesAndLoadsThroughTheFile) {
    inv = {{ITEM_COINS, 0, 77}};
    tutorial.tut = 2;
    saveGame();
    ASSERT_TRUE(fs::exists(savePath));
    EXPECT_FALSE(fs::exists(savePath + ".tmp"));
    resetGameState();
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(coinsHeld(), 77);
    EXPECT_EQ(tutorial.tut, 2);
    EXPECT_FALSE(fs::exists(bak()));
    EXPECT_TRUE(chat.empty());

    // No file: a new game, and nothing is written.
    fs::remove(savePath);
    EXPECT_FALSE(loadGame());
    EXPECT_FALSE(fs::exists(bak()));
}

TEST_F(SaveOnDisk, AFailedSaveKeepsTheOldFileAndWarnsOnce) {
    inv = {{ITEM_COINS, 0, 10}};
    saveGame();
    std::string good = readFile(savePath);
    inv = {{ITEM_COINS, 0, 99}};

    // The temporary file cannot be created (a folder stands in its way; this stops root too).
    fs::create_directory(savePath + ".tmp");
    saveGame();
    saveGame();
    EXPECT_EQ(readFile(savePath), good);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(lastChat().text,
              "The game could not be saved: a folder named save.txt.tmp is in the way. Your last save is unchanged.");
    EXPECT_TRUE(sameColor(lastChat().col, {170, 0, 0, 255}));

    // Once saving works again the next failure is reported again.
    fs::remove(savePath + ".tmp");
    saveGame();
    EXPECT_NE(readFile(savePath), good);
    EXPECT_EQ(chat.size(), 1u);
    fs::create_directory(savePath + ".tmp");
    saveGame();
    EXPECT_EQ(chat.size(), 2u);
}

TEST_F(SaveOnDisk, AReadOnlyFolderKeepsTheOldFile) {
    inv = {{ITEM_COINS, 0, 10}};
    saveGame();
    std::string good = readFile(savePath);
    inv = {{ITEM_COINS, 0, 99}};
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    bool rootWrites = false;
    {
        std::ofstream probe(dir / "probe");
        rootWrites = (bool)probe;  // as root the folder's permissions do not stop writes
    }
    if (!rootWrites) {
        saveGame();
        EXPECT_EQ(readFile(savePath), good);
        EXPECT_EQ(chat.size(), 1u);
    }
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove(dir / "probe");

    // A save file inside a "folder" that is a file fails for everyone.
    writeFile(dir / "notafolder", "x");
    std::string inside = (dir / "notafolder" / "save.txt").string();
    SAVE_FILE = inside.c_str();
    chat.clear();
    saveWarned = false;
    saveGame();
    EXPECT_EQ(readFile(dir / "notafolder"), "x");
    EXPECT_EQ(chat.size(), 1u);
    SAVE_FILE = savePath.c_str();
    EXPECT_EQ(readFile(savePath), good);
}

TEST_F(SaveOnDisk, ARejectedFileIsKeptBeforeANewGameCanOverwriteIt) {
    const std::string foreign = "Umbravale save 2\nskills 1 2 3\n";
    writeFile(savePath, foreign);
    tutorial.tut = 4;
    EXPECT_FALSE(loadGame());
    EXPECT_EQ(tutorial.tut, 4);
    EXPECT_EQ(readFile(bak()), foreign);
    EXPECT_EQ(readFile(savePath), foreign);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(lastChat().text,
              "Your save file could not be read, so a new game begins. It was kept as " + savePath + ".bak.");
    EXPECT_TRUE(sameColor(lastChat().col, {170, 0, 0, 255}));
    // The new game's first save replaces save.txt; the backup stays.
    saveGame();
    EXPECT_TRUE(loadGame());
    EXPECT_EQ(readFile(bak()), foreign);
}

TEST_F(SaveOnDisk, AnEmptyFileDoesNotReplaceAnEarlierBackup) {
    writeFile(bak(), "umbravale 1\ntutorial 3\n");
    writeFile(savePath, "");
    EXPECT_FALSE(loadGame());
    EXPECT_EQ(readFile(bak()), "umbravale 1\ntutorial 3\n");
    EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"save.txt", "save.txt.bak"}));
    // The chat says why all is new before the new game's welcome.
    EXPECT_EQ(chatTexts(), std::vector<std::string>{"Your save file is empty, so a new game begins."});
    EXPECT_TRUE(sameColor(lastChat().col, {170, 0, 0, 255}));
    // A folder where the save should be is no save at all, and is left alone.
    fs::remove(savePath);
    fs::create_directory(savePath);
    EXPECT_FALSE(loadGame());
    EXPECT_TRUE(fs::is_directory(savePath));
}

TEST_F(SaveOnDisk, SkippedItemsKeepTheLoadedFile) {
    const std::string old = withPlainLines("umbravale 1\ninv W 0 - Excalibur\ninv F 0 - Bread\nend\n");
    writeFile(savePath, old);
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(readFile(bak()), old);
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[0].text, "1 saved item(s) no longer exist and were skipped.");
    EXPECT_EQ(chat[1].text, "A copy of the save as it was is kept as " + savePath + ".bak.");
    saveGame();
    EXPECT_EQ(readFile(bak()), old);
    EXPECT_NE(readFile(savePath), old);
}
