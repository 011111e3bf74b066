// selftest_fixtures.h -- running the self-test, or one group of its checks, with the report
// captured instead of printed.
#pragma once

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "devmodes/selftest.h"
#include "tests/audio/audio_helpers.h"

struct SelfTestOutput {
    std::string text;
    int result = -1;

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // Check lines with this status (" OK " or "FAIL").
    std::vector<std::string> checks(const char* status) const {
        std::vector<std::string> out;
        std::string head = std::string("[") + status + "] ";
        for (const std::string& l : lines())
            if (l.compare(0, head.size(), head) == 0) out.push_back(l.substr(head.size()));
        return out;
    }
};

// Runs body with the report going to a temporary file, and returns what it printed.
inline SelfTestOutput captureSelfTest(const std::function<int()>& body) {
    SelfTestOutput o;
    FILE* f = std::tmpfile();
    if (!f) return o;
    selfTest.out = f;
    o.result = body();
    selfTest.out = nullptr;
    std::fflush(f);
    std::rewind(f);
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) o.text.append(buf, n);
    std::fclose(f);
    return o;
}

// The whole run in a scratch folder of its own: the save files it writes and deletes there never
// meet those of other tests running at the same time. The content is loaded before.
inline SelfTestOutput captureRunIn(const TempDir& dir) {
    ScopedCwd cwd(dir.path);
    return captureSelfTest(runSelfTest);
}
