// skills_tab.h -- the Skills tab (the fifteen skills with their levels and tooltips) and the
// Combat tab (the three attack styles and the special attack's bar).
#pragma once

#include <string>
#include <vector>

#include "raylib.h"
#include "ui/widgets.h"

Rectangle skillRow(int x, int s);
int skillAt(int x, Vector2 m);  // the hovered skill row, -1 for none
std::string skillValue(int s);  // "current/base"
int totalLevel();               // the sum of the fifteen base levels
std::vector<TipLine> skillTooltip(int s);
void drawSkillsTab(int x, Vector2 mouse, int W);

Rectangle styleRect(int x, int i);
Rectangle specBarRect(int x);
int specFillWidth(int energy);  // the green part of the special bar, 206 pixels at 100
std::string specText();
void drawCombatTab(int x);
void combatClick(Vector2 m, int x);
