// chathead.h -- the talking head of the dialogue box: a head and shoulders of boxes for the
// player (type -1) or a character type, swaying, nodding and blinking, its mouth moving while the
// line is typed out. Drawn around the origin of the current 3D space; the face looks along +z.
#pragma once

#include "raylib.h"

// The portrait's skin colour by type.
Color chatheadSkin(int type);

// The blink phase (fmod keeping the dividend's sign); below 0.13 the eyes show closed.
float chatheadBlinkPhase(int type, float time);

// Draws one portrait; turn rotates it about the vertical axis (radians). Leaves the matrix stack
// as it found it.
void drawChathead(int type, Color colour, bool talking, float time, float turn);
