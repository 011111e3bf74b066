// quest_progress.cpp -- the quests' and the tutorial's progress counters.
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

bool tutFed = false;
int tutGoblins = 0;
