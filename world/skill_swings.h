// skill_swings.h -- what the gathering skills show at frame rate: the axe and pickaxe strokes on
// their own timers, the struck tree or rock shaking, flying chips and leaves, the stroke sounds
// and the cast of the fishing rod. The game tick decides success; these timers only pace what is
// seen and heard. Their state is the player's looks (world/player_looks.h).
#pragma once

constexpr float CHOP_FIRST = 0.15f, CHOP_INTERVAL = 0.48f;
constexpr float MINE_FIRST = 0.2f, MINE_INTERVAL = 0.6f;
constexpr float CAST_FIRST = 0.2f, CAST_INTERVAL = 2.4f;

// Runs the woodcutting, mining and fishing timers, the shake decays and the stroke animation
// by one frame of dt seconds: the first of the frame step's world-pass steps.
void stepSkillSwings(float dt);

// The sideways shake of a struck tree (0.3 s) and rock (0.25 s) at shake time left h.
float treeShake(float h);
float rockShake(float h);
