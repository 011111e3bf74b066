// weapons_file.h -- the reader of "weapons.txt": the weapon palette, the forge kinds (weapon
// templates forged in every metal), the arrow types with their shared sprite, and the weapons.
//
// The file is keyword lines and sprite rows. "forge " and "arrowsprite" open blocks that take
// every following line as a sprite row (except "forge " lines, and in the arrow sprite
// "arrowtype " and "arrowsprite") until an empty or '#' line; "weapon " opens a weapon block whose
// field lines ("from ", "mine ", "stats ", "chop ", "anim ", "bow ", "spec ") set the weapon and
// whose other lines are its sprite rows. All icons are baked once the whole file is read.
#pragma once

#include <istream>
#include <string>

#include "content/items.h"

// Index of the first forge kind with exactly this name, or -1.
int forgeKindOf(const std::string& name);

// The animation code of an animation word: stab, crush, cast, shoot, lash; anything else swings.
int animOf(const std::string& word);

// A forge kind's name as shown in forged names: every '_' becomes a blank.
std::string kindName(const std::string& key);

// Reads a weapons file from a stream and appends to weaponPal, forgeKinds, arrowTypes, weapons.
void readWeapons(std::istream& in);

// Reads "weapons.txt" from the working directory; a missing or unreadable file leaves the tables
// empty and is named in the chat and on standard error.
void loadWeapons();
