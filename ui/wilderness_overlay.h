// wilderness_overlay.h -- while the player stands in the wilderness of the Bloodwastes, a red
// vignette over the world view that deepens with the wilderness level, and a skull badge at the
// lower right showing the level and whether teleports are blocked.
#pragma once

// The wilderness badge and vignette: the level shown (0 for none), the vignette strength k, the
// alpha of ring i (0 outermost) and the pulse of the skull's pupils.
int wildHudLevel(int x, int z);
float wildStrength(int level);
int wildVignetteAlpha(int level, int ring);
int wildPupilAlpha(float t);

// Draws the wilderness overlay over a world view x pixels wide (the side panel's edge) and h high.
void drawWildHud(int x, int h, float t);
