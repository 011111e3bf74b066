// people.h -- one conversation function per person (or kind of person), each opening exactly one
// conversation through talk for the index it is given. startTalk and startTalkEast dispatch to
// them by type.
#pragma once

#include "dialogue/dialog.h"

// The west: Castle Fangmoor, Garlicford, Grimrock, the Wizard's Tower, the ferries, the glade
// and Khabeebia.
void igorTalk(int npc);
void berthaTalk(int npc);
void mortimerTalk(int npc);
void bankerTalk(int npc);
void zolaTalk(int npc);
void rolfTalk(int npc);
void marloTalk(int npc);
void zaynabTalk(int npc);
void velkorTalk(int npc);
void apprenticeTalk(int npc);
void odoTalk(int npc);
void ilsaTalk(int npc);
void ysoldeTalk(int npc);
void aldricTalk(int npc);
void khabubTalk(int npc);

// One leg of Marlo's Long Haul: the goods carried at stage are handed to the person for the next
// leg's, and the haul moves on to the next stage with a hint of where to go (Zaynab's and
// Corvina's end actions). Goods that have left the bag meanwhile are not paid for: the person's
// usual greeting follows.
DAction haulLeg(int npc, int stage, const char* where);

// The east: the quarry, Noxhaven, Batbridge, Hollowfrost and Port Tamaru.
void brakkTalk(int npc);
void sanguinaTalk(int npc);
void corvinaTalk(int npc);
void fennickTalk(int npc);
void grevaneTalk(int npc);
void varrickTalk(int npc);
void morwenTalk(int npc);
void ingridTalk(int npc);
void kelewaTalk(int npc);
