// The cheat panel and the developer kit: the item list, scrolling, the grid and its presses,
// the 24 buttons, spawning into the bag, F1 and F5 in the frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/tutorial.h"
#include "shell/camera.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/cheat_panel.h"
#include "ui/interface_state.h"
#include "ui/main_menu.h"
#include "world/day_clock.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"

namespace {

// Every test starts with the menu's admin switch on. KeysOnlyWhileTheMenuAllowedThem turns it off
// to check that the keys are then ignored.
class CheatPanel : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        mainMenu.adminAllowed = true;
    }
    // A list of n misc items (plus the coins and essence buildAdminList always adds).
    void listOf(int n) {
        // Each name is distinct, "Thing 0" up to "Thing n-1", so the list holds n + 2 entries.
        // listOf(100) gives the 102 that the grid tests count on.
        for (int i = 0; i < n; i++) addMisc("Thing " + std::to_string(i));
        buildAdminList();
    }
    // Button labels follow the state ("God: off" becomes "God: ON"), so callers must ask for the
    // current label. A missing label records a failure without stopping the test and returns a
    // default-built button.
    AdminBtn button(const std::string& label) {
        for (const AdminBtn& b : adminButtons())
            if (b.label == label) return b;
        ADD_FAILURE() << "no button " << label;
        return {};
    }
};

// The expected order is weapons, armour, potions (4 doses), misc, then coins 10000 and essence
// 500, then arrows 500.
TEST_F(CheatPanel, TheListInItsOrder) {
    int w = addWeapon("Fangsplitter");
    int a = addArmour("Bronze full helm", SLOT_HEAD);
    int p = addPotion("Healing draught", "heal");
    int m = addMisc("Bread");
    int ar = addArrow("Iron arrows", 5);
    buildAdminList();
    const std::vector<Item> want = {{ITEM_WEAPON, w, 0},   {ITEM_ARMOUR, a, 0},    {ITEM_POTION, p, 4},
                                    {ITEM_MISC, m, 0},     {ITEM_COINS, 0, 10000}, {ITEM_ESSENCE, 0, 500},
                                    {ITEM_ARROWS, ar, 500}};
    EXPECT_EQ(adminItems, want);
    buildAdminList();  // emptied first
    EXPECT_EQ(adminItems.size(), want.size());
}

// Rows hold 10 items, and 7 rows show at once. With 70 items the maximum scroll is 0. With 71
// items there are 8 rows, so it is 1. A wheel step moves only by whole notches (-0.5 does nothing)
// and is clamped to 0..max. adminWheel returns true only over the open panel. Otherwise it returns
// false and the camera gets the wheel.
TEST_F(CheatPanel, ScrollingOnlyPastSeventyItems) {
    listOf(68);  // 70 with coins and essence: no scrolling
    EXPECT_EQ(adminMaxScroll(), 0);
    ui.adminOpen = true;
    Vector2 over = centre(adminRect(UI_PX));
    EXPECT_TRUE(adminWheel(-3, over, UI_PX));
    EXPECT_EQ(ui.adminScroll, 0);
    addMisc("One more");
    buildAdminList();  // 71 items: 8 rows
    EXPECT_EQ(adminMaxScroll(), 1);
    EXPECT_TRUE(adminWheel(-0.5f, over, UI_PX));  // half a notch down
    EXPECT_EQ(ui.adminScroll, 0);
    EXPECT_TRUE(adminWheel(-5, over, UI_PX));
    EXPECT_EQ(ui.adminScroll, 1);
    EXPECT_TRUE(adminWheel(2, over, UI_PX));
    EXPECT_EQ(ui.adminScroll, 0);
    EXPECT_FALSE(adminWheel(-5, {5, 5}, UI_PX));  // outside the panel: the camera zooms
    EXPECT_EQ(ui.adminScroll, 0);
    ui.adminOpen = false;
    EXPECT_FALSE(adminWheel(-5, over, UI_PX));
}

TEST_F(CheatPanel, GridPressesSpawnTheShownItem) {
    listOf(100);
    ui.adminOpen = true;
    Rectangle r = adminRect(UI_PX);
    ui.adminScroll = 2;
    // Cells are 50 wide from r.x + 15 and 42 tall from y 84. The click falls in column 3 and
    // screen row 1. With scroll 2 that is list row 3, so the index is 3 * 10 + 3 = 33.
    adminClick({r.x + 15 + 50 * 3 + 10, 84 + 42 * 1 + 10}, UI_PX);  // row 1, column 3: item 33
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0], adminItems[33]);
    // 102 items make 11 rows, so the maximum scroll is 11 - 7 = 4. Screen row 6 is then list row
    // 10, holding index 100 (coins) and 101 (essence). Column 1 is the essence and column 2 is
    // empty.
    ui.adminScroll = adminMaxScroll();  // the last row: 102 items, 11 rows, row 4 holds 100 and 101
    adminClick({r.x + 15 + 50 * 2 + 10, 84 + 42 * 6 + 10}, UI_PX);  // an empty cell
    EXPECT_EQ(inv.size(), 1u);
    adminClick({r.x + 15 + 50 * 1 + 10, 84 + 42 * 6 + 10}, UI_PX);  // the essence
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 500);
    // x r.x + 14 is one pixel left of the first column, and the next click is past the tenth.
    // Neither spawns anything, so the bag keeps item 33 and the essence.
    adminClick({r.x + 14, 90}, UI_PX);                // left of the grid
    adminClick({r.x + 15 + 50 * 10 + 5, 90}, UI_PX);  // right of the tenth column
    EXPECT_EQ(inv.size(), 2u);
    adminClick(centre(adminCloseBox(UI_PX)), UI_PX);
    EXPECT_FALSE(ui.adminOpen);
}

// 27 items plus the weapon fill the bag at 28. The next weapon is refused with a chat line. Coins
// still merge into an existing stack: 5 + 10000.
TEST_F(CheatPanel, SpawningRespectsTheBag) {
    int w = addWeapon("Fangsplitter");
    fillBag(27);
    giveAdminItem({ITEM_WEAPON, w, 0});
    EXPECT_EQ(inv.size(), 28u);
    EXPECT_TRUE(chat.empty());  // quietly
    giveAdminItem({ITEM_WEAPON, w, 0});
    ASSERT_EQ(inv.size(), 28u);
    EXPECT_TRUE(saidLast("(admin) Your bag is full. Hit 'Clear bag' or bank some stuff."));
    inv[0] = {ITEM_COINS, 0, 5};
    giveAdminItem({ITEM_COINS, 0, 10000});
    EXPECT_EQ(coinsHeld(), 10005);  // joins the stack even in a full bag
}

// There are 24 buttons. Button 7 is checked at the panel's x + 14 + 89, y 424. Teleports put the
// player on fixed cells, checked here for Grimrock at 79,31 and button 20 at 184,5, each with its
// chat line.
TEST_F(CheatPanel, ButtonsAndTheirPlaces) {
    std::vector<AdminBtn> b = adminButtons();
    ASSERT_EQ(b.size(), (size_t)ADMIN_BUTTON_COUNT);
    EXPECT_EQ(b[0].label, "Max stats");
    EXPECT_EQ(b[5].label, "Replay tutorial");
    EXPECT_EQ(b[6].label, "Castle");
    EXPECT_EQ(b[23].label, "Tamaru");
    Rectangle r = adminRect(UI_PX);
    Rectangle b7 = adminBtnRect(r, 7);
    EXPECT_FLOAT_EQ(b7.x, r.x + 14 + 89);
    EXPECT_FLOAT_EQ(b7.y, 392 + 32);
    ui.adminOpen = true;
    adminClick(centre(adminBtnRect(r, 7)), UI_PX);  // Grimrock
    EXPECT_EQ(P.tileX, 79);
    EXPECT_EQ(P.tileZ, 31);
    EXPECT_TRUE(saidLast("(admin) Teleported to Grimrock."));
    adminClick(centre(adminBtnRect(r, 20)), UI_PX);
    EXPECT_EQ(P.tileX, 184);
    EXPECT_EQ(P.tileZ, 5);
    EXPECT_TRUE(saidLast("(admin) Teleported to the deep Bloodwastes."));
}

// Max stats sets every skill and hitpoints to 99. Heal + spec then refills hitpoints to 99 and
// blood, special and run energy to 100. Make night moves tick 150 to 200, and Make day moves tick
// 350 to 0.
TEST_F(CheatPanel, StateButtons) {
    button("Max stats").action();
    for (int s = 0; s < SKILL_COUNT; s++) EXPECT_EQ(lvl(s), 99);
    EXPECT_EQ(P.hp, 99);
    P.hp = 3;
    P.blood = 2;
    P.specEnergy = 0;
    P.runEnergy = 0;
    button("Heal + spec").action();
    EXPECT_EQ(P.hp, 99);
    EXPECT_EQ(P.blood, 100);
    EXPECT_EQ(P.specEnergy, 100);
    EXPECT_FLOAT_EQ(P.runEnergy, 100.0f);

    button("God: off").action();
    EXPECT_TRUE(godMode);
    EXPECT_TRUE(saidLast("(admin) God mode ON. Nothing can hurt you."));
    button("God: ON").action();  // the label follows the state
    EXPECT_FALSE(godMode);

    dayTick = 150;
    button("Make night").action();
    EXPECT_EQ(dayTick, 200);
    dayTick = 350;
    button("Make day").action();
    EXPECT_EQ(dayTick, 0);

    fillBag(9);
    button("Clear bag").action();
    EXPECT_TRUE(inv.empty());
    EXPECT_TRUE(saidLast("(admin) Inventory emptied."));
}

// The restart zeroes the tutorial step and the tutorial quest counters. It records the current
// Lumberjacking and Bloodbending experience (500, 300) as the tutorial's bases, sends the player
// to 8,9 and closes the panel.
TEST_F(CheatPanel, ReplayTutorial) {
    skXp[SKILL_LUMBERJACKING] = 500;
    skXp[SKILL_BLOODBENDING] = 300;
    quests.tutGoblins = 3;
    quests.tutFed = true;
    P.tileX = 50;
    ui.adminOpen = true;
    button("Replay tutorial").action();
    EXPECT_EQ(tutorial.tut, 0);
    EXPECT_FALSE(quests.tutFed);
    EXPECT_EQ(quests.tutGoblins, 0);
    EXPECT_EQ(tutorial.tutLumberBase, 500);
    EXPECT_EQ(tutorial.tutMagicBase, 300);
    EXPECT_EQ(P.tileX, 8);
    EXPECT_EQ(P.tileZ, 9);
    EXPECT_FALSE(ui.adminOpen);
    EXPECT_TRUE(saidLast("(admin) Tutorial restarted. Go talk to Igor."));
}

// Four of the weapons go to the bag with 300 essence. The staff (mag 10), the jewel ring, the tier
// 6 platebody and the potion go to the bank, one copy each. The tier 1 platebody is left out.
// Bloodbending and Defence rise to 30 and a purple chat line is said. A second kit adds copies to
// the same four entries and refills special energy. A level already above 30 is kept.
TEST_F(CheatPanel, DeveloperKitTwiceMergesIntoTheBankEntries) {
    for (const char* n : {"Fangsplitter", "Voidrender", "Crimson claws", "Tombstone maul"}) addWeapon(n);
    int staff = addWeapon("Bloodwood staff");
    weapons[staff].mag = 10;
    int ring = addArmour("Ring of Thirst", SLOT_RING, TIER_JEWEL);
    int rune = addArmour("Rune platebody", SLOT_BODY, 6);
    addArmour("Iron platebody", SLOT_BODY, 1);  // a low tier stays out
    int p = addPotion("Healing draught", "heal");
    giveDevKit();
    EXPECT_EQ(inv.size(), 5u);  // four weapons and the essence
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 300);
    EXPECT_FALSE(quietLoot);
    const std::vector<BankEntry> once = {{ITEM_ARMOUR, ring, 0, 1},
                                         {ITEM_ARMOUR, rune, 0, 1},
                                         {ITEM_POTION, p, 4, 1},
                                         {ITEM_WEAPON, staff, 0, 1}};
    EXPECT_EQ(bank, once);
    EXPECT_EQ(lvl(SKILL_BLOODBENDING), 30);
    EXPECT_EQ(lvl(SKILL_DEFENCE), 30);
    EXPECT_TRUE(sameColor(lastChat().col, {170, 0, 170, 255}));
    P.specEnergy = 10;
    giveDevKit();
    ASSERT_EQ(bank.size(), 4u);
    for (const BankEntry& e : bank) EXPECT_EQ(e.copies, 2);
    EXPECT_EQ(P.specEnergy, 100);
    setSkill(SKILL_DEFENCE, 45);
    giveDevKit();
    EXPECT_EQ(lvl(SKILL_DEFENCE), 45);  // a higher level is kept
}

// With both keys held and the switch off, the frame changes nothing. With the switch on, F1 opens
// the panel and closes the bank window, and F5 gives the kit (here one weapon plus essence). F1
// held again the next frame closes the panel, and Escape closes it without frameEnd.
TEST_F(CheatPanel, KeysOnlyWhileTheMenuAllowedThem) {
    addWeapon("Fangsplitter");
    FrameInput in;
    in.dt = 1 / 60.0f;
    in.keyF1 = true;
    in.keyF5 = true;
    mainMenu.adminAllowed = false;
    windows.bank = true;
    frameUpdate(in);
    frameEnd();
    EXPECT_FALSE(ui.adminOpen);
    EXPECT_TRUE(windows.bank);
    EXPECT_TRUE(inv.empty());
    mainMenu.adminAllowed = true;
    frameUpdate(in);
    frameEnd();
    EXPECT_TRUE(ui.adminOpen);
    EXPECT_FALSE(windows.bank);
    EXPECT_EQ(inv.size(), 2u);  // the weapon and the essence
    in.keyF5 = false;
    frameUpdate(in);
    frameEnd();
    EXPECT_FALSE(ui.adminOpen);
    ui.adminOpen = true;
    in.keyF1 = false;
    in.keyEscape = true;
    frameUpdate(in);
    EXPECT_FALSE(ui.adminOpen);
}

// Over the open panel, wheel -2 scrolls two rows (102 items allow up to 4), the camera stays put
// and the frame counts as over the interface. Away from the panel the same wheel moves the camera
// by 2 * 1.2 = 2.4 and leaves the scroll alone.
TEST_F(CheatPanel, TheWheelOverThePanelNeverZooms) {
    listOf(100);
    ui.adminOpen = true;
    FrameInput in;
    in.dt = 1 / 60.0f;
    in.mouse = centre(adminRect(UI_PX));
    in.wheel = -2;
    float dist = camState.camDist;
    frameUpdate(in);
    frameEnd();
    EXPECT_FLOAT_EQ(camState.camDist, dist);
    EXPECT_EQ(ui.adminScroll, 2);
    EXPECT_TRUE(loop.overUi);  // the panel counts as interface
    in.mouse = {5, 5};
    frameUpdate(in);
    frameEnd();
    EXPECT_FLOAT_EQ(camState.camDist, dist + 2.4f);
    EXPECT_EQ(ui.adminScroll, 2);
}

}  // namespace
