// side_tabs.h -- the nine tabs of the side panel, named for the tutorial below the interface,
// which asks for some of them. Which one is open is the interface's (ui/interface_state.h).
#pragma once

// The tabs, in the order of their buttons.
enum SideTab : int {
    TAB_SKILLS = 0,
    TAB_COMBAT = 1,
    TAB_ITEMS = 2,
    TAB_QUESTS = 3,
    TAB_MUSIC = 4,
    TAB_GEAR = 5,
    TAB_SPELLS = 6,
    TAB_PRESETS = 7,
    TAB_INCANTS = 8,
};
