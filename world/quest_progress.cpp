// quest_progress.cpp -- the one record of the quests' and the tutorial's progress, the stages each
// quest's counter takes, and when the quest is complete.
#include "world/quest_progress.h"

#include <algorithm>
#include <bit>

QuestProgress quests;

// Assigning a default-built record puts every field back to its member initializer, so every
// counter returns to 0 and every flag to false.
void resetQuestProgress() { quests = QuestProgress{}; }

// Only bits 1, 2 and 4 are counted, and any higher bit is masked off. For example, pageBits 5
// gives 2, and pageBits 13 also gives 2.
int pagesFound() { return std::popcount((unsigned)quests.pageBits & 7u); }

// Counters whose stages read 0, 1, 3 go from the first step straight to complete.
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
    {&QuestProgress::qRock, QROCK_HELM_WANTED, QROCK_DONE},
    {&QuestProgress::qGrave2, QGRAVE2_BARS_WANTED, QGRAVE2_DONE},
    {&QuestProgress::qBat, QBAT_TEN_OFFERED, QBAT_DONE},
    {&QuestProgress::qCount, QCOUNT_HEART_WANTED, QCOUNT_DONE},
    {&QuestProgress::qCold, QCOLD_SHARDS_WANTED, QCOLD_DONE},
    {&QuestProgress::qVenom, QVENOM_BROODMOTHER_SLAIN, QVENOM_DONE},
    {&QuestProgress::qHaul, QHAUL_CARRYING_WINE, QHAUL_DONE},
    {&QuestProgress::qBounty, QBOUNTY_ALL_CLAIMED, QBOUNTY_DONE},
    {&QuestProgress::qForge, QFORGE_METALS_WANTED, QFORGE_DONE},
    {&QuestProgress::qCharm, QCHARM_PIECES_WANTED, QCHARM_DONE},
};

// quest must lie in 0..QUEST_COUNT-1, since it indexes STAGES directly.
const QuestStages& questStages(int quest) { return STAGES[quest]; }

// Example for Lights in the Wood (lastUnderway 1, done 3): stage 2 becomes 1, 5 becomes 3, -1
// becomes 0, and 3 stays 3. The Demon Below has no gap (5 then 6), so only the clamp applies.
int fittedStage(int quest, int stage) {
    const QuestStages& s = STAGES[quest];
    if (stage > s.lastUnderway && stage < s.done) return s.lastUnderway;
    return std::clamp(stage, 0, s.done);
}

// The counter is read through the table's member pointer, and only an exact match with done
// counts.
bool questDone(int quest) { return quests.*STAGES[quest].counter == STAGES[quest].done; }

int mostQuestPoints() {
    // A banished or shield-chosen Demon Below gives 1 here. Its completion adds another in the
    // loop, so qDemon 6 alone yields 2.
    int most = quests.qDemon >= QDEMON_BANISHED ? 1 : 0;
    for (int q = 0; q < QUEST_COUNT; q++) most += questDone(q);
    return most;
}
