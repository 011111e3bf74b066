// chathead.h -- the talking head of the dialogue box: a head and shoulders of boxes for the
// player (CHATHEAD_PLAYER) or a character type, swaying, nodding and blinking, its mouth moving
// while the line is typed out. Drawn around the origin of the current 3D space; the face looks
// along +z.
#pragma once

#include "raylib.h"

// The type that draws the player's own portrait.
constexpr int CHATHEAD_PLAYER = -1;

// How a type's portrait is framed: drawn scaled by `scale` about the origin and lowered by `drop`,
// so that its hat, crest or hair stays inside the 140 x 140 picture. 1 and 0 for a bare head.
struct ChatheadFraming {
    float scale = 1.0f;
    float drop = 0.0f;
};
ChatheadFraming chatheadFraming(int type);

// The portrait's skin colour by type.
Color chatheadSkin(int type);

// The blink phase (fmod keeping the dividend's sign); below 0.13 the eyes show closed.
float chatheadBlinkPhase(int type, float time);

// Draws one portrait; turn rotates it about the vertical axis (radians). Leaves the matrix stack
// as it found it.
void drawChathead(int type, Color colour, bool talking, float time, float turn);
