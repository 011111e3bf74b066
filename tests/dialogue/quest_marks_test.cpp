// The markers over quest givers and takers: "!" for an offer, "?" for a hand-in or next step,
// none otherwise, for every person in the states that decide it.
#include <functional>
#include <initializer_list>
#include <string>

#include "dialogue/quest_marks.h"
#include "tests/dialogue/dialogue_fixtures.h"

namespace {

using QuestMarks = TalkTest;

// Builds a bare NPC with only its type and name set, and turns a null result from questMark into
// the string "none" so each case can compare against a string.
std::string markOf(int type, const std::string& name = "") {
    NPC n;
    n.type = type;
    n.name = name;
    const char* m = questMark(n);
    return m ? m : "none";
}

// Each case sets its state on a reset world and expects one mark. The table pins these rules: the
// tutorial gives Igor "!" over everything else; Mortimer needs two bars and Pim three horns; Rolf
// wants both keys; Marlo and Fennick open at 3 quest points and Odo at 5; Grevane opens at
// Smithing 30 and needs all four goods; Zola shows "?" only while a shield is left to choose.
TEST_F(QuestMarks, EachPersonInTheStatesThatDecide) {
    struct Case {
        const char* what;
        int type;
        std::function<void()> set;
        const char* mark;
    };
    // Gives one misc item per name, so a name repeated n times puts n of that item in the bag.
    auto give = [](std::initializer_list<const char*> names) {
        for (const char* n : names) giveMiscNamed(n);
    };
    // clang-format off
    const Case cases[] = {
        {"Igor through the tutorial, whatever else", NPC_IGOR,
         [] { tutorial.tut = 5; quests.qIgor = 2; quests.qBertha = 1; }, "!"},
        {"Igor offers the bats", NPC_IGOR, [] {}, "!"},
        {"Igor hears the pie dish", NPC_IGOR, [] { quests.qIgor = 1; quests.qBertha = 1; }, "?"},
        {"Igor has the castle key", NPC_IGOR, [] { quests.qIgor = 2; quests.qDemon = 2; }, "?"},
        {"Igor's key handed over", NPC_IGOR, [] { quests.qIgor = 2; quests.qDemon = 2; quests.keyIgor = true; },
         "none"},
        {"Igor's bats squashed", NPC_IGOR, [] { quests.qIgor = 1; quests.batKills = 5; }, "?"},
        {"Igor's bats still about", NPC_IGOR, [] { quests.qIgor = 1; quests.batKills = 4; }, "none"},
        {"Bertha offers", NPC_BERTHA, [] {}, "!"},
        {"Bertha waits for Igor's answer", NPC_BERTHA, [] { quests.qBertha = 1; }, "none"},
        {"Bertha takes the answer", NPC_BERTHA, [] { quests.qBertha = 2; }, "?"},
        {"Mortimer offers", NPC_MORTIMER, [] {}, "!"},
        {"Mortimer's priest slain", NPC_MORTIMER, [] { quests.qMort = 1; quests.priestSlain = true; }, "?"},
        {"Mortimer offers Spade Work", NPC_MORTIMER, [] { quests.qMort = 2; }, "!"},
        {"Mortimer with one bar", NPC_MORTIMER,
         [give] { quests.qMort = 2; quests.qGrave2 = 1; give({"Ramphose bar"}); }, "none"},
        {"Mortimer with two bars", NPC_MORTIMER,
         [give] { quests.qMort = 2; quests.qGrave2 = 1; give({"Ramphose bar", "Ramphose bar"}); }, "?"},
        {"Zola offers", NPC_ZOLA, [] {}, "!"},
        {"Zola afterwards", NPC_ZOLA, [] { quests.qDemon = 1; }, "none"},
        {"Zola with a shield to choose", NPC_ZOLA, [] { quests.qDemon = QDEMON_BANISHED; }, "?"},
        {"Zola once it is chosen", NPC_ZOLA, [] { quests.qDemon = QDEMON_SHIELD_CHOSEN; }, "none"},
        {"Rolf after Zola", NPC_ROLF, [] { quests.qDemon = 1; }, "?"},
        {"Rolf with one key", NPC_ROLF, [] { quests.qDemon = 2; quests.keyBank = true; }, "none"},
        {"Rolf with both keys", NPC_ROLF, [] { quests.qDemon = 2; quests.keyBank = quests.keyIgor = true; }, "?"},
        {"Marlo below three quest points", NPC_MARLO, [] { quests.questPoints = 2; }, "none"},
        {"Marlo at three", NPC_MARLO, [] { quests.questPoints = 3; }, "!"},
        {"Marlo gets his wine", NPC_MARLO, [give] { quests.qHaul = 3; give({"Corvina's wine"}); }, "?"},
        {"Velkor offers", NPC_VELKOR, [] {}, "!"},
        {"Velkor's pages all found", NPC_VELKOR, [] { quests.qWiz = 2; }, "?"},
        {"Pim offers", NPC_APPRENTICE, [] {}, "!"},
        {"Pim with two horns", NPC_APPRENTICE, [give] { quests.qImp = 1; give({"Fire imp horn", "Void imp horn"}); },
         "none"},
        {"Pim with three horns", NPC_APPRENTICE,
         [give] { quests.qImp = 1; give({"Fire imp horn", "Frost imp horn", "Void imp horn"}); }, "?"},
        {"Odo below five quest points", NPC_ODO, [] { quests.questPoints = 4; }, "none"},
        {"Odo at five", NPC_ODO, [] { quests.questPoints = 5; }, "!"},
        {"Odo with the charm pieces", NPC_ODO,
         [give] { quests.qCharm = 1; give({"Wisp essence", "Wraith shard", "Venom sac", "Fire imp horn"}); }, "?"},
        {"Ysolde with four essences", NPC_YSOLDE,
         [give] { quests.qWisp = 1; give({"Wisp essence", "Wisp essence", "Wisp essence", "Wisp essence"}); }, "none"},
        {"Ysolde with five", NPC_YSOLDE,
         [give] { quests.qWisp = 1; give({"Wisp essence", "Wisp essence", "Wisp essence", "Wisp essence",
                                          "Wisp essence"}); },
         "?"},
        {"Aldric's dragon slain", NPC_ALDRIC, [] { quests.qDragon = 2; }, "?"},
        {"Aldric's dragon alive", NPC_ALDRIC, [] { quests.qDragon = 1; }, "none"},
        {"Khabub offers", NPC_KHABUB, [] {}, "!"},
        {"Khabub's pharaoh smeshed", NPC_KHABUB, [] { quests.qKhab = 2; }, "?"},
        {"Zaynab gets the crate", NPC_ZAYNAB, [give] { quests.qHaul = 1; give({"Marlo's crate"}); }, "?"},
        {"Zaynab without it", NPC_ZAYNAB, [] { quests.qHaul = 1; }, "none"},
        {"Brakk offers", NPC_BRAKK, [] {}, "!"},
        {"Brakk with the helm worn", NPC_BRAKK,
         [give] {
             // An equipped helm is not in the bag, and this hand-in looks only at the bag, so the
             // mark is "none" even with both bars held.
             quests.qRock = 1;
             giveArmourNamed("Oxidite full helm");
             equipLast();
             give({"Oxidite bar", "Oxidite bar"});
         },
         "none"},
        {"Brakk with the helm in the bag", NPC_BRAKK,
         [give] {
             // The same goods with the helm left in the bag make the hand-in ready, so the mark is
             // "?".
             quests.qRock = 1;
             giveArmourNamed("Oxidite full helm");
             give({"Oxidite bar", "Oxidite bar"});
         },
         "?"},
        {"Varrick gets the heart", NPC_VARRICK, [give] { quests.qCount = 1; give({"Archon's heart"}); }, "?"},
        {"Corvina gets the spices", NPC_CORVINA, [give] { quests.qHaul = 2; give({"Khabeebi spices"}); }, "?"},
        {"Fennick below three quest points", NPC_FENNICK, [] { quests.questPoints = 2; }, "none"},
        {"Fennick at three", NPC_FENNICK, [] { quests.questPoints = 3; }, "!"},
        {"Fennick's board cleared", NPC_FENNICK, [] { quests.qBounty = 2; }, "?"},
        {"Morwen offers", NPC_MORWEN, [] {}, "!"},
        {"Morwen's ten offerings", NPC_MORWEN, [] { quests.qBat = 2; }, "?"},
        {"Ingrid with five shards", NPC_INGRID,
         [give] { quests.qCold = 1; give({"Wraith shard", "Wraith shard", "Wraith shard", "Wraith shard",
                                          "Wraith shard"}); },
         "?"},
        {"Kelewa with four sacs", NPC_KELEWA,
         [give] { quests.qVenom = 1; give({"Venom sac", "Venom sac", "Venom sac", "Venom sac"}); }, "?"},
        {"Kelewa while the Broodmother lives", NPC_KELEWA, [] { quests.qVenom = 2; }, "none"},
        {"Kelewa's Broodmother slain", NPC_KELEWA, [] { quests.qVenom = 3; }, "?"},
        {"Grevane at Smithing 29", NPC_GREVANE, [] { skXp[SKILL_SMITHING] = xpTable[29]; }, "none"},
        {"Grevane at Smithing 30", NPC_GREVANE, [] { skXp[SKILL_SMITHING] = xpTable[30]; }, "!"},
        {"Grevane with three of four", NPC_GREVANE,
         [give] { quests.qForge = 1; give({"Rubidian bar", "Obsidian bar", "Bloodstone bar"}); }, "none"},
        {"Grevane with all four", NPC_GREVANE,
         [give] { quests.qForge = 1; give({"Rubidian bar", "Obsidian bar", "Bloodstone bar", "Dragon scale"}); }, "?"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The state is reset before every case so no earlier case leaks into it. The tutorial is
        // set to finished because Igor's tutorial "!" would override his other marks. The weapon
        // and worn slots are cleared because of the Brakk helm cases, and Smithing experience
        // because of the Grevane cases.
        resetQuestProgress();
        resetQuests();
        tutorial.tut = TUT_FINISHED;
        inv.clear();
        eqItem = Item{};
        for (Item& w : wornItem) w = Item{};
        skXp[SKILL_SMITHING] = 0;
        c.set();
        // Pim's mark depends on the name "Apprentice Pim" as well as the type. Another apprentice
        // with a different name shows none, as the next test checks.
        EXPECT_EQ(markOf(c.type, c.type == NPC_APPRENTICE ? "Apprentice Pim" : ""), c.mark) << c.what;
    }
}

// Every type below FIRST_TOWNSFOLK, and the banker, Ilsa and Sanguina, get no mark whatever the
// quest state. With a reset state and no items, that checks each of them against the state in
// which givers offer.
TEST_F(QuestMarks, NobodyElseEverShowsOne) {
    for (int type = 0; type < FIRST_TOWNSFOLK; type++) EXPECT_EQ(markOf(type), "none") << type;
    for (int type : {NPC_BANKER, NPC_ILSA, NPC_SANGUINA}) EXPECT_EQ(markOf(type), "none") << type;
    EXPECT_EQ(markOf(NPC_APPRENTICE, "Apprentice Brenna"), "none");
    NPC west;
    west.type = NPC_IGOR;
    EXPECT_EQ(questMarkEast(west), nullptr);  // the east answers only for its own people
}

}  // namespace
