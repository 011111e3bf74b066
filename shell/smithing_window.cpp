// smithing_window.cpp -- the smithing window's state.
#include "shell/smithing_window.h"

bool smithOpen = false;
