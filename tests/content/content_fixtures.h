// content_fixtures.h -- helpers for the content-file tests: feeding file text to the readers,
// reading icon cells, and loading the shipped files that the build copies beside the tests.
#pragma once

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "content/armour_file.h"
#include "content/items_file.h"
#include "content/metals.h"
#include "content/sprites.h"
#include "content/weapons_file.h"
#include "raylib.h"
#include "tests/support/fixtures.h"

inline void readWeaponsText(const std::string& text) {
    std::istringstream in(text);
    readWeapons(in);
}

inline void readArmourText(const std::string& text) {
    std::istringstream in(text);
    readArmour(in);
}

inline void readItemsText(const std::string& text) {
    std::istringstream in(text);
    readItems(in);
}

// Runs body as a user the file permissions hold back: in a child process that gives up root (only
// its result, 0 to 98, comes back), or here when the tests do not run as root. -1 when no such
// user can be had.
inline int asUnprivilegedUser(const std::function<int()>& body) {
    if (geteuid() != 0) return body();
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 99) return -1;
    return WEXITSTATUS(status);
}

// The texts of the chat, oldest first.
inline std::vector<std::string> chatTexts() {
    std::vector<std::string> texts;
    for (const ChatLine& l : chat) texts.push_back(l.text);
    return texts;
}

inline Color cell(const Icon& icon, int x, int y) { return icon.px[x][y]; }

inline bool iconEmpty(const Icon& icon) {
    for (int x = 0; x < ICON_SIZE; x++)
        for (int y = 0; y < ICON_SIZE; y++)
            if (icon.px[x][y].a != 0) return false;
    return true;
}

inline Color rgba(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a};
}

// A 16 by 16 sprite of '.' with the given characters set at sprite (x, y).
struct SpritePoint {
    int x, y;
    char c;
};
inline std::string spriteText(std::initializer_list<SpritePoint> points) {
    std::string rows[16];
    for (std::string& r : rows) r = std::string(16, '.');
    for (const SpritePoint& p : points) rows[p.y][p.x] = p.c;
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    return text;
}

// The text of a shipped content file, as the build copied it beside the test program.
inline std::string shippedText(const char* name) {
    std::ifstream in(std::string(GetApplicationDirectory()) + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Reads the three shipped content files and forges the metal gear, as start-up does; the files
// are the ones the build copied beside the test program.
inline void loadShippedContent() {
    std::string cwd = GetWorkingDirectory();
    ChangeDirectory(GetApplicationDirectory());
    loadWeapons();
    loadArmour();
    loadItems();
    forgeAll();
    ChangeDirectory(cwd.c_str());
}
