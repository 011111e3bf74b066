// possessions.h -- what the player owns: the bag of at most 28 items, the wielded weapon, the
// nine worn armour slots, the stacks of coins, blood essence and arrows, and the bank.
//
// Every subsystem changes possessions only through these operations (the globals below are
// read freely; tests set them up directly); the giving ones tell the player in the chat what was
// gained or refused, and none of them lets the bag hold more than BAG_SIZE items. Slot and
// index arguments are valid positions supplied by the caller. Names compare exactly
// (case-sensitive).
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
// Empties the bag, gear and bank: where a load begins.
void emptyPossessions();

// Queries.
bool bagFull();  // no free place is left in the bag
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
// A stack's name as a sentence uses it: "coins", "blood essence", "bronze arrows".
std::string stackName(int kind, int id);
// The refusal of a stack that is as full as it can be: "You can't carry any more coins."
void sayStackFull(int kind, int id);
void giveCoins(int n);
void giveEssence(int n);
void giveArrows(const std::string& name, int n);

// Putting and replacing, quietly: for the rules and scenes that say what they do themselves.
// Puts the item in the bag's next place; false, and nothing changes, when the bag is full.
bool putInBag(const Item& item);
// Puts the item in the bag, or in the bank (bankAdd) when the bag is full; true when it went
// into the bag.
bool stowItem(const Item& item);
// The item in a bag slot becomes another (the ore its bar, the raw fish the cooked one).
void replaceInBag(int slot, const Item& item);
// One dose drunk from the potion in the slot; true when it was the last, and the entry has left
// the bag.
bool drinkDose(int slot);
// The bag becomes these items in their order, as a load or a scene that put the bag back gives
// them: the first BAG_SIZE fill the bag, the rest go to the bank in their order (bankAdd).
// Returns how many went to the bank.
int restoreBag(const std::vector<Item>& items);
// The bag keeps only its n most valuable items (by itemValue), the most valuable first; returns
// how many items it lost.
int keepMostValuable(int n);

// Taking.
void removeInv(int slot);
bool spendStack(int kind, int amount, int id);
bool spendCoins(int n);
void takeMisc(const std::string& name, int n);
void takeArmourNamed(const std::string& name);

// Equipment.
void equipFromInv(int slot);
// equipFromInv on a list of items that is not the bag (the bag lines of a save being read): the
// entry goes on, and what its gear slot held takes its place in the list, else it leaves it.
void equipFrom(std::vector<Item>& list, int slot);
void equipLast();
bool unequip(int slot);
void resetEquipment();
// Puts a weapon or an armour piece on its gear slot and returns what the slot held (kind
// ITEM_NONE when it was empty): the caller keeps the returned item somewhere.
Item swapGear(const Item& item);
// Sets a gear slot (0..8 worn, SLOT_WEAPON the wielded weapon) to the item, or empties it with
// Item{}; what the slot held is not kept: for the kits, whose old gear went to the bank first,
// and for staged scenes.
void setGear(int slot, const Item& item);

// Bank.
bool deposit(int slot);
// Puts one item into the bank by the deposit rules: onto its stack or its identical line, or a
// new line (also when the matching line is full to the last number).
void bankAdd(const Item& item);
void withdraw(int index);
void depositAll();
// Everything worn, wielded and carried goes to the bank: the worn items from the cape slot down,
// then the weapon, then the bag from its last slot.
void depositEverything();
// The bank becomes these lines in their order, as a save wrote them: none merged into another.
void restoreBank(const std::vector<BankEntry>& lines);
// Puts a bank line into the bank as the deposits would have: a stack onto the first line of it
// that can take the whole amount, copies onto the identical lines as far as each can count them;
// what is left is a line of its own. True when any of it went onto a line already there.
bool mergeBankLine(const BankEntry& line);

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
