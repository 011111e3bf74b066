// recording.cpp -- the recording clock and the pipe into the video encoder.
#include "devmodes/recording.h"

#include <cstdlib>
#include <cstring>

#include "raylib.h"
#include "rlgl.h"

#ifdef _WIN32
#include <io.h>
#define popen _popen
#define pclose _pclose
#define RECORD_PIPE_MODE "wb"
#else
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#define RECORD_PIPE_MODE "w"  // POSIX popen refuses "wb"; its pipes carry bytes unchanged anyway
#endif

double recClock = -1.0;
FILE* recPipe = nullptr;
bool recFailed = false;

double animTime() { return recClock >= 0.0 ? recClock : GetTime(); }

std::string encoderCommand(int w, int h) {
    char cmd[512];
    snprintf(cmd, sizeof cmd,
             "%s -y -loglevel error -f rawvideo -pix_fmt rgba -s %dx%d -r 30 -i - -c:v libx264 -preset slow -crf 16 "
             "-pix_fmt yuv420p %s",
             ENCODER_PROGRAM, w, h, TRAILER_FILE);
    return cmd;
}

#ifdef _WIN32
bool programFound(const char*) { return true; }  // the shell reports a missing program there
#else
static bool runnable(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool programFound(const char* program) {
    if (!program || !*program) return false;
    if (strchr(program, '/')) return runnable(program);
    const char* path = getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (dir.empty()) dir = ".";
        if (runnable(dir + "/" + program)) return true;
        start = end + 1;
    }
    return false;
}
#endif

bool openRecorder(const std::string& command) {
#ifndef _WIN32
    // An encoder that dies must fail the next write, not kill the game with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
#endif
    recFailed = false;
    recPipe = popen(command.c_str(), RECORD_PIPE_MODE);
    if (!recPipe) return false;
    recClock = 0.0;
    return true;
}

void recordFrame() {
    if (!recPipe || !IsWindowReady()) return;  // no window, no framebuffer to read
    rlDrawRenderBatchActive();  // what was drawn so far this frame reaches the screen first
    int w = GetScreenWidth(), h = GetScreenHeight();
    unsigned char* px = rlReadScreenPixels(w, h);
    if (!px) {
        recFailed = true;
        return;
    }
    size_t bytes = (size_t)w * h * 4;
    if (!recFailed && fwrite(px, 1, bytes, recPipe) != bytes) recFailed = true;
    RL_FREE(px);
    recClock += (double)RECORD_DT;
}

int closeRecorder() {
    if (!recPipe) return -1;
    int status = pclose(recPipe);
    recPipe = nullptr;
    recClock = -1.0;
    if (status == -1) return -1;
#ifndef _WIN32
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
#else
    return status;
#endif
}
