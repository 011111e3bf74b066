// talk_shapes.h -- the pieces every person's conversation is built from: lines by the person or
// the player, the one-line reply or status, the shop greeting, hint lines in the chat and the
// bag tests the conversations make.
//
// Conversations are rebuilt from the quest counters and the bag at every talk and keep no state
// of their own; options and end actions capture what they need by value (a person's index, an
// item's name).
#pragma once

#include <string>
#include <utility>

#include "dialogue/dialog.h"

// A line spoken by the person talked to, and one spoken by the player.
inline DLine they(std::string text) { return {1, std::move(text)}; }
inline DLine you(std::string text) { return {0, std::move(text)}; }

// One line by the person, no options and no end action: a status line, or the answer to a
// decline or a question.
void oneLine(int npc, const std::string& text);

// The action that answers with one line by the person.
DAction replyWith(int npc, std::string text);

// A trader's greeting: the line, then "Let's trade." opening the shop and "Just looking.".
void shopGreeting(int npc, const std::string& line, int shop);

// A hint, progress or hand-over line in the chat.
void hint(const std::string& text);

// At least one bag entry of the misc item (stacks count once, like any entry).
bool holds(const std::string& name);

// The weapon, armour or misc item of that name is owned: in the bag, worn or wielded, or banked.
// A giver replaces a lost quest item only when this is false.
bool owns(int kind, const std::string& name);

// "yes" or "no", for the status lines that list what is held.
const char* yesNo(bool b);
