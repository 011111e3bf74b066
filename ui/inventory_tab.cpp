// inventory_tab.cpp -- the bag tab: 28 slots in four columns, stack amounts, the hint of an
// empty bag, the tooltip with the item's numbers, and the presses: a left press uses the item
// (deposits it with the bank open, sells it with a shop open), a right press opens its menu.
#include "ui/inventory_tab.h"

#include <algorithm>

#include "content/item_text.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "ui/option_menu.h"
#include "ui/widgets.h"
#include "world/experience.h"
#include "world/gathering.h"
#include "world/open_windows.h"
#include "world/shops.h"
#include "world/use_item.h"

// Four columns 56 pixels apart from x + 13 and rows 44 apart from y 262; slot 9 is column 1, row
// 2, at x + 69, y 350.
Rectangle invSlot(int x, int i) { return {(float)(x + 13 + 56 * (i % 4)), (float)(262 + 44 * (i / 4)), 56, 44}; }

int invSlotAt(int x, Vector2 m) {
    // Only slots that hold an item can be hit, so an empty slot returns -1 like a press outside
    // the bag.
    for (int i = 0; i < (int)inv.size() && i < BAG_SIZE; i++)
        if (CheckCollisionPointRec(m, invSlot(x, i))) return i;
    return -1;
}

static bool miscKind(int kind) { return kind == ITEM_MISC || kind == ITEM_JUNK; }

// Kinds not listed are looked up in miscs by the item's id. Food is tested before logs and raw
// fish, so an item that is both gets "Eat".
std::string itemVerb(const Item& it) {
    switch (it.kind) {
        case ITEM_WEAPON: return "Wield";
        case ITEM_ARMOUR: return "Wear";
        case ITEM_POTION: return "Drink";
        case ITEM_COINS:
        case ITEM_ESSENCE:
        case ITEM_ARROWS: return "Count";
        default: break;
    }
    const Misc& m = miscs[it.id];
    if (m.food) return "Eat";
    if (isLogName(m.name)) return "Light";
    if (fishByRaw(m.name) >= 0) return "Cook";
    return "Use";
}

// A weapon with a bloodbending bonus is shown as such before a bow test. A melee weapon shows its
// speed in seconds at 0.6 per tick: 4 ticks shows 2.4s.
static std::string weaponStats(const Weapon& w) {
    if (w.mag > 0) return TextFormat("Atk +%d  Str +%d  Bloodbend +%d", w.atk, w.str, w.mag);
    if (w.bowTier != 0) return TextFormat("Ranged acc +%d  str +%d  Lvl %d", w.atk, w.str, w.rangedLevel);
    return TextFormat("Atk +%d  Str +%d  %d ticks (%.1fs)", w.atk, w.str, w.speed, w.speed * 0.6f);
}

static std::string armourStats(const Armour& a) {
    // The tests go in order: robes and tomes, capes with a bloodbending bonus, negative tiers with
    // all three bonuses, and otherwise defence alone.
    if (a.robe || a.tome) return TextFormat("Bloodbending +%d  Def +%d", a.mag, a.def);
    if (a.slot == SLOT_CAPE && a.mag != 0)
        return TextFormat("Atk +%d Str +%d Def +%d Bb +%d", a.atk, a.str, a.def, a.mag);
    if (a.tier < 0) return TextFormat("Atk +%d  Str +%d  Def +%d", a.atk, a.str, a.def);
    return TextFormat("Defence +%d", a.def);
}

// The second line of a stack, potion or misc item outside a shop.
static std::string otherDetail(const Item& it) {
    switch (it.kind) {
        case ITEM_COINS: return TextFormat("%d coins", it.count);
        case ITEM_ESSENCE: return TextFormat("%d essence: fuel for spells", it.count);
        case ITEM_ARROWS: return TextFormat("Ranged strength +%d", arrowTypes[it.id].power);
        case ITEM_POTION: return itemExamine(it);
        default: break;
    }
    const Misc& m = miscs[it.id];
    // The blood change is shown only when it is not zero: heal 8 with blood -2 reads "Heals 8,
    // blood -2".
    if (m.food) return TextFormat("Heals %d%s", m.heal, m.blood != 0 ? TextFormat(", blood %+d", m.blood) : "");
    if (isLogName(m.name)) return "Click to light (needs a tinderbox)";
    if (fishByRaw(m.name) >= 0) return "Click next to a fire or range to cook";
    return "Right-click to drop.";
}

std::vector<TipLine> invTooltip(const Item& it) {
    if (it.kind == ITEM_WEAPON) {
        const Weapon& w = weapons[it.id];
        std::string spec =
            w.specCost != 0 ? TextFormat("Spec: %s (%d%%)", w.specName.c_str(), w.specCost) : "No special attack";
        return {{TextFormat("%s %s", "Wield", w.name.c_str())}, {weaponStats(w)}, {spec, PURPLE_TEXT}};
    }
    if (it.kind == ITEM_ARMOUR) {
        const Armour& a = armours[it.id];
        // Weapons and armour get three lines and everything else two. The requirement line is
        // green when the piece can be worn and red when it cannot.
        Color req = canWear(a) ? GREEN_TEXT : Color{180, 0, 0, 255};
        return {{TextFormat("%s %s", "Wear", a.name.c_str())},
                {armourStats(a)},
                {TextFormat("Requires %d %s", a.level, skName[wearSkill(a)]), req}};
    }
    std::string first = itemName(it);
    if (it.kind == ITEM_POTION) first = "Drink " + first;
    else if (miscKind(it.kind) && miscs[it.id].food) first = "Eat " + first;
    // With a shop open, the second line gives the sale price instead of the item's detail.
    std::string second = windows.shop ? TextFormat("Sell for %d coins", sellPrice(it)) : otherDetail(it);
    return {{first}, {second, {80, 40, 0, 255}}};
}

Rectangle invTipBox(Vector2 m, int W, int width, int lines) {
    int left = std::max(0, tipLeftOf(m.x, W, width));
    // The height fits three rows at 58 or two at 40, and the left edge is kept on the screen.
    return {(float)left, m.y + 14, (float)width, lines > 2 ? 58.0f : 40.0f};
}

void drawInventoryTab(int x, Vector2 mouse, int W) {
    int hovered = -1;
    for (int i = 0; i < BAG_SIZE; i++) {
        Rectangle r = invSlot(x, i);
        int sx = (int)r.x, sy = (int)r.y;
        drawRectangle(sx + 1, sy + 1, 54, 42, UI_CELL);
        // Every slot gets its background, but only held items draw an icon. A hovered icon is
        // lifted 2 pixels.
        if (i >= (int)inv.size()) continue;
        const Item& it = inv[i];
        bool hot = CheckCollisionPointRec(mouse, r);
        if (hot) hovered = i;
        drawTextureEx(itemTex(it), {(float)(sx + 10), (float)(sy + (hot ? 2 : 4))}, 0, 2, PURE_WHITE);
        // Stack amounts show for the kinds from ITEM_COINS through ITEM_ARROWS in their enum
        // order.
        if (it.kind >= ITEM_COINS && it.kind <= ITEM_ARROWS)
            txt(fmtCoins(it.count).c_str(), sx + 3, sy + 2, 12, UI_STACK_COUNT);
    }
    if (inv.empty()) drawText("Empty. Hunters, bats and priests\ndrop weapons and armour.", x + 20, 580, 12, UI_HINT);
    if (hovered < 0) return;

    std::vector<TipLine> tip = invTooltip(inv[hovered]);
    Rectangle box = invTipBox(mouse, W, widestText(tip, 14) + 14, (int)tip.size());
    drawTipBox(box);
    for (size_t k = 0; k < tip.size(); k++)
        drawText(tip[k].text.c_str(), (int)box.x + 7, (int)mouse.y + 19 + 17 * (int)k, 14, tip[k].col);
}

void invLeftClick(Vector2 m, int x) {
    int i = invSlotAt(x, m);
    if (i < 0) return;
    // An open bank takes the press before an open shop, and either one takes it before use.
    if (windows.bank) deposit(i);
    else if (windows.shop) sell(i);
    else useItem(i);
}

bool invRightClick(Vector2 m, int x, int W, int H) {
    int i = invSlotAt(x, m);
    // Returns false without opening a menu when the press hits no item.
    if (i < 0) return false;
    std::string name = itemName(inv[i]);
    menu.items = {{itemVerb(inv[i]), name, UI_ORANGE, ACT_USE_ITEM, i, 0, 0},
                  {"Drop", name, UI_ORANGE, ACT_DROP_ITEM, i, 0, 0},
                  {"Examine", name, UI_ORANGE, ACT_EXAMINE_ITEM, i, 0, 0},
                  {"Cancel", "", PURE_WHITE, ACT_CANCEL, -1, 0, 0}};
    int widest = 0;
    for (const Opt& o : menu.items) widest = std::max(widest, menuRowWidth(o));
    menu.open = true;
    // The menu opens 30 pixels left of the mouse, moved left so its widest row ends within W; the
    // height goes to keepMenuOnScreen.
    menu.pos = {std::min((float)(W - widest), m.x - 30), m.y - 4};
    keepMenuOnScreen(H);
    return true;
}
