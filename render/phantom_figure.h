// phantom_figure.h -- the phantom ally's frame-rate half: it glides behind the player's shoulder
// or circles its target, rises out of the ground when summoned, and is drawn as a small ghost
// of cubes with flapping arms, a swaying tail, red eyes and a grin, shedding a particle now and
// then. The caller owns the phantom's record and passes its fields.
#pragma once

#include "raylib.h"

// One frame of motion: pos eases toward the aim point (behind the player, or on a circle around
// a live target), fade rises toward 1 and yaw turns toward where it goes.
void movePhantom(Vector3& pos, float& fade, float& yaw, Vector3 playerPos, float playerYaw, bool haunting,
                 Vector3 targetPos, float dt, float time);

// The drawn height: a bob, 1.3 lower while still fading in.
float phantomHeight(float fade, float time);

// The body alpha: 215 until the last 8 ticks of life, then fading.
int phantomAlpha(int life);

// Draws the phantom's body at pos (its height added), shedding nothing.
void drawPhantomBody(Vector3 pos, float fade, float yaw, int life, float time);

// Draws the phantom at pos (its height added) and sheds a particle one frame in five.
void drawPhantomFigure(Vector3 pos, float fade, float yaw, int life, float time);
