// side_tabs.cpp -- the open side tab.
#include "core/side_tabs.h"

int sideTab = TAB_SKILLS;
