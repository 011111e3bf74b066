// game_state.h -- putting the whole game back to its start state.
#pragma once

// Resets every global of the game's rules to its value at program start: the player record,
// possessions, chat and the other subsystems' state. The definition tables stay as loaded.
void resetGameState();
