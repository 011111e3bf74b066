// world_objects.h -- the objects of the map as things to use, name and look at: what arriving at
// a used object does, every object's display name and examine text, the label of an ore rock,
// and the examine texts of the characters.
#pragma once

#include <string>

struct NPC;

bool eastObj(int x, int z);  // a cell of the eastern lands south of the blood river

// The arrivals that open a window or run a skill (fountain, furnace, anvil, altar); false when
// doObjAction should handle the object instead.
bool doObjEast(int code, int x, int z);

// The remaining arrivals: bookshelves, the desk, crates, the cave mouth and the rope ladder.
void doObjAction(int code, int x, int z);

// The eastern blood fountain: hitpoints, incantation points and blood restored.
void drinkFountain();

// Enters Mount Cinder from its cave mouth.
void enterMountCinder();

const char* objName(int code);
std::string objLabel(int x, int z);
const char* objExamine(int code);
std::string npcExamine(const NPC& npc);
