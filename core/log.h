// log.h -- what the game writes on standard error: the graphics library's log, kept off standard
// output, which the developer modes use for their reports, and the game's warnings about its files.
#pragma once

#include <string>

// Sends the graphics library's messages of warning level and above to standard error.
void routeLibraryLog();

// Tells standard error of a fault in one of the game's files, as the line "Umbravale: <text>".
void warnOnStderr(const std::string& text);

// Hears each warning's text as well, after it is written (the tests read them); nullptr for none.
using WarningListener = void (*)(const std::string& text);
void setWarningListener(WarningListener listener);
