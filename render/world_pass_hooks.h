// world_pass_hooks.h -- what the world pass asks of the layers above it: the tutorial registers
// its guide arrow here at start-up (app/connect_layers.h). A hook left empty is not called: the
// pass then draws the world without the arrow.
#pragma once

struct WorldPassHooks {
    // The last part of the closing stage, after the phantom: the tutorial's guide arrow (clock is
    // the animation clock).
    void (*drawGuideArrow)(float clock) = nullptr;
};

extern WorldPassHooks worldPassHooks;
