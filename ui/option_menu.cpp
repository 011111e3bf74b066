// option_menu.cpp -- the option menu, the click branch and option execution: each world option
// is handed to the player's order it names.
#include "ui/option_menu.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/item_text.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "dialogue/dialog.h"
#include "ui/smithing_window.h"
#include "world/open_windows.h"
#include "world/player_orders.h"
#include "world/shops.h"
#include "world/smithing.h"
#include "world/use_item.h"

// Holds the one option menu and click mark of the frame and routes each frame's presses.
// clickBranch gives a press to exactly one taker: an open menu first, then the interface, then the
// world, where a left press runs the first option and a right press opens the menu. doOpt runs an
// option, passing bag-item actions to doItemOpt and world actions to the player's orders after
// setting the click mark. menuSize, menuRowAt and drawOptMenu share MENU_HEADER_H and MENU_ROW_H,
// so the rows drawn are the rows hit.
OptMenu menu;
ClickMark clickMark;

int menuRowWidth(const Opt& o) {
    std::string row = o.label + " " + o.target;
    // The extra 20 covers the 6-pixel inset before the label and a margin after the target.
    return textWidth(row.c_str(), 16) + 20;
}

void menuSize(const std::vector<Opt>& items, int& w, int& h) {
    w = textWidth("Choose Option", 16) + 20;
    for (const Opt& o : items) w = std::max(w, menuRowWidth(o));
    // Three rows give 18 * 3 + 24 = 78: the 22-pixel header, 54 of rows and 2 pixels below them.
    h = MENU_ROW_H * (int)items.size() + 24;
}

void keepMenuOnScreen(int screenH) {
    int w, h;
    menuSize(menu.items, w, h);
    // The bottom is fixed before the top, so a menu taller than the screen ends pinned at y 0.
    if (menu.pos.y + h > screenH) menu.pos.y = (float)(screenH - h);
    if (menu.pos.y < 0) menu.pos.y = 0;
}

void openOptMenu(const std::vector<Opt>& items, Vector2 mouse, int panelX, int screenH) {
    menu.open = true;
    menu.items = items;
    // Placed so the pointer starts inside the header, not over a row.
    menu.pos = {mouse.x - 30, mouse.y - 4};
    int widest = 0;  // the rows alone; the header is not counted here
    for (const Opt& o : items) widest = std::max(widest, menuRowWidth(o));
    if (menu.pos.x + widest > panelX) menu.pos.x = (float)(panelX - widest);
    // The left edge is checked last, so rows wider than panelX leave the box at x 0.
    if (menu.pos.x < 0) menu.pos.x = 0;
    keepMenuOnScreen(screenH);
}

bool mouseNearMenu(Vector2 mouse) {
    int w, h;
    menuSize(menu.items, w, h);
    // Leaving this area closes the menu in clickBranch on the next frame, pressed or not.
    Rectangle area = {menu.pos.x - MENU_MARGIN, menu.pos.y - MENU_MARGIN, (float)(w + 2 * MENU_MARGIN),
                      (float)(h + 2 * MENU_MARGIN)};
    return CheckCollisionPointRec(mouse, area);
}

int menuRowAt(Vector2 mouse) {
    if (mouse.y <= menu.pos.y + MENU_HEADER_H) return -1;
    // With the menu at y 100, a mouse at y 140 gives (140 - 100 - 22) / 18 = 1, the second row;
    // only y is tested here, clickBranch having already checked mouseNearMenu.
    int row = (int)((mouse.y - menu.pos.y - MENU_HEADER_H) / MENU_ROW_H);
    return row < (int)menu.items.size() ? row : -1;
}

bool clickBranch(const ClickInput& in, const std::vector<Opt>& opts, bool overUi, int panelX) {
    if (menu.open) {
        // While the menu is open it takes the whole press, and false keeps the press from the
        // interface and the world alike.
        if (!mouseNearMenu(in.mouse)) {
            menu.open = false;
            return false;
        }
        if (in.left) {
            int row = menuRowAt(in.mouse);
            // Closed before the option runs, so an option that opens the menu again leaves it
            // open.
            menu.open = false;
            // A copy: the option may open the menu again (a bag item) and replace the rows.
            if (row >= 0) doOpt(Opt(menu.items[row]), in.mouse);
        }
        return false;
    }
    // Over the interface the world options are not used; true hands the press back to the caller.
    if (overUi) return in.left || in.right;
    if (in.left) {
        // A left press in the world closes the conversation and windows first, then runs only the
        // first option.
        dlg.open = false;
        closeWindows();
        if (!opts.empty()) doOpt(opts.front(), in.mouse);
    }
    // The menu opens with whatever opts holds; an empty list gives a box with only its header.
    if (in.right) openOptMenu(opts, in.mouse, panelX, in.screenH);
    return false;
}

static void doItemOpt(const Opt& o) {
    int slot = o.arg;
    // The game ticks on while the menu is open: when the bag shrank or the slot now holds another
    // item than the row names (an offering or a smelt moved the bag), the choice does nothing.
    if (slot < 0 || slot >= (int)inv.size() || itemName(inv[slot]) != o.target) return;
    switch (o.action) {
        case ACT_USE_ITEM: useItem(slot); break;
        case ACT_DROP_ITEM:
            say("You drop the " + itemName(inv[slot]) + ".", BLACK_TEXT);
            // The message reads the item's name before removeInv takes the slot away.
            removeInv(slot);
            break;
        default: say(itemExamine(inv[slot]), BLACK_TEXT); break;
    }
}

void doOpt(const Opt& o, Vector2 click) {
    // Cancel returns before the click mark, so it leaves no cross.
    if (o.action == ACT_CANCEL) return;
    if (o.action == ACT_USE_ITEM || o.action == ACT_DROP_ITEM || o.action == ACT_EXAMINE_ITEM) {
        doItemOpt(o);
        return;
    }
    clickMark.pos = click;
    clickMark.life = 0.4f;
    clickMark.col = o.action == ACT_WALK ? UI_YELLOW : Color{230, 41, 55, 255};
    // Any world action closes the conversation: no character attacks while one is open, so it
    // must not stay open beside a fight.
    if (o.action != ACT_EXAMINE_NPC && o.action != ACT_EXAMINE_OBJ) dlg.open = false;
    // World options carry the cell in x and y, y standing for z; arg carries the character for
    // character actions and an extra value for harvest and object use.
    int x = o.x, z = o.y;
    switch (o.action) {
        case ACT_WALK: orderWalk(x, z); break;
        case ACT_ATTACK: orderAttack(o.arg); break;
        case ACT_FEED: orderFeed(o.arg); break;
        case ACT_TALK: orderTalk(o.arg); break;
        case ACT_BANKER: orderBank(o.arg); break;
        case ACT_TRADE: orderTrade(o.arg); break;
        case ACT_EXAMINE_NPC: examineCharacter(o.arg); break;
        case ACT_EXAMINE_OBJ: examineCell(x, z); break;
        case ACT_REST: orderRest(x, z); break;
        case ACT_BANK_BOOTH: orderBankBooth(x, z); break;
        case ACT_HARVEST: orderHarvest(x, z, o.arg); break;
        case ACT_OBJECT: orderUseObject(x, z, o.arg); break;
        case ACT_CHOP: orderChop(x, z); break;
        case ACT_FISH: orderFish(x, z); break;
        case ACT_MINE: orderMine(x, z); break;
        default: break;
    }
}

void drawClickMark() {
    if (clickMark.life <= 0.0f) return;
    // The cross's half-size shrinks from 11.2 at life 0.4 to 4 as life reaches 0.
    float s = 18.0f * clickMark.life + 4.0f;
    Vector2 p = clickMark.pos;
    drawLineEx({p.x - s, p.y - s}, {p.x + s, p.y + s}, 3, clickMark.col);
    drawLineEx({p.x - s, p.y + s}, {p.x + s, p.y - s}, 3, clickMark.col);
}

void ageClickMark(float dt) {
    // life may end a little below 0; drawClickMark stops at any value not above 0.
    if (clickMark.life > 0.0f) clickMark.life -= dt;
}

// The hover line's pieces left to right: text, x and colour.
struct HoverPiece {
    std::string text;
    int x;
    Color col;
};
// The label starts at x 8, the target 6 pixels after the label, and the note 6 after the target;
// only the first option is named, as it is what a left press runs.
static std::vector<HoverPiece> hoverPieces(const std::vector<Opt>& opts) {
    std::vector<HoverPiece> out;
    if (opts.empty()) return out;
    const Opt& l = opts.front();
    out.push_back({l.label, 8, PURE_WHITE});
    int x = textWidth(l.label.c_str(), 20) + 14;
    if (!l.target.empty()) {
        out.push_back({l.target, x, l.targetCol});
        x += textWidth(l.target.c_str(), 20) + 6;
    }
    if (opts.size() > 2) out.push_back({TextFormat("/ %d more options", (int)opts.size() - 1), x, PURE_WHITE});
    return out;
}

int hoverLineEnd(const std::vector<Opt>& opts) {
    std::vector<HoverPiece> p = hoverPieces(opts);
    // Measured at size 20, the size drawHoverLine uses, so the end matches what is drawn.
    return p.empty() ? 0 : p.back().x + textWidth(p.back().text.c_str(), 20);
}

void drawHoverLine(const std::vector<Opt>& opts) {
    for (const HoverPiece& p : hoverPieces(opts)) txt(p.text.c_str(), p.x, 8, 20, p.col);
}

void drawOptMenu(Vector2 mouse) {
    if (!menu.open) return;
    int x = (int)menu.pos.x, y = (int)menu.pos.y, w, h;
    menuSize(menu.items, w, h);
    drawRectangle(x, y, w, h, UI_MENU);
    // A 20-pixel black header band inside the 1-pixel frame.
    drawRectangle(x + 1, y + 1, w - 2, 20, BLACK_TEXT);
    drawText("Choose Option", x + 6, y + 3, 16, UI_MENU);
    drawRectangleLines(x, y, w, h, BLACK_TEXT);
    for (int i = 0; i < (int)menu.items.size(); i++) {
        const Opt& o = menu.items[i];
        int r = y + MENU_HEADER_H + MENU_ROW_H * i;
        // A row is lit only while the mouse lies inside the box's width and that row's 18 pixels.
        bool hovered = mouse.y >= r && mouse.y < r + MENU_ROW_H && mouse.x >= x && mouse.x < x + w;
        txt(o.label.c_str(), x + 6, r + 2, 16, hovered ? UI_YELLOW : PURE_WHITE);
        // The target starts 6 pixels after the label, as in the width menuRowWidth counts.
        if (!o.target.empty()) txt(o.target.c_str(), x + 12 + textWidth(o.label.c_str(), 16), r + 2, 16, o.targetCol);
    }
}

void resetOptMenu() {
    // Both records go back to their defaults: the menu closed with no rows, and no cross showing.
    menu = OptMenu{};
    clickMark = ClickMark{};
}
