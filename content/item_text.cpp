// item_text.cpp -- item names, examine texts, values and icons by kind.
#include "content/item_text.h"

#include <algorithm>

#include "content/content_lines.h"
#include "raylib.h"

std::string baseName(const Item& item) {
    // Misc, junk and any kind not listed take the name from the misc table.
    switch (item.kind) {
        case ITEM_WEAPON: return weapons[item.id].name;
        case ITEM_ARMOUR: return armours[item.id].name;
        case ITEM_POTION: return potions[item.id].name;
        case ITEM_COINS: return "Coins";
        case ITEM_ESSENCE: return "Blood essence";
        case ITEM_ARROWS: return arrowTypes[item.id].name;
        default: return miscs[item.id].name;
    }
}

std::string itemName(const Item& item) {
    // A potion with three doses shows as "Strength potion(3)", while baseName keeps the plain name
    // that the save stores.
    if (item.kind == ITEM_POTION) return potions[item.id].name + "(" + std::to_string(item.count) + ")";
    return baseName(item);
}

bool pluralName(const std::string& name) {
    // Without " of ", find gives npos and substr takes the whole name. "Staff of Embers" tests
    // "Staff", which ends in "ff" and so is not plural.
    std::string head = name.substr(0, name.find(" of "));
    size_t n = head.size();
    // The length check keeps head[n - 2] in range. "Glass" fails because it ends in "ss"; "Oak
    // logs" passes.
    return n >= 2 && head[n - 1] == 's' && head[n - 2] != 's';
}

static std::string weaponExamine(const Weapon& w) {
    // A weapon with a special attack cost gets the special text, even if it is also a bow.
    if (w.specCost != 0) return "Its special attack: " + w.specName + ".";
    if (w.bowTier == 0) return "A trusty weapon.";
    // The best arrow the bow fires; a bow without arrow types (or a negative tier) names none.
    int top = std::min(w.bowTier, (int)arrowTypes.size()) - 1;
    std::string arrow = top >= 0 ? arrowTypes[top].name : "no arrows";
    // TextFormat's result is copied into the returned std::string here, before a later TextFormat
    // call reuses raylib's buffer.
    return TextFormat("Fires up to %s. Needs %d Ranged.", arrow.c_str(), w.rangedLevel);
}

static std::string armourExamine(const Armour& a) {
    // Capes are tested first. The tier test that follows takes every tier of 0 and up, which
    // includes robe sets (200 and up); jewels and tomes fall through to the last text.
    if (a.slot == SLOT_CAPE)
        return a.element != ELEMENT_NONE ? "A legendary cape. It moves on its own."
                                         : "A sweeping cloak. Very dramatic.";
    if (a.tier >= 0) return "Solid " + a.name + ". Clanks a bit.";
    return "Hums with quiet power.";
}

static std::string potionExamine(const Potion& p) {
    // The effect is compared exactly; str, atk, def and any other word get the boost text.
    if (p.effect == "sun") return "Drink to fight at full strength in daylight for a minute.";
    if (p.effect == "blood") return "Smells like dinner.";
    if (p.effect == "heal") return "Restores hitpoints.";
    return "Temporarily boosts a combat skill.";
}

std::string itemExamine(const Item& item) {
    switch (item.kind) {
        case ITEM_WEAPON: return weaponExamine(weapons[item.id]);
        case ITEM_ARMOUR: return armourExamine(armours[item.id]);
        case ITEM_POTION: return potionExamine(potions[item.id]);
        case ITEM_COINS: return TextFormat("Lovely money! %d coins.", item.count);
        case ITEM_ESSENCE: return TextFormat("%d drops of blood essence. Spells feed on it.", item.count);
        case ITEM_ARROWS: {
            const ArrowType& a = arrowTypes[item.id];
            return TextFormat("%d %s. Ranged strength +%d.", item.count, a.name.c_str(), a.power);
        }
        default: return miscs[item.id].examine;
    }
}

// Values are worked out in 64 bits and kept within the int range: a stack of 2147483647 blood
// essence or arrows is worth more coins than a stack can hold, and is valued at that limit.
static int potionValue(const Potion& p, int doses) {
    // Price per dose by effect: sun 160, heal 50, blood 60, anything else 90.
    long long c = p.effect == "sun" ? 160 : p.effect == "heal" ? 50 : p.effect == "blood" ? 60 : 90;
    long long v = doses * c;
    // The value is a quarter of the total, and never less than 1. Four heal doses give 200 / 4 =
    // 50; one heal dose gives 12; totals of 7 or less, and negative ones, give 1.
    return v > 7 ? clampInt(v / 4) : 1;
}

static long long rawValue(const Item& item) {
    switch (item.kind) {
        case ITEM_WEAPON: {
            const Weapon& w = weapons[item.id];
            // The cast makes the sum in 64 bits. A weapon with atk 10 and str 8 is worth 12 * 18 +
            // 40 = 256.
            return 12 * ((long long)w.atk + w.str) + 40;
        }
        case ITEM_ARMOUR: {
            const Armour& a = armours[item.id];
            long long mag = a.mag, def = a.def;
            // Robes and tomes are priced by magic alone: mag 10 gives 3 * 100 + 40 = 340.
            if (a.robe || a.tome) return 3 * mag * mag + 40;
            // The other negative tiers (jewels, shield jewels, capes) are priced by their summed
            // bonuses: atk 5, str 5, def 0 gives 450.
            if (a.tier < 0) return 45 * ((long long)a.atk + a.str + a.def);
            // Metal pieces grow with the square of defence: def 20 gives 6 * 400 + 15 = 2415.
            return 6 * def * def + 15;
        }
        case ITEM_POTION: return potionValue(potions[item.id], item.count);
        case ITEM_COINS: return item.count;
        case ITEM_ESSENCE: return 6LL * item.count;
        case ITEM_ARROWS: {
            long long power = arrowTypes[item.id].power;
            // Each arrow is worth power squared over 8, plus 1. Power 16 gives 33 per arrow;
            // powers 0 to 2 give 1 per arrow.
            return item.count * (power * power / 8 + 1);
        }
        default: {
            const Misc& m = miscs[item.id];
            // A value the file gives wins. Otherwise food is worth 3 * heal + 4 (heal 12 gives 40)
            // and other misc items are worth 1.
            if (m.value != 0) return m.value;
            return m.food ? 3LL * m.heal + 4 : 1;
        }
    }
}

// clampInt caps totals such as 6 coins per drop for 2147483647 drops of essence at INT_MAX.
int itemValue(const Item& item) { return clampInt(rawValue(item)); }

std::string fmtCoins(int n) {
    // 99999 stays "99999", 250000 shows as "250K", and 12345678 as "12M". Negative amounts take
    // the first branch unchanged.
    if (n < 100000) return std::to_string(n);
    if (n < 10000000) return std::to_string(n / 1000) + "K";
    return std::to_string(n / 1000000) + "M";
}

Texture2D itemTex(const Item& item) {
    switch (item.kind) {
        case ITEM_WEAPON: return weapons[item.id].tex;
        case ITEM_ARMOUR: return armours[item.id].tex;
        // The dose count is clamped to 1..4, so a count of 0 or above 4 still picks a baked
        // texture, and entry 0 is never read.
        case ITEM_POTION: return potions[item.id].doseTex[std::clamp(item.count, 1, FULL_DOSES)];
        case ITEM_COINS: return coinTex;
        case ITEM_ESSENCE: return essenceTex;
        case ITEM_ARROWS: return arrowTypes[item.id].tex;
        default: return miscs[item.id].tex;
    }
}
