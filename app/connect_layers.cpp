// connect_layers.cpp -- registering every layer's hooks.
#include "app/connect_layers.h"

#include "devmodes/dev_hooks.h"
#include "dialogue/world_hooks.h"
#include "render/world_pass_hooks.h"
#include "ui/tutorial_draw.h"

void connectLayers() {
    attachDialogueToWorld();
    // A plain assignment, so calling this again replaces the guide-arrow hook rather than
    // registering it twice.
    worldPassHooks.drawGuideArrow = tutorialDraw3D;
    attachDevModes();
}
