// wake_cell.h -- where a player loaded from a save wakes. The world is laid out anew at every
// start, and what is scattered then (a tree, a rock and the like) may now stand on the saved
// cell, or shut it in a pocket he cannot walk out of: the player then wakes on the nearest free
// cell close by, in the same region and a short walk away. Where the cell is lost for good (off
// the map, water, a wall, a border tree) or nothing is free close by, he wakes on the coffin.
#pragma once

#include <string>

enum WakeWhy : int {
    WAKE_AS_SAVED,        // the saved cell is free
    WAKE_CLOSE_BY,        // something scattered anew stands there: the nearest free cell close by
    WAKE_OFF_MAP,         // the saved cell is not on the map: the coffin
    WAKE_BLOCKED,         // ground or a building that is never stood on: the coffin
    WAKE_SHUT_IN,         // something scattered anew stands there and nothing is free close by: the coffin
    WAKE_OUT_OF_POCKET,   // free, but what was scattered anew shuts it in: the nearest free cell outside
    WAKE_POCKET_SHUT_IN,  // free, shut in, and nothing is free close by outside: the coffin
};

// How far from the saved cell (Chebyshev distance) a free cell still counts as close by, and the
// longest walk from the saved cell to it: a cell behind a wall or across water is not close by.
constexpr int WAKE_REACH = 3;
constexpr int WAKE_WALK = 2 * WAKE_REACH;
// The fewest cells the walk from a free cell must meet for it to be no pocket: the world's
// smallest walkable place (Ashfall Isle) has some 260, the strips that trees shut in a handful.
constexpr int WAKE_ROOM = 100;

struct WakeCell {
    int x = 0, z = 0;
    int why = WAKE_AS_SAVED;
    std::string blocker;  // what stands on the saved cell ("Tree", "Water") or shuts it in; empty when nothing is named
};

// Where the player whose save names cell (x, z) wakes. The saved cell, and a free cell close by,
// count only when the player can walk on from them, not when they are a pocket shut in among what
// was scattered.
WakeCell wakeCell(int x, int z);
