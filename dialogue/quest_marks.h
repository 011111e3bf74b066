// quest_marks.h -- which marker floats over a person: "!" when they have a quest to offer, "?"
// when they wait for a hand-in or the next step, none otherwise. Pure: decided from the quest
// counters, the tutorial step, the quest points, the Smithing level and the bag.
#pragma once

struct NPC;

// "!", "?" or nullptr for any character; the eastern people are answered by questMarkEast.
const char* questMark(const NPC& n);

// The eastern people (types 52 to 60); nullptr for every other type.
const char* questMarkEast(const NPC& n);
