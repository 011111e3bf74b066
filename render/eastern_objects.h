// eastern_objects.h -- the ground colours of the northern and eastern tile kinds, the objects of
// the eastern lands and the smithing content (ore rocks, furnace, anvil, blood altar, frostpine
// and vinewood trees, gothic walls, the black spire, skull posts, ice boulders, fur tents) and
// the animated marker of a fishing spot. Objects stand on the ground at the cell centre.
#pragma once

#include "raylib.h"

// The ground colour of a tile of kind 17 to 23; magenta (255, 0, 255) for any other kind.
Color tileColEast(int kind, int x, int z, float time);

// What an object's drawing reads of its cell and the world.
struct ObjCell {
    bool depleted = false;            // the cell's recovery timer is running
    int metal = 0;                    // an ore rock's metal, 0..6
    Color metalCol = {0, 0, 0, 255};  // that metal's colour and accent
    Color metalAccent = {0, 0, 0, 255};
    int shade = 0;       // the cell's small brightness offset
    bool night = false;  // the day clock is past nightfall
};

// Draws the object of code 49 to 60 (except 57, the spire's filler) at pos and returns true;
// false and nothing drawn for any other code.
bool drawObjEastAt(int code, int x, int z, Vector3 pos, float time, const ObjCell& cell);

// The marker of a fishing spot of kind spotKind at cell (x, z): ripples, a float, a leaping fish.
void drawFishSpotAt(int x, int z, int spotKind, float time);

// Whether a skull post at (x, z) lies deep enough in the Bloodwastes for red eyes.
bool skullPostRedEyes(int x, int z);
