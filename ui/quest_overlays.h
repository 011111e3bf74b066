// quest_overlays.h -- the quest drawing over the world view: the "!" and "?" markers floating
// over the people, and the quest-complete pop-up.
#pragma once

#include "raylib.h"

// Every person with a marker, projected through the frame's camera (frame step 26.2).
void drawQuestMarkers(const Camera3D& cam, int screenW, int screenH, float clock);

// The pop-up's left edge for a side panel at panelX: centred over the world view.
int questPopupX(int panelX);
// The pop-up while its timer runs (frame step 26.17).
void drawQuestPopup(int panelX);
// The pop-up's timer runs down by dt while it shows.
void ageQuestPopup(float dt);
