// quest_marks.cpp -- the "!" and "?" over the people who give or take quests, from each quest's
// rule (quest_rules.h).
#include "dialogue/quest_marks.h"

#include "dialogue/quest_rules.h"
#include "dialogue/tutorial.h"
#include "world/npc.h"

// The markers are returned as pointers to these two strings, and nullptr means no marker.
static const char* const OFFER = "!";
static const char* const WAITING = "?";

// The usual pair of rules: "!" while the quest is offered, "?" while it can move on.
static const char* offerOrWait(bool offer, bool waiting) { return offer ? OFFER : waiting ? WAITING : nullptr; }

static const char* igorMark() {
    // During the tutorial, Igor always shows "!", ahead of every quest rule.
    if (inTutorial()) return OFFER;
    // Bertha's message and the castle key make Igor show "?" before his own Batty Business is
    // considered.
    if (pieDishAtIgor() || castleKeyWanted()) return WAITING;
    return offerOrWait(battyOffered(), battyReady());
}

const char* questMark(const NPC& n) {
    switch (n.type) {
        case NPC_IGOR: return igorMark();
        case NPC_BERTHA: return offerOrWait(pieDishOffered(), pieDishReady());
        // Mortimer's two quests share one marker: "!" if either is offered, "?" if either can be
        // handed in.
        case NPC_MORTIMER: return offerOrWait(graveOffered() || spadeOffered(), graveReady() || spadeReady());
        case NPC_ZOLA: return offerOrWait(demonOffered(), shieldToChoose());
        case NPC_ROLF: return offerOrWait(false, rolfSought() || demonKeysReady());
        // Marlo shows "?" only for the wine hand-in. A lost crate or lost spices, which he
        // replaces, give him no marker.
        case NPC_MARLO: return offerOrWait(haulOffered(), haulLegReady(QHAUL_CARRYING_WINE));
        case NPC_VELKOR: return offerOrWait(pagesOffered(), pagesReady());
        case NPC_APPRENTICE:
            // People of this type named anything other than "Apprentice Pim" never carry a marker.
            if (n.name != "Apprentice Pim") return nullptr;
            return offerOrWait(impOffered(), impReady());
        case NPC_ODO: return offerOrWait(charmOffered(), charmReady());
        case NPC_YSOLDE: return offerOrWait(wispOffered(), wispReady());
        case NPC_ALDRIC: return offerOrWait(emberwingOffered(), emberwingReady());
        case NPC_KHABUB: return offerOrWait(pharaohOffered(), pharaohReady());
        case NPC_ZAYNAB: return offerOrWait(false, haulLegReady(QHAUL_CARRYING_CRATE));
        case NPC_BANKER:
        case NPC_ILSA: return nullptr;
        // Every type not listed here is passed to the eastern switch, which returns nullptr for
        // any type it does not know.
        default: return questMarkEast(n);
    }
}

const char* questMarkEast(const NPC& n) {
    switch (n.type) {
        case NPC_BRAKK: return offerOrWait(rockOffered(), rockReady());
        case NPC_VARRICK: return offerOrWait(bloodDebtOffered(), bloodDebtReady());
        // Corvina only takes the spice leg, so she never shows "!".
        case NPC_CORVINA: return offerOrWait(false, haulLegReady(QHAUL_CARRYING_SPICES));
        case NPC_FENNICK: return offerOrWait(bountyOffered(), bountyReady());
        case NPC_MORWEN: return offerOrWait(ritesOffered(), ritesReady());
        case NPC_INGRID: return offerOrWait(coldOffered(), coldReady());
        // Kelewa shows "?" both when the sacs can be handed in and when the Broodmother's death
        // can be reported.
        case NPC_KELEWA: return offerOrWait(venomOffered(), venomSacsReady() || venomReady());
        case NPC_GREVANE: return offerOrWait(forgeOffered(), forgeReady());
        default: return nullptr;
    }
}
