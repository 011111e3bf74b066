// possessions.cpp -- the bag, the gear and the bank, and the chat lines that report changes.
#include "content/possessions.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <numeric>

#include "audio/sounds.h"
#include "content/item_text.h"
#include "core/chat.h"
#include "core/palette.h"

std::vector<Item> inv;
Item eqItem = {ITEM_NONE, 0, 0};
Item wornItem[ARMOUR_SLOT_COUNT];
std::vector<BankEntry> bank;
bool quietLoot = false;

// The bag is full at 28 entries. Each stack of coins, essence or arrows takes one entry, whatever
// its amount.
bool bagFull() { return inv.size() > BAG_SIZE - 1; }

void emptyPossessions() {
    inv.clear();
    bank.clear();
    resetEquipment();
}

void resetPossessions() {
    emptyPossessions();
    quietLoot = false;
}

// Only these three kinds keep an amount in count and grow in place. Every other kind is one entry
// per item.
bool stacks(int kind) { return kind == ITEM_COINS || kind == ITEM_ESSENCE || kind == ITEM_ARROWS; }

int stackSlot(int kind, int id) {
    // The first matching entry is returned, so any later entry of the same kind and id is never
    // grown or spent through this.
    for (size_t i = 0; i < inv.size(); i++)
        if (inv[i].kind == kind && inv[i].id == id) return (int)i;
    return -1;
}

int stackHeld(int kind, int id) {
    int s = stackSlot(kind, id);
    return s < 0 ? 0 : inv[s].count;
}

int coinSlot() { return stackSlot(ITEM_COINS, 0); }

int coinsHeld() { return stackHeld(ITEM_COINS, 0); }

int countMisc(const std::string& name) {
    // An unknown name counts 0 rather than matching anything.
    int id = findMisc(name);
    if (id < 0) return 0;
    int n = 0;
    for (const Item& it : inv)
        if (it.kind == ITEM_MISC && it.id == id) n++;
    return n;
}

bool hasWeaponNamed(const std::string& name) {
    // The weapon table is indexed only after the kind check, so an empty slot is never looked up.
    if (eqItem.kind == ITEM_WEAPON && weapons[eqItem.id].name == name) return true;
    for (const Item& it : inv)
        if (it.kind == ITEM_WEAPON && weapons[it.id].name == name) return true;
    return false;
}

bool hasArmourNamed(const std::string& name) {
    for (const Item& it : inv)
        if (it.kind == ITEM_ARMOUR && armours[it.id].name == name) return true;
    return false;
}

const Weapon* held() { return eqItem.kind == ITEM_WEAPON ? &weapons[eqItem.id] : nullptr; }

const Armour* wornAt(int slot) { return wornItem[slot].kind == ITEM_ARMOUR ? &armours[wornItem[slot].id] : nullptr; }

// Sum of one bonus over every worn slot.
template <int Armour::* Field>
static int wornSum() {
    // Each instantiation sums one Armour field. An empty slot gives nullptr from wornAt and adds
    // nothing.
    int sum = 0;
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++)
        if (const Armour* a = wornAt(s)) sum += a->*Field;
    return sum;
}

int armourDef() { return wornSum<&Armour::def>(); }
int armourAtk() { return wornSum<&Armour::atk>(); }
int armourStr() { return wornSum<&Armour::str>(); }
int armourMag() { return wornSum<&Armour::mag>(); }

int staffMag() {
    const Weapon* w = held();
    // Without a wielded weapon, only worn armour contributes magic.
    return (w ? w->mag : 0) + armourMag();
}

int arrowSlot() {
    const Weapon* w = held();
    if (!w || w->bowTier <= 0) return -1;
    int best = -1;
    for (size_t i = 0; i < inv.size(); i++) {
        const Item& it = inv[i];
        // Only arrows whose type is below the bow tier can be fired. Among those, the highest type
        // wins, and on a tie the earlier entry stays. For example, with bowTier 3 and arrows of
        // types 0, 2 and 4, type 4 is skipped and type 2 is chosen.
        if (it.kind != ITEM_ARROWS || it.id >= w->bowTier) continue;
        if (best < 0 || it.id > inv[best].id) best = (int)i;
    }
    return best;
}

std::string k_nameOf(int slot) {
    if (slot == SLOT_WEAPON) return weapons[eqItem.id].name;
    return armours[wornItem[slot].id].name;
}

void giveItem(const Item& item, const std::string& name) {
    // A refused item is dropped rather than banked. This refusal is said even while quietLoot is
    // set.
    if (bagFull()) {
        say("Your inventory is too full to hold the " + name + ".", BLACK_TEXT);
        return;
    }
    // The item is added before the quiet check, so quiet gains still reach the bag.
    inv.push_back(item);
    if (quietLoot) return;
    sfx("loot", 0.08f);
    say("Loot! You pocket: " + name + ".", GREEN_TEXT);
}

void giveWeapon(const std::string& name) {
    // An unknown name gives nothing and says nothing.
    int id = itemNamed(ITEM_WEAPON, name);
    if (id >= 0) giveItem({ITEM_WEAPON, id, 0}, name);
}

void giveArmourNamed(const std::string& name) {
    int id = itemNamed(ITEM_ARMOUR, name);
    if (id >= 0) giveItem({ITEM_ARMOUR, id, 0}, name);
}

void giveMiscNamed(const std::string& name) {
    int id = findMisc(name);
    if (id >= 0) giveItem({ITEM_MISC, id, 0}, name);
}

bool stackCanTake(int kind, int amount, int id) {
    if (amount <= 0) return true;
    int s = stackSlot(kind, id);
    // The limit is written as count <= INT_MAX - amount so the test itself cannot overflow. A
    // count of 2147483600 can take 47 more, but not 48.
    return s < 0 || inv[s].count <= INT_MAX - amount;
}

std::string stackName(int kind, int id) {
    std::string name = baseName({kind, id, 0});
    // tolower takes the char as unsigned char, because a negative char value is not a valid
    // argument to it.
    if (!name.empty()) name[0] = (char)std::tolower((unsigned char)name[0]);
    return name;
}

void sayStackFull(int kind, int id) { say("You can't carry any more " + stackName(kind, id) + ".", BLACK_TEXT); }

bool giveStack(int kind, int amount, int id) {
    if (amount <= 0) return false;
    int s = stackSlot(kind, id);
    // An existing stack grows even when the bag is full, since it needs no new entry.
    if (s >= 0) {
        // A stack holds at most 2147483647; a gain past that is refused whole.
        if (!stackCanTake(kind, amount, id)) {
            sayStackFull(kind, id);
            return false;
        }
        // Growth is only refused for overflow.
        inv[s].count += amount;
        return true;
    }
    if (bagFull()) {
        say("Your inventory is full!", BLACK_TEXT);
        return false;
    }
    inv.push_back({kind, id, amount});
    return true;
}

void giveCoins(int n) {
    // The amount is announced only when the gain succeeded and quietLoot is clear.
    if (giveStack(ITEM_COINS, n, 0) && !quietLoot) say(TextFormat("+%d coins", n), GOLD_TEXT);
}

void giveEssence(int n) {
    if (giveStack(ITEM_ESSENCE, n, 0) && !quietLoot) say(TextFormat("+%d blood essence", n), CRIMSON_TEXT);
}

void giveArrows(const std::string& name, int n) {
    int type = findArrow(name);
    // An unknown arrow name gives nothing.
    if (type < 0) return;
    if (giveStack(ITEM_ARROWS, n, type) && !quietLoot) say(TextFormat("Loot! %d %s.", n, name.c_str()), GREEN_TEXT);
}

bool putInBag(const Item& item) {
    if (bagFull()) return false;
    inv.push_back(item);
    return true;
}

bool stowItem(const Item& item) {
    if (putInBag(item)) return true;
    // The bank takes the item whole when the bag has no room, so it is never lost.
    bankAdd(item);
    return false;
}

void replaceInBag(int slot, const Item& item) { inv[slot] = item; }

bool drinkDose(int slot) {
    // The entry leaves only at zero doses, and every later slot then moves down by one.
    if (--inv[slot].count > 0) return false;
    removeInv(slot);
    return true;
}

int restoreBag(const std::vector<Item>& items) {
    // Thirty items put 28 into the bag and the last 2 into the bank, returning 2.
    size_t kept = std::min(items.size(), (size_t)BAG_SIZE);
    inv.assign(items.begin(), items.begin() + kept);
    for (size_t i = kept; i < items.size(); i++) bankAdd(items[i]);
    return (int)(items.size() - kept);
}

int keepMostValuable(int n) {
    std::vector<int> order(inv.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted by value, highest first. std::sort is not stable, so items of equal value
    // may change their relative order.
    std::sort(order.begin(), order.end(), [](int a, int b) { return itemValue(inv[a]) > itemValue(inv[b]); });
    std::vector<Item> kept;
    // An n of zero or less empties the bag. An n at or above the bag size keeps everything,
    // reordered by value.
    for (int i = 0; i < (int)order.size() && i < n; i++) kept.push_back(inv[order[i]]);
    int lost = (int)inv.size() - (int)kept.size();
    inv = kept;
    return lost;
}

void removeInv(int slot) { inv.erase(inv.begin() + slot); }

bool spendStack(int kind, int amount, int id) {
    // A zero or negative amount would otherwise "succeed" or even add to the stack.
    if (amount <= 0) return false;
    int s = stackSlot(kind, id);
    // A missing or short stack is left untouched.
    if (s < 0 || inv[s].count < amount) return false;
    inv[s].count -= amount;
    // An emptied stack leaves the bag instead of staying as a zero entry.
    if (inv[s].count == 0) removeInv(s);
    return true;
}

bool spendCoins(int n) { return spendStack(ITEM_COINS, n, 0); }

void takeMisc(const std::string& name, int n) {
    int id = findMisc(name);
    if (id < 0) return;
    // The index advances only when nothing was removed, because erasing moves the next entry into
    // slot i. At most n entries go, and fewer if fewer are held.
    for (size_t i = 0; i < inv.size() && n > 0;) {
        if (inv[i].kind == ITEM_MISC && inv[i].id == id) {
            removeInv((int)i);
            n--;
        } else {
            i++;
        }
    }
}

void takeArmourNamed(const std::string& name) {
    // Only the first matching piece is removed.
    for (size_t i = 0; i < inv.size(); i++)
        if (inv[i].kind == ITEM_ARMOUR && armours[inv[i].id].name == name) {
            removeInv((int)i);
            return;
        }
}

// The gear slot an item is put on: the weapon's, or its armour slot.
static Item& gearFor(const Item& item) { return item.kind == ITEM_WEAPON ? eqItem : wornItem[armours[item.id].slot]; }

Item swapGear(const Item& item) {
    Item& equip = gearFor(item);
    Item off = equip;
    equip = item;
    return off;
}

void setGear(int slot, const Item& item) { (slot == SLOT_WEAPON ? eqItem : wornItem[slot]) = item; }

void equipFrom(std::vector<Item>& list, int slot) {
    Item off = swapGear(list[slot]);
    // An old item with kind below zero means the gear slot was empty, so the entry leaves the
    // list. Otherwise the old item takes the same position, keeping the list order.
    if (off.kind < 0) list.erase(list.begin() + slot);
    else list[slot] = off;
}

void equipFromInv(int slot) { equipFrom(inv, slot); }

void equipLast() {
    if (!inv.empty()) equipFromInv((int)inv.size() - 1);
}

bool unequip(int slot) {
    Item& equip = slot == SLOT_WEAPON ? eqItem : wornItem[slot];
    // An empty slot does nothing. A full bag refuses with a message and leaves the gear on.
    if (equip.kind < 0) return false;
    if (bagFull()) {
        say("You don't have enough inventory space to take that off.", BLACK_TEXT);
        return false;
    }
    inv.push_back(equip);
    equip = {ITEM_NONE, 0, 0};
    return true;
}

void resetEquipment() {
    eqItem = {ITEM_NONE, 0, 0};
    for (Item& w : wornItem) w = {ITEM_NONE, 0, 0};
}

// Each deposit is a single copy of its item.
void bankAdd(const Item& it) { mergeBankLine({it.kind, it.id, it.count, 1}); }

void restoreBank(const std::vector<BankEntry>& lines) { bank = lines; }

bool mergeBankLine(const BankEntry& line) {
    // Whatever has not yet been placed lives in rest, whose copies shrink as lines absorb them.
    BankEntry rest = line;
    bool merged = false;
    for (BankEntry& b : bank) {
        if (b.kind != rest.kind || b.id != rest.id) continue;
        // A line that is already as full as a number can hold is passed over: what is left opens
        // a line of its own instead, so nothing is ever lost to a wrapped count.
        if (stacks(rest.kind)) {
            // A stack joins the first line that can hold the whole amount. A line at INT_MAX - 5
            // skips a deposit of 10, which then opens a new line.
            if (rest.count > 0 && b.count > INT_MAX - rest.count) continue;
            b.count += rest.count;
            return true;
        }
        // Non-stack lines merge only when their counts match, so potions of different doses stay
        // on separate lines.
        if (b.count != rest.count || b.copies == INT_MAX) continue;
        // Copies fill a line up to INT_MAX. With b.copies at INT_MAX - 1 and 3 arriving, 1 is
        // moved and 2 go on to the next identical line.
        int moved = std::min(rest.copies, INT_MAX - b.copies);
        b.copies += moved;
        rest.copies -= moved;
        merged = true;
        if (rest.copies == 0) return true;
    }
    bank.push_back(rest);
    return merged;
}

bool deposit(int slot) {
    // The item is copied before removal, since removeInv shifts the slot.
    Item it = inv[slot];
    removeInv(slot);
    bankAdd(it);
    return true;
}

void withdraw(int index) {
    BankEntry& b = bank[index];
    if (stacks(b.kind)) {
        // A stack is withdrawn whole or not at all. If giveStack refuses it, for a full bag or an
        // overflow, the line stays in the bank.
        if (giveStack(b.kind, b.count, b.id)) bank.erase(bank.begin() + index);
        return;
    }
    if (bagFull()) {
        say("You don't have enough inventory space.", BLACK_TEXT);
        return;
    }
    inv.push_back({b.kind, b.id, b.count});
    // Non-stack items come out one copy per call. The line goes when its last copy leaves.
    if (--b.copies <= 0) bank.erase(bank.begin() + index);
}

void depositAll() {
    // Depositing from the last slot down means each removal shifts only slots already done. A
    // forward loop would skip every other item.
    for (int s = (int)inv.size() - 1; s >= 0; s--) deposit(s);
}

void depositEverything() {
    for (int s = ARMOUR_SLOT_COUNT - 1; s >= 0; s--)
        if (wornItem[s].kind >= 0) bankAdd(wornItem[s]);
    if (eqItem.kind >= 0) bankAdd(eqItem);
    resetEquipment();
    depositAll();
}

// ---- Gifts and ownership ---------------------------------------------------------------------

// One stack's gains from a gift, summed: two payments of coins must fit the one stack together.
struct StackGain {
    int kind, id;
    // The amount is a long long so that summing several int counts of one stack cannot overflow.
    long long amount;
};

static std::vector<StackGain> stackGains(const std::vector<Item>& gift) {
    std::vector<StackGain> gains;
    for (const Item& g : gift) {
        if (!stacks(g.kind)) continue;
        auto same = [&](const StackGain& s) { return s.kind == g.kind && s.id == g.id; };
        auto it = std::find_if(gains.begin(), gains.end(), same);
        if (it == gains.end()) it = gains.insert(gains.end(), {g.kind, g.id, 0});
        // A negative count adds nothing.
        it->amount += std::max(g.count, 0);
    }
    return gains;
}

bool giftOverfills(const std::vector<Item>& gift, Item* full) {
    for (const StackGain& g : stackGains(gift)) {
        int s = stackSlot(g.kind, g.id);
        long long held = s >= 0 ? inv[s].count : 0;
        // For example, 2147483000 coins held plus two gifts of 400 make 2147483800, which is past
        // INT_MAX, so the gift overfills. full then receives the held count, 2147483000.
        if (held + g.amount <= INT_MAX) continue;
        if (full) *full = {g.kind, g.id, (int)held};
        return true;
    }
    return false;
}

int giftEntriesShort(const std::vector<Item>& gift, int freed) {
    int needed = 0;
    for (const Item& g : gift) needed += !stacks(g.kind);
    // A gained stack that the bag already holds grows in place and needs no entry.
    for (const StackGain& g : stackGains(gift)) needed += stackSlot(g.kind, g.id) < 0;  // one new entry each
    if (needed == 0) return 0;
    // A bag past its places (none of the operations makes one) has fewer than no free entries:
    // what leaves it first fills that gap.
    int free = BAG_SIZE - (int)inv.size();
    // For example, a bag of 26 entries and a gift of three swords plus coins it lacks need 4
    // entries. With 2 free and 1 freed, the gift is 1 entry short.
    return std::max(0, needed - free - freed);
}

int giftShortfall(const std::vector<Item>& gift, int freed) {
    // An overfilled stack cannot be cured by freeing bag places, so it is reported as at least 1
    // short.
    return std::max(giftOverfills(gift) ? 1 : 0, giftEntriesShort(gift, freed));
}

bool ownsItem(int kind, int id) {
    // Only kind and id are compared, so a potion of any dose or a stack of any amount counts as
    // owned.
    for (const Item& it : inv)
        if (it.kind == kind && it.id == id) return true;
    if (eqItem.kind == kind && eqItem.id == id) return true;
    for (const Item& w : wornItem)
        if (w.kind == kind && w.id == id) return true;
    for (const BankEntry& b : bank)
        if (b.kind == kind && b.id == id) return true;
    return false;
}
