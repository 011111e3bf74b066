// test_output.h -- what a test run shows: each test's standard error (the game's warnings, the
// graphics and sound libraries' messages, whatever a child process writes) is held back, and shown
// only after the lines of a test that fails or ends the program.
#pragma once

#include <string>
#include <vector>

// Holds back the standard error of every test from here on. A passing test's is dropped; a failed
// one's is shown on standard error after its failures, its last HELD_LINES_SHOWN lines at most.
// With UMBRAVALE_TEST_STDERR=show in the environment nothing is held back. A run with
// --gtest_brief=1 also says every 30 seconds how many of its tests have run.
void holdBackTestOutput();
constexpr int HELD_LINES_SHOWN = 200;

// The warnings the game has told on standard error since the test began or since they were last
// taken, oldest first, each without its "Umbravale: ": "weapons.txt line 12: ...".
std::vector<std::string> takeWarnings();
