// items.h -- the item definition records and the tables that hold them.
//
// Every possession is an Item whose id indexes one of the tables declared here. The tables are
// filled once at start-up by the content-file readers (weapons, armour, items) and the metal gear
// generator, in that order, and only read afterwards. Indices are stable for the run and never
// saved: the save file stores names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/palette.h"
#include "raylib.h"

// An 18 by 18 baked icon, indexed [column x][row y]. Alpha 255 marks a sprite pixel, 254 the
// dark outline, 110 the shadow, 0 an empty cell.
constexpr int ICON_SIZE = 18;
struct Icon {
    Color px[ICON_SIZE][ICON_SIZE] = {};
};

using SpriteRows = std::vector<std::string>;

// What an item is (Item.kind). Coins, essence and arrows stack; ITEM_NONE marks an empty
// equipment slot.
enum ItemKind : int {
    ITEM_NONE = -1,
    ITEM_WEAPON = 0,
    ITEM_ARMOUR = 1,
    ITEM_MISC = 2,
    ITEM_JUNK = 3,  // a misc item that only an old save line creates
    ITEM_POTION = 4,
    ITEM_COINS = 5,
    ITEM_ESSENCE = 6,
    ITEM_ARROWS = 7,
};
constexpr int ITEM_KIND_COUNT = 8;

// Where armour is worn: Armour.slot and the wornItem index; SLOT_WEAPON stands for the wielded weapon.
enum ArmourSlot : int {
    SLOT_HEAD = 0,
    SLOT_BODY = 1,
    SLOT_LEGS = 2,
    SLOT_HANDS = 3,
    SLOT_FEET = 4,
    SLOT_NECK = 5,
    SLOT_RING = 6,
    SLOT_SHIELD = 7,
    SLOT_CAPE = 8,
    SLOT_WEAPON = 9,
};
constexpr int ARMOUR_SLOT_COUNT = 9;

// The attack animation of a weapon or forge kind (Weapon.anim, ForgeKind.anim). Code 4 is never assigned.
enum WeaponAnim : int {
    ANIM_SWING = 0,
    ANIM_STAB = 1,
    ANIM_CRUSH = 2,
    ANIM_CAST = 3,
    ANIM_SHOOT = 5,
    ANIM_LASH = 6,
};

// The element of a cape (Armour.element); anything but ELEMENT_NONE is a legendary cape.
enum CapeElement : int {
    ELEMENT_NONE = 0,
    ELEMENT_FLAME = 1,
    ELEMENT_LAVA = 2,
    ELEMENT_WATER = 3,
    ELEMENT_VOID = 4,
    ELEMENT_BLOOD = 5,
    ELEMENT_FROST = 6,
    ELEMENT_HOLY = 7,
};

// Armour.tier codes besides the metal tiers 0 and up.
constexpr int TIER_JEWEL = -1;
constexpr int TIER_SHIELD_JEWEL = -2;
constexpr int TIER_TOME = -3;
constexpr int TIER_CAPE = -4;
constexpr int TIER_ROBE_BASE = 200;  // 200 + robe-set index

// The wood of a bow's limbs and grip (a whip's lash and handle) until the weapons file's icon
// gives its own.
constexpr Color PART_WOOD = {127, 106, 79, 255};

struct Weapon {
    std::string name;
    SpriteRows rows;
    int atk = 0;
    int str = 0;  // ranged strength for bows
    int speed = 4;
    int mag = 0;
    int chop = 0;  // axe power, 0 = not an axe
    int mine = 0;  // pickaxe power, 0 = not a pickaxe
    int metal = -1;
    int forgeKind = -1;
    std::string kindName;
    Color metalCol = NO_COLOUR;
    Color accentCol = NO_COLOUR;
    int bowTier = 0;  // 0 = not a bow; fires the arrow types below this index
    int rangedLevel = 1;
    Color partCol[4] = {PART_WOOD, PART_WOOD, PURE_WHITE, NO_COLOUR};
    std::string specKey;
    std::string specName;
    int specCost = 0;
    int anim = ANIM_SWING;
    Color glow = {255, 60, 70, 255};
    Icon icon;
    Texture2D tex = {};
};

// The special attacks a weapon's "spec" line may name, by keyword; the world's table of special
// attacks gives each its effect (world/special_attacks.cpp). A weapon naming any other word only
// spends the energy and shows the banner, and the weapons' reader warns of it.
enum SpecialAttack : int {
    SPEC_DOUBLE,
    SPEC_SURE,
    SPEC_SMITE,
    SPEC_BONK,
    SPEC_BLEED,
    SPEC_STUN,
    SPEC_SEVER,
    SPEC_LASH,
    SPEC_INSTANT,
    SPEC_FROST,
    SPEC_INFERNO,
    SPEC_SOLAR,
    SPEC_SOULDRAIN,
    SPEC_CLAWS,
    SPEC_ECLIPSE,
    SPEC_VOIDBOLT,
    SPEC_CLONES,
    SPEC_BATSWARM,
    SPEC_CHAIN,
    SPEC_QUAKE,
    SPEC_REAP,
    SPEC_BLOODTIDE,
    SPEC_VOLLEY,
    SPECIAL_ATTACK_COUNT
};
// The keyword a weapon's line names the special attack by.
const char* specialKeyword(SpecialAttack attack);

// The special attack a keyword names; -1 for a word none has.
int specialAttackOf(const std::string& keyword);

struct ForgeKind {
    std::string name;
    int atkPct = 100;
    int strPct = 100;
    int speed = 4;
    int anim = ANIM_SWING;
    int bars = 1;
    int lvlOff = 0;
    int magPct = 0;
    bool mines = false;
    bool chops = false;
    SpriteRows rows;
};

struct ArrowType {
    std::string name;
    int power = 0;
    Color col = NO_COLOUR;
    Texture2D tex = {};
    Icon icon;
};

struct Armour {
    std::string name;
    int slot = 0;
    int tier = 0;
    int def = 0;
    int level = 1;  // Bloodbending for robes and tomes, else Defence
    int atk = 0;
    int str = 0;
    int mag = 0;
    bool robe = false;
    bool tome = false;
    Color trim = NO_COLOUR;
    int element = ELEMENT_NONE;
    Color col = NO_COLOUR;
    Icon icon;
    Texture2D tex = {};
};

struct Misc {
    std::string name;
    std::string examine;
    int heal = 0;
    int blood = 0;  // signed change of the blood meter when eaten
    int value = 0;  // 0 = derived by the value rule
    bool food = false;
    SpriteRows rows;
    Texture2D tex = {};
    Icon icon;
};

constexpr int FULL_DOSES = 4;  // a potion holds 1 to 4 doses, and is bought or found full

struct Potion {
    std::string name;
    std::string effect;  // what a dose does: str, atk, def, heal, blood or sun
    int amount = 0;
    Color col = NO_COLOUR;
    Texture2D doseTex[FULL_DOSES + 1] = {};  // by doses; entry 0 stays empty
    Icon icon;                               // the four-dose icon
};

struct MetalDef {
    const char* name;
    Color col;
    Color accent;
    int mineLevel;
    int mineXp;
    int regrowTicks;
    int smithLevel;
    int smeltXp;
    int smithXp;
    int mult;
    int essence;
    int oreValue;
    int barValue;
};

struct MetalSpec {
    int metal;
    const char* kind;
    const char* key;
    int cost;
    const char* name;
};

// The definition tables, empty at program start.
extern std::vector<Weapon> weapons;
extern std::vector<ForgeKind> forgeKinds;
extern std::vector<ArrowType> arrowTypes;
extern std::map<char, Color> weaponPal;
extern std::vector<Armour> armours;
extern std::vector<Misc> miscs;
extern std::vector<Potion> potions;
extern std::map<char, Color> itemPal;
extern Texture2D coinTex;
extern Texture2D essenceTex;
extern Icon coinIcon;  // the pictures behind coinTex and essenceTex
extern Icon essenceIcon;
extern SpriteRows oreRows;
extern SpriteRows barRows;
constexpr int METAL_COUNT = 7;
extern int oreItem[METAL_COUNT];  // miscs index of each metal's ore, -1 when missing
extern int barItem[METAL_COUNT];  // miscs index of each metal's bar, -1 when missing

// The one look-up of an item by name: the definition index of the first weapon, armour,
// potion, arrow type or misc item of that exact name (case-sensitive); -1 when the content has
// none (and for any other kind). Junk reads as misc, the table it lives in.
int itemNamed(int kind, const std::string& name);

// itemNamed for misc items and for arrow types.
int findMisc(const std::string& name);
int findArrow(const std::string& name);

// Empties every definition table (tests and the self-test start from a known state).
void clearItemTables();
