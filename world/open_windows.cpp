// open_windows.cpp -- the open windows' record, closing them, and the one-window rule.
#include "world/open_windows.h"

#include "world/shops.h"

static_assert(SHOP_MARLO == 0, "a fresh shop window holds Marlo's wares");

OpenWindows windows;

void closeWindows() {
    closeTradeWindows();
    windows.smith = false;
}

void closeTradeWindows() {
    windows.bank = false;
    windows.shop = false;
}

void oneWindowAtATime() {
    bool* open[3] = {&windows.bank, &windows.shop, &windows.smith};
    bool* seen[3] = {&windows.seen.bank, &windows.seen.shop, &windows.seen.smith};
    int opened = -1;
    for (int w = 0; w < 3 && opened < 0; w++)
        if (*open[w] && !*seen[w]) opened = w;
    if (opened >= 0) {
        for (int w = 0; w < 3; w++) *open[w] = w == opened;
        if (opened == 0) windows.bankScroll = 0;
    }
    // A shop window that opened, or that another trader's wares filled while it stayed open.
    if (windows.shop && (!windows.seen.shop || windows.shopShown != windows.seen.shopShown)) windows.shopScroll = 0;
    for (int w = 0; w < 3; w++) *seen[w] = *open[w];
    windows.seen.shopShown = windows.shop ? windows.shopShown : -1;
}

void resetOpenWindows() { windows = OpenWindows{}; }
