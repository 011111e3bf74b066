// talk_shapes.cpp -- replies, status lines, shop greetings and the bag tests shared by every
// conversation.
#include "dialogue/talk_shapes.h"

#include <utility>

#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "world/shops.h"

void oneLine(int npc, const std::string& text) { talk(npc, {they(text)}, {}, {}); }

DAction replyWith(int npc, std::string text) {
    // The text is moved into the lambda's own capture, so the action keeps its line after the
    // caller's string is gone and can be run any number of times.
    return [npc, text = std::move(text)] { oneLine(npc, text); };
}

void shopGreeting(int npc, const std::string& line, int shop) {
    talk(npc, {they(line)}, {{"Let's trade.", [shop] { openShop(shop); }}, {"Just looking.", {}}}, {});
}

void hint(const std::string& text) { say(text, BLUE_TEXT); }

bool holds(const std::string& name) { return countMisc(name) > 0; }

bool owns(int kind, const std::string& name) {
    int id = itemNamed(kind, name);
    // A name that itemNamed does not know gives a negative id, and the test fails before ownsItem
    // is asked.
    return id >= 0 && ownsItem(kind, id);
}

const char* yesNo(bool b) { return b ? "yes" : "no"; }
