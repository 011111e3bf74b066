// render_include_up.cpp -- a source of the render layer that includes the header of the
// tutorial's arrow from the interface layer above it: it must not compile (the world pass reaches
// the arrow through render/world_pass_hooks.h instead).
#include "render/world_pass.h"
#include "ui/tutorial_draw.h"

void probeArrow() { tutorialDraw3D(0.0f); }
