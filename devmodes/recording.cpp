// recording.cpp -- the pipe into the video encoder.
//
// The encoder runs as a child process started from its argument vector. The pipe's end on this
// side does not block: a frame is written piece by piece while the encoder reads, up to a
// deadline, so a stalled encoder costs at most recWriteLimit seconds before it is ended.
#include "devmodes/recording.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "raylib.h"
#include "rlgl.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
extern char** environ;
#endif

FILE* recPipe = nullptr;
bool recFailed = false;
std::string recFailure;
double recWriteLimit = 10.0;
// x264 at its slow preset still holds some dozens of frames when its input ends; a busy
// machine needs well under a minute for them at the trailer's size.
double recCloseLimit = 120.0;

static int recW = 0, recH = 0;  // the frame size announced to the encoder

std::vector<std::string> encoderArgs(int w, int h) {
    std::string size = std::to_string(w) + "x" + std::to_string(h);
    // clang-format off
    return {ENCODER_PROGRAM, "-y", "-loglevel", "error",
            "-f", "rawvideo", "-pix_fmt", "rgba", "-s", size, "-r", "30", "-i", "-",
            "-c:v", "libx264", "-preset", "slow", "-crf", "16", "-pix_fmt", "yuv420p", TRAILER_FILE};
    // clang-format on
}

std::string encoderCommand(int w, int h) {
    std::string cmd;
    for (const std::string& a : encoderArgs(w, h)) cmd += (cmd.empty() ? "" : " ") + a;
    return cmd;
}

static void fail(const std::string& why) {
    if (!recFailed) recFailure = why;
    recFailed = true;
}

#ifdef _WIN32
// The system's pipe runs the command line through its shell, which finds the program; the
// command holds only fixed text and two numbers. Writes there wait as long as the encoder does.
static std::string findProgram(const char* program) { return program && *program ? program : ""; }

bool programFound(const char* program) { return !findProgram(program).empty(); }

bool openRecorder(const std::vector<std::string>& args, int w, int h) {
    if (recPipe || args.empty()) return false;
    std::string cmd;
    for (const std::string& a : args) cmd += (cmd.empty() ? "" : " ") + a;
    recFailed = false;
    recFailure.clear();
    recPipe = _popen(cmd.c_str(), "wb");
    if (!recPipe) return false;
    recW = w;
    recH = h;
    recClock = 0.0;
    return true;
}

static bool writeAll(const unsigned char* p, size_t n) {
    if (fwrite(p, 1, n, recPipe) == n) return true;
    fail(std::string(ENCODER_PROGRAM) + " stopped reading frames");
    return false;
}

int closeRecorder() {
    if (!recPipe) return -1;
    int status = _pclose(recPipe);
    recPipe = nullptr;
    recClock = -1.0;
    return status;
}
#else
static pid_t encoderPid = -1;
static int endedStatus = -1;  // the wait status of an encoder ended while recording

static std::string seconds(double s) {
    char buf[32];
    snprintf(buf, sizeof buf, "%g s", s);
    return buf;
}

static double now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

static bool runnable(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The path a program runs from: a path as it stands, a bare name from the search path; empty
// when there is none.
static std::string findProgram(const char* program) {
    if (!program || !*program) return "";
    if (strchr(program, '/')) return runnable(program) ? program : "";
    const char* path = getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (dir.empty()) dir = ".";
        std::string candidate = dir + "/" + program;
        if (runnable(candidate)) return candidate;
        start = end + 1;
    }
    return "";
}

bool programFound(const char* program) { return !findProgram(program).empty(); }

// Waits up to limit seconds for the encoder to exit; true with its wait status once it has.
static bool reap(double limit, int* status) {
    double end = now() + limit;
    for (;;) {
        pid_t r = waitpid(encoderPid, status, WNOHANG);
        if (r == encoderPid || (r < 0 && errno != EINTR)) {  // exited, or nothing left to wait for
            if (r < 0) *status = -1;
            encoderPid = -1;
            return true;
        }
        if (now() >= end) return false;
        usleep(10000);
    }
}

// Ends the encoder, asked first and then forced; returns its wait status.
static int endEncoder() {
    int status = -1;
    if (encoderPid <= 0) return status;
    kill(encoderPid, SIGTERM);
    if (reap(2.0, &status)) return status;
    kill(encoderPid, SIGKILL);
    while (waitpid(encoderPid, &status, 0) < 0 && errno == EINTR) {
    }
    encoderPid = -1;
    return status;
}

bool openRecorder(const std::vector<std::string>& args, int w, int h) {
    if (recPipe || args.empty()) return false;
    // An encoder that dies must fail the next write, not kill the game with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);
    recFailed = false;
    recFailure.clear();
    endedStatus = -1;
    std::string path = findProgram(args[0].c_str());
    if (path.empty()) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    if (fds[0] == STDIN_FILENO) {  // no standard input to begin with: move the read end off it
        int moved = fcntl(fds[0], F_DUPFD, 3);
        close(fds[0]);
        fds[0] = moved;
        if (moved < 0) {
            close(fds[1]);
            return false;
        }
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);

    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, fds[0], STDIN_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;  // the encoder gets the usual SIGPIPE back
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, path.c_str(), &files, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
        return false;
    }
    encoderPid = pid;
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    recPipe = fdopen(fds[1], "w");  // only ever written through its descriptor
    if (!recPipe) {
        close(fds[1]);
        endEncoder();
        return false;
    }
    recW = w;
    recH = h;
    recClock = 0.0;
    return true;
}

// All n bytes into the pipe within recWriteLimit seconds; an encoder that does not take them in
// that time is ended.
static bool writeAll(const unsigned char* p, size_t n) {
    int fd = fileno(recPipe);
    double end = now() + recWriteLimit;
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k > 0) {
            p += k;
            n -= (size_t)k;
            continue;
        }
        if (k < 0 && errno == EINTR) continue;
        if (k < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            fail(std::string(ENCODER_PROGRAM) + " stopped reading frames");
            return false;
        }
        double left = end - now();
        if (left <= 0.0) {
            fail(std::string(ENCODER_PROGRAM) + " took no frame within " + seconds(recWriteLimit) + " and was ended");
            endedStatus = endEncoder();
            return false;
        }
        pollfd out = {fd, POLLOUT, 0};
        poll(&out, 1, (int)std::ceil(left * 1000.0));  // a closed reader shows as the next write's error
    }
    return true;
}

int closeRecorder() {
    if (!recPipe) return -1;
    fclose(recPipe);  // the encoder reads the end of its input and finishes the file
    recPipe = nullptr;
    recClock = -1.0;
    int status = endedStatus;
    endedStatus = -1;
    if (encoderPid > 0 && !reap(recCloseLimit, &status)) {
        fail(std::string(ENCODER_PROGRAM) + " did not finish within " + seconds(recCloseLimit) + " and was ended");
        status = endEncoder();
    }
    if (status == -1) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
#endif

bool recordPixels(unsigned char* rgba, int w, int h) {
    if (!recPipe) return true;
    if (!recFailed) {
        size_t bytes = (size_t)recW * recH * 4;
        if (w == recW && h == recH) {
            writeAll(rgba, bytes);
        } else {
            // The window was resized under the recording: the frame is scaled to the size the
            // encoder reads, since a frame of any other size would shift every frame after it.
            Image frame = {rgba, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
            Image scaled = ImageCopy(frame);
            if (scaled.data && recW > 0 && recH > 0) ImageResize(&scaled, recW, recH);
            if (scaled.data && scaled.width == recW && scaled.height == recH)
                writeAll((const unsigned char*)scaled.data, bytes);
            else
                fail("a frame of " + std::to_string(w) + "x" + std::to_string(h) + " could not be scaled to " +
                     std::to_string(recW) + "x" + std::to_string(recH));
            UnloadImage(scaled);
        }
    }
    recClock += (double)RECORD_DT;
    return !recFailed;
}

void recordFrame() {
    if (!recPipe || !IsWindowReady()) return;  // no window, no framebuffer to read
    rlDrawRenderBatchActive();                 // what was drawn so far this frame reaches the screen first
    int w = GetScreenWidth(), h = GetScreenHeight();
    unsigned char* px = rlReadScreenPixels(w, h);
    if (!px) {
        fail("the screen could not be read");
        return;
    }
    recordPixels(px, w, h);
    RL_FREE(px);
}
