// regions.h -- the world's geography as small rules over cells: region names, covered ground,
// the wilderness band of the Bloodwastes and the castle grounds.
#pragma once

// The display name of the region holding the cell; never empty. The text lives in a fixed
// table, so the same region always gives the same pointer.
const char* regionName(int x, int z);

// True for covered ground (stone floor, building floor, cave floor, dark cobbles), which
// shelters from the sun.
bool indoors(int tile);

// The wilderness level of the cell: 39 - 2z in the Bloodwastes band (x > 167, 0 < z < 20), else 0.
int wildLevel(int x, int z);

// True inside the castle grounds, x 2..20 and z 2..20.
bool inGrounds(int x, int z);
