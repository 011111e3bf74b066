// wake_rows.h -- a table row of where a loaded player wakes: a world laid on a plain map, the
// cell the save names and where he must wake in it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "world/cell.h"
#include "world/map.h"
#include "world/map_placing.h"
#include "world/wake_cell.h"

struct WakeRow {
    const char* what;
    int x, z;
    std::function<void()> lay;  // the world of this start, on open grass
    WakeCell want;
};

// The same object on each of the cells.
inline void putAll(int code, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) setBlock(c.x, c.z, code);
}

// Lays the row's world on a fresh map and checks where the player wakes, and why; returns it.
inline WakeCell expectWake(const WakeRow& r) {
    resetMap();
    r.lay();
    WakeCell got = wakeCell(r.x, r.z);
    EXPECT_EQ(got.x, r.want.x);
    EXPECT_EQ(got.z, r.want.z);
    EXPECT_EQ(got.why, r.want.why);
    EXPECT_EQ(got.blocker, r.want.blocker);
    return got;
}
