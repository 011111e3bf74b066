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
    switch (qDemon) {
        case 1: return "Find Captain Rolf in Grimrock square.";
        case 2:
            return TextFormat("Keys: Igor's %s, the bank's %s. Then see Rolf.", keyIgor ? "(got)" : "(need)",
                              keyBank ? "(got)" : "(need)");
        case 3: return "Wield Duskfang. Go to the Stone Circle south of Grimrock.";
        case 4: return "Banish Vexmora. Only Duskfang can finish it!";
        case DEMON_BANISHED: return "Choose a god's spirit shield: speak to Madame Zola in Grimrock square.";
        default: return "";
    }
}

static std::string bountyStatus() {
    if (qBounty == 2) return "Collect your purse from Old Fennick in Batbridge.";
    auto mark = [](int bit, const char* region) { return (bountyBits & bit) ? "(done)" : region; };
    return TextFormat("Bounties: Frost troll %s, Mummy %s, Shadow jaguar %s, Cinder hound %s.", mark(1, "(Rimeveil)"),
                      mark(2, "(Khabeebia)"), mark(4, "(Verdance)"), mark(8, "(Mount Cinder)"));
}

static std::string venomStatus() {
    switch (qVenom) {
        case 1: return TextFormat("Venom sacs for Kelewa: %d/4.", countMisc("Venom sac"));
        case 2: return "Slay the Broodmother, far south-east in the jungle.";
        case 3: return "Tell Kelewa in Port Tamaru.";
        default: return "";
    }
}

static std::string haulStatus() {
    switch (qHaul) {
        case 1: return "Take Marlo's crate to Zaynab in the Khabeebia bazaar.";
        case 2: return "Take the spices to Mistress Corvina at the Coffin & Candle, Batbridge.";
        case 3: return "Bring Corvina's wine home to Marlo in Grimrock.";
        default: return "";
    }
}

std::vector<JournalRow> journalRows() {
    std::vector<JournalRow> r;
    r.push_back(row("Batty Business", stateExact(qIgor, 2), "Igor, in the castle, has a pest problem.",
                    TextFormat("Squash graveyard bats: %d/5", batKills)));
    r.push_back(row("Grave Concerns", stateExact(qMort, 2), "Mortimer, by the graveyard, has a holy problem.",
                    priestSlain ? "Tell Mortimer the news." : "Slay a zealot priest."));
    r.push_back(row("Pie Dish Diplomacy", stateExact(qBertha, 3), "Old Bertha in Garlicford wants a word.",
                    qBertha == 2 ? "Return to Old Bertha." : "Pass Bertha's message to Igor."));
    r.push_back(row("The Demon Below", stateExact(qDemon, DEMON_DONE),
                    "A fortune teller in Grimrock square looks worried.", demonStatus()));
    r.push_back(row("Pages of Blood", stateExact(qWiz, 3), "A wizard's tower stands across the river, east of Grimrock.",
                    qWiz == 2 ? std::string("Return the pages to Archmage Velkor.")
                              : TextFormat("Find Velkor's 3 Codex pages (%d/3): shelves, the dock, the imps.",
                                           pagesFound())));
    r.push_back(row("Lights in the Wood", stateExact(qWisp, 3),
                    "A lamplighter waits at the edge of Wispwood Glade, south of the lake.",
                    TextFormat("Wisp essences: %d/5. Then see Ysolde.", countMisc("Wisp essence"))));
    r.push_back(row("Imp-ossible Errands", stateExact(qImp, 3), "Apprentice Pim at the Wizard's Tower looks singed.",
                    TextFormat("Imp horns for Pim: fire %s, frost %s, void %s.", gotOrNeed("Fire imp horn"),
                               gotOrNeed("Frost imp horn"), gotOrNeed("Void imp horn"))));
    r.push_back(row("The Emberwing", stateExact(qDragon, 3), "A soot-blackened knight stands in Grimrock square.",
                    qDragon == 2 ? "Tell Sir Aldric the dragon is dead."
                                 : "Slay Scorchwing in the Dragon's Roost, south of the Stone Circle. Wear the "
                                   "Dragonward kiteshield!"));
    r.push_back(row("Send Me Location", stateExact(qKhab, 3),
                    "A big man in a fur hat waits in the Khabeebia bazaar, far east past the Wizard's Tower.",
                    qKhab == 2 ? "Tell Khabub the Pharaoh is dust."
                               : "Smesh Pharaoh Ankh-Ra at the Sun Pyramid, north-east of the bazaar."));
    r.push_back(row("Rock Bottom", stateFrom(qRock, 3), "Foreman Brakk runs the quarry south of the castle.",
                    TextFormat("Bring Foreman Brakk an Oxidite full helm (%s) + 2 Oxidite bars (%d/2).",
                               hasArmourNamed("Oxidite full helm") ? "got" : "need", countMisc("Oxidite bar"))));
    r.push_back(row("Spade Work", stateFrom(qGrave2, 3),
                    qMort == 2 ? "Mortimer has broken his spade." : "Finish Grave Concerns first.",
                    TextFormat("Bring Mortimer 2 Ramphose bars (%d/2).", countMisc("Ramphose bar"))));
    r.push_back(row("Rites of the Bridge", stateFrom(qBat, 3), "A priestess tends the altar in Batbridge, far east.",
                    qBat == 2 ? std::string("Return to Sister Morwen in Batbridge.")
                              : TextFormat("Offer bones at an altar: %d/10.", batOffered)));
    r.push_back(row("Blood Debt", stateFrom(qCount, 3), "Count Varrick holds court in Castle Nox.",
                    countMisc("Archon's heart") > 0 ? "Bring the Archon's heart to Count Varrick in Castle Nox."
                                                    : "Slay the Crimson Archon at the top of the Bloodwastes."));
    r.push_back(row("Cold Comfort", stateFrom(qCold, 3), "The elder of Hollowfrost, in Rimeveil Peaks, needs help.",
                    TextFormat("Wraith shards for Elder Ingrid: %d/5.", countMisc("Wraith shard"))));
    r.push_back(row("Venom & Vines", stateFrom(qVenom, 4),
                    "An herbalist in Port Tamaru, on the jungle coast, needs venom.", venomStatus()));
    r.push_back(row("Marlo's Long Haul", stateFrom(qHaul, 4),
                    questPoints <= 2 ? "Marlo wants someone with 3 quest points."
                                     : "Marlo in Grimrock has a business proposal.",
                    haulStatus()));
    r.push_back(row("The Bounty Board", stateFrom(qBounty, 3),
                    questPoints <= 2 ? "Old Fennick wants a hunter with 3 quest points."
                                     : "Old Fennick in Batbridge has a bounty board.",
                    bountyStatus()));
    r.push_back(row("Grevane's Masterwork", stateFrom(qForge, 3),
                    "Grevane the Smith in Noxhaven wants a smith (Smithing 30).",
                    TextFormat("For Grevane: Rubidian bar %s, Obsidian bar %s, Bloodstone bar %s, Dragon scale %s.",
                               gotOrNeed("Rubidian bar"), gotOrNeed("Obsidian bar"), gotOrNeed("Bloodstone bar"),
                               gotOrNeed("Dragon scale"))));
    r.push_back(row("A Charm for the Tide", stateFrom(qCharm, 3),
                    questPoints <= 4 ? "Ferryman Odo talks to travellers with 5 quest points."
                                     : "Ferryman Odo at Riverside Dock is superstitious.",
                    TextFormat("For Odo: Wisp essence %s, Wraith shard %s, Venom sac %s, Fire imp horn %s.",
                               gotOrNeed("Wisp essence"), gotOrNeed("Wraith shard"), gotOrNeed("Venom sac"),
                               gotOrNeed("Fire imp horn"))));
    return r;
}
