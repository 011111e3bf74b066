// armour_file.h -- the reader of "armour.txt" and the armour generator.
//
// The file holds building blocks, not finished pieces: metal tiers, piece templates with
// sprites, jewels, robe sets and robe piece templates, capes with one shared cape sprite, tomes
// and a palette. Once the whole file is read the armour table is generated from them, in this
// order: every tier with every piece, the jewels, every robe set with every robe piece, the
// capes, the tomes. The order fixes the armour indices.
#pragma once

#include <istream>

// Reads an armour file from a stream and appends the generated pieces to armours.
void readArmour(std::istream& in);

// Reads "armour.txt" from the working directory; a missing or unreadable file gives no armour
// and is named in the chat and on standard error.
void loadArmour();
