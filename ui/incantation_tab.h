// incantation_tab.h -- the incantation tab: the incantations' cells, their icons and a press
// that turns one on or off; and the badge of the active wards over the player's head.
#pragma once

#include <string>

#include "raylib.h"

Rectangle incantCell(int x, int i);
// The label of an incantation's cell: the text after the first space when the whole name is too
// wide; the cell shows it on the rows of cellLabelRows.
std::string incantShortName(const std::string& name);
void incantClick(Vector2 m, int x);
void drawIncantIcon(int i, Vector2 c, Color col, float t, bool pulse);
void drawIncantTab(int x, Vector2 mouse, float clock, int W);
// The badge of the active wards at a screen point, and its place over the player's head.
void drawWardIcon(Vector2 p);
void drawWardOverlay(const Camera3D& cam, int screenW, int screenH);
