// settings.cpp -- the player's settings.
#include "core/settings.h"

static constexpr bool TALL_BODIES_AT_START = true;

bool tallBodies = TALL_BODIES_AT_START;

void resetSettings() { tallBodies = TALL_BODIES_AT_START; }
