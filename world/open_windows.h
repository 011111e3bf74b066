// open_windows.h -- the windows the world opens: the bank's, a shop's and the smithing window,
// as one record: which are open, whose wares the shop window holds, the rows their lists are
// scrolled to, and what the one-window rule saw open at its last look. The rules open them
// (the banker, a booth and a shopkeeper's conversation through shops.h, an anvil); Escape, a
// click in the world and the close boxes close them. windows = OpenWindows{} is the start of a
// game.
#pragma once

// What oneWindowAtATime saw open at its last look.
struct WindowsSeen {
    bool bank = false;
    bool shop = false;
    bool smith = false;
    int shopShown = -1;  // the shop whose wares the seen shop window held; -1 when it was closed
    bool operator==(const WindowsSeen&) const = default;
};

struct OpenWindows {
    bool bank = false;   // the bank window
    bool shop = false;   // the shop window; never open beside the bank
    bool smith = false;  // the smithing window: set by using an anvil, cleared when it closes or smithing starts
    int shopShown = 0;   // the shop whose stock and title the shop window holds (a ShopId; Marlo's first)
    int bankScroll = 0;  // the first shown row of the bank
    int shopScroll = 0;  // the first shown row of the shop's stock
    WindowsSeen seen;
    bool operator==(const OpenWindows&) const = default;
};

extern OpenWindows windows;

// Closes the bank, the shop and the smithing window.
void closeWindows();
// Closes the bank and the shop window; the smithing window stays as it is.
void closeTradeWindows();

// One window at a time: of the bank, shop and smithing windows, one that opened since the last
// call closes the other two (and starts at the top of its list). A shop window that another
// trader's wares filled since the last call starts at their top too.
void oneWindowAtATime();

// Every window closed, Marlo's wares in the shop window, the lists at their top, nothing seen.
void resetOpenWindows();
