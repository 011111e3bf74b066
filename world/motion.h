// motion.h -- the world's motion between the ticks: the player's and every character's drawn
// position eased each frame toward the cell the rules put it on, facing the way it walks.
//
// The eased positions are the world's own state, not the picture's: projectiles fly to them, the
// phantom circles them, effects and particles start at them and picking meets the characters
// there. The frame step eases them once a frame, right after the frame's ticks.
#pragma once

#include "raylib.h"

// Moves one drawn position toward the centre of its cell by at most step: jumps there from
// more than 3 cells away, faces the way it walks and advances the walk phase while it moves,
// and stands (walk phase 0) once within 0.01.
void easeToward(Vector3& pos, float& yaw, float& walkPhase, bool& moving, int cellX, int cellZ, float step, float dt);

// The player's drawn position, then every character's, eased toward their cells.
void smoothMotion(float dt);
