// rules_fixtures.h -- small helpers for the tests of the game's rules: an open world, characters
// and objects placed by hand, the chat searched and a weapon wielded.
#pragma once

#include <string>

#include "tests/support/fixtures.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"

// The game state reset with an open map (all grass, nothing standing): a fresh GameTest.
class RulesTest : public GameTest {};

// Places a character of the type at (x, z); the spawn's own draws (facing, colour) are made
// before any scripted draws of the test.
inline int addNpc(int type, int x, int z) { return spawn(type, x, z); }

inline void putPlayer(int x, int z) {
    P.tileX = x;
    P.tileZ = z;
    P.pos = {x + 0.5f, 0.0f, z + 0.5f};
}

inline void putObject(int x, int z, int code) {
    objT[cellIdx(x, z)] = code;
    blocked[cellIdx(x, z)] = code != OBJ_NONE;
}

inline bool chatHas(const std::string& text) {
    for (const ChatLine& l : chat)
        if (l.text == text) return true;
    return false;
}

inline int chatCount(const std::string& text) {
    int n = 0;
    for (const ChatLine& l : chat)
        if (l.text == text) n++;
    return n;
}

// Wields a fresh weapon of this speed and returns its index.
inline int wieldNew(const std::string& name, int speed = 4) {
    int w = addWeapon(name);
    weapons[w].speed = speed;
    eqItem = {ITEM_WEAPON, w, 0};
    return w;
}

// Wields a fresh weapon whose special attack is the keyword, named "Test " + key, at that cost.
inline int specWeapon(const std::string& key, int cost = 25) {
    int w = wieldNew("Spec " + key);
    weapons[w].specKey = key;
    weapons[w].specName = "Test " + key;
    weapons[w].specCost = cost;
    return w;
}
