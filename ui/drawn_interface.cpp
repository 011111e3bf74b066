// drawn_interface.cpp -- the interface as the last frames drew it, and whether a press still
// means what it showed.
#include "ui/drawn_interface.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/possessions.h"
#include "core/side_tabs.h"
#include "dialogue/dialog.h"
#include "ui/bank_shop_windows.h"
#include "ui/inventory_tab.h"
#include "ui/option_menu.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "world/open_windows.h"
#include "world/shops.h"
#include "world/smithing.h"

namespace {

enum Shown { NO_WINDOW = -1, BANK_WINDOW, SHOP_WINDOW, SMITH_WINDOW };

struct DrawnInterface {
    int window = NO_WINDOW;  // the one window drawn: the bank, else the shop, else the smithing window
    int shop = -1;           // the shop whose wares the shop window showed
    bool dialogue = false;
    bool menu = false;  // the option menu, drawn over everything
    int tab = TAB_SKILLS;
    std::vector<Item> bag;
};

// The last pictures, the newest at `newest`; those never drawn are as at the start of play.
struct DrawnPictures {
    std::array<DrawnInterface, DRAWN_KEPT> kept;
    int newest = 0;
    int count = 0;  // pictures remembered since play began, up to DRAWN_KEPT
};

DrawnPictures pictures;

const DrawnInterface* drawnAt(int age) {
    if (age < 0 || age >= DRAWN_KEPT || (age > 0 && age >= pictures.count)) return nullptr;
    return &pictures.kept[(pictures.newest - age + DRAWN_KEPT) % DRAWN_KEPT];
}

int windowShown() {
    if (windows.bank) return BANK_WINDOW;
    if (windows.shop) return SHOP_WINDOW;
    return windows.smith ? SMITH_WINDOW : NO_WINDOW;
}

Rectangle windowRect(int w, int panelX) { return w == SMITH_WINDOW ? smithRect(panelX) : tradeWindowRect(panelX); }

// What a bag press does beside the window: deposit with the bank, sell with a shop, else use.
int bagPress(int w) { return w == BANK_WINDOW || w == SHOP_WINDOW ? w : NO_WINDOW; }

// The bag slot under m holds the item drawn in it, or was drawn empty and is still empty: the
// ticks take bag entries away (bones offered, logs lit, the last arrow shot) and the later ones
// move up.
bool slotAsDrawn(const DrawnInterface& drawn, Vector2 m, int panelX) {
    for (int i = 0; i < BAG_SIZE; i++) {
        if (!CheckCollisionPointRec(m, invSlot(panelX, i))) continue;
        bool was = i < (int)drawn.bag.size(), is = i < (int)inv.size();
        if (was != is) return false;
        return !is || (drawn.bag[i].kind == inv[i].kind && drawn.bag[i].id == inv[i].id);
    }
    return true;
}

}  // namespace

void rememberDrawn() {
    pictures.newest = (pictures.newest + 1) % DRAWN_KEPT;
    pictures.count = std::min(pictures.count + 1, DRAWN_KEPT);
    DrawnInterface& drawn = pictures.kept[pictures.newest];
    drawn.window = windowShown();
    drawn.shop = windows.shop ? windows.shopShown : -1;
    drawn.dialogue = dlg.open;
    drawn.menu = menu.open;
    drawn.tab = sideTab;
    drawn.bag = inv;
}

void forgetDrawn() { pictures = DrawnPictures{}; }

bool dialogueDrawn(int age) {
    const DrawnInterface* drawn = drawnAt(age);
    return drawn && drawn->dialogue;
}

bool pressAsDrawn(Vector2 m, int panelX, int age) {
    const DrawnInterface* seen = drawnAt(age);
    if (!seen) return false;
    const DrawnInterface& drawn = *seen;
    // The option menu takes every press while it is open; one it was not drawn with is another.
    if (menu.open || drawn.menu) return menu.open == drawn.menu;
    int now = windowShown();
    // Another shop's wares in the same window are another window to a press.
    bool otherShop = now == SHOP_WINDOW && drawn.window == SHOP_WINDOW && windows.shopShown != drawn.shop;
    if (now != drawn.window || otherShop)
        for (int w : {now, drawn.window})
            if (w != NO_WINDOW && CheckCollisionPointRec(m, windowRect(w, panelX))) return false;
    if (m.x <= panelX || m.y < TAB_BAR_Y + TAB_BAR_H) return true;  // off the open tab's content
    if (sideTab != drawn.tab) return false;
    return sideTab != TAB_ITEMS || (bagPress(now) == bagPress(drawn.window) && slotAsDrawn(drawn, m, panelX));
}
