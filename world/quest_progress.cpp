// quest_progress.cpp -- the quests' and the tutorial's progress counters. All start at 0 (false),
// as globals do, and resetQuestProgress puts them back there.
#include "world/quest_progress.h"

int qIgor, batKills;
int qMort;
bool priestSlain;
int qBertha;
int qDemon;
bool keyIgor, keyBank;
int qWiz, pageBits;
int qWisp;
int qImp;
int qDragon;
int qKhab;
int qRock;
int qGrave2;
int qBat, batOffered;
int qCount;
int qCold;
int qVenom;
int qHaul;
int qBounty, bountyBits;
int qForge;
int qCharm;
int questPoints;

bool tutFed;
int tutGoblins;

void resetQuestProgress() {
    qIgor = batKills = qMort = qBertha = qDemon = qWiz = pageBits = qWisp = qImp = qDragon = 0;
    qKhab = qRock = qGrave2 = qBat = batOffered = qCount = qCold = qVenom = qHaul = 0;
    qBounty = bountyBits = qForge = qCharm = questPoints = 0;
    priestSlain = keyIgor = keyBank = false;
    tutFed = false;
    tutGoblins = 0;
}
