// quest_journal.cpp -- the journal's rows: title, state and status text of every quest, formatted
// from the counters and the bag each frame.
#include "dialogue/quest_journal.h"

#include "content/possessions.h"
#include "dialogue/quests.h"
#include "raylib.h"

static const char* gotOrNeed(const char* item) { return countMisc(item) > 0 ? "(got)" : "(need)"; }

// A counter whose stages run 0, 1 .. top: 0 not started, top complete, anything else started.
static int stateExact(int counter, int top) {
    if (counter == 0) return QUEST_NOT_STARTED;
    return counter == top ? QUEST_COMPLETE : QUEST_STARTED;
}

// A counter that is complete at any value above top - 1.
static int stateFrom(int counter, int top) {
    if (counter == 0) return QUEST_NOT_STARTED;
    return counter >= top ? QUEST_COMPLETE : QUEST_STARTED;
}

static JournalRow row(const char* title, int state, const std::string& notStarted, const std::string& started) {
    std::string status;
    if (state == QUEST_NOT_STARTED) status = notStarted;
    if (state == QUEST_STARTED) status = started;
    return {title, state, status};
}

static std::string demonStatus() {
    switch (quests.qDemon) {
        case QDEMON_SEEK_ROLF: return "Find Captain Rolf in Grimrock square.";
        case QDEMON_KEYS_WANTED:
            return TextFormat("Keys: Igor's %s, the bank's %s. Then see Rolf.", quests.keyIgor ? "(got)" : "(need)",
                              quests.keyBank ? "(got)" : "(need)");
        case QDEMON_DUSKFANG_GIVEN: return "Wield Duskfang. Go to the Stone Circle south of Grimrock.";
        case QDEMON_VEXMORA_RISEN: return "Banish Vexmora. Only Duskfang can finish it!";
        case QDEMON_BANISHED: return "Choose a god's spirit shield: speak to Madame Zola in Grimrock square.";
        default: return "";
    }
}

static std::string bountyStatus() {
    if (quests.qBounty == QBOUNTY_ALL_CLAIMED) return "Collect your purse from Old Fennick in Batbridge.";
    auto mark = [](int bit, const char* region) { return (quests.bountyBits & bit) ? "(done)" : region; };
    return TextFormat("Bounties: Frost troll %s, Mummy %s, Shadow jaguar %s, Cinder hound %s.", mark(1, "(Rimeveil)"),
                      mark(2, "(Khabeebia)"), mark(4, "(Verdance)"), mark(8, "(Mount Cinder)"));
}

static std::string venomStatus() {
    switch (quests.qVenom) {
        case QVENOM_SACS_WANTED: return TextFormat("Venom sacs for Kelewa: %d/4.", countMisc("Venom sac"));
        case QVENOM_BROODMOTHER_AWAKE: return "Slay the Broodmother, far south-east in the jungle.";
        case QVENOM_BROODMOTHER_SLAIN: return "Tell Kelewa in Port Tamaru.";
        default: return "";
    }
}

static std::string haulStatus() {
    switch (quests.qHaul) {
        case QHAUL_CARRYING_CRATE: return "Take Marlo's crate to Zaynab in the Khabeebia bazaar.";
        case QHAUL_CARRYING_SPICES: return "Take the spices to Mistress Corvina at the Coffin & Candle, Batbridge.";
        case QHAUL_CARRYING_WINE: return "Bring Corvina's wine home to Marlo in Grimrock.";
        default: return "";
    }
}

std::vector<JournalRow> journalRows() {
    std::vector<JournalRow> r;
    r.push_back(row("Batty Business", stateExact(quests.qIgor, QIGOR_DONE), "Igor, in the castle, has a pest problem.",
                    TextFormat("Squash graveyard bats: %d/5", quests.batKills)));
    r.push_back(row("Grave Concerns", stateExact(quests.qMort, QMORT_DONE),
                    "Mortimer, by the graveyard, has a holy problem.",
                    quests.priestSlain ? "Tell Mortimer the news." : "Slay a zealot priest."));
    r.push_back(
        row("Pie Dish Diplomacy", stateExact(quests.qBertha, QBERTHA_DONE), "Old Bertha in Garlicford wants a word.",
            quests.qBertha == QBERTHA_IGOR_ANSWERED ? "Return to Old Bertha." : "Pass Bertha's message to Igor."));
    r.push_back(row("The Demon Below", stateExact(quests.qDemon, QDEMON_SHIELD_CHOSEN),
                    "A fortune teller in Grimrock square looks worried.", demonStatus()));
    r.push_back(
        row("Pages of Blood", stateExact(quests.qWiz, QWIZ_DONE),
            "A wizard's tower stands across the river, east of Grimrock.",
            quests.qWiz == QWIZ_PAGES_FOUND
                ? std::string("Return the pages to Archmage Velkor.")
                : TextFormat("Find Velkor's 3 Codex pages (%d/3): shelves, the dock, the imps.", pagesFound())));
    r.push_back(row("Lights in the Wood", stateExact(quests.qWisp, QWISP_DONE),
                    "A lamplighter waits at the edge of Wispwood Glade, south of the lake.",
                    TextFormat("Wisp essences: %d/5. Then see Ysolde.", countMisc("Wisp essence"))));
    r.push_back(row("Imp-ossible Errands", stateExact(quests.qImp, QIMP_DONE),
                    "Apprentice Pim at the Wizard's Tower looks singed.",
                    TextFormat("Imp horns for Pim: fire %s, frost %s, void %s.", gotOrNeed("Fire imp horn"),
                               gotOrNeed("Frost imp horn"), gotOrNeed("Void imp horn"))));
    r.push_back(row("The Emberwing", stateExact(quests.qDragon, QDRAGON_DONE),
                    "A soot-blackened knight stands in Grimrock square.",
                    quests.qDragon == QDRAGON_SCORCHWING_SLAIN
                        ? "Tell Sir Aldric the dragon is dead."
                        : "Slay Scorchwing in the Dragon's Roost, south of the Stone Circle. Wear the "
                          "Dragonward kiteshield!"));
    r.push_back(row("Send Me Location", stateExact(quests.qKhab, QKHAB_DONE),
                    "A big man in a fur hat waits in the Khabeebia bazaar, far east past the Wizard's Tower.",
                    quests.qKhab == QKHAB_PHARAOH_SLAIN
                        ? "Tell Khabub the Pharaoh is dust."
                        : "Smesh Pharaoh Ankh-Ra at the Sun Pyramid, north-east of the bazaar."));
    r.push_back(row("Rock Bottom", stateFrom(quests.qRock, QROCK_DONE),
                    "Foreman Brakk runs the quarry south of the castle.",
                    TextFormat("Bring Foreman Brakk an Oxidite full helm (%s) + 2 Oxidite bars (%d/2).",
                               hasArmourNamed("Oxidite full helm") ? "got" : "need", countMisc("Oxidite bar"))));
    r.push_back(row("Spade Work", stateFrom(quests.qGrave2, QGRAVE2_DONE),
                    quests.qMort == QMORT_DONE ? "Mortimer has broken his spade." : "Finish Grave Concerns first.",
                    TextFormat("Bring Mortimer 2 Ramphose bars (%d/2).", countMisc("Ramphose bar"))));
    r.push_back(row(
        "Rites of the Bridge", stateFrom(quests.qBat, QBAT_DONE), "A priestess tends the altar in Batbridge, far east.",
        quests.qBat == QBAT_TEN_OFFERED ? std::string("Return to Sister Morwen in Batbridge.")
                                        : TextFormat("Offer bones at an altar: %d/10.", quests.batOffered)));
    r.push_back(row("Blood Debt", stateFrom(quests.qCount, QCOUNT_DONE), "Count Varrick holds court in Castle Nox.",
                    countMisc("Archon's heart") > 0 ? "Bring the Archon's heart to Count Varrick in Castle Nox."
                                                    : "Slay the Crimson Archon at the top of the Bloodwastes."));
    r.push_back(row("Cold Comfort", stateFrom(quests.qCold, QCOLD_DONE),
                    "The elder of Hollowfrost, in Rimeveil Peaks, needs help.",
                    TextFormat("Wraith shards for Elder Ingrid: %d/5.", countMisc("Wraith shard"))));
    r.push_back(row("Venom & Vines", stateFrom(quests.qVenom, QVENOM_DONE),
                    "An herbalist in Port Tamaru, on the jungle coast, needs venom.", venomStatus()));
    r.push_back(row("Marlo's Long Haul", stateFrom(quests.qHaul, QHAUL_DONE),
                    quests.questPoints < HAUL_QUEST_POINTS ? "Marlo wants someone with 3 quest points."
                                                           : "Marlo in Grimrock has a business proposal.",
                    haulStatus()));
    r.push_back(row("The Bounty Board", stateFrom(quests.qBounty, QBOUNTY_DONE),
                    quests.questPoints < BOUNTY_QUEST_POINTS ? "Old Fennick wants a hunter with 3 quest points."
                                                             : "Old Fennick in Batbridge has a bounty board.",
                    bountyStatus()));
    r.push_back(row("Grevane's Masterwork", stateFrom(quests.qForge, QFORGE_DONE),
                    "Grevane the Smith in Noxhaven wants a smith (Smithing 30).",
                    TextFormat("For Grevane: Rubidian bar %s, Obsidian bar %s, Bloodstone bar %s, Dragon scale %s.",
                               gotOrNeed("Rubidian bar"), gotOrNeed("Obsidian bar"), gotOrNeed("Bloodstone bar"),
                               gotOrNeed("Dragon scale"))));
    r.push_back(row("A Charm for the Tide", stateFrom(quests.qCharm, QCHARM_DONE),
                    quests.questPoints < CHARM_QUEST_POINTS ? "Ferryman Odo talks to travellers with 5 quest points."
                                                            : "Ferryman Odo at Riverside Dock is superstitious.",
                    TextFormat("For Odo: Wisp essence %s, Wraith shard %s, Venom sac %s, Fire imp horn %s.",
                               gotOrNeed("Wisp essence"), gotOrNeed("Wraith shard"), gotOrNeed("Venom sac"),
                               gotOrNeed("Fire imp horn"))));
    return r;
}
