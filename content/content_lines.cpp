// content_lines.cpp -- line and field helpers of the content-file readers.
#include "content/content_lines.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <fstream>

bool contentLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void loadContentFile(const char* name, void (*read)(std::istream&)) {
    std::ifstream in(name, std::ios::binary);
    if (in) read(in);
}

bool startsWith(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    return s.size() >= n && s.compare(0, n, prefix) == 0;
}

std::string firstWord(const std::string& line) {
    std::istringstream ss(line);
    std::string word;
    ss >> word;
    return word;
}

std::string restOfLine(std::istringstream& fields) {
    std::string rest;
    if (fields >> std::ws) std::getline(fields, rest);
    return rest;
}

int leadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace((unsigned char)text[i])) i++;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && std::isdigit((unsigned char)text[i]); i++) {
        v = v * 10 + (text[i] - '0');
        if (v > (long long)INT_MAX + 1) v = (long long)INT_MAX + 1;  // stays clamped from here
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return (int)v;
}

void readPaletteEntry(std::istringstream& fields, std::map<char, Color>& pal) {
    char c = 0;
    if (!(fields >> c)) return;
    int r = 0, g = 0, b = 0;
    fields >> r >> g >> b;
    pal[c] = byteColour(r, g, b);
}

int clampInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return (int)v;
}

Color byteColour(int r, int g, int b) {
    return Color{(unsigned char)(r & 0xff), (unsigned char)(g & 0xff), (unsigned char)(b & 0xff), 255};
}
