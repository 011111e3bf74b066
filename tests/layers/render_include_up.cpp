// render_include_up.cpp -- a source of the render layer that includes the tutorial's header from
// the dialogue layer above it: it must not compile (the world pass reaches the tutorial's arrow
// through render/world_pass_hooks.h instead).
#include "dialogue/tutorial.h"
#include "render/world_pass.h"

void probeArrow() { tutorialDraw3D(0.0f); }
