// tutorial_draw.h -- the tutorial on screen: the bobbing guide arrow in the world and the box
// above the chat with the step's heading, its hint and the skip button, the box's place and a
// press on it. What they show, where the arrow points and the steps themselves are the
// tutorial's (dialogue/tutorial.h).
#pragma once

#include "raylib.h"

// The bobbing guide arrow, drawn in the 3D pass after the phantom ally through the world pass's
// hook (render/world_pass_hooks.h).
void tutorialDraw3D(float clock);

// The tutorial box with its heading, hint and skip button, for a screen of height h.
void tutorialDrawUI(Vector2 mouse, int h, float clock);

// The tutorial box above the chat and its skip button, for a screen of height h.
Rectangle tutorialBox(int h);
Rectangle tutorialSkipBtn(int h);

// A left press at m while the tutorial runs: the skip button skips it; true when the press
// belongs to the box (and so goes no further).
bool tutorialClick(Vector2 m, int h);
