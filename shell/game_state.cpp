// game_state.cpp -- one place that knows every subsystem's reset.
#include "shell/game_state.h"

#include "content/possessions.h"
#include "shell/chat.h"
#include "world/player.h"

void resetGameState() {
    P = PlayerState{};
    godMode = false;
    sunWard = 0;
    resetPossessions();
    chat.clear();
}
