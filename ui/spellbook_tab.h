// spellbook_tab.h -- the spellbook tab: the spells' cells, which are unlocked, their tooltips
// and a press that casts a teleport or the phantom, or sets or clears the autocast spell.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"

// The label of a spell's cell: without a leading "Blood ", only the first word when the rest is
// too wide; the cell shows it on the rows of cellLabelRows.
std::string spellShortName(const std::string& name);
std::vector<std::string> spellTooltip(int s);  // the title and cost lines; the description follows
void drawSpellbookTab(int x, Vector2 mouse, float clock);
void spellClick(Vector2 m, int x);
