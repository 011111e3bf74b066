// drawn_interface.cpp -- the interface as the last frames drew it, and whether a press still
// means what it showed.
#include "ui/drawn_interface.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/possessions.h"
#include "core/side_tabs.h"
#include "dialogue/dialog.h"
#include "dialogue/tutorial.h"
#include "ui/bank_shop_windows.h"
#include "ui/chat_box.h"
#include "ui/cheat_panel.h"
#include "ui/interface_state.h"
#include "ui/inventory_tab.h"
#include "ui/option_menu.h"
#include "ui/settings_tab.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "ui/tutorial_draw.h"
#include "world/open_windows.h"
#include "world/shops.h"
#include "world/smithing.h"

namespace {

enum Shown { NO_WINDOW = -1, BANK_WINDOW, SHOP_WINDOW, SMITH_WINDOW };

// What the conversation's box showed: the line and how far it was typed, or the answers.
struct DrawnTalk {
    bool open = false;
    bool answers = false;
    int who = -1;
    std::string line;
    bool whole = false;  // "Click here to continue" showed: a press moves on rather than types out
    std::vector<std::string> options;
    bool operator==(const DrawnTalk&) const = default;
};

struct DrawnMenu {
    bool open = false;
    Vector2 pos = {0, 0};
    std::vector<std::string> rows;
    bool operator==(const DrawnMenu& o) const {
        return open == o.open && (!open || (pos.x == o.pos.x && pos.y == o.pos.y && rows == o.rows));
    }
};

struct DrawnInterface {
    int panelX = 0, screenH = 0;
    int window = NO_WINDOW;   // the one window drawn: the bank, else the shop, else the smithing window
    int shop = -1;            // the shop whose wares the shop window showed
    std::vector<Item> cells;  // the bank's entries or the shop's wares in the grid's cells, in order
    bool admin = false;       // the cheat panel
    int adminFirst = 0;       // its grid's first row
    bool tutorial = false;    // the tutorial's box
    DrawnTalk talk;
    DrawnMenu menu;  // the option menu, drawn over everything
    int tab = TAB_SKILLS;
    std::vector<Item> bag;
    int firstTrack = 0;  // the music tab's first listed track
};

// The last pictures, the newest at `newest`.
struct DrawnPictures {
    std::array<DrawnInterface, DRAWN_KEPT> kept;
    int newest = 0;
    int count = 0;  // pictures remembered since play began, up to DRAWN_KEPT
};

DrawnPictures pictures;

const DrawnInterface* drawnAt(int age) {
    if (age < 0 || age >= pictures.count) return nullptr;
    return &pictures.kept[(pictures.newest - age + DRAWN_KEPT) % DRAWN_KEPT];
}

int windowShown() {
    if (windows.bank) return BANK_WINDOW;
    if (windows.shop) return SHOP_WINDOW;
    return windows.smith ? SMITH_WINDOW : NO_WINDOW;
}

Rectangle windowRect(int w, int panelX) { return w == SMITH_WINDOW ? smithRect(panelX) : tradeWindowRect(panelX); }

// The entries in the trade window's cells, first row first: a bank entry by what it is (the
// amount of a stack or the copies of a line may change and the cell still means the same). The
// list is exactly as long as the cells drawn with an entry, and holds nothing past them.
std::vector<Item> cellsShown(int window) {
    std::vector<Item> cells;
    if (window == BANK_WINDOW) {
        int first = TRADE_COLS * bankFirstRow();
        int end = std::min((int)bank.size(), first + TRADE_COLS * TRADE_ROWS);
        cells.reserve(std::max(0, end - first));
        for (int i = first; i < end; i++)
            cells.push_back({bank[i].kind, bank[i].id, stacks(bank[i].kind) ? 0 : bank[i].count});
    } else if (window == SHOP_WINDOW) {
        int first = TRADE_COLS * shopFirstRow();
        int end = std::min((int)shopStock.size(), first + TRADE_COLS * TRADE_ROWS);
        cells.reserve(std::max(0, end - first));
        for (int i = first; i < end; i++) cells.push_back(shopStock[i]);
    }
    return cells;
}

// The entry a picture showed in the trade window's cell k, or none where the cell was drawn empty.
const Item* cellEntry(const DrawnInterface& d, int k) {
    return k >= 0 && k < (int)d.cells.size() ? &d.cells[k] : nullptr;
}

DrawnTalk talkShown() {
    DrawnTalk t;
    if (!dlg.open) return t;
    t.open = true;
    t.answers = dialogInOptions();
    if (t.answers) {
        for (const DOpt& o : dlg.opts) t.options.push_back(o.text);
    } else {
        const DLine& l = dlg.lines[dlg.line];
        t.who = l.who;
        t.line = l.text;
        t.whole = dlg.reveal >= (float)l.text.size();
    }
    return t;
}

DrawnMenu menuShown() {
    DrawnMenu d;
    d.open = menu.open;
    if (!d.open) return d;
    d.pos = menu.pos;
    for (const Opt& o : menu.items) d.rows.push_back(o.label + " " + o.target);
    return d;
}

// The interface as it stands, as it would be drawn now.
DrawnInterface shownNow(int panelX, int screenH) {
    DrawnInterface d;
    d.panelX = panelX;
    d.screenH = screenH;
    d.window = windowShown();
    d.shop = windows.shop ? windows.shopShown : -1;
    d.cells = cellsShown(d.window);
    d.admin = ui.adminOpen;
    d.adminFirst = ui.adminScroll;
    d.tutorial = inTutorial();
    d.talk = talkShown();
    d.menu = menuShown();
    d.tab = ui.sideTab;
    d.bag = inv;
    d.firstTrack = firstTrack();
    return d;
}

// What a bag press does beside the window: deposit with the bank, sell with a shop, else use.
int bagPress(int w) { return w == BANK_WINDOW || w == SHOP_WINDOW ? w : NO_WINDOW; }

// The bag slot under m holds the item drawn in it, or was drawn empty and is still empty: the
// ticks take bag entries away (bones offered, logs lit, the last arrow shot) and the later ones
// move up.
bool slotAsDrawn(const DrawnInterface& drawn, const DrawnInterface& now, Vector2 m) {
    for (int i = 0; i < BAG_SIZE; i++) {
        if (!CheckCollisionPointRec(m, invSlot(now.panelX, i))) continue;
        bool was = i < (int)drawn.bag.size(), is = i < (int)now.bag.size();
        if (was != is) return false;
        return !is || (drawn.bag[i].kind == now.bag[i].kind && drawn.bag[i].id == now.bag[i].id);
    }
    return true;
}

// The trade window's cell under m holds what was drawn in it, or was drawn empty and still is.
bool cellAsDrawn(const DrawnInterface& drawn, const DrawnInterface& now, Vector2 m) {
    if (now.window != BANK_WINDOW && now.window != SHOP_WINDOW) return true;
    int k = tradeCellAt(now.panelX, m, TRADE_ROWS);
    if (k < 0) return true;
    const Item *was = cellEntry(drawn, k), *is = cellEntry(now, k);
    if (!was || !is) return was == is;
    return was->kind == is->kind && was->id == is->id && was->count == is->count;
}

// Whether the press at m means the same on the picture `drawn` as it does now.
bool meansTheSame(const DrawnInterface& drawn, const DrawnInterface& now, Vector2 m) {
    if (drawn.panelX != now.panelX || drawn.screenH != now.screenH) return false;  // everything moved
    // The option menu takes every press while it is open; one it was not drawn with is another.
    if (now.menu.open || drawn.menu.open) return now.menu == drawn.menu;
    int px = now.panelX;
    // Each of these lies over what is drawn before it: where one came or went, the press meant
    // another thing.
    bool inAdmin = CheckCollisionPointRec(m, adminRect(px));
    if (inAdmin && drawn.admin != now.admin) return false;
    if (inAdmin && now.admin && drawn.adminFirst != now.adminFirst) return false;
    if (drawn.tutorial != now.tutorial && CheckCollisionPointRec(m, tutorialBox(now.screenH))) return false;
    if (!(drawn.talk == now.talk) && overChatBox(m, now.screenH)) return false;
    // Another shop's wares in the same window are another window to a press.
    bool otherShop = now.window == SHOP_WINDOW && drawn.window == SHOP_WINDOW && now.shop != drawn.shop;
    if (now.window != drawn.window || otherShop) {
        for (int w : {now.window, drawn.window})
            if (w != NO_WINDOW && CheckCollisionPointRec(m, windowRect(w, px))) return false;
    } else if (now.window != NO_WINDOW && CheckCollisionPointRec(m, windowRect(now.window, px)) &&
               !cellAsDrawn(drawn, now, m)) {
        return false;
    }
    if (m.x <= px || m.y < TAB_BAR_Y + TAB_BAR_H) return true;  // off the open tab's content
    if (now.tab != drawn.tab) return false;
    if (now.tab == TAB_MUSIC && CheckCollisionPointRec(m, trackArea(px))) return now.firstTrack == drawn.firstTrack;
    return now.tab != TAB_ITEMS || (bagPress(now.window) == bagPress(drawn.window) && slotAsDrawn(drawn, now, m));
}

}  // namespace

void rememberDrawn(int panelX, int screenH) {
    pictures.newest = (pictures.newest + 1) % DRAWN_KEPT;
    pictures.count = std::min(pictures.count + 1, DRAWN_KEPT);
    pictures.kept[pictures.newest] = shownNow(panelX, screenH);
}

void forgetDrawn() { pictures = DrawnPictures{}; }

int drawnCellCount(int age) {
    const DrawnInterface* d = drawnAt(age);
    return d ? (int)d->cells.size() : 0;
}

const Item* drawnCell(int age, int k) {
    const DrawnInterface* d = drawnAt(age);
    return d ? cellEntry(*d, k) : nullptr;
}

bool pressPicturesKept(int age) { return drawnAt(age) && drawnAt(age + 1); }

bool talkAsDrawn(int age) {
    if (!pressPicturesKept(age)) return false;
    DrawnTalk now = talkShown();
    return now.open && drawnAt(age)->talk == now && drawnAt(age + 1)->talk == now;
}

bool pressAsDrawn(Vector2 m, int panelX, int screenH, int age) {
    if (!pressPicturesKept(age)) return false;
    DrawnInterface now = shownNow(panelX, screenH);
    return meansTheSame(*drawnAt(age), now, m) && meansTheSame(*drawnAt(age + 1), now, m);
}
