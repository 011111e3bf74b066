// fixtures.h -- small definition tables and a fresh game state for the headless tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/items.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/random.h"
#include "shell/game_state.h"
#include "tests/support/test_output.h"
#include "world/experience.h"

// Every test starts from the start state with empty definition tables and no scripted draws.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearItemTables();
        resetGameState();
        rndScriptClear();
        rndSeed(12345);
    }
    void TearDown() override {
        rndScriptClear();
        rndKeepBounds(false);
    }
};

inline int addWeapon(const std::string& name, int atk = 0, int str = 0) {
    Weapon w;
    w.name = name;
    w.atk = atk;
    w.str = str;
    weapons.push_back(w);
    return (int)weapons.size() - 1;
}

inline int addBow(const std::string& name, int tier, int rangedLevel = 1) {
    int i = addWeapon(name);
    weapons[i].bowTier = tier;
    weapons[i].rangedLevel = rangedLevel;
    weapons[i].anim = ANIM_SHOOT;
    return i;
}

inline int addArmour(const std::string& name, int slot, int tier = 0, int def = 0) {
    Armour a;
    a.name = name;
    a.slot = slot;
    a.tier = tier;
    a.def = def;
    armours.push_back(a);
    return (int)armours.size() - 1;
}

inline int addMisc(const std::string& name, int value = 0, bool food = false, int heal = 0) {
    Misc m;
    m.name = name;
    m.value = value;
    m.food = food;
    m.heal = heal;
    miscs.push_back(m);
    return (int)miscs.size() - 1;
}

inline int addPotion(const std::string& name, const std::string& effect, int amount = 0) {
    Potion p;
    p.name = name;
    p.effect = effect;
    p.amount = amount;
    potions.push_back(p);
    return (int)potions.size() - 1;
}

inline int addArrow(const std::string& name, int power) {
    ArrowType a;
    a.name = name;
    a.power = power;
    arrowTypes.push_back(a);
    return (int)arrowTypes.size() - 1;
}

// Fills the bag up to n entries with distinct junk.
inline void fillBag(int n) {
    int junk = findMisc("Pebble");
    if (junk < 0) junk = addMisc("Pebble");
    while ((int)inv.size() < n) inv.push_back({ITEM_MISC, junk, 0});
}

// The newest chat line. An empty chat fails the test that asked (and gives an empty line) instead
// of reading past the log and ending the whole run.
inline const ChatLine& lastChat() {
    static const ChatLine none;
    if (chat.empty()) {
        ADD_FAILURE() << "the chat is empty: no line was said";
        return none;
    }
    return chat.back();
}

inline bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A skill at a level: the experience the level begins at.
inline void setLevel(int skill, int level) { skXp[skill] = xpTable[level]; }
