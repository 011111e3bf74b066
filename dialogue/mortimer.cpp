// mortimer.cpp -- Mortimer the gravedigger: Grave Concerns (a zealot priest), then Spade Work
// (two Ramphose bars) once the first is done.
#include "content/possessions.h"
#include "dialogue/conversations.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quests.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"

static const Exchange SHOVEL = {{}, {{ITEM_WEAPON, "Gravedigger's shovel"}}, true};
static const Exchange SPADE_WORK = {{{ITEM_MISC, "Ramphose bar", 2}}, {{ITEM_WEAPON, "Gravemoss staff"}}, true};

void mortimerTalk(int npc) {
    if (quests.qMort == QMORT_NOT_STARTED) {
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
    if (quests.qMort == QMORT_PRIEST_WANTED && quests.priestSlain) {
        if (!roomFor(npc, SHOVEL)) return;
        talk(npc,
             {you("One less priest blessing your dirt."),
              they("Ha! Here, have me shovel. I've got a spare. Somewhere. Probably buried.")},
             {}, exchangeAction(npc, SHOVEL, [] {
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
    spadeWorkTalk(npc);
}

void spadeWorkTalk(int npc) {
    int bars = countMisc("Ramphose bar");
    if (quests.qGrave2 == QGRAVE2_NOT_STARTED) {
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
                   hint("Mine Ramphose ore (Mining 15) at Fangmoor Quarry, smelt 2 bars at the quarry furnace "
                        "(Smithing 15).");
               }},
              {"Dig with your hands.", replyWith(npc, "Did that in '09. Never again. Me nails.")}},
             {});
        return;
    }
    if (quests.qGrave2 == QGRAVE2_BARS_WANTED && bars >= 2) {
        if (!roomFor(npc, SPADE_WORK)) return;
        talk(npc,
             {you("Two Ramphose bars, still warm."),
              they("Lovely! *bang bang clang* ...There. Finest spade in the land. And for you, this old staff I dug "
                   "up. Moss and all.")},
             {}, exchangeAction(npc, SPADE_WORK, [] {
                 quests.qGrave2 = QGRAVE2_DONE;
                 giveGoods(SPADE_WORK);
                 giveXp(SKILL_SMITHING, 1500);
                 giveXp(SKILL_MINING, 800);
                 questComplete("Spade Work", "Gravemoss staff, 1500 Smithing + 800 Mining XP");
             }));
        return;
    }
    if (quests.qGrave2 == QGRAVE2_BARS_WANTED) {
        oneLine(npc,
                TextFormat("Two Ramphose bars, pale one. You've got %d. Quarry's south of your castle.", bars));
        return;
    }
    oneLine(npc, "Diggin's never been better. That Ramphose spade cuts dirt like butter.");
}
