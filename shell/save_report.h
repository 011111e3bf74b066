// save_report.h -- what a read of the save says in the chat: what it could not use as it was
// written, and where what it moved went.
#pragma once

#include <string>

#include "shell/save_read_state.h"

// The first words of a line as the chat can show them: at most 24 characters, cut at a blank
// where one is near, with anything that is no printable letter shown as "?".
std::string firstWords(const std::string& line);

// Says all that the read found: a second save or lines past the end, a cut file, skipped items,
// the bag's overflow, displaced gear, damaged and missing lines, and where the player wakes.
void sayLoadReport(const LoadState& st);
