// cover_scenes.h -- the cover pictures' scenes at 1920 x 1080 ("--cover").
#pragma once

#include <vector>

#include "devmodes/capture_state.h"

std::vector<Scene> coverScenes();
