// quest_journal.cpp -- the journal's rows: title, state and status text of every quest, formatted
// each frame from the counters, the bag and what each quest asks (quest_rules.h).
#include "dialogue/quest_journal.h"

#include "content/possessions.h"
#include "dialogue/quest_rules.h"
#include "raylib.h"

// The held test goes through holdsGoods, so a stack counts as got only as that function judges its
// count.
static const char* gotOrNeed(const Goods& g) { return holdsGoods(g) ? "(got)" : "(need)"; }

// "Wisp essence (got), Wraith shard (need)": each of the goods by name with whether it is held.
static std::string heldList(const Goods* goods, int n) {
    std::string list;
    // A separator goes before every name except the first. Two goods give "A (got), B (need)", and
    // n = 0 gives an empty string.
    for (int i = 0; i < n; i++) list += (i ? ", " : "") + goods[i].name + " " + gotOrNeed(goods[i]);
    return list;
}

// Ties the journal's row count to the number of quests, so a quest added to the rules fails to
// compile until the journal's count changes as well.
static_assert(JOURNAL_QUESTS == QUEST_COUNT);

// Not started at stage 0, complete as the quest's rules say, anything else started.
static int stateOf(int quest) {
    // The counter is reached through the pointer-to-member in the quest's stage table. A value of
    // 0 is treated as not started, whatever that quest's first stage is named.
    if (quests.*questStages(quest).counter == 0) return QUEST_NOT_STARTED;
    // questDone also counts a stage past done for the quests flagged pastDone, so a counter pushed
    // beyond its last stage still shows as complete.
    return questDone(quest) ? QUEST_COMPLETE : QUEST_STARTED;
}

// A complete quest matches neither test and so gets an empty status, which keeps the JournalRow
// rule.
static JournalRow row(const char* title, int state, const std::string& notStarted, const std::string& started) {
    std::string status;
    if (state == QUEST_NOT_STARTED) status = notStarted;
    if (state == QUEST_STARTED) status = started;
    return {title, state, status};
}

// Only the underway stages have text. QDEMON_SHIELD_CHOSEN and 0 fall to the empty default, and
// row drops the text for those states anyway.
static std::string demonStatus() {
    switch (quests.qDemon) {
        case QDEMON_SEEK_ROLF: return "Find Captain Rolf in Grimrock square.";
        case QDEMON_KEYS_WANTED:
            // The two key flags are reported on their own, so one key can show "(got)" while the
            // other shows "(need)".
            return TextFormat("Keys: Igor's %s, the bank's %s. Then see Rolf.", quests.keyIgor ? "(got)" : "(need)",
                              quests.keyBank ? "(got)" : "(need)");
        case QDEMON_DUSKFANG_GIVEN: return "Wield Duskfang. Go to the Stone Circle south of Grimrock.";
        case QDEMON_VEXMORA_RISEN: return "Banish Vexmora. Only Duskfang can finish it!";
        case QDEMON_BANISHED: return "Choose a god's spirit shield: speak to Madame Zola in Grimrock square.";
        default: return "";
    }
}

// Once every mark is claimed, the purse line replaces the list of bounties.
static std::string bountyStatus() {
    if (bountyReady()) return "Collect your purse from Old Fennick in Batbridge.";
    // Each bounty is one bit of bountyBits. A set bit shows "(done)"; a clear one shows the region
    // to hunt in. For example, with only BOUNTY_MUMMY set, the Mummy shows "(done)" and the others
    // show their regions.
    auto mark = [](int bit, const char* region) { return (quests.bountyBits & bit) ? "(done)" : region; };
    return TextFormat("Bounties: Frost troll %s, Mummy %s, Shadow jaguar %s, Cinder hound %s.",
                      mark(BOUNTY_TROLL, "(Rimeveil)"), mark(BOUNTY_MUMMY, "(Khabeebia)"),
                      mark(BOUNTY_JAGUAR, "(Verdance)"), mark(BOUNTY_HOUND, "(Mount Cinder)"));
}

static std::string venomStatus() {
    switch (quests.qVenom) {
        case QVENOM_SACS_WANTED:
            // The count is of the sacs in the bag now, against VENOM_SACS.n.
            return TextFormat("Venom sacs for Kelewa: %d/%d.", heldCount(VENOM_SACS), VENOM_SACS.n);
        case QVENOM_BROODMOTHER_AWAKE: return "Slay the Broodmother, far south-east in the jungle.";
        case QVENOM_BROODMOTHER_SLAIN: return "Tell Kelewa in Port Tamaru.";
        default: return "";
    }
}

// One line per carrying stage. Every other value, including a spare held in the bank, gives no
// text.
static std::string haulStatus() {
    switch (quests.qHaul) {
        case QHAUL_CARRYING_CRATE: return "Take Marlo's crate to Zaynab in the Khabeebia bazaar.";
        case QHAUL_CARRYING_SPICES: return "Take the spices to Mistress Corvina at the Coffin & Candle, Batbridge.";
        case QHAUL_CARRYING_WINE: return "Bring Corvina's wine home to Marlo in Grimrock.";
        default: return "";
    }
}

// Rows are pushed in the same order as the quest ids in the stage table, and there are 19 of them.
// Both status texts are built for every row on every call, even though row keeps at most one.
std::vector<JournalRow> journalRows() {
    std::vector<JournalRow> r;
    // Each TextFormat result is turned into a std::string as the argument to row, before the next
    // TextFormat call. raylib reuses its few format buffers across calls, so holding only the
    // pointer would not keep the text.
    r.push_back(row("Batty Business", stateOf(QUEST_BATTY_BUSINESS), "Igor, in the castle, has a pest problem.",
                    TextFormat("Squash graveyard bats: %d/%d", quests.batKills, BATS_TO_SQUASH)));
    // Before the priest is slain the player is told to hunt one. Once graveReady holds, the line
    // switches to reporting back.
    r.push_back(row("Grave Concerns", stateOf(QUEST_GRAVE_CONCERNS), "Mortimer, by the graveyard, has a holy problem.",
                    graveReady() ? "Tell Mortimer the news." : "Slay a zealot priest."));
    r.push_back(row("Pie Dish Diplomacy", stateOf(QUEST_PIE_DISH_DIPLOMACY), "Old Bertha in Garlicford wants a word.",
                    pieDishReady() ? "Return to Old Bertha." : "Pass Bertha's message to Igor."));
    r.push_back(row("The Demon Below", stateOf(QUEST_DEMON_BELOW), "A fortune teller in Grimrock square looks worried.",
                    demonStatus()));
    r.push_back(row("Pages of Blood", stateOf(QUEST_PAGES_OF_BLOOD),
                    "A wizard's tower stands across the river, east of Grimrock.",
                    pagesReady() ? std::string("Return the pages to Archmage Velkor.")
                                 : TextFormat("Find Velkor's %d Codex pages (%d/%d): shelves, the dock, the imps.",
                                              CODEX_PAGES, pagesFound(), CODEX_PAGES)));
    r.push_back(row("Lights in the Wood", stateOf(QUEST_LIGHTS_IN_THE_WOOD),
                    "A lamplighter waits at the edge of Wispwood Glade, south of the lake.",
                    TextFormat("Wisp essences: %d/%d. Then see Ysolde.", heldCount(WISP_ESSENCES), WISP_ESSENCES.n)));
    r.push_back(row("Imp-ossible Errands", stateOf(QUEST_IMP_ERRANDS),
                    "Apprentice Pim at the Wizard's Tower looks singed.",
                    TextFormat("Imp horns for Pim: fire %s, frost %s, void %s.", gotOrNeed(IMP_HORNS[0]),
                               gotOrNeed(IMP_HORNS[1]), gotOrNeed(IMP_HORNS[2]))));
    r.push_back(row("The Emberwing", stateOf(QUEST_EMBERWING), "A soot-blackened knight stands in Grimrock square.",
                    emberwingReady() ? "Tell Sir Aldric the dragon is dead."
                                     : "Slay Scorchwing in the Dragon's Roost, south of the Stone Circle. Wear the "
                                       "Dragonward kiteshield!"));
    r.push_back(row("Send Me Location", stateOf(QUEST_SEND_ME_LOCATION),
                    "A big man in a fur hat waits in the Khabeebia bazaar, far east past the Wizard's Tower.",
                    pharaohReady() ? "Tell Khabub the Pharaoh is dust."
                                   : "Smesh Pharaoh Ankh-Ra at the Sun Pyramid, north-east of the bazaar."));
    r.push_back(row("Rock Bottom", stateOf(QUEST_ROCK_BOTTOM), "Foreman Brakk runs the quarry south of the castle.",
                    TextFormat("Bring Foreman Brakk an Oxidite full helm (%s) + %d Oxidite bars (%d/%d).",
                               holdsGoods(OXIDITE_HELM) ? "got" : "need", OXIDITE_BARS.n, heldCount(OXIDITE_BARS),
                               OXIDITE_BARS.n)));
    r.push_back(row("Spade Work", stateOf(QUEST_SPADE_WORK),
                    spadeOffered() ? "Mortimer has broken his spade." : "Finish Grave Concerns first.",
                    TextFormat("Bring Mortimer %d Ramphose bars (%d/%d).", RAMPHOSE_BARS.n, heldCount(RAMPHOSE_BARS),
                               RAMPHOSE_BARS.n)));
    r.push_back(row("Rites of the Bridge", stateOf(QUEST_RITES_OF_THE_BRIDGE),
                    "A priestess tends the altar in Batbridge, far east.",
                    ritesReady() ? std::string("Return to Sister Morwen in Batbridge.")
                                 : TextFormat("Offer bones at an altar: %d/%d.", quests.batOffered, BONES_TO_OFFER)));
    r.push_back(row("Blood Debt", stateOf(QUEST_BLOOD_DEBT), "Count Varrick holds court in Castle Nox.",
                    bloodDebtReady() ? "Bring the Archon's heart to Count Varrick in Castle Nox."
                                     : "Slay the Crimson Archon at the top of the Bloodwastes."));
    r.push_back(row("Cold Comfort", stateOf(QUEST_COLD_COMFORT),
                    "The elder of Hollowfrost, in Rimeveil Peaks, needs help.",
                    TextFormat("Wraith shards for Elder Ingrid: %d/%d.", heldCount(WRAITH_SHARDS), WRAITH_SHARDS.n)));
    r.push_back(row("Venom & Vines", stateOf(QUEST_VENOM_AND_VINES),
                    "An herbalist in Port Tamaru, on the jungle coast, needs venom.", venomStatus()));
    r.push_back(row("Marlo's Long Haul", stateOf(QUEST_LONG_HAUL),
                    haulOffered() ? std::string("Marlo in Grimrock has a business proposal.")
                                  : TextFormat("Marlo wants someone with %d quest points.", HAUL_QUEST_POINTS),
                    haulStatus()));
    r.push_back(row("The Bounty Board", stateOf(QUEST_BOUNTY_BOARD),
                    bountyOffered()
                        ? std::string("Old Fennick in Batbridge has a bounty board.")
                        : TextFormat("Old Fennick wants a hunter with %d quest points.", BOUNTY_QUEST_POINTS),
                    bountyStatus()));
    r.push_back(row("Grevane's Masterwork", stateOf(QUEST_MASTERWORK),
                    TextFormat("Grevane the Smith in Noxhaven wants a smith (Smithing %d).", FORGE_SMITHING),
                    "For Grevane: " + heldList(FORGE_METALS, 4) + "."));
    r.push_back(row("A Charm for the Tide", stateOf(QUEST_CHARM_FOR_THE_TIDE),
                    charmOffered()
                        ? std::string("Ferryman Odo at Riverside Dock is superstitious.")
                        : TextFormat("Ferryman Odo talks to travellers with %d quest points.", CHARM_QUEST_POINTS),
                    "For Odo: " + heldList(CHARM_PIECES, 4) + "."));
    return r;
}
