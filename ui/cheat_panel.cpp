// cheat_panel.cpp -- the cheat panel: its item list, layout, buttons, drawing and presses, the
// wheel scrolling of its grid, and the developer kit of F5.
#include "ui/cheat_panel.h"

#include <algorithm>

#include "content/item_text.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "dialogue/tutorial.h"
#include "ui/interface_state.h"
#include "ui/main_menu.h"
#include "ui/widgets.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/player_moves.h"
#include "world/shops.h"

// The panel's grid entries, filled by buildAdminList. The bar, the grid and presses all read this
// list, so it stays empty until that has run.
std::vector<Item> adminItems;

bool adminEnabled() { return mainMenu.adminAllowed; }

// Lists every weapon, armour, potion and misc by index, then one coins stack of 10000, one essence
// stack of 500 and each arrow type at 500. Potions carry 4 in the third field and the others 0.
void buildAdminList() {
    adminItems.clear();
    for (int i = 0; i < (int)weapons.size(); i++) adminItems.push_back({ITEM_WEAPON, i, 0});
    for (int i = 0; i < (int)armours.size(); i++) adminItems.push_back({ITEM_ARMOUR, i, 0});
    for (int i = 0; i < (int)potions.size(); i++) adminItems.push_back({ITEM_POTION, i, 4});
    for (int i = 0; i < (int)miscs.size(); i++) adminItems.push_back({ITEM_MISC, i, 0});
    adminItems.push_back({ITEM_COINS, 0, 10000});
    adminItems.push_back({ITEM_ESSENCE, 0, 500});
    for (int i = 0; i < (int)arrowTypes.size(); i++) adminItems.push_back({ITEM_ARROWS, i, 500});
}

// 560 x 520 at y 40, centred across a screen of width w.
Rectangle adminRect(int w) { return {(w - 560) * 0.5f, 40, 560, 520}; }

Rectangle adminCloseBox(int w) { return {adminRect(w).x + 526, 46, 26, 26}; }

// Ten items to a row, rounded up, so 53 items take 6 rows. The track stands at the window's right,
// 294 pixels tall.
ScrollBar adminBar(int w) {
    int rows = ((int)adminItems.size() + 9) / 10;
    return {{(float)((int)adminRect(w).x + 521), 84, 8, 294}, rows, ADMIN_GRID_ROWS};
}

// Width 0 is passed because adminBar's row counts do not depend on it.
int adminMaxScroll() { return scrollMax(adminBar(0)); }

// Six buttons to a row, 89 apart, with rows 32 apart starting 168 above the window's bottom.
// Button 7 is column 1, row 1, at y 40 + 520 − 168 + 32 = 424.
Rectangle adminBtnRect(Rectangle r, int i) {
    return {r.x + 14 + 89 * (i % 6), r.y + r.height - 168 + 32 * (i / 6), 84, 26};
}

struct Place {
    const char* label;
    int x, z;
    const char* name;
};

// Each teleport button's label, its target cell and the name said on arrival.
static const Place PLACES[18] = {
    {"Castle", CASTLE_X, CASTLE_Z, "Castle Fangmoor"},
    {"Grimrock", 79, 31, "Grimrock"},
    {"Tower", 112, 24, "the Wizard's Tower"},
    {"Swamp", 34, 55, "Mirewood Swamp"},
    {"Ashfall", 113, 72, "Ashfall Isle"},
    {"Volcano", 7, 80, "inside Mount Cinder"},
    {"Pyrrhax", 36, 80, "Pyrrhax's lair"},
    {"Glade", 64, 71, "Wispwood Glade"},
    {"Roost", 77, 76, "the Dragon's Roost"},
    {"Hollow", 14, 60, "Frostfang Hollow"},
    {"Khabeebia", 145, 32, "the Khabeebia bazaar"},
    {"Pyramid", 156, 21, "the Sun Pyramid"},
    {"Quarry", 10, 28, "Fangmoor Quarry"},
    {"Batbridge", 186, 30, "Batbridge"},
    {"Wilds 30", 184, 5, "the deep Bloodwastes"},
    {"Noxhaven", 226, 36, "Noxhaven"},
    {"Rimeveil", 186, 42, "Rimeveil Peaks"},
    {"Tamaru", 184, 66, "Port Tamaru"},
};

// Built anew on every draw and press, so the god and day labels read the state as it is then. The
// fixed six come first, then one teleport per place, 24 in all.
std::vector<AdminBtn> adminButtons() {
    std::vector<AdminBtn> b;
    b.push_back({"Max stats", [] {
                     // Every skill's experience is set to the table's entry for 99, then hitpoints
                     // are refilled to match.
                     for (int s = 0; s < SKILL_COUNT; s++) skXp[s] = xpTable[99];
                     refillHitpoints();
                     say("(admin) Every skill is now 99.", BLACK_TEXT);
                 }});
    b.push_back({"Heal + spec", [] {
                     refillMeters();
                     say("(admin) Fully restored.", BLACK_TEXT);
                 }});
    b.push_back({godMode ? "God: ON" : "God: off", [] {
                     godMode = !godMode;
                     say(godMode ? "(admin) God mode ON. Nothing can hurt you." : "(admin) God mode off.", BLACK_TEXT);
                 }});
    b.push_back({isDay() ? "Make night" : "Make day", [] {
                     // Daytime jumps to NIGHTFALL, and night to tick 0.
                     dayTick = isDay() ? NIGHTFALL : 0;
                     say("(admin) Time skipped.", BLACK_TEXT);
                 }});
    b.push_back({"Clear bag", [] {
                     while (!inv.empty()) removeInv((int)inv.size() - 1);
                     say("(admin) Inventory emptied.", BLACK_TEXT);
                 }});
    b.push_back({"Replay tutorial", [] {
                     startTutorial();
                     teleportTo(CASTLE_X, CASTLE_Z, {255, 200, 60, 255});
                     ui.adminOpen = false;
                     say("(admin) Tutorial restarted. Go talk to Igor.", BLACK_TEXT);
                 }});
    for (const Place& p : PLACES) {
        // Copies the cell and name into the lambda, which outlives this loop.
        int x = p.x, z = p.z;
        const char* name = p.name;
        b.push_back({p.label, [x, z, name] {
                         teleportTo(x, z, {200, 120, 255, 255});
                         say(std::string("(admin) Teleported to ") + name + ".", BLACK_TEXT);
                     }});
    }
    return b;
}

void giveAdminItem(const Item& it) {
    // Kinds from ITEM_COINS to ITEM_ARROWS in enum order go in as a stack of their count. Anything
    // else takes a bag slot, and a full bag only produces the message.
    if (it.kind >= ITEM_COINS && it.kind <= ITEM_ARROWS) {
        giveStack(it.kind, it.count, it.id);
    } else if (!putInBag(it)) {
        say("(admin) Your bag is full. Hit 'Clear bag' or bank some stuff.", BLACK_TEXT);
    }
}

int adminLabelSize(const std::string& label) {
    int size = 12;
    while (size > 8 && labelWidth(label.c_str(), size) > ADMIN_LABEL_W) size--;
    return size;
}

// The item of grid row k, column j at the current scroll, -1 past the end of the list.
static int gridItem(int k, int j) {
    // Counts whole rows from the scroll row, so each scroll step moves the list by ADMIN_GRID_COLS
    // items.
    int n = ADMIN_GRID_COLS * (ui.adminScroll + k) + j;
    return n < (int)adminItems.size() ? n : -1;
}

static std::string spawnTip(const Item& it) {
    std::string tip = "Spawn " + itemName(it);
    if (it.kind == ITEM_WEAPON && weapons[it.id].specCost != 0) tip += "  (spec: " + weapons[it.id].specName + ")";
    return tip;
}

void adminDraw(Vector2 mouse, int w) {
    Rectangle r = adminRect(w);
    int rx = (int)r.x;
    drawRectangleRec(r, {35, 20, 45, 245});
    drawRectangleLinesEx(r, 3, UI_ADMIN_LINE);
    txt("ADMIN PANEL", rx + 16, 52, 20, {210, 150, 255, 255});
    drawText("click an item to spawn it - mouse wheel scrolls - F1 closes", rx + 170, 58, 11, {190, 170, 210, 255});
    drawCloseBox(adminCloseBox(w), mouse, 50);

    int hovered = -1;
    for (int k = 0; k < ADMIN_GRID_ROWS; k++)
        for (int j = 0; j < ADMIN_GRID_COLS; j++) {
            // Cell origins step 50 across and 42 down. The hover box starts a pixel above the cell
            // and spans the full 50 x 42, which matches adminClick's hit test from y 84.
            int cx = rx + 15 + 50 * j, cy = 85 + 42 * k;
            drawRectangle(cx + 1, cy, 48, 40, UI_ADMIN_CELL);
            int n = gridItem(k, j);
            if (n < 0) continue;
            if (CheckCollisionPointRec(mouse, {(float)cx, (float)(cy - 1), 50, 42})) {
                drawRectangle(cx + 1, cy, 48, 40, {90, 60, 120, 255});
                hovered = n;
            }
            const Item& it = adminItems[n];
            drawTextureEx(itemTex(it), {(float)(cx + 7), (float)(cy + 1)}, 0, 2, PURE_WHITE);
            // Stack kinds print their amount twice, black a pixel down and right and then yellow,
            // as a shadow.
            if (it.kind >= ITEM_COINS && it.kind <= ITEM_ARROWS) {
                std::string a = fmtCoins(it.count);
                drawText(a.c_str(), cx + 3, cy + 1, 10, BLACK_TEXT);
                drawText(a.c_str(), cx + 2, cy, 10, UI_YELLOW);
            }
        }

    drawScrollBar(adminBar(w), ui.adminScroll, UI_ADMIN_CELL, UI_ADMIN_LINE);

    std::vector<AdminBtn> buttons = adminButtons();
    for (int i = 0; i < (int)buttons.size(); i++) {
        Rectangle b = adminBtnRect(r, i);
        // The first five buttons share one fill, and every later one, from Replay tutorial on,
        // another; hover overrides both.
        Color fill = CheckCollisionPointRec(mouse, b) ? Color{120, 70, 170, 255}
                     : i <= 4                         ? Color{80, 45, 110, 255}
                                                      : Color{50, 60, 100, 255};
        drawRectangleRec(b, fill);
        drawRectangleLinesEx(b, 1, UI_ADMIN_LINE);
        const char* label = buttons[i].label.c_str();
        int size = adminLabelSize(label);
        int lx = (int)(b.x + (84 - labelWidth(label, size)) / 2);
        drawLabel(label, lx, (int)b.y + (26 - size) / 2, size, PURE_WHITE, true);
    }
    drawLabel("teleports", rx + 16, ADMIN_TELEPORTS_Y, 9, {150, 150, 200, 255}, false);

    if (hovered < 0) return;
    std::string tip = spawnTip(adminItems[hovered]);
    int tipW = textWidth(tip.c_str(), 14) + 12;
    int left = windowTipLeft(mouse.x, w, tipW);
    drawRectangle(left, (int)mouse.y + 12, tipW, 22, UI_TIP);
    drawText(tip.c_str(), left + 6, (int)mouse.y + 16, 14, BLACK_TEXT);
}

void adminClick(Vector2 mouse, int w) {
    Rectangle r = adminRect(w);
    if (CheckCollisionPointRec(mouse, adminCloseBox(w))) {
        ui.adminOpen = false;
        return;
    }
    std::vector<AdminBtn> buttons = adminButtons();
    // Buttons are tried before the grid, and a press runs only the first button it hits.
    for (int i = 0; i < (int)buttons.size(); i++)
        if (CheckCollisionPointRec(mouse, adminBtnRect(r, i))) {
            buttons[i].action();
            return;
        }
    // Uses the same grid origin as the hover test: columns 50 wide from x + 15 and rows 42 tall
    // from y 84. Presses past the last column or row, or on an empty cell, give nothing.
    if (mouse.x < r.x + 15 || mouse.y < 84) return;
    int j = (int)((mouse.x - r.x - 15) / 50), k = (int)((mouse.y - 84) / 42);
    if (j > ADMIN_GRID_COLS - 1 || k > ADMIN_GRID_ROWS - 1) return;
    int n = gridItem(k, j);
    if (n >= 0) giveAdminItem(adminItems[n]);
}

bool adminWheel(float wheel, Vector2 mouse, int w) {
    if (!ui.adminOpen || !CheckCollisionPointRec(mouse, adminRect(w))) return false;
    ui.adminScroll = scrollByWheel(adminBar(w), ui.adminScroll, wheel);
    return true;
}

void adminToggle() {
    if (!adminEnabled()) return;
    ui.adminOpen = !ui.adminOpen;
    // Both trade windows are closed whether the panel opens or closes.
    closeTradeWindows();
}

void giveDevKit() {
    if (!adminEnabled()) return;
    // quietLoot is set only around the bag gifts and cleared before anything goes to the bank.
    quietLoot = true;
    for (const char* w : {"Fangsplitter", "Voidrender", "Crimson claws", "Tombstone maul"}) giveWeapon(w);
    giveEssence(300);
    quietLoot = false;
    for (int i = 0; i < (int)armours.size(); i++)
        if (armours[i].tier < 0 || armours[i].tier >= 4) bankAdd({ITEM_ARMOUR, i, 0});
    for (int i = 0; i < (int)potions.size(); i++) bankAdd({ITEM_POTION, i, 4});
    for (int i = 0; i < (int)weapons.size(); i++)
        if (weapons[i].mag > 0) bankAdd({ITEM_WEAPON, i, 0});
    // Raises Bloodbending and Defence to level 30's experience, never lowering a skill already at
    // 30 or above.
    for (int s : {SKILL_BLOODBENDING, SKILL_DEFENCE})
        if (lvl(s) < 30) skXp[s] = xpTable[30];
    refillSpecEnergy();
    say("(dev) Spec weapons + 300 essence in your bag. Armour, potions and staves are in your bank. Def + "
        "Bloodbending 30.",
        {170, 0, 170, 255});
}
