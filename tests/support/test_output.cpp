// test_output.cpp -- each test's standard error held in a file of its own, and shown when the test
// fails or ends the program.
#include "tests/support/test_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/log.h"

// A sanitizer runtime, when the tests are built with one, calls this back before it ends the
// program, its report written.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

// The undefined-behaviour runtime may be a library of its own, which does not call that back: it
// ends the program by an abort instead, which the handler below sees.
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }

namespace {

std::vector<std::string> told;

void hear(const std::string& text) { told.push_back(text); }

int realStderr = -1;  // the run's own standard error
int held = -1;        // where a running test's standard error goes; every write appends
pid_t runPid = 0;     // a child forked by a test shows nothing of its own
volatile sig_atomic_t holding = 0;
char testName[512];

// The lines below write with system calls alone, so that a signal handler may call them.
void writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= (size_t)w;
    }
}

void writeText(const char* s) { writeAll(realStderr, s, std::strlen(s)); }

void writeNumber(long v) {
    char out[24];
    size_t at = sizeof out;
    do out[--at] = (char)('0' + v % 10);
    while ((v /= 10) > 0);
    writeAll(realStderr, out + at, sizeof out - at);
}

// Calls each(offset, byte) for every byte of the held file.
template <class Each>
void eachHeldByte(Each each) {
    char buf[8192];
    off_t at = 0;
    for (ssize_t n; (n = pread(held, buf, sizeof buf, at)) > 0; at += n)
        for (ssize_t i = 0; i < n; i++) each(at + i, buf[i]);
}

// Writes the last HELD_LINES_SHOWN lines the running test wrote on standard error to the run's own,
// between a line that names the test and one that ends them; nothing when it wrote nothing.
void showHeld(const char* what) {
    struct stat st;
    if (fstat(held, &st) != 0 || st.st_size == 0) return;
    long lines = 0;
    char last = '\n';
    eachHeldByte([&](off_t, char c) {
        if (c == '\n') lines++;
        last = c;
    });
    if (last != '\n') lines++;
    long skipped = lines > HELD_LINES_SHOWN ? lines - HELD_LINES_SHOWN : 0;
    off_t from = 0;
    long seen = 0;
    eachHeldByte([&](off_t at, char c) {
        if (c == '\n' && ++seen == skipped) from = at + 1;
    });

    writeText("~~~ ");
    writeText(what);
    writeText(" ");
    writeText(testName);
    writeText(": its standard error");
    if (skipped > 0) {
        writeText(", the last ");
        writeNumber(HELD_LINES_SHOWN);
        writeText(" of ");
        writeNumber(lines);
        writeText(" lines");
    }
    writeText("\n");
    char buf[8192];
    for (ssize_t n; (n = pread(held, buf, sizeof buf, from)) > 0; from += n) writeAll(realStderr, buf, (size_t)n);
    if (last != '\n') writeText("\n");
    writeText("~~~ end of ");
    writeText(testName);
    writeText("'s standard error\n");
}

// The program ends inside a test: what the test wrote, the crash's own report among it, is shown.
void showHeldAtTheEnd() {
    if (!holding || getpid() != runPid) return;
    holding = 0;
    showHeld("the program ended inside");
}

void onFatalSignal(int sig) {
    showHeldAtTheEnd();
    raise(sig);  // the handler was reset: the signal ends the program once this returns
}

void catchFatalSignals(bool sanitized) {
    struct sigaction sa{};
    sa.sa_handler = onFatalSignal;
    sa.sa_flags = (int)SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGABRT, &sa, nullptr);
    // A sanitizer reports these itself, then calls its death callback.
    if (sanitized) return;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sigaction(sig, &sa, nullptr);
}

// Each test starts with no warnings told and, when the run holds it back, a standard error of its
// own. A brief run, which names only the failed tests, says how far it is every PROGRESS_EVERY.
class EachTest : public ::testing::EmptyTestEventListener {
public:
    explicit EachTest(bool hold) : hold(hold) {}

private:
    static constexpr std::chrono::seconds PROGRESS_EVERY{30};
    bool hold;
    int ended = 0;
    std::chrono::steady_clock::time_point lastSaid = std::chrono::steady_clock::now();

    // Between two tests, so that no line comes inside a failed test's lines.
    void sayProgress() {
        if (!GTEST_FLAG_GET(brief) || std::chrono::steady_clock::now() - lastSaid < PROGRESS_EVERY) return;
        lastSaid = std::chrono::steady_clock::now();
        int all = ::testing::UnitTest::GetInstance()->test_to_run_count();
        std::printf("[----------] %d of %d tests run\n", ended, all);
        std::fflush(stdout);
    }

    void OnTestStart(const ::testing::TestInfo& test) override {
        sayProgress();
        told.clear();
        if (!hold) return;
        std::snprintf(testName, sizeof testName, "%s.%s", test.test_suite_name(), test.name());
        std::fflush(stderr);
        std::clog.flush();
        if (ftruncate(held, 0) != 0 || dup2(held, STDERR_FILENO) < 0) return;
        holding = 1;
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        ended++;
        if (!holding) return;
        std::fflush(stderr);
        std::clog.flush();
        holding = 0;
        dup2(realStderr, STDERR_FILENO);
        if (!test.result()->Failed()) return;
        std::fflush(stdout);  // the test's failures come first
        showHeld("the failed test");
    }
};

// Makes the file a test's standard error is held in, and keeps the run's own; false when either
// cannot be had.
bool openHeldFile() {
    std::FILE* file = std::tmpfile();
    if (!file) return false;
    held = fileno(file);
    realStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    return realStderr >= 0 && fcntl(held, F_SETFL, fcntl(held, F_GETFL) | O_APPEND) == 0 &&
           fcntl(held, F_SETFD, FD_CLOEXEC) == 0;
}

}  // namespace

void holdBackTestOutput() {
    setWarningListener(hear);
    const char* show = std::getenv("UMBRAVALE_TEST_STDERR");
    bool hold = !(show && std::strcmp(show, "show") == 0) && openHeldFile();
    if (hold) {
        runPid = getpid();
        catchFatalSignals(__sanitizer_set_death_callback != nullptr);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(showHeldAtTheEnd);
        std::atexit(showHeldAtTheEnd);
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachTest(hold));
}

std::vector<std::string> takeWarnings() {
    std::vector<std::string> taken;
    taken.swap(told);
    return taken;
}
