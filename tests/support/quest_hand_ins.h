// quest_hand_ins.h -- every quest made ready for its taker, one talk from its completion, and the
// talk that completes it: each of The Demon Below's three shields is a hand-in of its own. The items
// the hand-ins take and give must be defined (the dialogue fixture's or the shipped content); the
// bag, the bank and every quest counter are emptied before each hand-in, so the state of the
// caller's game is not kept.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "content/possessions.h"
#include "dialogue/conversations.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "world/npc.h"
#include "world/quest_progress.h"

struct QuestHandIn {
    const char* title;
    int taker;
    void (*ready)();  // the quest one talk from its completion
    int choice = 0;   // the answer chosen, where the taker asks one
};

inline void giveMiscTimes(const char* name, int n) {
    for (int i = 0; i < n; i++) giveMiscNamed(name);
}

inline const std::vector<QuestHandIn>& questHandIns() {
    static const std::vector<QuestHandIn> handIns = {
        {"Batty Business", NPC_IGOR,
         [] {
             quests.qIgor = QIGOR_SQUASHING_BATS;
             quests.batKills = BATS_TO_SQUASH;
         }},
        {"Grave Concerns", NPC_MORTIMER,
         [] {
             quests.qMort = QMORT_PRIEST_WANTED;
             quests.priestSlain = true;
         }},
        {"Pie Dish Diplomacy", NPC_BERTHA, [] { quests.qBertha = QBERTHA_IGOR_ANSWERED; }},
        {"The Demon Below", NPC_ZOLA, [] { quests.qDemon = QDEMON_BANISHED; }, 0},
        {"The Demon Below", NPC_ZOLA, [] { quests.qDemon = QDEMON_BANISHED; }, 1},
        {"The Demon Below", NPC_ZOLA, [] { quests.qDemon = QDEMON_BANISHED; }, 2},
        {"Pages of Blood", NPC_VELKOR,
         [] {
             quests.qWiz = QWIZ_PAGES_FOUND;
             quests.pageBits = 7;
         }},
        {"Lights in the Wood", NPC_YSOLDE,
         [] {
             quests.qWisp = QWISP_GATHERING_ESSENCE;
             giveMiscTimes("Wisp essence", 5);
         }},
        {"Imp-ossible Errands", NPC_APPRENTICE,
         [] {
             quests.qImp = QIMP_HORNS_WANTED;
             for (const char* horn : {"Fire imp horn", "Frost imp horn", "Void imp horn"}) giveMiscNamed(horn);
         }},
        {"The Emberwing", NPC_ALDRIC, [] { quests.qDragon = QDRAGON_SCORCHWING_SLAIN; }},
        {"Send Me Location", NPC_KHABUB, [] { quests.qKhab = QKHAB_PHARAOH_SLAIN; }},
        {"Rock Bottom", NPC_BRAKK,
         [] {
             quests.qRock = QROCK_HELM_WANTED;
             giveArmourNamed("Oxidite full helm");
             giveMiscTimes("Oxidite bar", 2);
         }},
        {"Spade Work", NPC_MORTIMER,
         [] {
             quests.qMort = QMORT_DONE;
             quests.qGrave2 = QGRAVE2_BARS_WANTED;
             giveMiscTimes("Ramphose bar", 2);
         }},
        {"Rites of the Bridge", NPC_MORWEN, [] { quests.qBat = QBAT_TEN_OFFERED; }},
        {"Blood Debt", NPC_VARRICK,
         [] {
             quests.qCount = QCOUNT_HEART_WANTED;
             giveMiscNamed("Archon's heart");
         }},
        {"Cold Comfort", NPC_INGRID,
         [] {
             quests.qCold = QCOLD_SHARDS_WANTED;
             giveMiscTimes("Wraith shard", 5);
         }},
        {"Venom & Vines", NPC_KELEWA, [] { quests.qVenom = QVENOM_BROODMOTHER_SLAIN; }},
        {"Marlo's Long Haul", NPC_MARLO,
         [] {
             quests.qHaul = QHAUL_CARRYING_WINE;
             giveMiscNamed("Corvina's wine");
         }},
        {"The Bounty Board", NPC_FENNICK,
         [] {
             quests.qBounty = QBOUNTY_ALL_CLAIMED;
             quests.bountyBits = 15;
         }},
        {"Grevane's Masterwork", NPC_GREVANE,
         [] {
             quests.qForge = QFORGE_METALS_WANTED;
             for (const char* m : {"Rubidian bar", "Obsidian bar", "Bloodstone bar", "Dragon scale"}) giveMiscNamed(m);
         }},
        {"A Charm for the Tide", NPC_ODO,
         [] {
             quests.qCharm = QCHARM_PIECES_WANTED;
             for (const char* m : {"Wisp essence", "Wraith shard", "Venom sac", "Fire imp horn"}) giveMiscNamed(m);
         }},
    };
    return handIns;
}

// A new game but for the hand-in's quest, made ready for its taker.
inline void readyHandIn(const QuestHandIn& h) {
    resetPossessions();
    resetQuestProgress();
    resetQuests();
    dlg = Dialog{};
    tutorial.tut = TUT_FINISHED;
    h.ready();
}

// The hand-in's taker talked to until the conversation ends, answering with the hand-in's choice
// wherever an answer is asked.
inline void talkToTaker(const QuestHandIn& h) {
    quietLoot = true;
    int taker = spawn(h.taker, 10, 10);
    if (h.taker == NPC_APPRENTICE) npcs[taker].name = "Apprentice Pim";  // the one with the errands
    startTalk(taker);
    for (int steps = 0; steps < 40 && dlg.open; steps++) dialogAdvance(dialogInOptions() ? h.choice : -1);
    quietLoot = false;
}

// The quest made ready, then handed in to its taker.
inline void handIn(const QuestHandIn& h) {
    readyHandIn(h);
    talkToTaker(h);
}

// The hand-in of the quest with this title (the first, for The Demon Below's three).
inline const QuestHandIn& handInOf(const char* title) {
    for (const QuestHandIn& h : questHandIns())
        if (std::string(h.title) == title) return h;
    std::abort();
}
