// save_fixtures.h -- the save tests' starting point: the kit tables, a save folder of its own
// with SAVE_FILE pointing into it, and helpers to read and write files and saves as text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "shell/save_file.h"
#include "shell/save_lines.h"
#include "tests/content/content_fixtures.h"
#include "tests/world/economy_fixtures.h"

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// The names in a folder, sorted.
inline std::vector<std::string> folderNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline bool loadText(const std::string& text, int* skipped = nullptr) {
    std::istringstream in(text);
    return readSave(in, skipped);
}

inline std::string saveText() {
    std::ostringstream out;
    writeSave(out);
    return out.str();
}

// The text with the plain lines it lacks put in, as the writer writes them for the game as it
// stands: before its end mark, or before a second magic line where that comes first, or at its
// end. A save that is whole but for what a test put in it; the line numbers before that point
// stay as they were.
inline std::string withPlainLines(const std::string& text) {
    std::vector<std::string> held;  // the first words of the lines before that point
    size_t at = std::string::npos, start = 0;
    for (int number = 1; start < text.size(); number++) {
        size_t end = text.find_first_of("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t next = end == std::string::npos ? text.size()
                                               : end + (text[end] == '\r' && text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (number == 1 && line.rfind("umbravale 1", 0) == 0) line = line.substr(11);  // a line run into it
        if (number > 1 && (line == "end" || line.rfind("umbravale", 0) == 0)) {
            at = start;
            break;
        }
        held.push_back(line.substr(0, line.find_first_of(" \t")));
        start = next;
    }
    std::string plain;
    for (const SaveLine& l : saveLines()) {
        auto has = [&](const char* k) { return k && std::find(held.begin(), held.end(), k) != held.end(); };
        if (has(l.keyword) || has(l.oldKeyword)) continue;
        plain += l.keyword;
        for (const SaveField& f : l.fields) plain += " " + std::to_string(f.get());
        plain += "\n";
    }
    if (at != std::string::npos) return text.substr(0, at) + plain + text.substr(at);
    bool open = !text.empty() && text.back() != '\n' && text.back() != '\r';
    return text + (open ? "\n" : "") + plain;
}

// Runs body where the test's folder cannot be written: the folder is made read-only, and body
// runs as a user that this holds back. body's result, or -1 when there is no such user.
inline int withoutWriteRights(const fs::path& dir, const std::function<int()>& body) {
    fs::perms all = fs::status(dir).permissions();
    fs::permissions(dir,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    int r = asUnprivilegedUser(body);
    fs::permissions(dir, all);
    return r;
}

class SaveFile : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        addKitTables();
    }
};

// A save folder of its own for each test; SAVE_FILE points into it and back afterwards.
class SaveOnDisk : public SaveFile {
protected:
    fs::path dir;
    std::string savePath;
    const char* oldSave = nullptr;

    void SetUp() override {
        SaveFile::SetUp();
        const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (std::string("umbravale_save_") + t->name() + "_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        savePath = (dir / "save.txt").string();
        oldSave = SAVE_FILE;
        SAVE_FILE = savePath.c_str();
    }
    void TearDown() override {
        SAVE_FILE = oldSave;
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
        SaveFile::TearDown();
    }
    // A new game beside a folder that holds only this save file.
    void startWith(const std::string& bytes) {
        resetGameState();
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(savePath, bytes);
    }
    fs::path bak() const { return dir / "save.txt.bak"; }
    fs::path bak(int n) const { return dir / ("save.txt.bak." + std::to_string(n)); }
};
