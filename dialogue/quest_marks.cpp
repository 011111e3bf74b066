// quest_marks.cpp -- the "!" and "?" over the people who give or take quests.
#include "dialogue/quest_marks.h"

#include <initializer_list>

#include "content/possessions.h"
#include "dialogue/quests.h"
#include "dialogue/talk_shapes.h"
#include "dialogue/tutorial.h"
#include "world/experience.h"
#include "world/npc.h"

static const char* const OFFER = "!";
static const char* const WAITING = "?";

static bool holdsAll(std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (!holds(n)) return false;
    return true;
}

static const char* igorMark() {
    if (inTutorial()) return OFFER;
    if (quests.qBertha == QBERTHA_MESSAGE_FOR_IGOR) return WAITING;
    if (quests.qDemon == QDEMON_KEYS_WANTED && !quests.keyIgor) return WAITING;
    if (quests.qIgor == QIGOR_NOT_STARTED) return OFFER;
    if (quests.qIgor == QIGOR_SQUASHING_BATS && quests.batKills > 4) return WAITING;
    return nullptr;
}

static const char* mortimerMark() {
    if (quests.qMort == QMORT_NOT_STARTED) return OFFER;
    if (quests.qMort == QMORT_PRIEST_WANTED && quests.priestSlain) return WAITING;
    if (quests.qMort == QMORT_DONE && quests.qGrave2 == QGRAVE2_NOT_STARTED) return OFFER;
    if (quests.qGrave2 == QGRAVE2_BARS_WANTED && countMisc("Ramphose bar") >= 2) return WAITING;
    return nullptr;
}

// The usual pair of rules: "!" while the quest is not started, "?" while it can move on.
static const char* offerOrWait(bool offer, bool waiting) { return offer ? OFFER : waiting ? WAITING : nullptr; }

const char* questMark(const NPC& n) {
    switch (n.type) {
        case NPC_IGOR: return igorMark();
        case NPC_BERTHA:
            return offerOrWait(quests.qBertha == QBERTHA_NOT_STARTED, quests.qBertha == QBERTHA_IGOR_ANSWERED);
        case NPC_MORTIMER: return mortimerMark();
        case NPC_ZOLA:
            return offerOrWait(quests.qDemon == QDEMON_NOT_STARTED,
                               quests.qDemon == QDEMON_BANISHED);  // a shield to choose
        case NPC_ROLF:
            return offerOrWait(false, quests.qDemon == QDEMON_SEEK_ROLF ||
                                          (quests.qDemon == QDEMON_KEYS_WANTED && quests.keyIgor && quests.keyBank));
        case NPC_MARLO:
            return offerOrWait(quests.qHaul == QHAUL_NOT_STARTED && quests.questPoints >= HAUL_QUEST_POINTS,
                               quests.qHaul == QHAUL_CARRYING_WINE && holds("Corvina's wine"));
        case NPC_VELKOR: return offerOrWait(quests.qWiz == QWIZ_NOT_STARTED, quests.qWiz == QWIZ_PAGES_FOUND);
        case NPC_APPRENTICE:
            if (n.name != "Apprentice Pim") return nullptr;
            return offerOrWait(
                quests.qImp == QIMP_NOT_STARTED,
                quests.qImp == QIMP_HORNS_WANTED && holdsAll({"Fire imp horn", "Frost imp horn", "Void imp horn"}));
        case NPC_ODO:
            return offerOrWait(quests.qCharm == QCHARM_NOT_STARTED && quests.questPoints >= CHARM_QUEST_POINTS,
                               quests.qCharm == QCHARM_PIECES_WANTED &&
                                   holdsAll({"Wisp essence", "Wraith shard", "Venom sac", "Fire imp horn"}));
        case NPC_YSOLDE:
            return offerOrWait(quests.qWisp == QWISP_NOT_STARTED,
                               quests.qWisp == QWISP_GATHERING_ESSENCE && countMisc("Wisp essence") >= 5);
        case NPC_ALDRIC:
            return offerOrWait(quests.qDragon == QDRAGON_NOT_STARTED, quests.qDragon == QDRAGON_SCORCHWING_SLAIN);
        case NPC_KHABUB: return offerOrWait(quests.qKhab == QKHAB_NOT_STARTED, quests.qKhab == QKHAB_PHARAOH_SLAIN);
        case NPC_ZAYNAB: return offerOrWait(false, quests.qHaul == QHAUL_CARRYING_CRATE && holds("Marlo's crate"));
        case NPC_BANKER:
        case NPC_ILSA: return nullptr;
        default: return questMarkEast(n);
    }
}

const char* questMarkEast(const NPC& n) {
    switch (n.type) {
        case NPC_BRAKK:
            return offerOrWait(quests.qRock == QROCK_NOT_STARTED,
                               quests.qRock == QROCK_HELM_WANTED && hasArmourNamed("Oxidite full helm") &&
                                   countMisc("Oxidite bar") >= 2);
        case NPC_VARRICK:
            return offerOrWait(quests.qCount == QCOUNT_NOT_STARTED,
                               quests.qCount == QCOUNT_HEART_WANTED && holds("Archon's heart"));
        case NPC_CORVINA: return offerOrWait(false, quests.qHaul == QHAUL_CARRYING_SPICES && holds("Khabeebi spices"));
        case NPC_FENNICK:
            return offerOrWait(quests.qBounty == QBOUNTY_NOT_STARTED && quests.questPoints >= BOUNTY_QUEST_POINTS,
                               quests.qBounty == QBOUNTY_ALL_CLAIMED);
        case NPC_MORWEN: return offerOrWait(quests.qBat == QBAT_NOT_STARTED, quests.qBat == QBAT_TEN_OFFERED);
        case NPC_INGRID:
            return offerOrWait(quests.qCold == QCOLD_NOT_STARTED,
                               quests.qCold == QCOLD_SHARDS_WANTED && countMisc("Wraith shard") >= 5);
        case NPC_KELEWA:
            return offerOrWait(quests.qVenom == QVENOM_NOT_STARTED,
                               (quests.qVenom == QVENOM_SACS_WANTED && countMisc("Venom sac") >= 4) ||
                                   quests.qVenom == QVENOM_BROODMOTHER_SLAIN);
        case NPC_GREVANE:
            return offerOrWait(quests.qForge == QFORGE_NOT_STARTED && lvl(SKILL_SMITHING) >= 30,
                               quests.qForge == QFORGE_METALS_WANTED &&
                                   holdsAll({"Rubidian bar", "Obsidian bar", "Bloodstone bar", "Dragon scale"}));
        default: return nullptr;
    }
}
