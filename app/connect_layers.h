// connect_layers.h -- the upper layers registered in the lower layers' hooks: the dialogue in the
// world's events, the tutorial's guide arrow in the world pass's hook, the developer modes in the
// frame loop's hooks.
#pragma once

// Once at start-up; the test and benchmark programs call it before their first case too.
void connectLayers();
