// quest_rewards.h -- every reward the quest pop-up can show, as the hand-ins themselves pass it to
// questComplete, and what a drawn pop-up shows of it. The rewards come from each quest made ready
// for its taker, who is talked to until the quest completes, and each of The Demon Below's three
// shields chosen in turn. The items the hand-ins take and give must be defined (the dialogue
// fixture's or the shipped content); the bag, the bank and every quest counter are emptied before
// each hand-in, so the state of the caller's game is not kept.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/possessions.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "dialogue/conversations.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "world/npc.h"
#include "world/quest_progress.h"

struct ShownReward {
    std::string title, text;  // as the pop-up holds them: the text with questComplete's coins
};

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

// Every hand-in's pop-up, in the order of questHandIns; a hand-in that does not complete its
// quest fails the test that asked.
inline std::vector<ShownReward> everyRewardShown() {
    std::vector<ShownReward> shown;
    for (const QuestHandIn& h : questHandIns()) {
        resetPossessions();
        resetQuestProgress();
        resetQuests();
        dlg = Dialog{};
        tutorial.tut = TUT_FINISHED;
        quietLoot = true;
        h.ready();
        int taker = spawn(h.taker, 10, 10);
        if (h.taker == NPC_APPRENTICE) npcs[taker].name = "Apprentice Pim";  // the one with the errands
        startTalk(taker);
        for (int steps = 0; steps < 40 && dlg.open; steps++) dialogAdvance(dialogInOptions() ? h.choice : -1);
        quietLoot = false;
        if (quests.questPoints != 1 || qPopup.title != h.title) {
            ADD_FAILURE() << h.title << " was not completed by its taker";
            continue;
        }
        shown.push_back({qPopup.title, qPopup.text});
    }
    return shown;
}

// A pop-up as recorded: its box, the texts that do not lie whole inside the box's 4-pixel border
// or that overlap the text above them, the reward rows that break what the pop-up promises of them
// (each row at most 384 pixels wide, at least 4 pixels clear of the border, 16 pixels below the row
// above), all measured with textWidth, as the game measures them, and its reward rows joined again
// by single blanks.
struct DrawnPopup {
    Rectangle box = {0, 0, 0, 0};
    std::vector<std::string> faults;
    std::string reward;
    std::vector<Rectangle> rewardRows;  // where each reward row stands, as wide as textWidth measures it
};

constexpr int POPUP_BORDER = 4, REWARD_WRAP = 384, REWARD_CLEAR = 4, REWARD_ROW_STEP = 16;

inline bool isRewardInk(Color c) { return c.r == 40 && c.g == 30 && c.b == 20; }

inline DrawnPopup drawnPopup(const Draw2dRecord& rec) {
    DrawnPopup p;
    int boxes = 0, lastBottom = 0;
    for (const Draw2dCall& c : rec.calls) {
        if (c.kind == D2_RECT_REC && boxes++ == 0) p.box = {c.f[0], c.f[1], c.f[2], c.f[3]};
        if (c.kind != D2_TEXT) continue;
        const char* text = rec.texts.c_str() + c.text;
        int x = c.i[0], y = c.i[1], size = c.i[2], w = textWidth(text, size);
        if (x < p.box.x + POPUP_BORDER || x + w > p.box.x + p.box.width - POPUP_BORDER || y < p.box.y + POPUP_BORDER ||
            y + size > p.box.y + p.box.height - POPUP_BORDER)
            p.faults.push_back(std::string("outside the box: \"") + text + "\"");
        if (y < lastBottom) p.faults.push_back(std::string("over the text above: \"") + text + "\"");
        lastBottom = y + size;
        if (!isRewardInk(c.col)) continue;
        const int clear = POPUP_BORDER + REWARD_CLEAR;
        if (w > REWARD_WRAP) p.faults.push_back("a reward row " + std::to_string(w) + " pixels wide: \"" + text + "\"");
        if (x < p.box.x + clear || x + w > p.box.x + p.box.width - clear)
            p.faults.push_back(std::string("a reward row less than 4 pixels clear of the border: \"") + text + "\"");
        if (!p.rewardRows.empty() && y != p.rewardRows.back().y + REWARD_ROW_STEP)
            p.faults.push_back(std::string("a reward row not 16 pixels below the row above: \"") + text + "\"");
        p.rewardRows.push_back({(float)x, (float)y, (float)w, (float)size});
        p.reward += (p.reward.empty() ? "" : " ") + std::string(text);
    }
    if (boxes != 1) p.faults.push_back("boxes filled: " + std::to_string(boxes));
    return p;
}
