// conversations_west.cpp -- startTalk, the one way into every person's conversation: the
// western people by type, everyone else handed on to the east.
#include "dialogue/conversations.h"
#include "dialogue/people.h"
#include "world/npc.h"

void startTalk(int npc) {
    if (npc < 0 || npc >= (int)npcs.size()) return;
    switch (npcs[npc].type) {
        case NPC_IGOR: igorTalk(npc); break;
        case NPC_BERTHA: berthaTalk(npc); break;
        case NPC_MORTIMER: mortimerTalk(npc); break;
        case NPC_BANKER: bankerTalk(npc); break;
        case NPC_ZOLA: zolaTalk(npc); break;
        case NPC_ROLF: rolfTalk(npc); break;
        case NPC_MARLO: marloTalk(npc); break;
        case NPC_VELKOR: velkorTalk(npc); break;
        case NPC_APPRENTICE: apprenticeTalk(npc); break;
        case NPC_ODO: odoTalk(npc); break;
        case NPC_ILSA: ilsaTalk(npc); break;
        case NPC_YSOLDE: ysoldeTalk(npc); break;
        case NPC_ALDRIC: aldricTalk(npc); break;
        case NPC_KHABUB: khabubTalk(npc); break;
        case NPC_ZAYNAB: zaynabTalk(npc); break;
        default: startTalkEast(npc); break;
    }
}
