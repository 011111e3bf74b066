// log.cpp -- the graphics library's log on standard error.
#include "core/log.h"

#include <cstdarg>
#include <cstdio>

#include "raylib.h"

static void toStderr(int level, const char* fmt, va_list args) {
    if (level < LOG_WARNING) return;
    std::vfprintf(stderr, fmt, args);
    std::fputc('\n', stderr);
}

void routeLibraryLog() {
    SetTraceLogLevel(LOG_WARNING);
    SetTraceLogCallback(toStderr);
}
