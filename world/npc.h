// npc.h -- the people and creatures of the world: the character record, the 61 character types
// with their names, stats and traits, the one constructor spawn, and the start-up population.
//
// An index into npcs is a character's identity everywhere (the player's target, hit splats,
// projectiles), so nothing is ever removed from the list: the dead wait in place to respawn.
#pragma once

#include <string>
#include <vector>

#include "core/palette.h"
#include "raylib.h"

// The type of a character (NPC.type): 0..36 fighters, 37..60 named townsfolk who never fight.
enum NpcType : int {
    NPC_VILLAGER = 0,
    NPC_HUNTER = 1,
    NPC_BAT = 2,
    NPC_PRIEST = 3,
    NPC_GUARD = 4,
    NPC_VEXMORA = 5,
    NPC_GOBLIN = 6,
    NPC_CHICKEN = 7,
    NPC_BABY_GATOR = 8,
    NPC_MOTHER_GATOR = 9,
    NPC_IMP_MINION = 10,
    NPC_ASH_IMP = 11,
    NPC_CINDER_HOUND = 12,
    NPC_LAVA_FIEND = 13,
    NPC_MAGMA_DEMON = 14,
    NPC_PYRRHAX = 15,
    NPC_WISP = 16,
    NPC_FIRE_IMP = 17,
    NPC_FROST_IMP = 18,
    NPC_VOID_IMP = 19,
    NPC_SCORCHWING = 20,
    NPC_SCORPION = 21,
    NPC_BANDIT = 22,
    NPC_MUMMY = 23,
    NPC_PHARAOH = 24,
    NPC_REVENANT = 25,
    NPC_WARG = 26,
    NPC_REAVER = 27,
    NPC_ARCHON = 28,
    NPC_WRAITH = 29,
    NPC_RIME_WOLF = 30,
    NPC_TROLL = 31,
    NPC_SPIDER = 32,
    NPC_BROODMOTHER = 33,
    NPC_JAGUAR = 34,
    NPC_VINECALLER = 35,
    NPC_SENTINEL = 36,
    NPC_IGOR = 37,
    NPC_BERTHA = 38,
    NPC_MORTIMER = 39,
    NPC_BANKER = 40,
    NPC_ZOLA = 41,
    NPC_ROLF = 42,
    NPC_MARLO = 43,
    NPC_VELKOR = 44,
    NPC_APPRENTICE = 45,
    NPC_ODO = 46,
    NPC_ILSA = 47,
    NPC_YSOLDE = 48,
    NPC_ALDRIC = 49,
    NPC_KHABUB = 50,
    NPC_ZAYNAB = 51,
    NPC_BRAKK = 52,
    NPC_VARRICK = 53,
    NPC_SANGUINA = 54,
    NPC_CORVINA = 55,
    NPC_FENNICK = 56,
    NPC_MORWEN = 57,
    NPC_INGRID = 58,
    NPC_KELEWA = 59,
    NPC_GREVANE = 60,
};
constexpr int NPC_TYPE_COUNT = 61;
constexpr int FIRST_TOWNSFOLK = NPC_IGOR;

// Attack styles of characters (npcStyle); they decide which ward blocks a blow.
enum NpcStyle : int { STYLE_MELEE = 0, STYLE_RANGED = 1, STYLE_MAGIC = 2 };

struct NPC {
    int type = NPC_VILLAGER;
    std::string name;
    int level = 1;
    int maxHp = 1;
    int hp = 1;
    int attack = 1;    // accuracy roll
    int strength = 1;  // maximum hit
    int defence = 1;
    int tileX = 0;
    int tileZ = 0;
    int homeX = 0;  // leashes and respawns refer to it
    int homeZ = 0;
    Vector3 pos = {0.5f, 0.0f, 0.5f};  // drawn position, eased toward the cell by the frame loop
    float yaw = 0.0f;
    float walkPhase = 0.0f;
    bool alive = true;
    bool aggressive = false;  // chasing and attacking the player
    bool moving = false;
    int respawnT = 0;  // ticks until it comes back while dead
    int attackT = 0;   // attack countdown; also the breath and storm countdown of two bosses
    int faintT = 0;    // ticks fainted after the player fed on it
    int hpBarT = 0;    // ticks the health bar stays shown
    int stunT = 0;     // no behaviour at all
    int dotT = 0;      // burning: 1 to 2 damage each tick
    int aggroCd = 0;   // ticks before it may turn hostile on sight again
    int bindT = 0;     // acts but does not step
    int confuseT = 0;  // accuracy roll a third
    int curseT = 0;    // defence counts half
    Color colour = PURE_WHITE;
};

// One row of the type table.
struct NpcTypeDef {
    const char* name;
    int level;
    int hp;
    int attack;
    int strength;
    int defence;
    bool hostile;  // turns on the player on sight
    bool boss;     // wards only halve its blows
    int style;     // NpcStyle
    int leash;     // how far from home it chases
    Color colour;  // townsfolk only; fighters draw theirs from FIGHTER_PALETTE
};
extern const NpcTypeDef NPC_TYPE_TABLE[NPC_TYPE_COUNT];
extern const Color FIGHTER_PALETTE[5];

// The four kinds of azure wisp (type 16), drawn at spawning.
struct WispKind {
    const char* name;
    int level, hp, attack, strength, defence;
    Color colour;
};
extern const WispKind WISP_KINDS[4];

extern std::vector<NPC> npcs;  // in order of spawning

// No characters: a game's world before spawnAll.
void resetNpcs();

// Appends one character of the type at cell (x, z) with its type's values and returns its
// index; a type outside 0..60 appends nothing and gives -1.
int spawn(int type, int x, int z);
// The whole start-up population, after the map is generated; spawnEast comes last.
void spawnAll();
// The characters of the eastern lands.
void spawnEast();

bool isHostileType(int type);
bool isBossType(int type);
// A fighter (any type below the townsfolk, villagers included) that is alive and not fainted:
// what blows on an area and the phantom strike.
bool awakeFighter(const NPC& n);
int npcStyle(int type);
// The character's defence, halved while it is cursed.
int npcDef(const NPC& npc);
// Chebyshev distance between two cells: every distance between cells in the rules.
int cheb(int x1, int z1, int x2, int z2);
int leashOf(int type);
// The index of the first character of the type, -1 when there is none.
int npcOfType(int type);
// Which characters nearestOfType counts.
enum NearestOf : int {
    ANY_STATE = 0,
    LIVING = 1,
    LIVING_AWAKE = 2,  // alive and not fainted
};
// The character of the type nearest to (x, z) by the larger axis distance, the lower index on a
// tie; -1 when none counts.
int nearestOfType(int type, int x, int z, NearestOf which);
