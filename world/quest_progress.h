// quest_progress.h -- the progress of the 19 quests and of the tutorial's goals, in one record:
// plain state that the world's rules advance where a quest needs it (a kill, a find, a place
// reached), and the stages each quest takes, with the one rule for whether a quest is complete,
// which every layer asks. The announcements, offers and rewards live with the quests in dialogue/,
// and so does what each quest asks (dialogue/quest_rules.h), except the counts the world keeps here.
//
// Every quest's counter goes through the stages named below, one enumeration per quest, from 0
// (not started) to its last stage (complete). Counters whose stages skip 2 never hold it. The table
// of stages (quest_progress.cpp) must follow these enumerations: a stage added or renumbered here is
// added or renumbered there.
#pragma once

// Batty Business (Igor): five giant bats squashed.
enum QIgorStage : int { QIGOR_NOT_STARTED, QIGOR_SQUASHING_BATS, QIGOR_DONE };
constexpr int BATS_TO_SQUASH = 5;

// Grave Concerns (Mortimer): a zealot priest slain.
enum QMortStage : int { QMORT_NOT_STARTED, QMORT_PRIEST_WANTED, QMORT_DONE };

// Pie Dish Diplomacy (Old Bertha): her message to Igor and his answer back.
enum QBerthaStage : int { QBERTHA_NOT_STARTED, QBERTHA_MESSAGE_FOR_IGOR, QBERTHA_IGOR_ANSWERED, QBERTHA_DONE };

// The Demon Below (Madame Zola): Captain Rolf, the two vault keys, Duskfang, Vexmora risen at the
// Stone Circle and banished, then one of the gods' spirit shields chosen, which completes it.
enum QDemonStage : int {
    QDEMON_NOT_STARTED,
    QDEMON_SEEK_ROLF,
    QDEMON_KEYS_WANTED,
    QDEMON_DUSKFANG_GIVEN,
    QDEMON_VEXMORA_RISEN,
    QDEMON_BANISHED,
    QDEMON_SHIELD_CHOSEN,
};

// Pages of Blood (Archmage Velkor): the three torn Codex pages, bits of pageBits.
enum QWizStage : int { QWIZ_NOT_STARTED, QWIZ_SEEKING_PAGES, QWIZ_PAGES_FOUND, QWIZ_DONE };

// Lights in the Wood (Lamplighter Ysolde): five wisp essences.
enum QWispStage : int { QWISP_NOT_STARTED, QWISP_GATHERING_ESSENCE, QWISP_DONE = 3 };

// Imp-ossible Errands (Apprentice Pim): a fire, a frost and a void imp horn.
enum QImpStage : int { QIMP_NOT_STARTED, QIMP_HORNS_WANTED, QIMP_DONE = 3 };

// The Emberwing (Sir Aldric): Scorchwing slain.
enum QDragonStage : int { QDRAGON_NOT_STARTED, QDRAGON_HUNTING, QDRAGON_SCORCHWING_SLAIN, QDRAGON_DONE };

// Send Me Location (Khabub): Pharaoh Ankh-Ra slain.
enum QKhabStage : int { QKHAB_NOT_STARTED, QKHAB_HUNTING, QKHAB_PHARAOH_SLAIN, QKHAB_DONE };

// Rock Bottom (Foreman Brakk): an Oxidite full helm and two Oxidite bars.
enum QRockStage : int { QROCK_NOT_STARTED, QROCK_HELM_WANTED, QROCK_DONE = 3 };

// Spade Work (Mortimer, after Grave Concerns): two Ramphose bars.
enum QGrave2Stage : int { QGRAVE2_NOT_STARTED, QGRAVE2_BARS_WANTED, QGRAVE2_DONE = 3 };

// Rites of the Bridge (Sister Morwen): ten bones offered at altars.
enum QBatStage : int { QBAT_NOT_STARTED, QBAT_OFFERING, QBAT_TEN_OFFERED, QBAT_DONE };
constexpr int BONES_TO_OFFER = 10;

// Blood Debt (Count Varrick): the Archon's heart.
enum QCountStage : int { QCOUNT_NOT_STARTED, QCOUNT_HEART_WANTED, QCOUNT_DONE = 3 };

// Cold Comfort (Elder Ingrid): five wraith shards.
enum QColdStage : int { QCOLD_NOT_STARTED, QCOLD_SHARDS_WANTED, QCOLD_DONE = 3 };

// Venom & Vines (Herbalist Kelewa): four venom sacs, then the Broodmother they woke slain.
enum QVenomStage : int {
    QVENOM_NOT_STARTED,
    QVENOM_SACS_WANTED,
    QVENOM_BROODMOTHER_AWAKE,
    QVENOM_BROODMOTHER_SLAIN,
    QVENOM_DONE,
};

// Marlo's Long Haul (Marlo): his crate to Zaynab, her spices to Corvina, her wine home.
enum QHaulStage : int {
    QHAUL_NOT_STARTED,
    QHAUL_CARRYING_CRATE,
    QHAUL_CARRYING_SPICES,
    QHAUL_CARRYING_WINE,
    QHAUL_DONE,
};

// The Bounty Board (Old Fennick): four marks, bits of bountyBits.
enum QBountyStage : int { QBOUNTY_NOT_STARTED, QBOUNTY_HUNTING, QBOUNTY_ALL_CLAIMED, QBOUNTY_DONE };

// Grevane's Masterwork (Grevane the Smith): a Rubidian, an Obsidian and a Bloodstone bar and a
// dragon scale.
enum QForgeStage : int { QFORGE_NOT_STARTED, QFORGE_METALS_WANTED, QFORGE_DONE = 3 };

// A Charm for the Tide (Ferryman Odo): four pieces from four regions; the ferry is free after.
enum QCharmStage : int { QCHARM_NOT_STARTED, QCHARM_PIECES_WANTED, QCHARM_DONE = 3 };

struct QuestProgress {
    int qIgor = 0, batKills = 0;            // Batty Business; bats squashed for it, 0..BATS_TO_SQUASH
    int qMort = 0;                          // Grave Concerns
    bool priestSlain = false;               //   a zealot priest slain for it
    int qBertha = 0;                        // Pie Dish Diplomacy
    int qDemon = 0;                         // The Demon Below
    bool keyIgor = false, keyBank = false;  // its castle key and vault key handed over
    int qWiz = 0, pageBits = 0;             // Pages of Blood; the Codex pages found
    int qWisp = 0;                          // Lights in the Wood
    int qImp = 0;                           // Imp-ossible Errands
    int qDragon = 0;                        // The Emberwing
    int qKhab = 0;                          // Send Me Location
    int qRock = 0;                          // Rock Bottom
    int qGrave2 = 0;                        // Spade Work
    int qBat = 0, batOffered = 0;           // Rites of the Bridge; bones offered for it, 0..BONES_TO_OFFER
    int qCount = 0;                         // Blood Debt
    int qCold = 0;                          // Cold Comfort
    int qVenom = 0;                         // Venom & Vines
    int qHaul = 0;                          // Marlo's Long Haul
    int qBounty = 0, bountyBits = 0;        // The Bounty Board; the marks claimed
    int qForge = 0;                         // Grevane's Masterwork
    int qCharm = 0;                         // A Charm for the Tide
    int questPoints = 0;                    // quests completed

    bool tutFed = false;  // the player has fed during the tutorial
    int tutGoblins = 0;   // goblins killed since the tutorial began
};
extern QuestProgress quests;

// Every counter back to a new game's: no quest started, no tutorial goal met.
void resetQuestProgress();

// Pages of Blood's torn Codex pages, bits 1, 2 and 4 of pageBits.
constexpr int CODEX_PAGES = 3;

// Codex pages found.
int pagesFound();

// ---- Each quest's stages ------------------------------------------------------------------------

// The 19 quests, in the journal's order.
enum Quest : int {
    QUEST_BATTY_BUSINESS,
    QUEST_GRAVE_CONCERNS,
    QUEST_PIE_DISH_DIPLOMACY,
    QUEST_DEMON_BELOW,
    QUEST_PAGES_OF_BLOOD,
    QUEST_LIGHTS_IN_THE_WOOD,
    QUEST_IMP_ERRANDS,
    QUEST_EMBERWING,
    QUEST_SEND_ME_LOCATION,
    QUEST_ROCK_BOTTOM,
    QUEST_SPADE_WORK,
    QUEST_RITES_OF_THE_BRIDGE,
    QUEST_BLOOD_DEBT,
    QUEST_COLD_COMFORT,
    QUEST_VENOM_AND_VINES,
    QUEST_LONG_HAUL,
    QUEST_BOUNTY_BOARD,
    QUEST_MASTERWORK,
    QUEST_CHARM_FOR_THE_TIDE,
    QUEST_COUNT
};

// A quest's counter and the stages it takes: each from 0 (not started) to lastUnderway, then done
// (complete); those between lastUnderway and done it never holds.
struct QuestStages {
    int QuestProgress::* counter;
    int lastUnderway;
    int done;
};
const QuestStages& questStages(int quest);

// The stage of a quest that a number stands for: the number itself where the quest takes it, the
// stage below one the quest skips (so that the quest can still be finished), else the nearer of
// not started and complete.
int fittedStage(int quest, int stage);

// The quest is complete: its counter stands at its last stage.
bool questDone(int quest);

// The most quest points the quests as they stand can have paid: a point for each quest complete,
// and one more once The Demon Below's Vexmora is banished, which the versions that kept a chosen
// shield as that stage paid there and paid again when the shield was chosen anew. A quest finished
// later pays one point and completes one quest, so a count within this stays within it.
int mostQuestPoints();
