// interface_state.h -- the interface's own values in play: the side panel's open tab, how far
// the quest journal, the music tab's track list, the chat box and the cheat panel's grid are
// scrolled, and whether the cheat panel is shown. None of it is saved. One record, which a new
// game and the start of play replace (resetInterface).
#pragma once

#include "core/side_tabs.h"

struct InterfaceState {
    // The open tab (SideTab). A press on a tab button opens it; the frame keeps the Items tab open
    // beside the bank or a shop.
    int sideTab = TAB_SKILLS;
    int questScroll = 0;  // the first shown quest of the journal (ui/quest_tab.h)
    int musicScroll = 0;  // the first shown track of the music tab (ui/settings_tab.h)
    // How far the chat box was scrolled back: rows of the log below the shown ones; chatScrolledAt
    // is chatSaid when it was. Each new line makes the scroll void, so the newest rows show again.
    int chatBack = 0;
    int chatScrolledAt = 0;
    bool adminOpen = false;  // the cheat panel is shown
    int adminScroll = 0;     // the first shown row of its item grid
};
extern InterfaceState ui;

void resetInterface();
