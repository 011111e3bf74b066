// possessions.h -- what the player owns: the bag of at most 28 items, the wielded weapon, the
// nine worn armour slots, the stacks of coins, blood essence and arrows, and the bank.
//
// Every subsystem changes possessions only through these operations; they are the ones that
// tell the player in the chat what was gained or refused. Slot and index arguments are valid
// positions supplied by the caller. Names compare exactly (case-sensitive).
#pragma once

#include <string>
#include <vector>

#include "content/items.h"

struct Item {
    int kind = ITEM_NONE;  // ItemKind; ITEM_NONE marks an empty equipment slot
    int id = 0;            // index into the kind's definition table; 0 for coins and essence
    int count = 0;         // stack amount (coins, essence, arrows), doses (potions), else 0
    bool operator==(const Item&) const = default;
};

struct BankEntry {
    int kind = 0;
    int id = 0;
    int count = 0;
    int copies = 1;  // identical non-stackable items merged into the line; 1 for stacks
    bool operator==(const BankEntry&) const = default;
};

constexpr int BAG_SIZE = 28;

extern std::vector<Item> inv;  // the bag in slot order
extern Item eqItem;            // the wielded weapon, kind -1 when none
extern Item wornItem[ARMOUR_SLOT_COUNT];
extern std::vector<BankEntry> bank;
extern bool quietLoot;  // while set, gains announce nothing (full-bag refusals still do)

// Empties the bag, gear and bank and clears quietLoot: the start of a game.
void resetPossessions();

// Queries.
bool stacks(int kind);
int stackSlot(int kind, int id);
int stackHeld(int kind, int id);
int coinSlot();
int coinsHeld();
int countMisc(const std::string& name);  // bag entries, not amounts
bool hasWeaponNamed(const std::string& name);
bool hasArmourNamed(const std::string& name);  // the bag only; worn gear does not count
const Weapon* held();
const Armour* wornAt(int slot);
int armourDef();
int armourAtk();
int armourStr();
int armourMag();
int staffMag();
int arrowSlot();
std::string k_nameOf(int slot);  // 0..8 worn, 9 the wielded weapon; the slot must be filled

// Giving.
void giveItem(const Item& item, const std::string& name);
void giveWeapon(const std::string& name);
void giveArmourNamed(const std::string& name);
void giveMiscNamed(const std::string& name);
bool giveStack(int kind, int amount, int id);  // refused past 2147483647 in one stack
// Whether the bag's stack of that kind and id (if any) can grow by amount without passing
// 2147483647, and whether giveStack(kind, amount, id) would succeed now.
bool stackCanTake(int kind, int amount, int id);
bool stackFits(int kind, int amount, int id);
// A stack's name as a sentence uses it: "coins", "blood essence", "bronze arrows".
std::string stackName(int kind, int id);
// The refusal of a stack that is as full as it can be: "You can't carry any more coins."
void sayStackFull(int kind, int id);
void giveCoins(int n);
void giveEssence(int n);
void giveArrows(const std::string& name, int n);

// Taking.
void removeInv(int slot);
bool spendStack(int kind, int amount, int id);
bool spendCoins(int n);
void takeMisc(const std::string& name, int n);
void takeArmourNamed(const std::string& name);

// Equipment.
void equipFromInv(int slot);
void equipLast();
bool unequip(int slot);
void resetEquipment();

// Bank.
bool deposit(int slot);
// Puts one item into the bank by the deposit rules: onto its stack or its identical line, or a
// new line (also when the matching line is full to the last number).
void bankAdd(const Item& item);
void withdraw(int index);
void depositAll();

// ---- Gifts and ownership ---------------------------------------------------------------------
// What a giver checks before handing something over: whether it fits the bag, and whether an
// item it would replace is still owned somewhere.

// How many more free bag entries the gift needs once `freed` entries have left the bag: one per
// item, one per stack (coins, essence, arrows) that the gift gains and the bag has none of; 0
// when they fit.
int giftEntriesShort(const std::vector<Item>& gift, int freed = 0);
// Whether the gift's gains of one stack, added up, would carry it past the largest count; that
// stack (kind, id and the count held) goes to full when it is given.
bool giftOverfills(const std::vector<Item>& gift, Item* full = nullptr);
// The entries still short, and at least 1 while the gift overfills a stack: 0 when it fits.
int giftShortfall(const std::vector<Item>& gift, int freed = 0);

// The item is in the bag, wielded or worn, or in the bank.
bool ownsItem(int kind, int id);
