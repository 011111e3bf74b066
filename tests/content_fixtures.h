// content_fixtures.h -- helpers for the content-file tests: feeding file text to the readers,
// reading icon cells, and loading the shipped files that the build copies beside the tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/armour_file.h"
#include "content/items_file.h"
#include "content/metals.h"
#include "content/sprites.h"
#include "content/weapons_file.h"
#include "fixtures.h"
#include "raylib.h"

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
