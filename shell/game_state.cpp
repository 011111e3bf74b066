// game_state.cpp -- one place that knows every subsystem's reset.
#include "shell/game_state.h"

#include "content/possessions.h"
#include "render/draw.h"
#include "render/effect_shapes.h"
#include "render/particles.h"
#include "shell/camera_shake.h"
#include "shell/chat.h"
#include "shell/lighting.h"
#include "shell/settings.h"
#include "shell/smithing_window.h"
#include "world/player.h"

void resetGameState() {
    P = PlayerState{};
    godMode = false;
    sunWard = 0;
    resetPossessions();
    chat.clear();
    parts.clear();
    specFx.clear();
    drawRec = DrawRecord{};
    light = 0.42f;
    shakeT = 0.0f;
    tallBodies = true;
    smithOpen = false;
}
