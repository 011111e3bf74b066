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
    if (qBertha == 1) return WAITING;
    if (qDemon == 2 && !keyIgor) return WAITING;
    if (qIgor == 0) return OFFER;
    if (qIgor == 1 && batKills > 4) return WAITING;
    return nullptr;
}

static const char* mortimerMark() {
    if (qMort == 0) return OFFER;
    if (qMort == 1 && priestSlain) return WAITING;
    if (qMort == 2 && qGrave2 == 0) return OFFER;
    if (qGrave2 == 1 && countMisc("Ramphose bar") >= 2) return WAITING;
    return nullptr;
}

// The usual pair of rules: "!" while the quest is not started, "?" while it can move on.
static const char* offerOrWait(bool offer, bool waiting) { return offer ? OFFER : waiting ? WAITING : nullptr; }

const char* questMark(const NPC& n) {
    switch (n.type) {
        case NPC_IGOR: return igorMark();
        case NPC_BERTHA: return offerOrWait(qBertha == 0, qBertha == 2);
        case NPC_MORTIMER: return mortimerMark();
        case NPC_ZOLA: return offerOrWait(qDemon == 0, qDemon == DEMON_BANISHED);  // a shield to choose
        case NPC_ROLF: return offerOrWait(false, qDemon == 1 || (qDemon == 2 && keyIgor && keyBank));
        case NPC_MARLO: return offerOrWait(qHaul == 0 && questPoints > 2, qHaul == 3 && holds("Corvina's wine"));
        case NPC_VELKOR: return offerOrWait(qWiz == 0, qWiz == 2);
        case NPC_APPRENTICE:
            if (n.name != "Apprentice Pim") return nullptr;
            return offerOrWait(qImp == 0, qImp == 1 && holdsAll({"Fire imp horn", "Frost imp horn", "Void imp horn"}));
        case NPC_ODO:
            return offerOrWait(qCharm == 0 && questPoints > 4,
                               qCharm == 1 && holdsAll({"Wisp essence", "Wraith shard", "Venom sac", "Fire imp horn"}));
        case NPC_YSOLDE: return offerOrWait(qWisp == 0, qWisp == 1 && countMisc("Wisp essence") >= 5);
        case NPC_ALDRIC: return offerOrWait(qDragon == 0, qDragon == 2);
        case NPC_KHABUB: return offerOrWait(qKhab == 0, qKhab == 2);
        case NPC_ZAYNAB: return offerOrWait(false, qHaul == 1 && holds("Marlo's crate"));
        case NPC_BANKER:
        case NPC_ILSA: return nullptr;
        default: return questMarkEast(n);
    }
}

const char* questMarkEast(const NPC& n) {
    switch (n.type) {
        case NPC_BRAKK:
            return offerOrWait(qRock == 0,
                               qRock == 1 && hasArmourNamed("Oxidite full helm") && countMisc("Oxidite bar") >= 2);
        case NPC_VARRICK: return offerOrWait(qCount == 0, qCount == 1 && holds("Archon's heart"));
        case NPC_CORVINA: return offerOrWait(false, qHaul == 2 && holds("Khabeebi spices"));
        case NPC_FENNICK: return offerOrWait(qBounty == 0 && questPoints > 2, qBounty == 2);
        case NPC_MORWEN: return offerOrWait(qBat == 0, qBat == 2);
        case NPC_INGRID: return offerOrWait(qCold == 0, qCold == 1 && countMisc("Wraith shard") >= 5);
        case NPC_KELEWA: return offerOrWait(qVenom == 0, (qVenom == 1 && countMisc("Venom sac") >= 4) || qVenom == 3);
        case NPC_GREVANE:
            return offerOrWait(qForge == 0 && lvl(SKILL_SMITHING) >= 30,
                               qForge == 1 &&
                                   holdsAll({"Rubidian bar", "Obsidian bar", "Bloodstone bar", "Dragon scale"}));
        default: return nullptr;
    }
}
