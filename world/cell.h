// cell.h -- a map cell, written (x, z): column x 0..247, row z 0..95.
#pragma once

struct Cell {
    int x = 0;
    int z = 0;
    bool operator==(const Cell&) const = default;
};
