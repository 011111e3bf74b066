// log.cpp -- the graphics library's log and the game's warnings on standard error.
#include "core/log.h"

#include <cstdarg>
#include <cstdio>

#include "raylib.h"

static void toStderr(int level, const char* fmt, va_list args) {
    // Lower levels are dropped here as well as by the trace level that routeLibraryLog sets.
    if (level < LOG_WARNING) return;
    std::vfprintf(stderr, fmt, args);
    std::fputc('\n', stderr);
}

void routeLibraryLog() {
    SetTraceLogLevel(LOG_WARNING);
    SetTraceLogCallback(toStderr);
}

// One listener at a time; setting another replaces it.
static WarningListener warningListener = nullptr;

void warnOnStderr(const std::string& text) {
    std::fprintf(stderr, "Umbravale: %s\n", text.c_str());
    // The listener gets the bare text, without the prefix, and only after the line is printed.
    if (warningListener) warningListener(text);
}

void setWarningListener(WarningListener listener) { warningListener = listener; }
