// connect_layers.cpp -- registering every layer's hooks.
#include "app/connect_layers.h"

#include "devmodes/dev_hooks.h"
#include "dialogue/world_hooks.h"

void connectLayers() {
    attachDialogueToWorld();
    attachDevModes();
}
