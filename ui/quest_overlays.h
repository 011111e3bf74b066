// quest_overlays.h -- the quest drawing over the world view: the "!" and "?" markers floating
// over the people, and the quest-complete pop-up. Which people carry a mark is dialogue's
// (dialogue/quest_marks.h); the pop-up's text and timer are the quests' (dialogue/quests.h).
#pragma once

#include "raylib.h"

// Every person with a marker whom the world draws this frame, projected through the frame's
// camera: drawn over the world just after the characters' health bars.
void drawQuestMarkers(const Camera3D& cam, int screenW, int screenH, float clock);

// The pop-up's left edge for a side panel at panelX: centred over the world view.
int questPopupX(int panelX);
// The pop-up while its timer runs: drawn among the panels after the tutorial box and the cheat
// panel, before the side panel.
void drawQuestPopup(int panelX);
