// settings.cpp -- the player's settings.
#include "shell/settings.h"

bool tallBodies = true;
