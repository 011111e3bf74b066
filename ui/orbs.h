// orbs.h -- the four round gauges at the left edge of the side panel: hitpoints, blood, run
// energy and special energy. The run and special orbs are also buttons.
#pragma once

#include <vector>

#include "raylib.h"

// The filled height in pixels (of 28) for a fill fraction, clamped to 0..1.
int orbFillHeight(float fill);

// The part of the circle the library fills for (c, radius) that lies at or below the screen row
// top: its corners in order of angle, the points where the outline crosses the row included.
// Empty when no part lies below the row.
std::vector<Vector2> circleBelow(Vector2 c, float radius, float top);

// One orb at centre y: rim, empty part, the part filled from the bottom, its value and label.
void drawOrb(int panelX, int y, Color col, int value, float fill, const char* label);
void drawOrbs(int panelX);

// A left press: near the run orb it toggles running (as R does), near the special orb it arms
// or disarms the special attack. Both tests run.
void orbClick(Vector2 m, int panelX);
