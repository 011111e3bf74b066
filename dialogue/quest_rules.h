// quest_rules.h -- each quest's rule, written once: when its giver offers it, what it asks for,
// and when it can be handed in (or move on to its next step). The conversations, the markers over
// the people (quest_marks.h), the journal's lines and counts (quest_journal.h) and the hints all
// ask these. Each is defined in the giver's own file, beside the exchange that takes what the
// quest asks. The stages every quest takes, and when it is complete, are the world's
// (world/quest_progress.h).
//
// What a quest asks for from the bag is a plain record rather than a constant, so that a test
// can change what one quest asks (and put it back) and see every reader follow. Nothing else
// writes them.
#pragma once

#include "dialogue/exchanges.h"
#include "dialogue/quests.h"

// Batty Business (Igor): BATS_TO_SQUASH graveyard bats, which the world counts.
bool battyOffered();
bool battyReady();

// Grave Concerns (Mortimer): a zealot priest slain.
bool graveOffered();
bool graveReady();

// Pie Dish Diplomacy (Old Bertha): her message for Igor, then his answer back to her.
bool pieDishOffered();
bool pieDishAtIgor();  // Igor has her message to answer
bool pieDishReady();

// The Demon Below (Madame Zola): Captain Rolf sought, then the castle key from Igor and the vault
// key from a banker brought to him, then the shield chosen once Vexmora is banished.
bool demonOffered();
bool rolfSought();
bool castleKeyWanted();
bool vaultKeyWanted();
bool demonKeysReady();  // both keys for Rolf
bool shieldToChoose();

// Pages of Blood (Archmage Velkor): the CODEX_PAGES Codex pages found.
bool pagesOffered();
bool pagesReady();

// Lights in the Wood (Lamplighter Ysolde).
extern Goods WISP_ESSENCES;
bool wispOffered();
bool wispReady();

// Imp-ossible Errands (Apprentice Pim): a fire, a frost and a void imp horn, in that order.
extern Goods IMP_HORNS[3];
bool impOffered();
bool impReady();

// The Emberwing (Sir Aldric): Scorchwing slain.
bool emberwingOffered();
bool emberwingReady();

// Send Me Location (Khabub): Pharaoh Ankh-Ra slain.
bool pharaohOffered();
bool pharaohReady();

// Rock Bottom (Foreman Brakk): an Oxidite full helm in the bag (not worn) and Oxidite bars.
extern Goods OXIDITE_HELM, OXIDITE_BARS;
bool rockOffered();
bool rockReady();

// Spade Work (Mortimer, once Grave Concerns is done).
extern Goods RAMPHOSE_BARS;
bool spadeOffered();
bool spadeReady();

// Rites of the Bridge (Sister Morwen): BONES_TO_OFFER bones offered, which the world counts.
bool ritesOffered();
bool ritesReady();

// Blood Debt (Count Varrick).
extern Goods ARCHONS_HEART;
bool bloodDebtOffered();
bool bloodDebtReady();

// Cold Comfort (Elder Ingrid).
extern Goods WRAITH_SHARDS;
bool coldOffered();
bool coldReady();

// Venom & Vines (Herbalist Kelewa): the venom sacs, which wake the Broodmother, then her death.
extern Goods VENOM_SACS;
bool venomOffered();
bool venomSacsReady();
bool venomReady();

// Marlo's Long Haul (Marlo, to a player with HAUL_QUEST_POINTS): his crate to Zaynab, her spices
// to Corvina, her wine home to him.
constexpr int HAUL_QUEST_POINTS = 3;
bool haulOffered();
// The goods carried at a QHAUL_CARRYING_ stage ("" at any other).
const char* haulGoods(int stage);
// At that stage with its goods in the bag: the leg's taker can take them.
bool haulLegReady(int stage);

// The Bounty Board (Old Fennick, to a player with BOUNTY_QUEST_POINTS): every mark claimed.
constexpr int BOUNTY_QUEST_POINTS = 3;
bool bountyOffered();
bool bountyReady();

// Grevane's Masterwork (Grevane the Smith, to a smith of FORGE_SMITHING).
constexpr int FORGE_SMITHING = 30;
extern Goods FORGE_METALS[4];
bool forgeOffered();
bool forgeReady();

// A Charm for the Tide (Ferryman Odo, to a player with CHARM_QUEST_POINTS): one of each piece.
constexpr int CHARM_QUEST_POINTS = 5;
extern Goods CHARM_PIECES[4];
bool charmOffered();
bool charmReady();
