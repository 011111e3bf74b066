// tour_scenes.h -- the tour's scenes, one picture each ("--tour").
#pragma once

#include <vector>

#include "devmodes/capture_state.h"

std::vector<Scene> tourScenes();
