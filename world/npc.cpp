// npc.cpp -- the character type table, spawn, the type queries and the start-up population.
#include "world/npc.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/palette.h"
#include "core/random.h"
#include "world/map.h"
#include "world/map_placing.h"
#include "world/pathfind.h"
#include "world/regions.h"

// An index into this list is a character's identity, so entries are only appended by spawn and
// dropped all together by resetNpcs.
std::vector<NPC> npcs;

void resetNpcs() { npcs.clear(); }

// Fighters get NO_COLOUR in the table because spawn gives them a colour from FIGHTER_PALETTE, or
// from their wisp kind.
#define FIGHTER(name, lv, hp, at, st, de, hostile, boss, style, leash) \
    {name, lv, hp, at, st, de, hostile, boss, style, leash, NO_COLOUR}
// Townsfolk get level and stats of 1, are never hostile, use the melee style and a leash of 8, and
// carry their own opaque colour.
#define TOWNSFOLK(name, r, g, b) {name, 1, 1, 1, 1, 1, false, false, STYLE_MELEE, 8, {r, g, b, 255}}

// Rows must stay in the order of the NpcType enum, because spawn and the type queries index this
// table by type.
const NpcTypeDef NPC_TYPE_TABLE[NPC_TYPE_COUNT] = {
    FIGHTER("Villager", 2, 7, 1, 1, 1, false, false, STYLE_MELEE, 5),
    FIGHTER("Vampire hunter", 14, 18, 12, 10, 10, true, false, STYLE_RANGED, 10),
    FIGHTER("Giant bat", 4, 8, 3, 3, 2, false, false, STYLE_MELEE, 6),
    FIGHTER("Zealot priest", 28, 32, 22, 18, 20, true, false, STYLE_MAGIC, 8),
    FIGHTER("Grimrock guard", 21, 22, 16, 14, 16, false, false, STYLE_MELEE, 12),
    FIGHTER("Vexmora", 48, 60, 26, 20, 22, true, true, STYLE_MELEE, 7),
    FIGHTER("Goblin", 2, 5, 1, 1, 1, false, false, STYLE_MELEE, 6),
    FIGHTER("Chicken", 1, 3, 1, 1, 0, false, false, STYLE_MELEE, 5),
    FIGHTER("Baby gator", 3, 6, 2, 2, 2, false, false, STYLE_MELEE, 5),
    FIGHTER("Mother gator", 14, 24, 12, 11, 12, false, false, STYLE_MELEE, 8),
    FIGHTER("Imp minion", 6, 7, 4, 3, 3, false, false, STYLE_MAGIC, 5),
    FIGHTER("Ash imp", 28, 25, 20, 16, 18, true, false, STYLE_MELEE, 8),
    FIGHTER("Cinder hound", 36, 34, 26, 22, 22, true, false, STYLE_MELEE, 10),
    FIGHTER("Lava fiend", 52, 45, 34, 28, 32, true, false, STYLE_MELEE, 9),
    FIGHTER("Magma demon", 64, 60, 42, 34, 40, true, false, STYLE_MELEE, 9),
    FIGHTER("Pyrrhax the Molten", 88, 120, 55, 44, 50, true, true, STYLE_MELEE, 6),
    FIGHTER("Azure wisp", 12, 14, 10, 6, 12, false, false, STYLE_MAGIC, 5),
    FIGHTER("Fire imp", 20, 18, 15, 12, 12, true, false, STYLE_MELEE, 7),
    FIGHTER("Frost imp", 16, 15, 12, 10, 12, true, false, STYLE_MELEE, 7),
    FIGHTER("Void imp", 26, 22, 20, 15, 18, true, false, STYLE_MAGIC, 7),
    FIGHTER("Scorchwing", 110, 200, 62, 50, 58, true, true, STYLE_MAGIC, 9),
    FIGHTER("Giant scorpion", 32, 30, 24, 20, 26, true, false, STYLE_MELEE, 6),
    FIGHTER("Desert bandit", 38, 36, 30, 26, 24, true, false, STYLE_MELEE, 8),
    FIGHTER("Mummy", 55, 50, 40, 34, 38, true, false, STYLE_MELEE, 7),
    FIGHTER("Pharaoh Ankh-Ra", 120, 260, 70, 56, 64, true, true, STYLE_MAGIC, 7),
    FIGHTER("Blood revenant", 52, 48, 40, 34, 36, true, false, STYLE_MELEE, 10),
    FIGHTER("Ashen warg", 38, 36, 30, 28, 24, true, false, STYLE_MELEE, 10),
    FIGHTER("Wasteland reaver", 46, 42, 36, 30, 30, true, false, STYLE_RANGED, 10),
    FIGHTER("The Crimson Archon", 140, 320, 78, 60, 70, true, true, STYLE_MAGIC, 8),
    FIGHTER("Frost wraith", 34, 30, 26, 22, 24, true, false, STYLE_MAGIC, 7),
    FIGHTER("Rime wolf", 26, 26, 20, 18, 18, true, false, STYLE_MELEE, 7),
    FIGHTER("Frost troll", 58, 60, 40, 42, 40, true, false, STYLE_MELEE, 7),
    FIGHTER("Venom spider", 30, 28, 24, 20, 20, true, false, STYLE_MELEE, 7),
    FIGHTER("The Broodmother", 82, 120, 52, 44, 46, true, true, STYLE_MELEE, 6),
    FIGHTER("Shadow jaguar", 40, 36, 32, 28, 26, true, false, STYLE_MELEE, 7),
    FIGHTER("Vinecaller", 44, 38, 34, 26, 28, true, false, STYLE_MAGIC, 7),
    FIGHTER("Nox sentinel", 42, 40, 30, 26, 32, false, false, STYLE_MELEE, 8),
    TOWNSFOLK("Igor", 75, 62, 50),
    TOWNSFOLK("Old Bertha", 125, 60, 95),
    TOWNSFOLK("Mortimer", 80, 92, 70),
    TOWNSFOLK("Banker", 40, 42, 62),
    TOWNSFOLK("Madame Zola", 110, 40, 120),
    TOWNSFOLK("Captain Rolf", 140, 25, 30),
    TOWNSFOLK("Marlo the Merchant", 40, 110, 90),
    TOWNSFOLK("Archmage Velkor", 130, 20, 35),
    TOWNSFOLK("Apprentice", 50, 70, 150),
    TOWNSFOLK("Ferryman Odo", 60, 80, 110),
    TOWNSFOLK("Ferrywoman Ilsa", 110, 70, 50),
    TOWNSFOLK("Lamplighter Ysolde", 50, 80, 120),
    TOWNSFOLK("Sir Aldric", 150, 150, 165),
    TOWNSFOLK("Khabub", 40, 70, 45),
    TOWNSFOLK("Zaynab the Trader", 150, 40, 70),
    TOWNSFOLK("Foreman Brakk", 150, 110, 50),
    TOWNSFOLK("Count Varrick", 90, 10, 25),
    TOWNSFOLK("Sanguina", 130, 20, 40),
    TOWNSFOLK("Mistress Corvina", 50, 30, 60),
    TOWNSFOLK("Old Fennick", 90, 85, 70),
    TOWNSFOLK("Sister Morwen", 60, 10, 20),
    TOWNSFOLK("Elder Ingrid", 160, 185, 210),
    TOWNSFOLK("Herbalist Kelewa", 60, 130, 70),
    TOWNSFOLK("Grevane the Smith", 70, 60, 55),
};
#undef FIGHTER
#undef TOWNSFOLK

// spawn picks one of these five at random for each fighter that is not a wisp.
const Color FIGHTER_PALETTE[5] = {
    {150, 60, 50, 255}, {60, 90, 140, 255}, {90, 120, 60, 255}, {150, 130, 70, 255}, {110, 70, 120, 255},
};

// Strength is two thirds of attack, integer division.
const WispKind WISP_KINDS[4] = {
    {"Azure wisp", 12, 14, 10, 10 * 2 / 3, 12, {80, 170, 255, 255}},
    {"Verdant wisp", 16, 18, 13, 13 * 2 / 3, 15, {90, 240, 120, 255}},
    {"Violet wisp", 22, 22, 18, 18 * 2 / 3, 20, {200, 110, 255, 255}},
    {"Golden wisp", 34, 32, 26, 26 * 2 / 3, 30, {255, 215, 70, 255}},
};

// The wisp kind of a draw of 1..100: 40% azure, 32% verdant, 20% violet, 8% golden.
static int wispKindOf(int roll) {
    // The thresholds are cumulative. A roll of 73 passes 40 and 72 but not 92, so it gives kind 2,
    // violet.
    if (roll <= 40) return 0;
    if (roll <= 72) return 1;
    if (roll <= 92) return 2;
    return 3;
}

// Types outside the table append nothing, and callers get -1 instead of an index.
int spawn(int type, int x, int z) {
    if (type < 0 || type >= NPC_TYPE_COUNT) return -1;
    const NpcTypeDef& def = NPC_TYPE_TABLE[type];
    NPC n;
    n.type = type;
    n.name = def.name;
    n.level = def.level;
    n.maxHp = def.hp;
    n.attack = def.attack;
    n.strength = def.strength;
    n.defence = def.defence;
    // Home is the spawn cell. Respawns return here and the leash and idle wandering are measured
    // from it.
    n.tileX = n.homeX = x;
    n.tileZ = n.homeZ = z;
    // The drawn position starts on the cell centre, so easeToward finds nothing to ease on the
    // first frame.
    n.pos = {x + 0.5f, 0.0f, z + 0.5f};
    // The facing is a random angle from 0 to 6.28 radians, in steps of 0.01.
    n.yaw = rnd(0, 628) / 100.0f;
    // A wisp replaces the table's name, stats and colour with those of a kind drawn at this spawn.
    if (type == NPC_WISP) {
        const WispKind& k = WISP_KINDS[wispKindOf(rnd(1, 100))];
        n.name = k.name;
        n.level = k.level;
        n.maxHp = k.hp;
        n.attack = k.attack;
        n.strength = k.strength;
        n.defence = k.defence;
        n.colour = k.colour;
    } else if (type < FIRST_TOWNSFOLK) {
        n.colour = FIGHTER_PALETTE[rnd(0, 4)];
    } else {
        n.colour = def.colour;
    }
    // Health is filled only after the wisp override, so it matches the final maxHp.
    n.hp = n.maxHp;
    npcs.push_back(n);
    // The returned index stays valid, but a reference into npcs does not survive a later spawn,
    // because push_back may reallocate the vector.
    return (int)npcs.size() - 1;
}

// Types out of range are neither hostile nor bosses. npcStyle gives them melee and leashOf gives
// them 8.
bool isHostileType(int type) { return type >= 0 && type < NPC_TYPE_COUNT && NPC_TYPE_TABLE[type].hostile; }

bool isBossType(int type) { return type >= 0 && type < NPC_TYPE_COUNT && NPC_TYPE_TABLE[type].boss; }

// Villagers and every other type below FIRST_TOWNSFOLK count as fighters here.
bool awakeFighter(const NPC& n) { return n.alive && n.faintT == 0 && n.type >= 0 && n.type < FIRST_TOWNSFOLK; }

int npcStyle(int type) { return (type >= 0 && type < NPC_TYPE_COUNT) ? NPC_TYPE_TABLE[type].style : STYLE_MELEE; }

// Halving uses integer division, so a cursed defence of 15 counts as 7.
int npcDef(const NPC& npc) { return npc.curseT > 0 ? npc.defence / 2 : npc.defence; }

// From (3, 4) to (6, 2) the distance is max(3, 2) = 3, so a diagonal step costs the same as a
// straight one.
int cheb(int x1, int z1, int x2, int z2) { return std::max(std::abs(x1 - x2), std::abs(z1 - z2)); }

int leashOf(int type) { return (type >= 0 && type < NPC_TYPE_COUNT) ? NPC_TYPE_TABLE[type].leash : 8; }

int npcOfType(int type) {
    for (size_t i = 0; i < npcs.size(); i++)
        if (npcs[i].type == type) return (int)i;
    return -1;
}

// best stays -1 until a character qualifies. The strict < keeps the earlier index when two
// characters are equally close.
int nearestOfType(int type, int x, int z, NearestOf which) {
    int best = -1, bestD = 0;
    for (int i = 0; i < (int)npcs.size(); i++) {
        const NPC& n = npcs[i];
        // ANY_STATE counts the dead too, LIVING skips them, and LIVING_AWAKE also skips the
        // fainted.
        if (n.type != type || (which != ANY_STATE && !n.alive) || (which == LIVING_AWAKE && n.faintT != 0)) continue;
        int d = cheb(n.tileX, n.tileZ, x, z);
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    return best;
}

// Placement. A box is x0..x1, z0..z1; "random" is a random free cell of the box. A placement
// may add a test of its own (an extra condition on the cell).
namespace {
// Inclusive bounds, like the boxes of map_placing.
struct Box {
    int x0, x1, z0, z1;
};
using CellTest = std::function<bool(int, int)>;

// Each draw starts at the box's corner for randFree to overwrite. randFree falls back to its last
// draw, so every call spawns exactly count characters.
void spawnRandom(int type, int count, Box b, const CellTest& also = {}) {
    for (int i = 0; i < count; i++) {
        int x = b.x0, z = b.z0;
        randFree(b.x0, b.x1, b.z0, b.z1, x, z, also);
        spawn(type, x, z);
    }
}

// The fixed cell when it is open; else a nearby open cell within 2 columns and rows.
void jitteredCell(int& x, int& z, const CellTest& also = {}) {
    // An open fixed cell is kept as it is. This first check looks only at blocking and the
    // caller's test.
    if (!blocked[cellIdx(x, z)] && (!also || also(x, z))) return;
    int fx = x, fz = z;
    // Up to 200 draws in the 5 by 5 square centred on the fixed cell. Draws off the map are
    // skipped, and a drawn cell must also not be water.
    for (int t = 0; t < 200; t++) {
        x = rnd(fx - 2, fx + 2);
        z = rnd(fz - 2, fz + 2);
        if (!onMap(x, z)) continue;
        int i = cellIdx(x, z);
        if (!blocked[i] && tileT[i] != TILE_WATER && (!also || also(x, z))) return;
    }
}

// x and z are copies, so the jitter never changes the caller's coordinates.
void spawnJittered(int type, int x, int z, const CellTest& also = {}) {
    jitteredCell(x, z, also);
    spawn(type, x, z);
}

// Each listed cell gets one character, placed as given without any test.
void spawnAt(int type, std::initializer_list<std::pair<int, int>> cells) {
    for (auto [x, z] : cells) spawn(type, x, z);
}

}  // namespace

// Spawn order fixes every character's index, and randFree reads the blocked cells, so this must
// run after the map is generated.
void spawnAll() {
    spawnRandom(NPC_VILLAGER, 9, {33, 51, 17, 33});
    for (auto [x, z] : {std::pair{62, 44}, {64, 50}, {61, 57}, {66, 55}, {58, 60}, {67, 46}})
        spawnJittered(NPC_HUNTER, x, z);
    spawnRandom(NPC_GOBLIN, 6, {22, 34, 4, 18});
    spawnRandom(NPC_CHICKEN, 5, {22, 32, 20, 32});
    spawnRandom(NPC_BABY_GATOR, 7, {28, 45, 54, 63});
    spawnRandom(NPC_MOTHER_GATOR, 1, {35, 40, 58, 62});
    spawnRandom(NPC_BAT, 7, {18, 30, 38, 50});
    spawnAt(NPC_PRIEST, {{24, 44}, {27, 49}});
    spawn(NPC_IGOR, 10, 10);
    spawn(NPC_BERTHA, 40, 24);
    spawn(NPC_MORTIMER, 31, 41);
    spawnAt(NPC_BANKER, {{71, 8}, {74, 8}, {77, 8}, {80, 8}});
    spawnRandom(NPC_VILLAGER, 6, {66, 92, 19, 35});
    spawnAt(NPC_GUARD, {{72, 26}, {86, 30}, {79, 20}});
    spawn(NPC_ZOLA, 67, 29);
    spawn(NPC_ROLF, 86, 25);
    spawn(NPC_MARLO, 71, 21);
    spawn(NPC_VELKOR, 112, 20);
    // The index is used at once, before any other spawn could move the vector.
    npcs[spawn(NPC_APPRENTICE, 109, 23)].name = "Apprentice Pim";
    int brenna = spawn(NPC_APPRENTICE, 115, 23);
    npcs[brenna].name = "Apprentice Brenna";
    npcs[brenna].colour = {130, 60, 140, 255};

    // Imps do not settle in the castle grounds or inside the tower: such a draw places nothing.
    for (int i = 0; i < 5; i++) {
        // Each of the five draws places at most one imp, so fewer than five may appear.
        int x = 104, z = 8;
        randFree(104, 120, 8, 36, x, z);
        // The check reads the tile of the drawn cell, not the tile of the box's corner.
        if (inGrounds(x, z) || tileT[cellIdx(x, z)] == TILE_FLOOR) continue;
        spawn(NPC_IMP_MINION, x, z);
    }

    spawn(NPC_ODO, 107, 62);
    spawn(NPC_ILSA, 114, 74);
    spawnRandom(NPC_ASH_IMP, 5, {106, 122, 76, 91});
    spawnRandom(NPC_CINDER_HOUND, 3, {106, 122, 76, 91});
    spawnRandom(NPC_LAVA_FIEND, 4, {12, 38, 72, 88});
    spawnRandom(NPC_MAGMA_DEMON, 3, {16, 38, 72, 88});
    spawn(NPC_PYRRHAX, 40, 80);
    spawnRandom(NPC_WISP, 9, {51, 64, 67, 79});
    spawnRandom(NPC_FIRE_IMP, 5, {66, 87, 72, 80});
    spawnRandom(NPC_FROST_IMP, 6, {3, 24, 54, 65});
    spawnRandom(NPC_VOID_IMP, 5, {62, 72, 56, 66});
    spawn(NPC_SCORCHWING, 77, 88);
    spawn(NPC_YSOLDE, 66, 70);
    spawn(NPC_ALDRIC, 84, 33);
    spawnRandom(NPC_SCORPION, 4, {126, 162, 42, 58});
    spawnRandom(NPC_SCORPION, 4, {126, 146, 3, 20});
    spawnRandom(NPC_BANDIT, 5, {126, 138, 44, 57});
    spawnRandom(NPC_MUMMY, 5, {149, 163, 3, 20});
    spawn(NPC_PHARAOH, 156, 17);
    spawn(NPC_KHABUB, 145, 31);
    spawn(NPC_ZAYNAB, 147, 28);
    spawnEast();
}

void spawnEast() {
    // The scatters of the east can close a cell in among trees, posts and rocks; its fighters
    // are placed only where the player can walk to them from the castle.
    std::vector<char> reach = reachableFrom(CASTLE_X, CASTLE_Z);
    CellTest walkable = [&reach](int x, int z) { return reach[cellIdx(x, z)] != 0; };

    spawn(NPC_BRAKK, 10, 29);
    spawnRandom(NPC_WARG, 7, {170, 244, 13, 19}, walkable);
    spawnRandom(NPC_REAVER, 6, {170, 244, 7, 14}, walkable);
    spawnRandom(NPC_REVENANT, 7, {170, 244, 2, 9}, walkable);
    // The Archon's own cell can hold a dead tree, skull post or rock scattered before him.
    spawnJittered(NPC_ARCHON, 214, 4, walkable);
    spawnAt(NPC_BANKER, {{174, 22}, {176, 22}, {178, 22}});
    spawn(NPC_CORVINA, 193, 25);
    spawn(NPC_FENNICK, 189, 30);
    spawn(NPC_MORWEN, 197, 31);
    spawnAt(NPC_BANKER, {{238, 38}, {240, 38}, {242, 38}});
    spawn(NPC_VARRICK, 229, 26);
    spawn(NPC_SANGUINA, 215, 36);
    spawn(NPC_GREVANE, 212, 48);
    spawnAt(NPC_SENTINEL, {{225, 33}, {228, 33}, {209, 30}, {226, 52}});

    // Citizens keep to the streets: building floors include the sealed space behind the bank
    // counter, which they could never leave.
    for (int i = 0; i < 6; i++) {
        int x = 208, z = 34;
        // The test rejects building floor and unreachable cells. After 200 failed tries randFree
        // still returns its last draw.
        randFree(208, 243, 34, 52, x, z,
                 [&](int cx, int cz) { return tileT[cellIdx(cx, cz)] != TILE_FLOOR && walkable(cx, cz); });
        // Citizens are villagers renamed and recoloured, so they keep the villager's stats and
        // behaviour.
        int c = spawn(NPC_VILLAGER, x, z);
        npcs[c].name = "Nox citizen";
        npcs[c].colour = {70, 20, 40, 255};
    }

    spawn(NPC_INGRID, 186, 48);
    // Wolves keep away from the camp: a draw near Hollowfrost places nothing.
    for (int i = 0; i < 6; i++) {
        int x = 171, z = 38;
        randFree(171, 201, 38, 46, x, z, walkable);
        // For example, a draw of (181, 43) lies max(5, 5) = 5 from Ingrid's cell and places
        // nothing, while (178, 40) at 8 gets a wolf.
        if (cheb(x, z, 186, 48) <= 6) continue;
        spawn(NPC_RIME_WOLF, x, z);
    }
    spawnRandom(NPC_WRAITH, 6, {193, 201, 44, 56}, walkable);
    spawnRandom(NPC_TROLL, 3, {171, 178, 38, 46}, walkable);
    spawn(NPC_KELEWA, 184, 69);
    spawnRandom(NPC_SPIDER, 7, {196, 236, 66, 92}, walkable);
    spawnRandom(NPC_JAGUAR, 5, {200, 244, 66, 80}, walkable);
    spawnRandom(NPC_VINECALLER, 4, {196, 226, 76, 92}, walkable);
    spawn(NPC_BROODMOTHER, 236, 89);
}
