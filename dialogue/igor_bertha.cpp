// igor_bertha.cpp -- Igor of Castle Fangmoor (Batty Business, the middle of Pie Dish Diplomacy,
// the castle key of The Demon Below; only the tutorial while it runs) and Old Bertha of
// Garlicford (Pie Dish Diplomacy).
#include "content/possessions.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "dialogue/tutorial.h"
#include "world/experience.h"

// Both rewards complete a quest, so the room check also counts the quest coins.
static const Exchange CLEAVER = {{}, {{ITEM_WEAPON, "Igor's cleaver"}}, true};
static const Exchange ROLLING_PIN = {{}, {{ITEM_WEAPON, "Bertha's rolling pin"}}, true};

bool battyOffered() { return quests.qIgor == QIGOR_NOT_STARTED; }
// The hand-in shows only once batKills reaches BATS_TO_SQUASH while the bats are being squashed.
bool battyReady() { return quests.qIgor == QIGOR_SQUASHING_BATS && quests.batKills >= BATS_TO_SQUASH; }

bool pieDishOffered() { return quests.qBertha == QBERTHA_NOT_STARTED; }
// The stage between Bertha's request and Igor's answer; igorTalk moves it on, and berthaTalk waits
// on it.
bool pieDishAtIgor() { return quests.qBertha == QBERTHA_MESSAGE_FOR_IGOR; }
bool pieDishReady() { return quests.qBertha == QBERTHA_IGOR_ANSWERED; }

// The tutorial overrides everything while it runs. The castle key and Bertha's message come before
// Batty Business, so an unstarted or unfinished bat quest never blocks either errand.
void igorTalk(int npc) {
    if (inTutorial()) {
        tutorialTalk(npc);
        return;
    }
    // castleKeyWanted turns false once keyIgor is set, so a later talk falls through to the other
    // branches.
    if (castleKeyWanted()) {
        talk(npc,
             {you("Igor, do we have an old vault key somewhere? For the Bank of Grimrock?"),
              they("Ah, the old key! Yes, masster. I keep it somewhere very safe."),
              they("...I swallowed it, masster. In 1742. For safety."),
              they("Give me a moment. *HURK*  ...There. Good as new. Mostly.")},
             {}, [] {
                 // The key is only a flag, not a bag item, so no room check is needed.
                 quests.keyIgor = true;
                 hint("Igor hands you a damp castle key. You try not to think about it.");
             });
        return;
    }
    if (pieDishAtIgor()) {
        talk(npc,
             {you("Old Bertha from Garlicford says you still owe her a pie dish."),
              they("...Tell her the pie dish is in a better place now."),
              they("And tell her I said hello. Not in a weird way.")},
             {}, [] {
                 // This is the only place the Pie Dish stage moves from the message to the answer;
                 // Bertha's reward waits on it.
                 quests.qBertha = QBERTHA_IGOR_ANSWERED;
                 hint("Head back to Old Bertha in Garlicford.");
             });
        return;
    }
    if (battyOffered()) {
        // clang-format off
        talk(npc,
             {they("Masster! You're awake! The bats in the graveyard... they're getting uppity."),
              you("Uppity how?"),
              they("They bit the cat, masster. The cat was ALREADY dead."),
              they("Could you thin them out? Five should teach them a lesson.")},
             {{"Fine. Five bats, coming up.",
               [] {
                   quests.qIgor = QIGOR_SQUASHING_BATS;
                   // Kills are counted from zero on accepting, so bats squashed before this do not
                   // count.
                   quests.batKills = 0;
                   questStart("Batty Business");
               }},
              {"Not now, Igor.", replyWith(npc, "Yess masster. I'll just... keep holding the cat.")}},
             {});
        // clang-format on
        return;
    }
    if (battyReady()) {
        // Checked before the lines so a full bag gets the make-room line; exchangeAction checks
        // room again at the end.
        if (!roomFor(npc, CLEAVER)) return;
        // clang-format off
        talk(npc,
             {you("The bats have been... handled."),
              they("Wonderful! Take this, masster. My best cleaver."),
              they("I only used it on SOME of the neighbours.")},
             {}, exchangeAction(npc, CLEAVER, [] {
                 quests.qIgor = QIGOR_DONE;
                 giveGoods(CLEAVER);
                 giveXp(SKILL_STRENGTH, 500);
                 questComplete("Batty Business", "Igor's cleaver, 500 Strength XP");
             }));
        // clang-format on
        return;
    }
    // Only fewer kills than needed reach here, so the count is at least 1. With five to squash and
    // three squashed, it shows 2.
    if (quests.qIgor == QIGOR_SQUASHING_BATS) {
        oneLine(npc,
                TextFormat("How goes the bat business, masster? %d more to squash.", BATS_TO_SQUASH - quests.batKills));
        return;
    }
    // Igor's idle line: nothing is offered or due.
    oneLine(npc, "Need anything, masster? A bolt tightened? A peasant chained?");
}

// Bertha's stages run in order: she asks, she waits while the message is with Igor, she pays out
// after Igor answers, and then she has only her idle line.
void berthaTalk(int npc) {
    if (pieDishOffered()) {
        // clang-format off
        talk(npc,
             {they("Oh, a vampire. Lovely. Wipe your feet."),
              you("...You're not afraid of me?"),
              they("Dear, I'm ninety-four. I'm afraid of stairs."),
              they("Be a sweetie and tell that hunchback up at the castle he still owes me a pie dish.")},
             {{"I'll tell Igor.",
               [] {
                   quests.qBertha = QBERTHA_MESSAGE_FOR_IGOR;
                   questStart("Pie Dish Diplomacy");
               }},
              {"I don't run errands.", replyWith(npc, "Then no biscuits for you. Shoo.")}},
             {});
        // clang-format on
        return;
    }
    if (pieDishAtIgor()) {
        oneLine(npc, "Well? Go on. The castle's up the road, then west.");
        return;
    }
    // Reached only after Igor's answer; the room check runs before the lines, as in igorTalk.
    if (pieDishReady()) {
        if (!roomFor(npc, ROLLING_PIN)) return;
        // clang-format off
        talk(npc,
             {you("Igor says the pie dish is 'in a better place now'."),
              they("That boy. Every time."),
              they("Here, take my old rolling pin. It's seen more fights than those hunters have.")},
             {}, exchangeAction(npc, ROLLING_PIN, [] {
                 quests.qBertha = QBERTHA_DONE;
                 giveGoods(ROLLING_PIN);
                 giveXp(SKILL_BLOODLUST, 300);
                 questComplete("Pie Dish Diplomacy", "Bertha's rolling pin, 300 Bloodlust XP");
             }));
        // clang-format on
        return;
    }
    // Reached only once Pie Dish Diplomacy is done.
    oneLine(npc, "Mind the hunters, sweetie. And the stairs.");
}
