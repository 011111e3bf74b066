// dialogue_fixtures.h -- people to talk to and ways to answer them: a fresh game with the quest
// and reward items defined, a person of any type placed in the world, a conversation read to its
// options or answered choice by choice, and a kill that goes through the real damage path.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "content/possessions.h"
#include "dialogue/conversations.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "tests/support/fixtures.h"
#include "world/combat.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/player.h"

// Every item the conversations and the tutorial give, take, count or equip.
// clang-format off
inline const char* const QUEST_WEAPONS[] = {
    "Igor's cleaver",   "Bertha's rolling pin", "Gravedigger's shovel", "Gravemoss staff",  "Duskfang",
    "Apprentice staff", "Staff of the Crimson Moon", "Bloodwood staff", "Amethyst staff",   "Stormspire staff",
    "Wispfire whip",    "Eclipse Edge",         "Oxidite pickaxe",      "Ramphose pickaxe", "Voltfang katana",
    "Duskreaver",       "Archon's Requiem",     "Bloodroot staff",      "Rimefang katana",  "Stormcleaver glaive",
    "Bronze axe",       "Bone dagger"};
// clang-format on
// clang-format off
inline const char* const QUEST_ARMOUR[] = {"Dragonward kiteshield", "Dragonfire kiteshield", "Frostfang cape",
                                           "Bloodmoon cape",        "Sylvane spirit shield", "Kharzul spirit shield",
                                           "Aurelion spirit shield", "Oxidite full helm"};
// clang-format on
// clang-format off
inline const char* const QUEST_MISCS[] = {
    "Marlo's crate",  "Khabeebi spices", "Corvina's wine", "Bloodwood logs", "Fire imp horn", "Frost imp horn",
    "Void imp horn",  "Wisp essence",    "Wraith shard",   "Venom sac",      "Ramphose bar",  "Oxidite bar",
    "Rubidian bar",   "Obsidian bar",    "Bloodstone bar", "Dragon scale",   "Archon's heart"};
// clang-format on

class TalkTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* w : QUEST_WEAPONS) addWeapon(w);
        weapons[findWeapon("Oxidite pickaxe")].mine = 1;
        weapons[findWeapon("Ramphose pickaxe")].mine = 2;
        weapons[findWeapon("Bronze axe")].chop = 1;
        for (const char* a : QUEST_ARMOUR) addArmour(a, SLOT_SHIELD);
        armours[findArmour("Frostfang cape")].slot = SLOT_CAPE;
        armours[findArmour("Bloodmoon cape")].slot = SLOT_CAPE;
        armours[findArmour("Oxidite full helm")].slot = SLOT_HEAD;
        for (const char* m : QUEST_MISCS) addMisc(m);
        tutorial.tut = TUT_FINISHED;
    }

    static int findWeapon(const std::string& name) {
        for (size_t i = 0; i < weapons.size(); i++)
            if (weapons[i].name == name) return (int)i;
        return -1;
    }
    static int findArmour(const std::string& name) {
        for (size_t i = 0; i < armours.size(); i++)
            if (armours[i].name == name) return (int)i;
        return -1;
    }

    // A person of the type at a cell near the player; named when a name is given.
    static int place(int type, const std::string& name = "") {
        int i = spawn(type, 10 + (int)npcs.size(), 10);
        if (!name.empty()) npcs[i].name = name;
        return i;
    }

    // Reads every line of the open conversation: afterwards it shows its options or has closed
    // (and run its end action).
    static void readLines() {
        for (int guard = 0; guard < 40 && dlg.open && dlg.line < dlg.lines.size(); guard++) dialogAdvance(-1);
    }

    // Talks to the person and answers with the choices in order (the first option once they run
    // out), reading every line on the way, at most 40 steps, like a player clicking through.
    static void talkThrough(int npc, std::initializer_list<int> choices = {}) {
        startTalk(npc);
        answer(choices);
    }

    // Answers the conversation already open the same way.
    static void answer(std::initializer_list<int> choices = {}) {
        auto next = choices.begin();
        for (int steps = 0; steps < 40 && dlg.open; steps++) {
            if (dlg.line < dlg.lines.size()) {
                dialogAdvance(-1);
            } else {
                dialogAdvance(next != choices.end() ? *next++ : 0);
            }
        }
    }

    // Opens the person's conversation and reads it to its options (or its end).
    static void openAndRead(int npc) {
        startTalk(npc);
        readLines();
    }

    static std::vector<std::string> lineTexts() {
        std::vector<std::string> t;
        for (const DLine& l : dlg.lines) t.push_back(l.text);
        return t;
    }
    static std::vector<int> speakers() {
        std::vector<int> w;
        for (const DLine& l : dlg.lines) w.push_back(l.who);
        return w;
    }
    static std::vector<std::string> optTexts() {
        std::vector<std::string> t;
        for (const DOpt& o : dlg.opts) t.push_back(o.text);
        return t;
    }
    static std::string firstLine() { return dlg.lines.empty() ? "" : dlg.lines[0].text; }

    // Kills the character through hurtNpc, with every consequence of a kill.
    static void kill(int i) {
        npcs[i].alive = true;
        npcs[i].hp = 1;
        P.tileX = npcs[i].tileX + 1;
        P.tileZ = npcs[i].tileZ;
        hurtNpc(npcs[i], i, 5);
    }

    static void giveMiscs(const std::string& name, int n) {
        for (int i = 0; i < n; i++) giveMiscNamed(name);
    }
    static bool inBag(int kind, const std::string& name) {
        for (const Item& it : inv) {
            if (it.kind != kind) continue;
            if (kind == ITEM_WEAPON && weapons[it.id].name == name) return true;
            if (kind == ITEM_ARMOUR && armours[it.id].name == name) return true;
            if (kind == ITEM_MISC && miscs[it.id].name == name) return true;
        }
        return false;
    }
    static bool chatHas(const std::string& text) {
        for (const ChatLine& l : chat)
            if (l.text == text) return true;
        return false;
    }
};
