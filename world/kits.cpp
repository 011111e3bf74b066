// kits.cpp -- the Quick Setup kits: choosing gear by level, putting it on, and applying a kit.
#include "world/kits.h"

#include <algorithm>

#include "audio/sounds.h"
#include "content/content_lines.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "world/experience.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/spells.h"

// Names and colours are indexed by PresetKit.
const char* const PRESET_NAMES[PRESET_COUNT] = {"Warrior", "Ranger", "Mage", "Hybrid"};
const Color PRESET_COLS[PRESET_COUNT] = {
    {220, 70, 60, 255},
    {80, 200, 110, 255},
    {120, 140, 255, 255},
    {220, 160, 255, 255},
};

// Any piece of a tier counts, so a tier qualifies as soon as its least demanding piece is
// wearable. The result starts at 0, so tier 0 comes back even when nothing is wearable.
int bestArmourTier(int defence) {
    int best = 0;
    for (const Armour& a : armours)
        if (a.tier >= 0 && a.tier <= KIT_MAX_TIER && a.level <= defence) best = std::max(best, a.tier);
    return best;
}

// This returns the first body piece of the tier it finds.
std::string tierName(int tier) {
    for (const Armour& a : armours)
        if (a.tier == tier && a.slot == SLOT_BODY) return firstWord(a.name);
    return "?";
}

// The thresholds are exclusive upper bounds: Attack 19 gives the cleaver, and Attack 20 gives
// Fangsplitter.
std::string meleeWeaponFor(int attack) {
    if (attack < 20) return "Igor's cleaver";
    if (attack < 40) return "Fangsplitter";
    if (attack < 60) return "Crimson claws";
    return "Bloodlash whip";
}

std::string staffFor(int bloodbending) {
    if (bloodbending < 25) return "Emerald staff";
    if (bloodbending < 40) return "Bloodwood staff";
    if (bloodbending < 60) return "Staff of the Crimson Moon";
    return "Staff of Embers";
}

// A bowTier of 0 marks a weapon as not a bow. The strict comparison keeps the earliest row among
// bows of equal tier.
int bestBow(int ranged) {
    int best = -1;
    for (size_t i = 0; i < weapons.size(); i++) {
        const Weapon& w = weapons[i];
        if (w.bowTier == 0 || w.rangedLevel > ranged) continue;
        if (best < 0 || w.bowTier > weapons[best].bowTier) best = (int)i;
    }
    return best;
}

int bestRobeSet(int bloodbending) {
    int best = -1;
    for (const Armour& a : armours)
        if (a.robe && a.level <= bloodbending) best = std::max(best, a.tier);
    return best;
}

// The tome with the highest magic bonus wins, and the earliest row wins among equals.
int bestTome(int bloodbending) {
    int best = -1;
    for (size_t i = 0; i < armours.size(); i++) {
        const Armour& a = armours[i];
        if (!a.tome || a.level > bloodbending) continue;
        if (best < 0 || a.mag > armours[best].mag) best = (int)i;
    }
    return best;
}

// A negative row, such as bestTome gives when no tome qualifies, is ignored.
void kitWear(int row) {
    if (row < 0) return;
    setGear(armours[row].slot, {ITEM_ARMOUR, row, 0});
}

void kitWearNamed(const std::string& name) { kitWear(itemNamed(ITEM_ARMOUR, name)); }

// This wears the first armour row matching both tier and slot. If none matches, the slot keeps
// what it had.
void kitWearTier(int tier, int slot) {
    for (size_t i = 0; i < armours.size(); i++)
        if (armours[i].tier == tier && armours[i].slot == slot) {
            setGear(slot, {ITEM_ARMOUR, (int)i, 0});
            return;
        }
}

void kitWield(const std::string& name) {
    int id = itemNamed(ITEM_WEAPON, name);
    if (id >= 0) setGear(SLOT_WEAPON, {ITEM_WEAPON, id, 0});
}

// Food that costs blood (blood below 0) is skipped. Adding stops at the first item the bag
// refuses, so a full bag gets fewer than n.
void kitFood(int n) {
    int best = -1;
    for (size_t i = 0; i < miscs.size(); i++) {
        const Misc& m = miscs[i];
        if (!m.food || m.blood < 0) continue;
        if (best < 0 || m.heal > miscs[best].heal) best = (int)i;
    }
    if (best < 0) return;
    for (int k = 0; k < n; k++)
        if (!putInBag({ITEM_MISC, best, 0})) return;
}

// The arrow row is the bow tier minus one, capped at the last arrow type. A tier 3 bow gets row 2,
// and a tier beyond the list gets the last row.
void kitArrowsFor(int bow, int n) {
    int t = std::min(weapons[bow].bowTier, (int)arrowTypes.size()) - 1;
    if (t >= 0) giveStack(ITEM_ARROWS, n, t);
}

// Cards are 226 by 62, 12 in from the panel edge and 68 apart from y 312. Card 2 starts at y 448.
Rectangle presetRect(int x, int i) { return {(float)(x + 12), (float)(312 + 68 * i), 226, 62}; }

// The strict comparison keeps the lowest spell index among equal maximum hits.
int kitAutocast() {
    int best = -1;
    for (int s = 0; s < SPELL_COUNT; s++) {
        if (spells[s].kind == SPELL_PHANTOM || spells[s].kind == SPELL_TELEPORT || !spellReady(s, false)) continue;
        if (best < 0 || spells[s].maxHit > spells[best].maxHit) best = s;
    }
    return best;
}

// The robes, staff, tome and boots and gloves of the Mage and Hybrid, with 1000 blood essence.
static void spellKit(int tier) {
    // Robes cover the slots from SLOT_HEAD to SLOT_LEGS. Feet and hands come from the metal tier
    // chosen by Defence.
    int b = lvl(SKILL_BLOODBENDING);
    int robes = bestRobeSet(b);
    if (robes >= 0)
        for (int s = SLOT_HEAD; s <= SLOT_LEGS; s++) kitWearTier(robes, s);
    kitWearTier(tier, SLOT_FEET);
    kitWearTier(tier, SLOT_HANDS);
    kitWield(staffFor(b));
    kitWear(bestTome(b));
    kitWearNamed(b < 50 ? "Black cloak" : "Voidweave cape");
    kitWearNamed("Amulet of the Night");
    giveStack(ITEM_ESSENCE, 1000, 0);
    P.autocast = kitAutocast();
}

// The potion effect a kit adds besides healing.
static const char* kitPotionEffect(int i) {
    switch (i) {
        case PRESET_WARRIOR: return "str";
        case PRESET_RANGER: return "atk";
        default: return "blood";
    }
}

// Every potion row whose effect is "heal" or the kit's extra effect goes in, stopping when the bag
// refuses one.
static void kitPotions(int i) {
    for (size_t p = 0; p < potions.size(); p++)
        if ((potions[p].effect == "heal" || potions[p].effect == kitPotionEffect(i)) &&
            !putInBag({ITEM_POTION, (int)p, 4}))
            return;
}

void applyPreset(int i) {
    if (i < 0 || i >= PRESET_COUNT) return;  // no such card
    // The refusal comes before anything is banked, so in combat nothing changes.
    if (P.combatT > 0) {
        say("You can't change your setup in the middle of a fight!", BLACK_TEXT);
        return;
    }
    // Banking first empties every slot and the bag, so the kit fills them from scratch.
    depositEverything();
    // quietLoot is saved and forced on while items are handed out, then restored afterwards.
    bool wasQuiet = quietLoot;
    quietLoot = true;
    P.specArmed = false;
    // Autocast is cleared here. Only the spell kits set it again, inside spellKit.
    P.autocast = -1;

    // One tier, taken from base Defence, serves the Warrior and Ranger armour as well as the spell
    // kits' boots and gloves.
    int tier = bestArmourTier(lvl(SKILL_DEFENCE));
    int food = 16;
    switch (i) {
        case PRESET_WARRIOR:
            // The loop relies on the head through feet slots being consecutive in the slot order.
            for (int s = SLOT_HEAD; s <= SLOT_FEET; s++) kitWearTier(tier, s);
            kitWearTier(tier, SLOT_SHIELD);
            kitWield(meleeWeaponFor(lvl(SKILL_ATTACK)));
            kitWearNamed(lvl(SKILL_ATTACK) < 40 ? "Crimson cloak" : "Bloodmoon cape");
            kitWearNamed("Amulet of Fangs");
            kitWearNamed("Ring of Thirst");
            break;
        case PRESET_RANGER: {
            for (int s = SLOT_HEAD; s <= SLOT_FEET; s++) kitWearTier(tier, s);
            int bow = bestBow(lvl(SKILL_RANGED));
            // Without a wieldable bow, the Ranger gets neither a weapon nor arrows.
            if (bow >= 0) {
                setGear(SLOT_WEAPON, {ITEM_WEAPON, bow, 0});
                kitArrowsFor(bow, 300);
            }
            kitWearNamed(lvl(SKILL_RANGED) < 50 ? "Black cloak" : "Aquamirror cape");
            kitWearNamed("Amulet of the Night");
            break;
        }
        case PRESET_MAGE: spellKit(tier); break;
        case PRESET_HYBRID: {
            spellKit(tier);
            giveWeapon(meleeWeaponFor(lvl(SKILL_ATTACK)));
            int bow = bestBow(lvl(SKILL_RANGED));
            // Arrows are given only if the spare bow actually fit in the bag.
            if (bow >= 0 && putInBag({ITEM_WEAPON, bow, 0})) kitArrowsFor(bow, 200);
            // The Hybrid carries fewer food items, leaving room for the switch weapons it also
            // carries.
            food = 12;
            break;
        }
    }
    kitFood(food);
    kitPotions(i);

    quietLoot = wasQuiet;
    // Hitpoints are restored to the base level. Special energy is raised to at least 50 and is
    // never lowered.
    P.hp = lvl(SKILL_HITPOINTS);
    P.specEnergy = std::max(P.specEnergy, 50);

    burst({P.pos.x, 1.0f, P.pos.z}, PRESET_COLS[i], 50);
    sfx("levelup", 0.0f);
    say(TextFormat("Quick setup: %s. Your old gear and bag are in the bank.", PRESET_NAMES[i]), PRESET_COLS[i]);
}

// The first word of the best robe set's body piece followed by " robes", else just "robes".
static std::string robeText(int bloodbending) {
    std::string text = "robes";
    int set = bestRobeSet(bloodbending);
    if (set < 0) return text;
    for (const Armour& a : armours)
        if (a.tier == set && a.slot == SLOT_BODY) text = firstWord(a.name) + " robes";
    return text;
}

// This repeats applyPreset's level-based choices without giving anything. The Hybrid card uses
// fixed text.
std::string presetSummary(int i) {
    std::string armour = tierName(bestArmourTier(lvl(SKILL_DEFENCE))) + " armour + ";
    switch (i) {
        case PRESET_WARRIOR: return armour + meleeWeaponFor(lvl(SKILL_ATTACK));
        case PRESET_RANGER: {
            int bow = bestBow(lvl(SKILL_RANGED));
            return armour + (bow >= 0 ? weapons[bow].name : std::string("no bow"));
        }
        case PRESET_MAGE: return robeText(lvl(SKILL_BLOODBENDING)) + " + " + staffFor(lvl(SKILL_BLOODBENDING));
        default: return "Mage robes, with a whip + bow to switch to";
    }
}
