// quest_stages.cpp -- the stages each quest's counter takes, and when the quest is complete.
#include "dialogue/quest_rules.h"

#include <algorithm>

// Counters whose stages read 0, 1, 3 go from the first step straight to complete. The quests from
// Rock Bottom on are complete at any stage past their last as well.
static const QuestStages STAGES[QUEST_COUNT] = {
    {&QuestProgress::qIgor, QIGOR_SQUASHING_BATS, QIGOR_DONE},
    {&QuestProgress::qMort, QMORT_PRIEST_WANTED, QMORT_DONE},
    {&QuestProgress::qBertha, QBERTHA_IGOR_ANSWERED, QBERTHA_DONE},
    {&QuestProgress::qDemon, QDEMON_BANISHED, QDEMON_SHIELD_CHOSEN},
    {&QuestProgress::qWiz, QWIZ_PAGES_FOUND, QWIZ_DONE},
    {&QuestProgress::qWisp, QWISP_GATHERING_ESSENCE, QWISP_DONE},
    {&QuestProgress::qImp, QIMP_HORNS_WANTED, QIMP_DONE},
    {&QuestProgress::qDragon, QDRAGON_SCORCHWING_SLAIN, QDRAGON_DONE},
    {&QuestProgress::qKhab, QKHAB_PHARAOH_SLAIN, QKHAB_DONE},
    {&QuestProgress::qRock, QROCK_HELM_WANTED, QROCK_DONE, true},
    {&QuestProgress::qGrave2, QGRAVE2_BARS_WANTED, QGRAVE2_DONE, true},
    {&QuestProgress::qBat, QBAT_TEN_OFFERED, QBAT_DONE, true},
    {&QuestProgress::qCount, QCOUNT_HEART_WANTED, QCOUNT_DONE, true},
    {&QuestProgress::qCold, QCOLD_SHARDS_WANTED, QCOLD_DONE, true},
    {&QuestProgress::qVenom, QVENOM_BROODMOTHER_SLAIN, QVENOM_DONE, true},
    {&QuestProgress::qHaul, QHAUL_CARRYING_WINE, QHAUL_DONE, true},
    {&QuestProgress::qBounty, QBOUNTY_ALL_CLAIMED, QBOUNTY_DONE, true},
    {&QuestProgress::qForge, QFORGE_METALS_WANTED, QFORGE_DONE, true},
    {&QuestProgress::qCharm, QCHARM_PIECES_WANTED, QCHARM_DONE, true},
};

const QuestStages& questStages(int quest) { return STAGES[quest]; }

int fittedStage(int quest, int stage) {
    const QuestStages& s = STAGES[quest];
    if (stage > s.lastUnderway && stage < s.done) return s.lastUnderway;
    return std::clamp(stage, 0, s.done);
}

bool questDone(int quest) {
    const QuestStages& s = STAGES[quest];
    int stage = quests.*s.counter;
    return stage == s.done || (s.pastDone && stage > s.done);
}
