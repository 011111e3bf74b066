// world_characters.h -- the living characters near the player, drawn in the 3D pass with their
// figures and the small marks of their status: stunned, bound, confused, cursed, burning.
#pragma once

#include "world/npc.h"

// The block of cells inside Mount Cinder: x 2..46, z 66..94.
bool inCinderInterior(int x, int z);

// Whether the character is drawn this frame for a player on (px, pz): alive, strictly closer
// than the window radius in both axes, and on the same side of the Mount Cinder walls.
bool npcDrawn(const NPC& n, int px, int pz, bool cinematic);

// The figure of one character, with the lamplighter's lantern.
void drawCharacter(const NPC& n, float t);

// The status marks of one character, drawn after its figure; may add a rot particle.
void drawStatusMarks(const NPC& n, float t);

// Stage 3 of the pass: every character that npcDrawn lets through, in list order.
void drawWorldCharacters(float t, bool cinematic);
