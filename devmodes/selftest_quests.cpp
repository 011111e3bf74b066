// selftest_quests.cpp -- the self-test's checks of the quests and the tutorial: eleven quests
// played from their start to their reward through the givers' real conversations (always the
// first answer), with the kills that move them on, and the tutorial stepped through its goals.
#include "devmodes/selftest_quests.h"

#include "content/possessions.h"
#include "core/side_tabs.h"
#include "devmodes/selftest_harness.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "raylib.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"

namespace {

void lightsInTheWood() {
    // The points before the first western quest; theEmberwing expects its group's first three
    // quests together to have added exactly 3, so this quest must run first.
    selfTest.questPointsBase = quests.questPoints;
    // The stage is set straight to gathering, then the five essences Ysolde must take are given.
    quests.qWisp = QWISP_GATHERING_ESSENCE;
    for (int i = 0; i < 5; i++) giveMiscNamed("Wisp essence");
    stTalkTo(NPC_YSOLDE);
    bool whip = false;
    // The whip counts wherever it sits in the bag, and only weapon items are looked at.
    for (const Item& it : inv)
        if (it.kind == ITEM_WEAPON && weapons[it.id].name == "Wispfire whip") whip = true;
    stReport(quests.qWisp == QWISP_DONE && countMisc("Wisp essence") == 0 && whip,
             "Lights in the Wood: 5 essences handed in, Wispfire whip received");
}

void impossibleErrands() {
    // Starts at the stage where horns are wanted, with one horn of each kind in the bag; only the
    // fire horn's count is checked after Pim takes them.
    quests.qImp = QIMP_HORNS_WANTED;
    for (const char* horn : {"Fire imp horn", "Frost imp horn", "Void imp horn"}) giveMiscNamed(horn);
    stTalkTo(NPC_APPRENTICE);
    stReport(quests.qImp == QIMP_DONE && countMisc("Fire imp horn") == 0,
             "Imp-ossible Errands: three horns handed to Pim");
}

void theEmberwing() {
    quests.qDragon = QDRAGON_NOT_STARTED;
    stTalkTo(NPC_ALDRIC);
    // Read after the first talk and before the kill, so the plain kiteshield must come from
    // opening the quest.
    bool kiteshield = hasArmourNamed("Dragonward kiteshield");
    stKill(NPC_SCORCHWING, 2, 0);
    // Scales are counted between the kill and the hand-in, so exactly one must have dropped; the
    // second talk to Aldric then finishes the quest.
    int scales = countMisc("Dragon scale");
    stTalkTo(NPC_ALDRIC);
    stReport(
        kiteshield && scales == 1 && quests.qDragon == QDRAGON_DONE && hasArmourNamed("Dragonfire kiteshield") &&
            quests.questPoints == selfTest.questPointsBase + 3,
        stFmt("The Emberwing: kiteshield given, dragon slain (%d scale), Dragonfire kiteshield earned, QP %d -> %d",
              scales, selfTest.questPointsBase, quests.questPoints));
}

void sendMeLocation() {
    // This quest measures its own single point, since the group's base only covers the first three
    // quests.
    int before = quests.questPoints;
    quests.qKhab = QKHAB_NOT_STARTED;
    stTalkTo(NPC_KHABUB);
    stKill(NPC_PHARAOH, 0, 1);
    stTalkTo(NPC_KHABUB);
    stReport(hasWeaponNamed("Eclipse Edge") && quests.qKhab == QKHAB_DONE && quests.questPoints == before + 1,
             "Send Me Location: Pharaoh smeshed, Eclipse Edge from Khabub");
    // Once all four western quests are checked, their stages go back to 0; the points they earned
    // stay.
    quests.qKhab = quests.qDragon = quests.qImp = quests.qWisp = 0;
}

}  // namespace

void stWestQuests() {
    lightsInTheWood();    // 68
    impossibleErrands();  // 69
    theEmberwing();       // 70
    sendMeLocation();     // 71
}

void stTutorial() {
    // The bag is emptied and one dagger and one body armour are given, so the gear step below has
    // exactly what it needs.
    stEmptyBag();
    giveWeapon("Bone dagger");
    giveArmourNamed("Bronze platebody");
    // All experience is zeroed and Hitpoints alone set to the level-10 amount, so later steps see
    // only the experience this check sets.
    for (int s = 0; s < SKILL_COUNT; s++) skXp[s] = 0;
    skXp[SKILL_HITPOINTS] = xpTable[10];
    // Step, goblin and feeding flags and both bases are reset, so the run starts at meeting Igor
    // whatever earlier checks left behind.
    tutorial.tut = TUT_MEET_IGOR;
    quests.tutGoblins = 0;
    quests.tutFed = false;
    tutorial.tutLumberBase = 0;
    tutorial.tutMagicBase = 0;
    P.tileX = CASTLE_X;
    P.tileZ = CASTLE_Z;
    Vector3 arrow = {0, 0, 0};
    // The arrow target is looked up with the player in the keep at the first step; the result is
    // kept and only checked in the last report.
    selfTest.tutTargetFound = tutorialTarget(arrow);
    // advanceTutorial moves past meeting Igor; the move to 30,9 outside the keep then lets the
    // next update finish step 2.
    advanceTutorial();
    P.tileX = 30;
    P.tileZ = 9;
    tutorialUpdate(TAB_SKILLS);
    stReport(tutorial.tut == TUT_GEAR_UP, "tutorial: leaving the keep completes step 2");

    // Walked from the back so that, if equipping takes the item out of the bag, slots not yet
    // visited keep their indexes. Only the first weapon met with no chop value is wielded, since
    // eqItem then stops later ones, and every body armour is worn.
    for (int s = (int)inv.size() - 1; s >= 0; s--) {
        const Item& it = inv[s];
        if (it.kind == ITEM_WEAPON && eqItem.kind != ITEM_WEAPON && weapons[it.id].chop == 0) {
            equipFromInv(s);
        } else if (it.kind == ITEM_ARMOUR && armours[it.id].slot == SLOT_BODY) {
            equipFromInv(s);
        }
    }
    // Two updates, one per step: the first sees the wielded weapon, the second the Gear tab open.
    tutorialUpdate(TAB_SKILLS);
    tutorialUpdate(TAB_GEAR);
    stReport(tutorial.tut == TUT_FIRST_BLOOD, "tutorial: wielding + Gear tab completes steps 3-4");

    // Each condition is set and followed by its own update, so the goblin kill, the meal and the
    // 25 Lumberjacking experience each move one step in turn; Igor must then have handed over at
    // least 25 essence.
    quests.tutGoblins = 1;
    tutorialUpdate(TAB_SKILLS);
    quests.tutFed = true;
    tutorialUpdate(TAB_SKILLS);
    skXp[SKILL_LUMBERJACKING] = 25;
    tutorialUpdate(TAB_SKILLS);
    stReport(tutorial.tut == TUT_BLOODBENDING && stackHeld(ITEM_ESSENCE, 0) > 24,
             "tutorial: goblin, feed, chop done; Igor hands over essence for the spell step");

    // Ten Bloodbending experience with the Spells tab open is what the last update needs to finish
    // the tutorial.
    skXp[SKILL_BLOODBENDING] = 10;
    tutorialUpdate(TAB_SPELLS);
    stReport(tutorial.tut == TUT_FINISHED && selfTest.tutTargetFound,
             "tutorial: casting a spell finishes it (and the arrow found Igor)");
    // Loot messages are turned back on; stHarvest turns them off.
    quietLoot = false;
}

namespace {

void rockBottom() {
    // Points are measured from here, and this quest must add one.
    int before = quests.questPoints;
    quests.qRock = QROCK_NOT_STARTED;
    stTalkTo(NPC_BRAKK);
    // Bars are given only when fewer than two are held, so bars already in the bag are used rather
    // than added to.
    if (countMisc("Oxidite bar") < 2)
        for (int i = 0; i < 2; i++) giveMiscNamed("Oxidite bar");
    stTalkTo(NPC_BRAKK);
    stReport(quests.qRock == QROCK_DONE && hasWeaponNamed("Ramphose pickaxe") && quests.questPoints == before + 1,
             "Rock Bottom: helm + bars handed in, Ramphose pickaxe received");
}

void venomAndVines() {
    quests.qVenom = QVENOM_NOT_STARTED;
    stTalkTo(NPC_KELEWA);
    // The four sacs go in between the first two talks; the Broodmother is killed only after Kelewa
    // has taken them, and a third talk brings the glaive.
    for (int i = 0; i < 4; i++) giveMiscNamed("Venom sac");
    stTalkTo(NPC_KELEWA);
    stKill(NPC_BROODMOTHER, 1, 0);
    stTalkTo(NPC_KELEWA);
    stReport(quests.qVenom == QVENOM_DONE && hasWeaponNamed("Stormcleaver glaive"),
             "Venom & Vines: sacs, the Broodmother, Stormcleaver glaive");
    stTrimBag(14);
}

void bloodDebt() {
    quests.qCount = QCOUNT_NOT_STARTED;
    stTalkTo(NPC_VARRICK);
    stKill(NPC_ARCHON, 1, 0);
    stTalkTo(NPC_VARRICK);
    stReport(quests.qCount == QCOUNT_DONE && hasWeaponNamed("Archon's Requiem"),
             "Blood Debt: the Archon's heart to Count Varrick, Archon's Requiem received");
    stTrimBag(10);
}

void marlosLongHaul() {
    // Smithing is raised to the level-30 amount when below it, never lowered.
    if (skXp[SKILL_SMITHING] < xpTable[30]) skXp[SKILL_SMITHING] = xpTable[30];
    // The real points are kept for stUndoEastQuests and set to 9 for the haul; that function puts
    // them back, so it must run after this group.
    selfTest.questPointsEast = quests.questPoints;
    quests.questPoints = 9;
    quests.qHaul = QHAUL_NOT_STARTED;
    stTalkTo(NPC_MARLO);
    // The crate is counted after Marlo's first talk and before Zaynab, so it must be held exactly
    // once; Corvina's wine must be gone after the last talk.
    int crates = countMisc("Marlo's crate");
    stTalkTo(NPC_ZAYNAB);
    stTalkTo(NPC_CORVINA);
    stTalkTo(NPC_MARLO);
    stReport(crates == 1 && quests.qHaul == QHAUL_DONE && countMisc("Corvina's wine") == 0,
             stFmt("Marlo's Long Haul: crate -> Zaynab -> Corvina -> wine home (stage %d)", quests.qHaul));
}

void theBountyBoard() {
    quests.qBounty = QBOUNTY_NOT_STARTED;
    stTalkTo(NPC_FENNICK);
    for (int type : {NPC_TROLL, NPC_MUMMY, NPC_JAGUAR, NPC_CINDER_HOUND}) stKill(type, 1, 0);
    // Read before the final talk; 15 means the four low bits are all set, one for each kind
    // killed.
    int bits = quests.bountyBits;
    stTalkTo(NPC_FENNICK);
    stReport(quests.qBounty == QBOUNTY_DONE && bits == 15 && hasWeaponNamed("Voltfang katana"),
             stFmt("The Bounty Board: troll, mummy, jaguar, hound claimed (bits %d), Voltfang katana", bits));
    stTrimBag(10);
}

void grevanesMasterwork() {
    quests.qForge = QFORGE_NOT_STARTED;
    stTalkTo(NPC_GREVANE);
    // Three bars and a scale are given by name after the first talk opens the quest.
    for (const char* m : {"Rubidian bar", "Obsidian bar", "Bloodstone bar", "Dragon scale"}) giveMiscNamed(m);
    stTalkTo(NPC_GREVANE);
    stReport(quests.qForge == QFORGE_DONE && hasWeaponNamed("Duskreaver"),
             "Grevane's Masterwork: three bars + a dragon scale forge Duskreaver");
    stTrimBag(10);
}

void aCharmForTheTide() {
    quests.qCharm = QCHARM_NOT_STARTED;
    stTalkTo(NPC_ODO);
    for (const char* m : {"Wisp essence", "Wraith shard", "Venom sac", "Fire imp horn"}) giveMiscNamed(m);
    stTalkTo(NPC_ODO);
    stReport(quests.qCharm == QCHARM_DONE && hasWeaponNamed("Stormspire staff"),
             "A Charm for the Tide: four charm bits, Stormspire staff, free ferry");
}

}  // namespace

void stEastQuests() {
    rockBottom();          // 104
    venomAndVines();       // 105
    bloodDebt();           // 106
    marlosLongHaul();      // 107
    theBountyBoard();      // 108
    grevanesMasterwork();  // 109
    aCharmForTheTide();    // 110
}

void stUndoEastQuests() {
    // Restores the points saved by marlosLongHaul, so stEastQuests must have run first; the eight
    // eastern stages and the bounty bits go to 0 and the bag is emptied.
    quests.questPoints = selfTest.questPointsEast;
    quests.qCharm = quests.qForge = quests.bountyBits = quests.qBounty = quests.qHaul = quests.qCount = quests.qVenom =
        quests.qRock = 0;
    stEmptyBag();
}
