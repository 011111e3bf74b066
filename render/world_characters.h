// world_characters.h -- the living characters near the player, drawn in the 3D pass with their
// figures and the small marks of their status: stunned, bound, confused, cursed, burning.
#pragma once

#include "world/character_looks.h"
#include "world/npc.h"
#include "world/view_window.h"

// The figure of one character, with the lamplighter's lantern; a Scorchwing breathes breath (the
// frame step's scatter of its fire, world/character_looks.h), none while it is null.
void drawCharacter(const NPC& n, float t, const BreathFire* breath = nullptr);

// The status marks of one character, drawn after its figure (a rotting one's drops are the frame
// step's).
void drawStatusMarks(const NPC& n, float t);

// Stage 3 of the pass: every character that npcDrawn lets through, in list order, the Scorchwing
// with the fire the frame step scattered for it.
void drawWorldCharacters(float t, bool cinematic);
