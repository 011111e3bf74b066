// metals.cpp -- the metal tables and the metal gear generator.
#include "content/metals.h"

#include "content/content_lines.h"
#include "content/sprites.h"
#include "content/weapons_file.h"
#include "raylib.h"

// Rows are indexed by metal number m, and every other function here uses that index, including the
// first number of each METAL_SPECS row. Reordering these rows moves every ore, bar and weapon to
// another metal, and moves the specials with them.
const MetalDef METALS[METAL_COUNT] = {
    {"Oxidite", {70, 165, 135, 255}, {150, 255, 210, 255}, 1, 18, 8, 1, 8, 13, 5, 0, 6, 20},
    {"Ramphose", {165, 85, 150, 255}, {255, 160, 230, 255}, 15, 35, 14, 15, 14, 25, 9, 0, 18, 55},
    {"Rockcreek", {130, 112, 82, 255}, {120, 200, 230, 255}, 30, 55, 22, 30, 21, 38, 13, 0, 40, 110},
    {"Rubidian", {185, 35, 85, 255}, {255, 120, 170, 255}, 45, 80, 35, 45, 30, 50, 18, 0, 75, 200},
    // Obsidian is violet-black, so that it is not mistaken for the Black armour tier.
    {"Obsidian", {60, 30, 90, 255}, {170, 90, 255, 255}, 60, 110, 50, 60, 40, 65, 24, 0, 130, 350},
    {"Bloodstone", {140, 12, 28, 255}, {255, 60, 70, 255}, 75, 150, 80, 75, 55, 85, 30, 2, 220, 600},
    // Smelting Mythic Blood needs Smithing 88, mining it Mining 90.
    {"Mythic Blood", {225, 15, 45, 255}, {255, 210, 220, 255}, 90, 260, 220, 88, 90, 140, 38, 10, 600, 1800},
};

// clang-format off
const MetalSpec METAL_SPECS[METAL_SPEC_COUNT] = {
    {3, "katana", "frost", 50, "Rubid Frost"},
    {4, "glaive", "chain", 55, "Obsidian Chain"},
    {4, "warhammer", "quake", 60, "Faultline"},
    {5, "katana", "clones", 50, "Bloodstone Phantoms"},
    {5, "scythe", "reap", 60, "Crimson Harvest"},
    {5, "warhammer", "quake", 55, "Heartquake"},
    {6, "dagger", "batswarm", 40, "Mythic Swarm"},
    {6, "sword", "souldrain", 50, "Mythic Communion"},
    {6, "katana", "bloodtide", 50, "Mythic Tide"},
    {6, "scythe", "souldrain", 55, "Mythic Reaping"},
    {6, "glaive", "batswarm", 55, "Mythic Nightfall"},
    {6, "warhammer", "quake", 50, "Mythic Cataclysm"},
    {6, "battleaxe", "bloodtide", 55, "Mythic Deluge"},
};
// clang-format on

int metalStat(int pct, int mult) {
    // The product is taken in long long so that pct times mult cannot overflow int. A product
    // under 200, including zero or a negative one, returns 1 without calling contentNum. Otherwise
    // it is pct percent of mult: pct 150 and mult 110 give 16500, and 16500 / 100 = 165 goes to
    // contentNum.
    long long p = (long long)pct * mult;
    return p < 200 ? 1 : contentNum(p / 100);
}

// One ore or bar of metal m: '1' to '4' of its sprite take the metal's shades and accent,
// '5' and '6' the greys of the rock it comes out of.
static int makeMetalItem(int m, const std::string& name, const std::string& examine, int value, const SpriteRows& rows,
                         Color col) {
    Misc item;
    item.name = name;
    item.examine = examine;
    item.value = value;
    item.rows = rows;
    // Digits '1' to '3' become a lighter, the plain and a darker shade of the metal colour. They
    // are laid over itemPal, so every other palette key keeps its shared item colour.
    Palette pal = itemPal;
    pal['1'] = ColorBrightness(col, 0.4f);
    pal['2'] = col;
    pal['3'] = ColorBrightness(col, -0.45f);
    pal['4'] = METALS[m].accent;
    pal['5'] = Color{95, 88, 82, 255};
    pal['6'] = Color{60, 55, 52, 255};
    bakeSprite(rows, pal, item.icon, item.tex);
    miscs.push_back(item);
    // The new item is the last entry, so its index is the size minus one. That index is what
    // oreItem and barItem store.
    return (int)miscs.size() - 1;
}

void forgeAll() {
    // For each metal, its ore and its bar are pushed back to back, then one weapon per forge kind
    // in forgeKinds order. This order is the layout that metals.h describes.
    for (int m = 0; m < METAL_COUNT; m++) {
        const MetalDef& metal = METALS[m];
        oreItem[m] = makeMetalItem(m, std::string(metal.name) + " ore",
                                   TextFormat("A lump of %s ore. Smelt it at a furnace. (Smithing %d)", metal.name,
                                              metal.smithLevel),
                                   metal.oreValue, oreRows, metal.col);
        barItem[m] = makeMetalItem(m, std::string(metal.name) + " bar",
                                   TextFormat("A bar of %s. Hammer it into shape at an anvil.", metal.name),
                                   metal.barValue, barRows, metal.col);
        for (int k = 0; k < (int)forgeKinds.size(); k++) {
            const ForgeKind& kind = forgeKinds[k];
            Weapon w;
            w.name = std::string(metal.name) + " " + kindName(kind.name);
            w.metal = m;
            w.forgeKind = k;
            w.atk = metalStat(kind.atkPct, metal.mult);
            w.str = metalStat(kind.strPct, metal.mult);
            w.speed = kind.speed;
            w.anim = kind.anim;
            // Mining tier runs 1 to 7 with the metal number.
            if (kind.mines) w.mine = m + 1;
            // Integer division makes chopping tiers rise more slowly: m = 0..6 give 1, 1, 2, 3, 3,
            // 4, 5.
            if (kind.chops) w.chop = m * 2 / 3 + 1;
            if (kind.magPct != 0) w.mag = metalStat(kind.magPct, metal.mult);
            // Every spec row is checked, so if two rows named the same metal and kind, the later
            // one would win. A weapon with no matching row keeps Weapon's default special fields.
            for (const MetalSpec& spec : METAL_SPECS) {
                if (spec.metal == m && kind.name == spec.kind) {
                    w.specKey = spec.key;
                    w.specCost = spec.cost;
                    w.specName = spec.name;
                }
            }
            weapons.push_back(w);
            // The weapon is baked after it is stored, so the result lands on the vector's element
            // and not on the local w.
            bakeMetal(weapons.back(), kind.rows, metal.col, metal.accent);
        }
    }
}

// A missing item (-1) belongs to no metal, even before forgeAll has filled the tables.
int metalOfOre(int id) {
    if (id < 0) return -1;
    for (int m = 0; m < METAL_COUNT; m++)
        if (oreItem[m] == id) return m;
    return -1;
}

int metalOfBar(int id) {
    // A negative id returns early, so it can never match a barItem entry.
    if (id < 0) return -1;
    for (int m = 0; m < METAL_COUNT; m++)
        if (barItem[m] == id) return m;
    return -1;
}

int metalArmour(int m, const std::string& piece) {
    // The range check comes before METALS is indexed. The lookup then matches the whole built name
    // exactly.
    if (m < 0 || m >= METAL_COUNT) return -1;
    return itemNamed(ITEM_ARMOUR, std::string(METALS[m].name) + " " + piece);
}

int metalWeapon(int m, int k) {
    // A negative m or k is refused before the scan. The scan covers every weapon, so a forged
    // weapon is found wherever forgeAll placed it.
    if (m < 0 || k < 0) return -1;
    for (size_t i = 0; i < weapons.size(); i++)
        if (weapons[i].metal == m && weapons[i].forgeKind == k) return (int)i;
    return -1;
}
