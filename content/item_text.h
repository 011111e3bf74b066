// item_text.h -- what an Item shows and weighs: names, examine texts, values, icons.
//
// Pure lookups over the definition tables. Kinds 2, 3 and any value outside 0..7 read as a misc
// item; the caller guarantees the id is valid for the table the kind selects.
#pragma once

#include <string>

#include "content/possessions.h"

std::string baseName(const Item& item);  // the plain name the save file stores
std::string itemName(const Item& item);  // the display name: a potion shows its doses, N(3)
// A name that speaks of more than one thing, and so takes "are": its head word, the last before
// any " of ", ends in a single s ("Bronze boots", "Oak logs"; not "Staff of Embers", "Glass").
bool pluralName(const std::string& name);
std::string itemExamine(const Item& item);
int itemValue(const Item& item);  // the shop price; a sale pays max(1, value / 2)
std::string fmtCoins(int n);      // 99999, 100K .. 9999K, 10M ..
Texture2D itemTex(const Item& item);
