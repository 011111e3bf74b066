// trailer_shots.h -- the trailer's shots, recorded frame by frame ("--trailer").
#pragma once

#include <vector>

#include "devmodes/capture_state.h"

std::vector<Scene> trailerScenes();
