// use_item.cpp -- what a click on a bag item does, by the item's kind.
//
// Longer activities (lighting a fire, cooking) only start here, by setting the player's action;
// the game tick carries them out.
#include "world/use_item.h"

#include <algorithm>
#include <string>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/gathering.h"
#include "world/map.h"
#include "world/offerings.h"
#include "world/player.h"
#include "world/player_looks.h"

// The size test comes first so the compare never starts before the beginning of s. An empty tail
// always matches.
static bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Clearing the path and the target stops the tick from walking on or acting on a character while
// the bag activity runs. Resetting skillTicks makes the new activity count from zero.
static void startBagAction(int action) {
    P.action = action;
    P.skillTicks = 0;
    P.path.clear();
    P.target = -1;
}

// Only bows ask for a level here; any other weapon is wielded with no check.
static void useWeapon(int slot) {
    const Weapon& w = weapons[inv[slot].id];
    if (w.bowTier != 0 && lvl(SKILL_RANGED) < w.rangedLevel) {
        say(TextFormat("You need a Ranged level of %d to wield the %s.", w.rangedLevel, w.name.c_str()), BLACK_TEXT);
        return;
    }
    std::string name = w.name;
    equipFromInv(slot);
    say("You wield the " + name + ".", BLACK_TEXT);
}

int wearSkill(const Armour& a) { return a.robe || a.tome ? SKILL_BLOODBENDING : SKILL_DEFENCE; }

bool canWear(const Armour& a) { return lvl(wearSkill(a)) >= a.level; }

static void useArmour(int slot) {
    const Armour& a = armours[inv[slot].id];
    if (!canWear(a)) {
        say(TextFormat("You need a %s level of %d to wear %s.", skName[wearSkill(a)], a.level, a.name.c_str()),
            BLACK_TEXT);
        return;
    }
    std::string name = a.name;
    equipFromInv(slot);
    say("You put on the " + name + ".", BLACK_TEXT);
}

// HP is capped at the player's Hitpoints level and blood is clamped to 0..100, so food with
// negative blood empties blood at worst: 10 blood eating -25 leaves 0. The attack cooldown is
// raised to at least 2, so eating delays the next blow but never shortens a longer wait. The item
// is removed last, after the message is built.
static void eat(int slot, const Misc& m) {
    P.hp = std::min(P.hp + m.heal, lvl(SKILL_HITPOINTS));
    P.blood = std::clamp(P.blood + m.blood, 0, 100);
    P.attackCd = std::max(P.attackCd, 2);
    playerLooks.useT = 1.0f;
    playerLooks.drinking = false;
    playerLooks.useCol = {190, 130, 70, 255};
    std::string line = "You eat the " + m.name + ".";
    if (m.blood < 0) say(line + " It burns going down!", {180, 60, 0, 255});
    else if (m.blood > 0) say(line + " Oh, that's the good stuff.", BLACK_TEXT);
    else say(line, BLACK_TEXT);
    sfx("eat", 0.15f);
    removeInv(slot);
}

// False both when the table has no misc named Tinderbox and when no bag item has that misc id.
static bool hasTinderbox() {
    int t = findMisc("Tinderbox");
    return t >= 0 &&
           std::any_of(inv.begin(), inv.end(), [t](const Item& it) { return it.kind == ITEM_MISC && it.id == t; });
}

// Branch order decides the outcome: food wins over every other test, and useBones is tried before
// the ore and bar hints. The cooking message drops the first four characters of the raw item's
// name. The size test before each endsWith call means a name must have text before " ore" or "
// bar" to get the hint.
static void useMisc(int slot) {
    int id = inv[slot].id;
    const Misc& m = miscs[id];
    const std::string& name = m.name;
    if (m.food) {
        eat(slot, m);
    } else if (isLogName(name)) {
        if (!hasTinderbox()) {
            say("You need a tinderbox to light these. Marlo sells them.", BLACK_TEXT);
            return;
        }
        P.logItem = id;
        startBagAction(ACTION_FIREMAKE);
        say("You attempt to light the " + name + "...", BROWN_TEXT);
    } else if (name == "Tinderbox") {
        say("Click some logs in your inventory to light them.", BLACK_TEXT);
    } else if (fishByRaw(name) >= 0) {
        if (!nextTo(OBJ_FIRE) && !nextTo(OBJ_COOKING_RANGE)) {
            say("You need to stand next to a fire or a cooking range. (Eat it raw? You're a vampire, not a seal.)",
                BLACK_TEXT);
            return;
        }
        P.cookItem = id;
        startBagAction(ACTION_COOK);
        say("You start cooking the " + name.substr(4) + ".", BROWN_TEXT);
    } else if (name == "Small net" || name == "Fishing rod" || name == "Lobster pot") {
        say("Click a fishing spot (the ripples in the water) to use it.", BLACK_TEXT);
    } else if (useBones(slot)) {
        // offered at the altar or buried
    } else if (name.size() > 4 && endsWith(name, " ore")) {
        say("Click a furnace to smelt your ore into bars.", BLACK_TEXT);
    } else if (name.size() > 4 && endsWith(name, " bar")) {
        say("Click an anvil to hammer your bars into armour and weapons.", BLACK_TEXT);
    } else {
        say(m.examine, BLACK_TEXT);
    }
}

// The new boost replaces the old one only when it is larger, so a weaker potion never lowers a
// stronger active boost. Example: Strength level 45 with amount 3 gives 3 + 45 / 10 = 7. gameTick
// takes 1 off each boost every 100 ticks.
static void boostSkill(int skill, int amount) {
    int b = amount + lvl(skill) / 10;
    boost[skill] = std::max(boost[skill], b);
    say(TextFormat("You feel stronger. (%s boosted to %d)", skName[skill], eff(skill)), PURPLE_TEXT);
}

// The drinking look, the sound and the used dose happen whatever the effect string is, including
// one that matches none of the branches. The sun effect sets sunWard outright instead of keeping
// the larger value.
static void drink(int slot) {
    const Potion& p = potions[inv[slot].id];
    playerLooks.useT = 1.0f;
    playerLooks.drinking = true;
    playerLooks.useCol = p.col;
    if (p.effect == "str") boostSkill(SKILL_STRENGTH, p.amount);
    else if (p.effect == "atk") boostSkill(SKILL_ATTACK, p.amount);
    else if (p.effect == "def") boostSkill(SKILL_DEFENCE, p.amount);
    else if (p.effect == "heal") {
        P.hp = std::min(P.hp + p.amount, lvl(SKILL_HITPOINTS));
        say("Warmth spreads through your cold veins.", PURPLE_TEXT);
    } else if (p.effect == "blood") {
        P.blood = std::min(P.blood + p.amount, 100);
        say("Thick, rich, and still warm.", PURPLE_TEXT);
    } else if (p.effect == "sun") {
        sunWard = p.amount;
        say("Your skin hardens against the light. (full strength in daylight)", PURPLE_TEXT);
    }
    sfx("feed", 0.3f);
    if (drinkDose(slot)) say("You have finished your potion.", BLACK_TEXT);
}

// The bounds check reads the precondition in the header: an index outside the bag does nothing.
void useItem(int slot) {
    if (slot < 0 || slot >= (int)inv.size()) return;
    const Item& it = inv[slot];
    switch (it.kind) {
        case ITEM_WEAPON: useWeapon(slot); break;
        case ITEM_ARMOUR: useArmour(slot); break;
        case ITEM_MISC: useMisc(slot); break;
        case ITEM_POTION: drink(slot); break;
        case ITEM_COINS: say(TextFormat("You count your coins: %d.", it.count), GOLD_TEXT); break;
        case ITEM_ESSENCE:
            say(TextFormat("%d drops of blood essence. Spells feed on it.", it.count), CRIMSON_TEXT);
            break;
        case ITEM_ARROWS:
            say(TextFormat("%d %s. Wield a bow and they fire from your bag.", it.count, arrowTypes[it.id].name.c_str()),
                BLACK_TEXT);
            break;
        default: break;  // junk from an old save does nothing
    }
}
