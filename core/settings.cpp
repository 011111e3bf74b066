// settings.cpp -- the player's settings.
#include "core/settings.h"

bool tallBodies = true;
