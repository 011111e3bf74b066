// path_goals.h -- where the walks that options start may end: the goal predicates handed to
// findPath, and the same test for arriving at the eastern blood fountain.
#pragma once

// Walking ends on a free cell, or beside a blocked one.
bool walkGoal(int cx, int cz, int tx, int tz);

// Beside (tx, tz): Chebyshev distance exactly 1; the cell itself never qualifies.
bool adjacentGoal(int cx, int cz, int tx, int tz);

// Beside the blood fountain anchored at (ax, az): an open cell next to any of its cells. The
// cells next to the anchor all belong to the fountain, so standing next to the anchor itself is
// impossible.
bool besideFountain(int cx, int cz, int ax, int az);
