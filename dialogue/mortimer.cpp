// mortimer.cpp -- Mortimer the gravedigger: Grave Concerns (a zealot priest), then Spade Work
// (two Ramphose bars) once the first is done.
#include "content/possessions.h"
#include "dialogue/conversations.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"

// The reward takes nothing from the bag and gives only the shovel.
static const Exchange SHOVEL = {{}, {{ITEM_WEAPON, "Gravedigger's shovel"}}, true};

// Grave Concerns has no quest-point gate; it is offered whenever its counter is still at the
// start.
bool graveOffered() { return quests.qMort == QMORT_NOT_STARTED; }
// Both the stage and the world's priestSlain flag are needed. A priest killed before the quest was
// taken still counts once the stage is reached.
bool graveReady() { return quests.qMort == QMORT_PRIEST_WANTED && quests.priestSlain; }

// The count of 2 is read by the start hint, the waiting line, the journal and the pay exchange, so
// a change here reaches all four.
Goods RAMPHOSE_BARS = {ITEM_MISC, "Ramphose bar", 2};
// The exchange is rebuilt on each call rather than kept as a static copy. That way it always takes
// RAMPHOSE_BARS as it stands now.
static Exchange spadeWorkPay() { return {{RAMPHOSE_BARS}, {{ITEM_WEAPON, "Gravemoss staff"}}, true}; }

// Grave Concerns done: a counter past its last stage (a save edited by hand) counts as done, so that
// Spade Work can still be had.
bool spadeOffered() { return questDone(QUEST_GRAVE_CONCERNS) && quests.qGrave2 == QGRAVE2_NOT_STARTED; }
// Ready needs the bars-wanted stage and the bars themselves, as exchangeReady judges them against
// the freshly built pay.
bool spadeReady() { return quests.qGrave2 == QGRAVE2_BARS_WANTED && exchangeReady(spadeWorkPay()); }

// Grave Concerns is handled first: its offer, its hand-in and its waiting line. Only when none of
// these applies does the talk pass to Spade Work.
void mortimerTalk(int npc) {
    if (graveOffered()) {
        talk(npc,
             {they("Evenin'. Don't mind me, just diggin'."), you("Busy night?"),
              they("Them zealot priests keep blessin' my graves. Blessed dirt! Can't dig it, it fights back."),
              they("Sort out one of them priests and I'll make it worth your while.")},
             {{"Consider it done.",
               [] {
                   quests.qMort = QMORT_PRIEST_WANTED;
                   questStart("Grave Concerns");
               }},
              {"Sounds dangerous.", replyWith(npc, "It is. That's why I asked you.")}},
             {});
        return;
    }
    if (graveReady()) {
        // With no room for the shovel, Mortimer returns without a word and the quest stays ready.
        if (!roomFor(npc, SHOVEL)) return;
        talk(npc,
             {you("One less priest blessing your dirt."),
              they("Ha! Here, have me shovel. I've got a spare. Somewhere. Probably buried.")},
             {}, exchangeAction(npc, SHOVEL, [] {
                 // The counter reaches done before questComplete runs, so spadeOffered can become
                 // true at once.
                 quests.qMort = QMORT_DONE;
                 giveGoods(SHOVEL);
                 giveXp(SKILL_ATTACK, 600);
                 questComplete("Grave Concerns", "Gravedigger's shovel, 600 Attack XP");
             }));
        return;
    }
    if (quests.qMort == QMORT_PRIEST_WANTED) {
        oneLine(npc, "Priests are still about. Big lads, glowin'. Can't miss 'em.");
        return;
    }
    // From here on, Grave Concerns is either done or at a stage the checks above do not match.
    spadeWorkTalk(npc);
}

void spadeWorkTalk(int npc) {
    if (spadeOffered()) {
        talk(npc,
             {they("Ah, me old friend! Bad news. Snapped me best spade on a coffin lid. Oak, it was. The coffin, not "
                   "the spade."),
              they("There's a new metal about. Ramphose, pinkish stuff, from the quarry south of your castle."),
              you("You want me to mine it for you."),
              they("Mine it, smelt it, bring me two Ramphose bars. I'll do the rest. Spade-making's an art.")},
             {{"Two Ramphose bars. Got it.",
               [] {
                   quests.qGrave2 = QGRAVE2_BARS_WANTED;
                   questStart("Spade Work");
                   // The bar count in the hint comes from RAMPHOSE_BARS.n; with n = 2 it reads
                   // "smelt 2 bars".
                   hint(
                       TextFormat("Mine Ramphose ore (Mining 15) at Fangmoor Quarry, smelt %d bars at the quarry "
                                  "furnace (Smithing 15).",
                                  RAMPHOSE_BARS.n));
               }},
              {"Dig with your hands.", replyWith(npc, "Did that in '09. Never again. Me nails.")}},
             {});
        return;
    }
    if (spadeReady()) {
        // Space is checked for the staff that a fresh pay exchange would give. A full bag ends the
        // talk silently.
        if (!roomFor(npc, spadeWorkPay())) return;
        talk(npc,
             {you("Two Ramphose bars, still warm."),
              they("Lovely! *bang bang clang* ...There. Finest spade in the land. And for you, this old staff I dug "
                   "up. Moss and all.")},
             {}, exchangeAction(npc, spadeWorkPay(), [] {
                 // The counter moves before the bars are taken and the staff is given.
                 quests.qGrave2 = QGRAVE2_DONE;
                 giveGoods(spadeWorkPay());
                 giveXp(SKILL_SMITHING, 1500);
                 giveXp(SKILL_MINING, 800);
                 questComplete("Spade Work", "Gravemoss staff, 1500 Smithing + 800 Mining XP");
             }));
        return;
    }
    if (quests.qGrave2 == QGRAVE2_BARS_WANTED) {
        // heldCount reports the bars held now; with 1 bar the line reads "You've got 1".
        oneLine(npc, TextFormat("Two Ramphose bars, pale one. You've got %d. Quarry's south of your castle.",
                                heldCount(RAMPHOSE_BARS)));
        return;
    }
    // Reached once Spade Work is done, or at any Grave Concerns stage that none of the checks
    // above matches.
    oneLine(npc, "Diggin's never been better. That Ramphose spade cuts dirt like butter.");
}
