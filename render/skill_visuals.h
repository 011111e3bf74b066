// skill_visuals.h -- what the gathering skills show at frame rate: the axe and pickaxe strokes
// on their own timers, the struck tree or rock shaking, flying chips and leaves, the stroke
// sounds and the cast of the fishing rod. The game tick decides success; these timers only pace
// what is seen and heard.
#pragma once

// The tree struck by the last axe stroke and the seconds its shake still lasts.
extern int treeHitX;
extern int treeHitZ;
extern float treeHitT;
// The rock struck by the last pickaxe stroke.
extern int rockHitX;
extern int rockHitZ;
extern float rockHitT;

constexpr float CHOP_FIRST = 0.15f, CHOP_INTERVAL = 0.48f;
constexpr float MINE_FIRST = 0.2f, MINE_INTERVAL = 0.6f;
constexpr float CAST_FIRST = 0.2f, CAST_INTERVAL = 2.4f;

// Runs the woodcutting, mining and fishing timers, the shake decays and the stroke animation
// by one frame of dt seconds. Called once per frame just before the 3D pass.
void stepSkillSwings(float dt);

// The sideways shake of a struck tree (0.3 s) and rock (0.25 s) at shake time left h.
float treeShake(float h);
float rockShake(float h);

void resetSkillVisuals();
