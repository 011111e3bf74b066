// items_file.h -- the reader of "items.txt": food and junk items, potions, the item palette,
// the coin and blood-essence icons and the shared ore and bar sprites.
//
// Keyword lines open blocks ("flask", "coins", "essence", "oresprite", "barsprite", and every
// "food" and "junk" item) whose following lines are sprite rows until an empty or '#' line.
// Potions share the flask sprite: after the file is read each potion's flask is filled to four
// liquid levels in its own colours, one icon per number of doses.
#pragma once

#include <istream>

#include "content/items.h"

// The first flask row that shows liquid for 1, 2, 3 and 4 doses (index = doses).
constexpr int POTION_FILL_ROW[5] = {0, 10, 9, 7, 5};

// The flask sprite filled for a number of doses (1 to 4): from the dose's fill row down every
// 'x' becomes c1 and every 'X' c2; above it both become 'z', empty glass.
SpriteRows fillFlask(const SpriteRows& flask, char c1, char c2, int doses);

// Reads an items file from a stream and appends to miscs, potions and itemPal.
void readItems(std::istream& in);

// Reads "items.txt" from the working directory; a missing or unreadable file gives no food, junk
// or potions and is named in the chat and on standard error.
void loadItems();
