// tutorial.cpp -- the tutorial's steps and their goals, starting, advancing, skipping and
// finishing it, the guide arrow's target, the box's click, and Igor's tutorial conversation.
#include "dialogue/tutorial.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/side_tabs.h"
#include "dialogue/dialog.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"

TutorialState tutorial;

// clang-format off
const TutStep tutSteps[TUT_STEP_COUNT] = {
    {"Meet Igor",
     "Your loyal servant Igor is waiting by your coffin. Click him to talk. Follow the yellow arrow."},
    {"Stretch your legs",
     "Click the ground to walk. Turn the camera with the arrow keys, zoom with the mouse wheel, press R to run. "
     "Walk out through the keep's door."},
    {"Gear up",
     "Open the flashing Items tab. Click your Bone dagger to wield it, then click the Bronze platebody to wear it."},
    {"Check your gear",
     "Open the flashing Gear tab (the little helmet) to see what you're wearing and your bonuses."},
    {"First blood",
     "Go out the castle gate (east) and click a goblin to attack it. Try the SPEC orb under your run orb "
     "mid-fight!"},
    {"Feeding time",
     "Follow the road east to Garlicford. Right-click a villager and choose 'Feed-on'. Blood heals you and keeps "
     "you strong."},
    {"Lumberjacking",
     "Click any tree to chop it with your Bronze axe. Logs can be banked, or sold to Marlo in Grimrock."},
    {"Bloodbending",
     "Open the red spellbook tab, click Blood Strike to autocast it, then attack a chicken (south of the castle) "
     "from range."},
};
// clang-format on

void resetTutorial() { tutorial = TutorialState{}; }

bool inTutorial() { return tutorial.tut < TUT_FINISHED; }

const TutStep& tutorialStep() { return tutSteps[std::clamp(tutorial.tut, 0, TUT_STEP_COUNT - 1)]; }

static void takeBaselines() {
    tutorial.tutLumberBase = skXp[SKILL_LUMBERJACKING];
    tutorial.tutMagicBase = skXp[SKILL_BLOODBENDING];
}

void startTutorial() {
    tutorial.tut = TUT_MEET_IGOR;
    quests.tutFed = false;
    quests.tutGoblins = 0;
    tutorial.roomAskedAt = -1;
    takeBaselines();
}

void tutorialLoaded() {
    tutorial.roomAskedAt = -1;
    if (tutorial.tut == TUT_LUMBERJACKING || tutorial.tut == TUT_BLOODBENDING) takeBaselines();
}

// What reaching a step gives (TUT_STEP_COUNT: finishing the tutorial): the essence vial for the
// Bloodbending step to a player short of essence, the coins for finishing. The same list is
// checked against the bag before a step is left, and given on arrival.
static std::vector<Item> giftOnReaching(int step) {
    if (step == TUT_BLOODBENDING && stackHeld(ITEM_ESSENCE, 0) <= 9) return {{ITEM_ESSENCE, 0, 25}};
    if (step == TUT_STEP_COUNT) return {{ITEM_COINS, 0, 100}};
    return {};
}

static void giveGift(const std::vector<Item>& gift) {
    for (const Item& it : gift) {
        if (it.kind == ITEM_COINS) giveCoins(it.count);
        else giveEssence(it.count);
    }
}

void advanceTutorial() {
    if (!inTutorial()) return;  // a finished tutorial pays its reward once
    tutorial.tut++;
    tutorial.roomAskedAt = -1;
    sfx("levelup", 0.0f);
    if (tutorial.tut >= TUT_STEP_COUNT) {
        finishTutorial(false);
        return;
    }
    say(TextFormat("Tutorial %d/%d: %s", tutorial.tut + 1, TUT_STEP_COUNT, tutSteps[tutorial.tut].title), GREEN_TEXT);
    std::vector<Item> gift = giftOnReaching(tutorial.tut);
    if (!gift.empty()) {
        giveGift(gift);
        say("Igor presses a vial of blood essence into your hand. Spells feed on it.", BLACK_TEXT);
    }
}

// What a skipped tutorial puts on: the first weapon found from the back of the bag that is not a
// tool, and armour into every empty slot. Equipping into an empty slot removes the entry, so the
// walk goes backwards to keep the indices ahead of it valid.
static void equipCarried() {
    for (int i = (int)inv.size() - 1; i >= 0; i--) {
        const Item& it = inv[i];
        if (it.kind == ITEM_WEAPON) {
            const Weapon& w = weapons[it.id];
            if (eqItem.kind != ITEM_WEAPON && w.chop == 0 && w.mine == 0) equipFromInv(i);
        } else if (it.kind == ITEM_ARMOUR) {
            if (wornItem[armours[it.id].slot].kind != ITEM_ARMOUR) equipFromInv(i);
        }
    }
}

void finishTutorial(bool skipped) {
    tutorial.tut = TUT_FINISHED;
    if (skipped) {
        equipCarried();
        say("Tutorial skipped. Igor has a job for you whenever you're ready.", BLUE_TEXT);
        return;
    }
    giveGift(giftOnReaching(TUT_STEP_COUNT));
    sfx("quest", 0.0f);
    say("TUTORIAL COMPLETE! The night is yours. Talk to Igor for your first real job.", GREEN_TEXT);
}

int tutorialTab() {
    switch (tutorial.tut) {
        case TUT_GEAR_UP: return TAB_ITEMS;
        case TUT_CHECK_GEAR: return TAB_GEAR;
        case TUT_BLOODBENDING: return TAB_SPELLS;
        default: return -1;
    }
}

static bool stepGoalMet(int step, int openTab) {
    switch (step) {
        case TUT_STRETCH_LEGS: return P.tileX < 4 || P.tileX > 12 || P.tileZ < 4 || P.tileZ > 12;  // out of the keep
        case TUT_GEAR_UP: return eqItem.kind == ITEM_WEAPON && wornItem[SLOT_BODY].kind == ITEM_ARMOUR;
        case TUT_CHECK_GEAR: return openTab == TAB_GEAR;
        case TUT_FIRST_BLOOD: return quests.tutGoblins > 0;
        case TUT_FEEDING_TIME: return quests.tutFed;
        case TUT_LUMBERJACKING: return skXp[SKILL_LUMBERJACKING] > tutorial.tutLumberBase;
        case TUT_BLOODBENDING: return skXp[SKILL_BLOODBENDING] > tutorial.tutMagicBase;
        default: return false;
    }
}

void tutorialUpdate(int openTab) {
    if (tutorial.tut < TUT_STRETCH_LEGS || tutorial.tut > TUT_BLOODBENDING) return;
    if (!stepGoalMet(tutorial.tut, openTab)) return;
    // A gift that finds no room waits with the step, so it is never lost to a full bag.
    std::vector<Item> gift = giftOnReaching(tutorial.tut + 1);
    if (giftShortfall(gift) > 0) {
        Item full;
        // A full stack takes nothing more however much room the bag has: banking some of it helps.
        std::string room =
            giftOverfills(gift, &full) ? "Bank some " + stackName(full.kind, full.id) : "Make room in your bag";
        if (tutorial.roomAskedAt != tutorial.tut) say(room + ": Igor has something for you.", BLUE_TEXT);
        tutorial.roomAskedAt = tutorial.tut;
        return;
    }
    advanceTutorial();
}

// The nearest standing tree within 25 cells, outside the castle grounds.
static bool nearestTree(int& tx, int& tz) {
    bool found = false;
    int bestD = 0;
    for (int x = std::max(0, P.tileX - 25); x < std::min(MAP_W, P.tileX + 25); x++)
        for (int z = std::max(0, P.tileZ - 25); z < std::min(MAP_H, P.tileZ + 25); z++) {
            int c = cellIdx(x, z);
            if (objT[c] != OBJ_TREE && objT[c] != OBJ_DEAD_TREE) continue;
            if (depleteT[c] != 0) continue;
            if (x >= 2 && x <= 20 && z >= 2 && z <= 20) continue;
            int d = cheb(x, z, P.tileX, P.tileZ);
            if (!found || d < bestD) {
                found = true;
                bestD = d;
                tx = x;
                tz = z;
            }
        }
    return found;
}

bool tutorialTarget(Vector3& out) {
    if (tutorial.tut < TUT_MEET_IGOR || tutorial.tut > TUT_BLOODBENDING) return false;
    int type = -1;
    float height = 2.0f;
    switch (tutorial.tut) {
        case TUT_MEET_IGOR: type = NPC_IGOR; break;
        // Just outside the keep's two-cell door (column 12, rows 8 and 9), on the path, where
        // standing completes the step.
        case TUT_STRETCH_LEGS: out = {13.5f, 1.2f, 9.0f}; return true;
        case TUT_FIRST_BLOOD: type = NPC_GOBLIN; break;
        case TUT_FEEDING_TIME: type = NPC_VILLAGER; break;
        case TUT_LUMBERJACKING: {
            int x = 0, z = 0;
            if (!nearestTree(x, z)) return false;
            out = {x + 0.5f, 2.8f, z + 0.5f};
            return true;
        }
        case TUT_BLOODBENDING:
            type = NPC_CHICKEN;
            height = 1.0f;
            break;
        default: return false;  // gearing up and checking the gear happen in the side panel
    }
    int n = nearestOfType(type, P.tileX, P.tileZ, LIVING_AWAKE);
    if (n < 0) return false;
    out = {npcs[n].pos.x, height, npcs[n].pos.z};
    return true;
}

void tutorialTalk(int npc) {
    // The options act only while the tutorial is still where it was when Igor spoke: the box's
    // skip button may have ended it while the conversation stood open.
    if (tutorial.tut == TUT_MEET_IGOR) {
        talk(npc,
             {they("Masster! You're awake! A whole century in that coffin. The world has changed."),
              you("...How long did you say?"),
              they("A century, masster. Your fangs might be a bit rusty. Shall I show you the ropes?")},
             {{"Show me the ropes, Igor.",
               [] {
                   if (tutorial.tut == TUT_MEET_IGOR) advanceTutorial();
               }},
              {"Skip the tutorial. I know what I'm doing.",
               [] {
                   if (inTutorial()) finishTutorial(true);
               }}},
             {});
        return;
    }
    talk(npc, {they(std::string("Masster, ") + tutorialStep().hint)},
         {{"Thanks, Igor.", {}},
          {"Skip the rest of the tutorial.",
           [] {
               if (inTutorial()) finishTutorial(true);
           }}},
         {});
}
