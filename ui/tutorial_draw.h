// tutorial_draw.h -- the tutorial on screen: the bobbing guide arrow in the world and the box
// above the chat with the step's heading, its hint and the skip button. What they show, where
// the arrow points and what a press on the box does are the tutorial's (dialogue/tutorial.h).
#pragma once

#include "raylib.h"

// The bobbing guide arrow, drawn in the 3D pass after the phantom ally through the world pass's
// hook (render/world_pass_hooks.h).
void tutorialDraw3D(float clock);

// The tutorial box with its heading, hint and skip button, for a screen of height h.
void tutorialDrawUI(Vector2 mouse, int h, float clock);
