// The bag tab: slot geometry, the item's verb and tooltip lines by kind (and with a shop open),
// where the tooltip goes, and what left and right presses do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/item_text.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/inventory_tab.h"
#include "ui/option_menu.h"
#include "ui/widgets.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"

namespace {

using InventoryTab = UiTest;

// The bag is 4 columns, 56 pixels apart from UI_PX + 13, and rows 44 apart from y 262. Slot 27 is
// row 6, column 3, and slot 5 is row 1, column 1. invSlotAt gives -1 on an empty slot and left of
// the grid, at UI_PX + 12.
TEST_F(InventoryTab, SlotGeometryAndHover) {
    Rectangle last = invSlot(UI_PX, 27);
    EXPECT_FLOAT_EQ(last.x, UI_PX + 13 + 56 * 3);
    EXPECT_FLOAT_EQ(last.y, 262 + 44 * 6);  // row 6 at y 526
    EXPECT_FLOAT_EQ(invSlot(UI_PX, 5).x, UI_PX + 13 + 56);
    EXPECT_EQ(invSlotAt(UI_PX, centre(invSlot(UI_PX, 3))), -1);  // an empty slot is no target
    fillBag(BAG_SIZE);
    EXPECT_EQ(invSlotAt(UI_PX, centre(invSlot(UI_PX, 3))), 3);
    EXPECT_EQ(invSlotAt(UI_PX, centre(last)), 27);
    EXPECT_EQ(invSlotAt(UI_PX, {UI_PX + 12.0f, 270}), -1);
}

// Coins, essence and arrows are counted. Weapons are wielded, armour is worn and potions are
// drunk. A misc item's verb depends on the item: food is eaten, logs are lit, raw fish is cooked,
// and anything else is used. A junk item takes its misc index's verb, so junk made from the bread
// index is eaten.
TEST_F(InventoryTab, VerbsByKind) {
    int food = addMisc("Bread", 4, true, 2);
    int logs = addMisc("Logs");
    int fish = addMisc("Raw shrimp");
    int rope = addMisc("Rope");
    int w = addWeapon("Bone dagger");
    int a = addArmour("Bronze full helm", SLOT_HEAD);
    int p = addPotion("Healing draught", "heal");
    struct Case {
        Item it;
        const char* verb;
    };
    const Case cases[] = {
        {{ITEM_WEAPON, w, 0}, "Wield"}, {{ITEM_ARMOUR, a, 0}, "Wear"},   {{ITEM_POTION, p, 3}, "Drink"},
        {{ITEM_COINS, 0, 5}, "Count"},  {{ITEM_ESSENCE, 0, 5}, "Count"}, {{ITEM_ARROWS, 0, 5}, "Count"},
        {{ITEM_MISC, food, 0}, "Eat"},  {{ITEM_MISC, logs, 0}, "Light"}, {{ITEM_MISC, fish, 0}, "Cook"},
        {{ITEM_MISC, rope, 0}, "Use"},  {{ITEM_JUNK, food, 0}, "Eat"},
    };
    for (const Case& c : cases) EXPECT_EQ(itemVerb(c.it), c.verb) << c.it.kind;
}

// Each case has two lines: a black title (food gets an "Eat " prefix) and a brown detail. Blood
// carries its sign, so 15 shows "+15" and -5 shows "-5", after the heal amount.
TEST_F(InventoryTab, TooltipOfStacksFoodAndOtherMisc) {
    int food = addMisc("Blood pudding", 20, true, 6);
    miscs[food].blood = 15;
    int bread = addMisc("Bread", 4, true, 2);
    int logs = addMisc("Logs");
    int fish = addMisc("Raw shrimp");
    int rope = addMisc("Rope");
    int arrows = addArrow("Iron arrows", 9);
    struct Case {
        Item it;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {{ITEM_COINS, 0, 1234}, "Coins", "1234 coins"},
        {{ITEM_ESSENCE, 0, 40}, "Blood essence", "40 essence: fuel for spells"},
        {{ITEM_ARROWS, arrows, 40}, "Iron arrows", "Ranged strength +9"},
        {{ITEM_MISC, food, 0}, "Eat Blood pudding", "Heals 6, blood +15"},
        {{ITEM_MISC, bread, 0}, "Eat Bread", "Heals 2"},
        {{ITEM_MISC, logs, 0}, "Logs", "Click to light (needs a tinderbox)"},
        {{ITEM_MISC, fish, 0}, "Raw shrimp", "Click next to a fire or range to cook"},
        {{ITEM_MISC, rope, 0}, "Rope", "Right-click to drop."},
    };
    for (const Case& c : cases) {
        std::vector<TipLine> t = invTooltip(c.it);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].text, c.first);
        EXPECT_EQ(t[1].text, c.second);
        EXPECT_TRUE(sameColor(t[0].col, {0, 0, 0, 255}));
        EXPECT_TRUE(sameColor(t[1].col, {80, 40, 0, 255}));
    }
    miscs[food].blood = -5;
    EXPECT_EQ(invTooltip({ITEM_MISC, food, 0})[1].text, "Heals 6, blood -5");
}

// Only the start of the potion's title is checked. Its second line is the examine text. With a
// shop open, misc items and coins show a sale price instead (bread with value 9 sells for 4), but
// a weapon keeps its stat line.
TEST_F(InventoryTab, APotionDrinksAndAShopShowsTheSalePrice) {
    int p = addPotion("Healing draught", "heal");
    std::vector<TipLine> t = invTooltip({ITEM_POTION, p, 3});
    ASSERT_GT(t.size(), 1u);
    EXPECT_EQ(t[0].text.rfind("Drink Healing draught", 0), 0u);
    EXPECT_EQ(t[1].text, itemExamine({ITEM_POTION, p, 3}));

    int bread = addMisc("Bread", 9, true, 2);
    int w = addWeapon("Bone dagger", 4, 3);
    windows.shop = true;
    EXPECT_EQ(invTooltip({ITEM_MISC, bread, 0})[1].text, "Sell for 4 coins");
    EXPECT_EQ(invTooltip({ITEM_COINS, 0, 500})[1].text,
              "Sell for " + std::to_string(sellPrice({ITEM_COINS, 0, 500})) + " coins");
    EXPECT_EQ(invTooltip({ITEM_WEAPON, w, 0})[1].text, "Atk +4  Str +3  4 ticks (2.4s)");  // weapons keep their lines
}

// Speed is shown as ticks of 0.6 seconds, so 4 ticks is 2.4s and 3 ticks is 1.8s. A special attack
// adds a purple third line. The staff shows Bloodbend in place of speed and says it has no
// special. The bow shows its atk and str as ranged accuracy and strength, with its level.
TEST_F(InventoryTab, WeaponLines) {
    int dagger = addWeapon("Bone dagger", 4, 3);
    weapons[dagger].speed = 3;
    weapons[dagger].specCost = 25;
    weapons[dagger].specName = "Quick Bite";
    int staff = addWeapon("Bloodwood staff", 2, 1);
    weapons[staff].mag = 14;
    int bow = addBow("Shortbow", 2, 10);
    weapons[bow].atk = 8;
    weapons[bow].str = 6;
    std::vector<TipLine> t = invTooltip({ITEM_WEAPON, dagger, 0});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "Wield Bone dagger");
    EXPECT_EQ(t[1].text, "Atk +4  Str +3  3 ticks (1.8s)");
    EXPECT_EQ(t[2].text, "Spec: Quick Bite (25%)");
    EXPECT_TRUE(sameColor(t[2].col, {120, 0, 120, 255}));
    EXPECT_EQ(invTooltip({ITEM_WEAPON, staff, 0})[1].text, "Atk +2  Str +1  Bloodbend +14");
    EXPECT_EQ(invTooltip({ITEM_WEAPON, staff, 0})[2].text, "No special attack");
    EXPECT_EQ(invTooltip({ITEM_WEAPON, bow, 0})[1].text, "Ranged acc +8  str +6  Lvl 10");
}

// The requirement line is green when the base level meets the requirement (10 of 10). It is red at
// base 9 even though a boost of 5 lifts it to 14. A robe lists Bloodbending first and requires it.
// The cape uses a short single-spaced form with Bb. The ring prints zeros.
TEST_F(InventoryTab, ArmourLinesAndTheRequirementColour) {
    int plate = addArmour("Iron platebody", SLOT_BODY, 1, 12);
    armours[plate].level = 10;
    int robe = addArmour("Acolyte robe top", SLOT_BODY, TIER_ROBE_BASE, 4);
    armours[robe].robe = true;
    armours[robe].mag = 6;
    armours[robe].level = 5;
    int cape = addArmour("Voidweave cape", SLOT_CAPE, TIER_CAPE, 2);
    armours[cape].atk = 1;
    armours[cape].str = 2;
    armours[cape].mag = 3;
    int ring = addArmour("Ring of Thirst", SLOT_RING, TIER_JEWEL, 0);
    armours[ring].str = 4;

    setSkill(SKILL_DEFENCE, 10);
    std::vector<TipLine> t = invTooltip({ITEM_ARMOUR, plate, 0});
    ASSERT_GT(t.size(), 2u);
    EXPECT_EQ(t[0].text, "Wear Iron platebody");
    EXPECT_EQ(t[1].text, "Defence +12");
    EXPECT_EQ(t[2].text, "Requires 10 Defence");
    EXPECT_TRUE(sameColor(t[2].col, {0, 110, 0, 255}));  // exactly the level: green
    boost[SKILL_DEFENCE] = 5;
    setSkill(SKILL_DEFENCE, 9);
    ASSERT_GT(invTooltip({ITEM_ARMOUR, plate, 0}).size(), 2u);
    EXPECT_TRUE(sameColor(invTooltip({ITEM_ARMOUR, plate, 0})[2].col, {180, 0, 0, 255}));  // boosts do not count

    t = invTooltip({ITEM_ARMOUR, robe, 0});
    ASSERT_GT(t.size(), 2u);
    EXPECT_EQ(t[1].text, "Bloodbending +6  Def +4");
    EXPECT_EQ(t[2].text, "Requires 5 Bloodbending");
    EXPECT_EQ(invTooltip({ITEM_ARMOUR, cape, 0})[1].text, "Atk +1 Str +2 Def +2 Bb +3");
    EXPECT_EQ(invTooltip({ITEM_ARMOUR, ring, 0})[1].text, "Atk +0  Str +4  Def +0");
}

// The box's x is mouse x minus its width (1200 - 150 = 1050), clamped to 0..UI_W - width, so 100 -
// 150 becomes 0. Its y is mouse y + 14. Its height is 18 per line + 4: 40 for 2 lines, 58 for 3.
TEST_F(InventoryTab, TooltipAlwaysLeftOfTheMouseAndOnScreen) {
    Rectangle r = invTipBox({1200, 300}, UI_W, 150, 2);
    EXPECT_FLOAT_EQ(r.x, 1050);
    EXPECT_FLOAT_EQ(r.y, 314);
    EXPECT_FLOAT_EQ(r.height, 40);
    EXPECT_FLOAT_EQ(invTipBox({1400, 300}, UI_W, 150, 3).x, UI_W - 150);  // past the screen's edge
    EXPECT_FLOAT_EQ(invTipBox({1400, 300}, UI_W, 150, 3).height, 58);
    EXPECT_FLOAT_EQ(invTipBox({100, 300}, UI_W, 150, 2).x, 0);
}

// With nothing open, a left press wields. The bag closes up after it, so the two ropes move to
// slots 0 and 1. With the bank open the press deposits one rope. With the shop open it sells the
// other: value 8 gives 4 coins.
TEST_F(InventoryTab, LeftPressUsesDepositsOrSells) {
    int dagger = addWeapon("Bone dagger");
    int rope = addMisc("Rope", 8);
    inv = {{ITEM_WEAPON, dagger, 0}, {ITEM_MISC, rope, 0}, {ITEM_MISC, rope, 0}};
    invLeftClick(centre(invSlot(UI_PX, 0)), UI_PX);
    EXPECT_EQ(eqItem, (Item{ITEM_WEAPON, dagger, 0}));  // wielded
    ASSERT_EQ(inv.size(), 2u);
    windows.bank = true;
    invLeftClick(centre(invSlot(UI_PX, 1)), UI_PX);
    EXPECT_EQ(inv.size(), 1u);
    EXPECT_EQ(bank.size(), 1u);
    windows.bank = false;
    windows.shop = true;
    invLeftClick(centre(invSlot(UI_PX, 0)), UI_PX);
    EXPECT_EQ(coinsHeld(), 4);
    invLeftClick(centre(invSlot(UI_PX, 5)), UI_PX);  // an empty slot: nothing
    EXPECT_EQ(inv.size(), 1u);
}

// An empty slot returns false and opens no menu. A filled slot opens Use, Drop, Examine and
// Cancel. The first three carry the slot index and the item name, and Cancel carries -1 and no
// name. The menu sits 30 left of and 4 above the mouse unless its widest row would pass the
// screen's edge.
TEST_F(InventoryTab, RightPressOpensTheItemMenu) {
    int rope = addMisc("Rope");
    inv = {{ITEM_MISC, rope, 0}, {ITEM_MISC, rope, 0}};
    EXPECT_FALSE(invRightClick(centre(invSlot(UI_PX, 2)), UI_PX, UI_W, UI_H));
    EXPECT_FALSE(menu.open);
    Vector2 m = centre(invSlot(UI_PX, 1));
    ASSERT_TRUE(invRightClick(m, UI_PX, UI_W, UI_H));
    ASSERT_TRUE(menu.open);
    ASSERT_EQ(menu.items.size(), 4u);
    const int actions[4] = {ACT_USE_ITEM, ACT_DROP_ITEM, ACT_EXAMINE_ITEM, ACT_CANCEL};
    const char* labels[4] = {"Use", "Drop", "Examine", "Cancel"};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(menu.items[i].label, labels[i]);
        EXPECT_EQ(menu.items[i].action, actions[i]);
        EXPECT_EQ(menu.items[i].arg, i < 3 ? 1 : -1);
        EXPECT_EQ(menu.items[i].target, i < 3 ? "Rope" : "");
    }
    EXPECT_TRUE(sameColor(menu.items[0].targetCol, {255, 152, 31, 255}));
    // Kept left of the screen edge by the widest row ("Examine Rope" at 8 per character + 20).
    int widest = 12 * 8 + 20;
    EXPECT_FLOAT_EQ(menu.pos.x, std::min((float)(UI_W - widest), m.x - 30));
    EXPECT_FLOAT_EQ(menu.pos.y, m.y - 4);

    // Choosing "Drop" through the menu drops that slot.
    clickBranch({{menu.pos.x + 5, menu.pos.y + MENU_HEADER_H + MENU_ROW_H + 5}, true, false}, {}, true, UI_PX);
    EXPECT_EQ(inv.size(), 1u);
    EXPECT_TRUE(saidLast("You drop the Rope."));

    // In the rightmost column the menu is pushed left to end at the screen's edge.
    fillBag(4);
    ASSERT_TRUE(invRightClick(centre(invSlot(UI_PX, 3)), UI_PX, UI_W, UI_H));
    EXPECT_FLOAT_EQ(menu.pos.x, UI_W - (14 * 8 + 20));  // "Examine Pebble"
}

}  // namespace
