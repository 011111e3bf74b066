// log.h -- keeps the graphics library's log off standard output, which the developer modes
// use for their reports.
#pragma once

// Sends the graphics library's messages of warning level and above to standard error.
void routeLibraryLog();
