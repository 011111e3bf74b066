// selftest_content.cpp -- the self-test's checks of what the content files and the metal
// generator yield (how many of each family, complete arrow types and metals, the quest items),
// and of the possession operations behind the Gear tab and the Quick Setup kits.
//
// The counts are fixed numbers: they tie the program to the content files it ships with.
#include "devmodes/selftest_content.h"

#include <algorithm>
#include <string>

#include "content/item_text.h"
#include "content/items.h"
#include "content/metals.h"
#include "content/possessions.h"
#include "content/weapons_file.h"
#include "devmodes/selftest_harness.h"
#include "raylib.h"
#include "ui/cheat_panel.h"
#include "world/kits.h"
#include "world/player.h"
#include "world/smithing.h"
#include "world/use_item.h"

namespace {

// An icon is loaded when its texture was uploaded. Without a window no texture can be, and the
// baked picture that the upload would have used stands in for it.
bool iconLoaded(const Texture2D& tex, const Icon& icon) {
    // With a window, the uploaded texture id decides. Without one, any pixel of the baked icon
    // with non-zero alpha counts, so a fully transparent icon reads as not loaded.
    if (IsWindowReady()) return tex.id != 0;
    for (const auto& column : icon.px)
        for (const Color& c : column)
            if (c.a != 0) return true;
    return false;
}

template <typename Pred>
int countArmour(Pred pred) {
    return (int)std::count_if(armours.begin(), armours.end(), pred);
}

template <typename Pred>
int countWeapons(Pred pred) {
    return (int)std::count_if(weapons.begin(), weapons.end(), pred);
}

bool arrowTypeComplete(int i) {
    const ArrowType& t = arrowTypes[i];
    // A stack of 10 of type i is built to query each item function. Every answer must match the
    // type's own texture and name, and findArrow of the name must return i itself, so a name
    // resolving to another index fails.
    Item it = {ITEM_ARROWS, i, 10};
    return itemTex(it).id == t.tex.id && itemName(it) == t.name && baseName(it) == t.name && itemValue(it) > 0 &&
           itemExamine(it).find(t.name) != std::string::npos && findArrow(t.name) == i;
}

bool metalComplete(int m) {
    // A negative ore or bar index means the metal lacks that item and fails at once.
    if (oreItem[m] < 0 || barItem[m] < 0) return false;
    if (!iconLoaded(miscs[oreItem[m]].tex, miscs[oreItem[m]].icon)) return false;
    // c runs from 0 to forgeKinds.size() + 5 inclusive, one job per c. With 10 forge kinds that is
    // 16 jobs, which fits the label's 6 armour pieces and 10 forge weapons. Any job yielding no
    // item fails the metal.
    for (int c = 0; c <= (int)forgeKinds.size() + 5; c++)
        if (smithJob(m, c).item.kind == ITEM_NONE) return false;
    return true;
}

}  // namespace

void stAdminList() {
    // Passes on more than 80 entries; the count itself is printed.
    stReport(adminItems.size() > 80, stFmt("admin panel lists every item (%d)", (int)adminItems.size()));
}

void stContentTables() {
    // Every weapon with a Bloodbending bonus counts as a staff or wand; exactly 26 are expected.
    int staves = countWeapons([](const Weapon& w) { return w.mag > 0; });
    stReport(staves == 26, stFmt("staves + wands loaded: %d (13 classic, 7 metal staves, 6 unique)", staves));

    int capes = countArmour([](const Armour& a) { return a.slot == SLOT_CAPE; });
    int elemental = countArmour([](const Armour& a) { return a.slot == SLOT_CAPE && a.element != ELEMENT_NONE; });
    stReport(capes > 10 && elemental > 8, stFmt("capes loaded: %d (%d with effects)", capes, elemental));

    bool arrowsOk = true;
    // The loop stops at the first incomplete type, so one bad type fails the line and the rest go
    // unexamined.
    for (int i = 0; i < (int)arrowTypes.size() && arrowsOk; i++) arrowsOk = arrowTypeComplete(i);
    int arrows = (int)arrowTypes.size();
    stReport(arrowsOk && arrows == 7,
             stFmt("all %d arrow types have their own icon, name, price and save name", arrows));

    int tomes = countArmour([](const Armour& a) { return a.tome && a.mag > 0 && a.slot == SLOT_SHIELD; });
    stReport(tomes == 4, stFmt("spell tomes (off-hand): %d", tomes));

    int robes = countArmour([](const Armour& a) { return a.robe; });
    // A magic robe needs a bonus and a trim with non-zero alpha. Requiring 18 of both means every
    // robe has both.
    int magicRobes = countArmour([](const Armour& a) { return a.robe && a.mag > 0 && a.trim.a != 0; });
    stReport(robes == 18 && magicRobes == 18,
             stFmt("wizard robes: %d pieces (6 sets x hat/top/bottom), all with Bloodbending bonus", robes));

    // Staves count unless their glow is exactly the one colour excluded here; more than 7 are
    // needed.
    int glowing = countWeapons(
        [](const Weapon& w) { return w.mag > 0 && !(w.glow.r == 255 && w.glow.g == 60 && w.glow.b == 70); });
    stReport(glowing > 7, stFmt("staff tips glow their gem colour (%d staves)", glowing));

    int obsidian = countArmour([](const Armour& a) { return a.tier == 7; });
    stReport(obsidian == 6, stFmt("Obsidian pieces: %d (incl. kiteshield)", obsidian));

    int jewels = countArmour(
        [](const Armour& a) { return a.tier < 0 && !a.tome && a.slot != SLOT_CAPE && a.atk + a.str + a.def > 0; });
    stReport(jewels == 9, stFmt("jewellery + shields (incl. 2 dragon kiteshields) with real stats: %d/9", jewels));

    int kites = countArmour(
        [](const Armour& a) { return a.name.find("kiteshield") != std::string::npos && a.slot == SLOT_SHIELD; });
    int whips = countWeapons([](const Weapon& w) { return w.anim == ANIM_LASH; });
    bool questItems = true;
    for (const char* m : {"Wisp essence", "Fire imp horn", "Frost imp horn", "Void imp horn", "Dragon scale"})
        questItems = questItems && findMisc(m) != -1;
    stReport(kites == 16 && whips == 3 && questItems,
             stFmt("kiteshields %d/16 (14 tiers + 2 dragon), whips %d/3, quest items %s", kites, whips,
                   questItems ? "ok" : "MISSING"));

    stReport(iconLoaded(essenceTex, essenceIcon), "blood essence icon loaded");
}

void stMetalsTables() {
    int complete = 0;
    for (int m = 0; m < METAL_COUNT; m++) {
        // Each incomplete metal is named on its own detail line above the summary.
        if (metalComplete(m)) complete++;
        else stDetail("   metal %s is missing something\n", METALS[m].name);
    }
    int kinds = (int)forgeKinds.size();
    stReport(complete == METAL_COUNT && kinds == 10,
             stFmt("metals: %d/%d complete (ore, bar, 6 armour, %d forge weapons each)", complete, METAL_COUNT, kinds));

    // A weapon counts when it names a forge kind and has exactly 16 rows.
    int unique = countWeapons([](const Weapon& w) { return !w.kindName.empty() && w.rows.size() == 16; });
    stReport(unique == 21, stFmt("unique weapons drawn from forge templates: %d/21", unique));

    int pick = forgeKindOf("pickaxe");
    bool faster = true;
    // For each metal, the first pickaxe in table order must have mine equal to the metal index
    // plus one: metal 0 gives 1, metal 3 gives 4. A missing pickaxe kind (pick -1) fails every
    // metal, and the loop stops at the first failure.
    for (int m = 0; m < METAL_COUNT && faster; m++) {
        int first = -1;
        for (int w = 0; w < (int)weapons.size() && first < 0; w++)
            if (weapons[w].metal == m && pick >= 0 && weapons[w].forgeKind == pick) first = w;
        faster = first >= 0 && weapons[first].mine == m + 1;
    }
    stReport(faster, "a pickaxe per metal, faster each tier");
}

void stQuestItems() {
    for (const char* m : {"Marlo's crate", "Khabeebi spices", "Corvina's wine"})
        stReport(findMisc(m) != -1, stFmt("quest item '%s' loaded from items.txt", m));
}

void stEquipment() {
    setGear(SLOT_WEAPON, {});
    P.target = -1;
    P.action = ACTION_IDLE;
    // The bag and worn gear are copied aside before the bag is emptied and the equipment reset.
    stKeepBagAndWorn();
    stEmptyBag();
    resetEquipment();

    giveArmourNamed("Bronze platebody");
    if (!inv.empty()) useItem(0);
    bool first = inv.empty() && stWorn(SLOT_BODY) == "Bronze platebody";

    giveArmourNamed("Iron platebody");
    if (!inv.empty()) useItem(0);
    // Equipping the second platebody must swap the first one back into the bag as its only entry.
    bool swapped = inv.size() == 1 && inv[0].kind == ITEM_ARMOUR && armours[inv[0].id].name == "Bronze platebody" &&
                   stWorn(SLOT_BODY) == "Iron platebody";

    giveWeapon("Leather whip");
    // The whip is the second bag entry, after the bronze platebody. After the body is removed, the
    // bag must hold both platebodies.
    if (inv.size() > 1) useItem(1);
    bool removed = unequip(SLOT_BODY);
    removed = removed && wornItem[SLOT_BODY].kind == ITEM_NONE && inv.size() == 2 && stWielded() == "Leather whip";

    stReport(first && swapped && removed,
             "equipping moves gear out of the bag, swaps the old piece back in, and Gear-tab removal returns it");
}

void stQuickSetup() {
    stKeepBagAndWorn();
    P.combatT = 0;
    // The bank must have grown once all presets are applied, showing that the old gear was banked.
    size_t bankBefore = bank.size();
    std::string failed;
    for (int k = 0; k < PRESET_COUNT; k++) {
        applyPreset(k);
        const Weapon* w = held();
        // Each preset needs a weapon, body armour and a bag within BAG_SIZE. The ranger also needs
        // a bow and an arrow slot; mage and hybrid need autocast, a magic weapon and over 999
        // essence. Failures collect their names.
        bool ok = w && wornItem[SLOT_BODY].kind == ITEM_ARMOUR && inv.size() <= BAG_SIZE;
        if (k == PRESET_RANGER) ok = ok && w->bowTier != 0 && arrowSlot() != -1;
        if (k == PRESET_MAGE || k == PRESET_HYBRID)
            ok = ok && P.autocast != -1 && w->mag > 0 && stackHeld(ITEM_ESSENCE, 0) > 999;
        if (!ok) failed += std::string(" ") + PRESET_NAMES[k];
    }
    stReport(failed.empty() && bank.size() > bankBefore,
             stFmt("Quick Setup: Warrior/Ranger/Mage/Hybrid kits all equip properly, old gear banked%s",
                   failed.c_str()));
    // The copied bag and gear come back, then the weapon slot and autocast are cleared and the bag
    // trimmed to 12 entries.
    stRestoreBagAndWorn();
    setGear(SLOT_WEAPON, {});
    P.autocast = -1;
    stTrimBag(12);
}
